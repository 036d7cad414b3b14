#include "messages.h"

#include "linebreaks.h"
#include "modal.h"
#include "platform/ui.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>
#include <algorithm>

namespace msg {
namespace {

std::unique_ptr<Sink> &current() {
    static std::unique_ptr<Sink> sink = std::make_unique<DialogSink>();
    return sink;
}

}  // namespace

std::unique_ptr<Sink> install(std::unique_ptr<Sink> sink) {
    std::unique_ptr<Sink> old = std::move(current());
    current() = std::move(sink);
    return old;
}

void warning(const QString &text, QWidget *parent) { current()->show(Kind::Warning, text, parent); }
void information(const QString &text, QWidget *parent) { current()->show(Kind::Information, text, parent); }
void error(const QString &text, QWidget *parent) { current()->show(Kind::Error, text, parent); }
void message(const QString &text, QWidget *parent) { current()->show(Kind::Plain, text, parent); }
bool question(const QString &text, QWidget *parent) { return current()->show(Kind::Question, text, parent); }

QString kindName(Kind kind) {
    switch (kind) {
    case Kind::Warning: return QStringLiteral("warning");
    case Kind::Information: return QStringLiteral("information");
    case Kind::Error: return QStringLiteral("error");
    case Kind::Plain: return QStringLiteral("message");
    case Kind::Question: return QStringLiteral("question");
    }
    return {};
}

QString shownText(const QString &text) { return linebreaks::unified(text); }

QPoint clearPlace(const QSize &frame, const QRect &window, const QList<QRect> &fields, const QRect &screen) {
    // On screen, whole where it fits.
    auto onScreen = [&](QPoint p) {
        p.setX(std::max(screen.left(), std::min(p.x(), screen.right() + 1 - frame.width())));
        p.setY(std::max(screen.top(), std::min(p.y(), screen.bottom() + 1 - frame.height())));
        return p;
    };
    auto hides = [&](const QPoint &p) {
        for (const QRect &f : fields)
            if (QRect(p, frame).intersects(f))
                return true;
        return false;
    };
    const QPoint centred = onScreen(window.center() - QPoint(frame.width() / 2, frame.height() / 2) + QPoint(1, 1));
    if (!hides(centred))
        return centred;
    // Down, just above or below each field, still in the middle across and
    // with its own middle over the window. Neither a place the screen's
    // edge would push elsewhere nor one above the first field (the window's
    // title and toolbar) will do: a window filling the screen keeps its
    // message centred. A small gap looks better; without it a dialog may
    // just fit between two fields.
    QList<int> tops;
    for (int gap : {4, 0})
        for (const QRect &f : fields)
            tops << f.bottom() + 1 + gap << f.top() - gap - frame.height();
    int firstField = window.bottom();
    for (const QRect &f : fields)
        firstField = std::min(firstField, f.top());
    QPoint best = centred;
    int bestDistance = -1;
    for (int top : tops) {
        const QPoint p(centred.x(), top);
        const int distance = std::abs(p.y() - centred.y());
        if (top < firstField || top + frame.height() / 2 > window.bottom() || onScreen(p) != p || hides(p) ||
            (bestDistance >= 0 && distance >= bestDistance))
            continue;
        best = p;
        bestDistance = distance;
    }
    return best;
}

namespace {

// The frame the window manager puts around a window: a title bar above, a
// border around (none without a window manager). A dialog not yet shown has
// no frame to ask; it gets the one of the window it opens over.
QMargins frameOf(const QWidget *window) {
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The text fields on show in a window, on screen.
QList<QRect> fieldsOf(const QWidget *window) {
    QList<QRect> out;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || !(qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
                                 qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
                                 qobject_cast<const QTextEdit *>(w)))
            continue;
        out << QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    return out;
}

// A message dialog that, once it knows its size, moves off the fields of
// the window it speaks about.
class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *e) override {
        QMessageBox::showEvent(e);  // sizes the dialog and centres it
        if (e->spontaneous())
            return;
        QWidget *over = modal::opener(parentWidget(), this);
        if (!over || !over->isVisible())
            return;
        const QScreen *screen = over->screen();
        if (!screen)
            return;
        const QMargins margins = frameOf(over);
        const QPoint at =
            clearPlace(size().grownBy(margins), over->frameGeometry(), fieldsOf(over), screen->availableGeometry());
        // Not yet framed, a window moved is placed by its inside: put the
        // inside where the frame's corner leaves it.
        setGeometry(QRect(at + QPoint(margins.left(), margins.top()), size()));
    }
};

}  // namespace

std::unique_ptr<QMessageBox> DialogSink::build(Kind kind, const QString &text, QWidget *parent) {
    // The facade is the one place where the program's message dialogs are built.
    auto owned = std::make_unique<MessageBox>(parent);
    QMessageBox &box = *owned;
    box.setText(shownText(text));
    box.setWindowTitle(ui::programName);
    switch (kind) {
    case Kind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QStringLiteral("Avviso"));
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Kind::Information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QStringLiteral("Informazione"));
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Kind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QStringLiteral("Errore"));
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Kind::Plain: box.setStandardButtons(QMessageBox::Ok); break;
    case Kind::Question:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QStringLiteral("Conferma"));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
        box.button(QMessageBox::No)->setText(QStringLiteral("No"));
        break;
    }
    // The interface is Italian whatever language Qt's own texts are in.
    if (QAbstractButton *cancel = box.button(QMessageBox::Cancel))
        cancel->setText(QStringLiteral("Annulla"));
    return owned;
}

bool DialogSink::show(Kind kind, const QString &text, QWidget *parent) {
    return modal::run(build(kind, text, parent).get()) == QMessageBox::Yes;
}

bool Recorder::show(Kind kind, const QString &text, QWidget *) {
    entries.push_back({kind, text, shownText(text)});
    if (kind != Kind::Question)
        return false;
    if (answers.empty())
        return defaultAnswer;
    const bool a = answers.front();
    answers.pop_front();
    return a;
}

QStringList Recorder::log() const {
    QStringList out;
    for (const auto &e : entries)
        out << kindName(e.kind) + QStringLiteral(": ") + e.text;
    return out;
}

}  // namespace msg
