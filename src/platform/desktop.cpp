#include "desktop.h"

#include "platform/art.h"
#include "platform/cp1252.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QToolButton>
#include <QTranslator>

#include <future>
#include <system_error>
#ifdef Q_OS_LINUX
#include <dlfcn.h>
#endif

namespace desktop {
namespace {

bool isPressable(const QObject *o) {
    return qobject_cast<const QPushButton *>(o) || qobject_cast<const QToolButton *>(o);
}

// Enter on a focused button: Qt presses push buttons on Enter only as a
// dialog's default button, and tool buttons never.
class ButtonKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() != QEvent::KeyPress || !isPressable(o))
            return false;
        const auto *k = static_cast<const QKeyEvent *>(e);
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || (k->modifiers() & ~Qt::KeypadModifier))
            return false;
        auto *button = static_cast<QAbstractButton *>(o);
        if (!button->isEnabled())
            return false;
        // Holding the key down presses once.
        if (!k->isAutoRepeat())
            button->click();
        return true;
    }
};

// The styles draw a button's focus only after the Tab key has been used in
// its window; the program moves the focus with Enter and from code too, so
// a focused button always gets a clear frame.
// Hooks each one-line box at the first event that can precede a change by
// the user (it is polished before it shows, and focused, clicked or sent a
// key or a drop before it changes), so every box of every window is covered
// however and whenever it was made.
class OneLineEntry : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::FocusIn:
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::DragEnter:
        case QEvent::InputMethod:
        case QEvent::ContextMenu: break;
        default: return false;
        }
        if (!watched->isWidgetType())
            return false;
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (!edit || edit->property(kHooked).toBool())
            return false;
        edit->setProperty(kHooked, true);
        connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) { clean(edit, text); });
        return false;
    }

private:
    static constexpr const char *kHooked = "oneLineEntry";

    static void clean(QLineEdit *edit, const QString &text) {
        const QString one = cp1252::oneLine(text);
        if (one == text)
            return;
        const int cursor = int(cp1252::oneLine(text.left(edit->cursorPosition())).size());
        edit->setText(one);
        edit->setCursorPosition(cursor);
    }
};

class FocusFrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton)
            drawFocus(option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ToolButton)
            drawFocus(option, painter, widget);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override {
        // Buttons get the frame below instead.
        if (element == PE_FrameFocusRect && isPressable(widget))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    static void drawFocus(const QStyleOption *option, QPainter *painter, const QWidget *widget) {
        if (!(option->state & State_HasFocus) || !isPressable(widget))
            return;
        art::focusFrame(*painter, option->rect, option->palette.color(QPalette::Active, QPalette::Highlight));
    }
};

}  // namespace

bool loadQtTranslations(QCoreApplication &app) {
    if (app.findChild<QTranslator *>(QStringLiteral("qtbase_it"), Qt::FindDirectChildrenOnly))
        return true;
    auto *translator = new QTranslator(&app);
    translator->setObjectName(QStringLiteral("qtbase_it"));
    if (!translator->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

namespace {
// Installs the application-wide filter once, named so a second call finds
// it; false when it was there already.
template <class Filter>
bool installOnce(QApplication &app, const QString &name) {
    if (app.findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return false;
    auto *filter = new Filter(&app);
    filter->setObjectName(name);
    app.installEventFilter(filter);
    return true;
}
}  // namespace

void enableButtonKeys(QApplication &app) {
    if (!installOnce<ButtonKeys>(app, QStringLiteral("buttonKeys")))
        return;
    if (!dynamic_cast<FocusFrameStyle *>(QApplication::style()))
        QApplication::setStyle(new FocusFrameStyle(QApplication::style()->name()));
}

void enableOneLineEntry(QApplication &app) { installOnce<OneLineEntry>(app, QStringLiteral("oneLineEntry")); }

namespace {
std::future<void> &fontConfigurationRead() {
    static std::future<void> read;
    return read;
}
}  // namespace

void preloadFontConfiguration() {
#ifdef Q_OS_LINUX
    // The font library is loaded with the program already (Qt's GUI module
    // links it); its own initialisation is safe from any thread.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(::dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init || fontConfigurationRead().valid())
        return;
    try {
        fontConfigurationRead() = std::async(std::launch::async, [init] { init(); });
    } catch (const std::system_error &) {
        // No thread to be had: the first text measured reads it instead.
    }
#endif
}

void awaitFontConfiguration() {
    if (fontConfigurationRead().valid())
        fontConfigurationRead().get();
}

}  // namespace desktop
