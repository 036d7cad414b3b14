#include "ui.h"

#include "art.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtMath>

#include <algorithm>
#include <limits>

namespace ui {

QFont font(const QString &family, int pointSize, bool bold, bool underline) {
    QFont f(family, pointSize);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, QRect geometry, const QFont &font,
              const QColor &colour, Qt::Alignment align) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setFont(font);
    l->setAlignment(align);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}

QLabel *picture(QWidget *parent, const char *name, const QPixmap &pm, QRect geometry) {
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setPixmap(pm);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLineEdit *edit(QWidget *parent, const char *name, QRect geometry, const QFont &font) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(geometry);
    e->setFont(font);
    return e;
}

QFrame *highlight(QWidget *parent, const char *name, QWidget *edit) {
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(edit->geometry().adjusted(-4, -4, 4, 4));
    f->setStyleSheet(QStringLiteral("background-color: %1; border-radius: 4px;").arg(art::palette::loginFocus.name()));
    f->hide();
    f->lower();
    return f;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, QRect geometry) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    return b;
}

void fixedWindow(QWidget *w, const QString &caption, QSize client) {
    w->setWindowTitle(caption);
    w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    w->setFixedSize(client);
    fitCaption(w);
}

void centreOnScreen(QWidget *w) {
    if (const QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect avail = s->availableGeometry();
        w->move(avail.center() - QPoint(w->width() / 2, w->height() / 2));
    }
}

ClickableLabel *iconButton(QWidget *parent, const QString &name, art::Icon icon, const QString &accessibleName) {
    auto *l = new ClickableLabel(parent);
    l->setObjectName(name);
    l->setPixmap(art::icon(icon, 32));
    l->setFixedSize(36, 36);
    l->setAlignment(Qt::AlignCenter);
    l->setCursor(Qt::PointingHandCursor);
    l->setAccessibleName(accessibleName);
    return l;
}

// ---- text that shows whole -------------------------------------------------

namespace {

const char *const kOwnFont = "ownFont";

class TextFitter : public QObject {
public:
    explicit TextFitter(QLabel *label) : QObject(label), m_label(label) {
        setObjectName(QStringLiteral("textFitter"));
        label->setProperty(kOwnFont, label->font());
        label->installEventFilter(this);
        fit();
    }

protected:
    // Fitted as soon as the room or the font changes, and as it shows, so a
    // window measured before it is drawn measures what it will show; a text
    // set while it shows is fitted before it is drawn.
    bool eventFilter(QObject *, QEvent *e) override {
        switch (e->type()) {
        case QEvent::FontChange:
            if (m_fitting)
                break;
            m_label->setProperty(kOwnFont, m_label->font());
            fit();
            break;
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::ContentsRectChange:
        case QEvent::Paint: fit(); break;
        default: break;
        }
        return false;
    }

private:
    void fit() {
        if (m_fitting)
            return;
        const TextFit f = fitTo(m_label->text(), m_label->property(kOwnFont).value<QFont>(), area());
        m_fitting = true;
        if (m_label->font() != f.font)
            m_label->setFont(f.font);
        if (m_label->wordWrap() != f.wraps)
            m_label->setWordWrap(f.wraps);
        m_fitting = false;
    }
    QRect area() const {
        const int m = m_label->margin();
        return m_label->contentsRect().adjusted(m, m, -m, -m);
    }
    QLabel *m_label;
    bool m_fitting = false;
};

}  // namespace

TextFit fitTo(const QString &text, const QFont &own, const QRect &area) {
    QFont f = own;
    const bool points = own.pointSize() > 0;
    const int start = points ? own.pointSize() : own.pixelSize();
    const int smallest = points ? 6 : 8;
    for (int size = start; size >= smallest; --size) {
        if (points)
            f.setPointSize(size);
        else
            f.setPixelSize(size);
        const QFontMetrics fm(f);
        if (fm.horizontalAdvance(text) <= area.width() && fm.height() <= area.height())
            return {f, false};
        const QRect need = fm.boundingRect(area, Qt::TextWordWrap, text);
        if (need.height() <= area.height() && need.width() <= area.width())
            return {f, true};
    }
    return {f, true};
}

void fitText(QLabel *label) {
    if (!label->findChild<QObject *>(QStringLiteral("textFitter"), Qt::FindDirectChildrenOnly))
        new TextFitter(label);
}

QLabel *hintLine(QWidget *parent, const QString &text) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("panInfo"));
    l->setStyleSheet(art::palette::hintLineStyle());
    l->setFont(QFont(QStringLiteral("Tahoma"), 12));
    l->setFixedHeight(30);
    // The line's width comes from its window, never from the sentence.
    l->setMinimumWidth(60);
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    fitText(l);
    return l;
}

namespace {
// The window's icon, the buttons and the frame around the title.
constexpr int kTitleFrame = 120;
}  // namespace

int captionWidth(const QString &caption) {
    QFont f = QApplication::font();
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(caption) + kTitleFrame;
}

int captionWidthBound(const QString &caption) {
    // The letters one by one in the plain application font, the one the
    // window's own fields load anyway: measuring the bold caption would load
    // a font of its own, and shape it, before the first window can show. No
    // Latin-1 letter of a usual font is half as wide again in bold, rounding
    // at small sizes included; twice is allowed. Other scripts are not told.
    const QFontMetricsF plain(QApplication::font());
    qreal width = 0;
    for (const QChar c : caption) {
        if (c.unicode() > 0xff || !c.isPrint())
            return std::numeric_limits<int>::max();
        width += plain.horizontalAdvance(c);
    }
    return qCeil(2 * width) + kTitleFrame;
}

namespace {

void widenToCaption(QWidget *window) {
    // A layout that sets the window's size would undo the width given here.
    if (QLayout *l = window->layout(); l && l->sizeConstraint() != QLayout::SetDefaultConstraint)
        l->setSizeConstraint(QLayout::SetDefaultConstraint);
    const bool fixedWidth = window->minimumWidth() == window->maximumWidth();
    const int room = fixedWidth ? window->width() : std::min(window->minimumWidth(), window->width());
    if (room > kTitleFrame && captionWidthBound(window->windowTitle()) <= room)
        return;
    const int need = captionWidth(window->windowTitle());
    if (fixedWidth) {
        if (window->width() < need)
            window->setFixedWidth(need);
    } else {
        if (window->minimumWidth() < need)
            window->setMinimumWidth(need);
        if (window->width() < need)
            window->resize(need, window->height());
    }
}

// Again as the window shows: some dialogs lay themselves out only then.
class CaptionFitter : public QObject {
public:
    explicit CaptionFitter(QWidget *window) : QObject(window), m_window(window) {
        setObjectName(QStringLiteral("captionFitter"));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Show || e->type() == QEvent::WindowTitleChange)
            widenToCaption(m_window);
        return false;
    }

private:
    QWidget *m_window;
};

}  // namespace

void fitCaption(QWidget *window) {
    widenToCaption(window);
    if (!window->findChild<QObject *>(QStringLiteral("captionFitter"), Qt::FindDirectChildrenOnly))
        new CaptionFitter(window);
}

// ---- codes and numbers shown whole -------------------------------------------

namespace {

const char *const kLongest = "longestValue";

class WholeValue : public QObject {
public:
    WholeValue(QWidget *box, int width) : QObject(box), m_box(box), m_width(width) {
        setObjectName(QStringLiteral("wholeValue"));
        // A box given a fixed width keeps it where it is enough.
        if (m_width <= 0 && box->minimumWidth() == box->maximumWidth() && box->maximumWidth() > 0)
            m_width = box->maximumWidth();
        box->installEventFilter(this);
        apply();
    }
    void setWidth(int width) {
        m_width = width;
        apply();
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange || e->type() == QEvent::Polish)
            apply();
        return false;
    }

private:
    void apply() {
        const QString longest = m_box->property(kLongest).toString();
        const QFontMetrics fm(m_box->font());
        int need = 0;
        if (auto *edit = qobject_cast<QLineEdit *>(m_box)) {
            // What the edit adds around its text, as its own size hint
            // reckons it for 17 "x".
            const int frame = edit->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
            // One pixel more for the cursor after the last character.
            need = fm.horizontalAdvance(longest) + frame + 1;
        } else if (auto *combo = qobject_cast<QComboBox *>(m_box)) {
            QComboBox probe;
            probe.setFont(combo->font());
            probe.setEditable(combo->isEditable());
            probe.setMinimumContentsLength(1);
            probe.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            const int frame = probe.minimumSizeHint().width() - fm.horizontalAdvance(QLatin1Char('X'));
            need = fm.horizontalAdvance(longest) + frame + 1;
        }
        if (m_width > 0) {
            const int w = std::max(m_width, need);
            if (m_box->minimumWidth() != w || m_box->maximumWidth() != w)
                m_box->setFixedWidth(w);
        } else if (m_box->minimumWidth() != need) {
            m_box->setMinimumWidth(need);
        }
    }
    QWidget *m_box;
    int m_width;
};

// The start of the text of every line edit that is not being edited.
class StartShower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        const QEvent::Type type = e->type();
        if (type != QEvent::FocusOut && type != QEvent::FocusIn && type != QEvent::Polish && type != QEvent::KeyPress)
            return false;
        auto *edit = qobject_cast<QLineEdit *>(o);
        if (auto *combo = qobject_cast<QComboBox *>(o); combo && type == QEvent::KeyPress)
            edit = combo->lineEdit();
        if (!edit || qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            return false;
        switch (type) {
        case QEvent::KeyPress:
            // What a key changes is being typed, focus or not: the text
            // stays where the typing is until the events are handled.
            m_typing = edit;
            QTimer::singleShot(0, this, [this] { m_typing = nullptr; });
            break;
        case QEvent::Polish:
            if (!edit->hasFocus())
                edit->setCursorPosition(0);
            connect(edit, &QLineEdit::textChanged, edit, [this, edit] {
                if (!edit->hasFocus() && edit != m_typing)
                    edit->setCursorPosition(0);
            });
            break;
        case QEvent::FocusIn:
            // Given the focus by the program, the caret goes after the text,
            // as before; Tab selects it and a click places the caret itself.
            if (static_cast<QFocusEvent *>(e)->reason() == Qt::OtherFocusReason)
                edit->end(false);
            break;
        default: {
            // A menu or a drop-down opened over the edit, or another window
            // taking the focus for a while, leaves it being edited.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                edit->setCursorPosition(0);
                // Again once the window's own exit handlers have run (setting
                // a text again puts the caret after it).
                QTimer::singleShot(0, edit, [edit] {
                    if (!edit->hasFocus())
                        edit->setCursorPosition(0);
                });
            }
        }
        }
        return false;
    }

private:
    QPointer<QLineEdit> m_typing;
};

}  // namespace

void showWhole(QWidget *box, const QString &longest, int width) {
    if (longest.isEmpty())
        return;
    box->setProperty(kLongest, longest);
    if (auto *w = box->findChild<QObject *>(QStringLiteral("wholeValue"), Qt::FindDirectChildrenOnly))
        static_cast<WholeValue *>(w)->setWidth(width);
    else
        new WholeValue(box, width);
}

void showStartOfText() {
    static QPointer<StartShower> shower;
    if (shower || !qApp)
        return;
    shower = new StartShower(qApp);
    qApp->installEventFilter(shower);
}

QFrame *focusFrame(QWidget *control, const QString &name) {
    auto *eff = new QFrame(control->parentWidget());
    eff->setObjectName(name);
    eff->setStyleSheet(art::palette::focusStyle());
    eff->hide();
    auto show = [control, eff] {
        eff->setGeometry(control->geometry().adjusted(-3, -3, 3, 3));
        eff->stackUnder(control);
        eff->show();
    };
    auto *combo = qobject_cast<QComboBox *>(control);
    QWidget *edit = combo ? combo->lineEdit() : nullptr;
    for (QWidget *target : {control, edit}) {
        if (!target)
            continue;
        hooks::onFocusIn(target, show);
        hooks::onFocusOut(target, [eff] { eff->hide(); });
    }
    return eff;
}

}  // namespace ui
