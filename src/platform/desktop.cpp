#include "desktop.h"

#include "platform/art.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QToolButton>
#include <QTranslator>

#include <thread>
#ifdef Q_OS_LINUX
#include <dlfcn.h>
#endif

namespace desktop {
namespace {

bool isPressable(const QObject *o) { return qobject_cast<const QPushButton *>(o) || qobject_cast<const QToolButton *>(o); }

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

void enableButtonKeys(QApplication &app) {
    const QString name = QStringLiteral("buttonKeys");
    if (app.findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *keys = new ButtonKeys(&app);
    keys->setObjectName(name);
    app.installEventFilter(keys);
    if (!dynamic_cast<FocusFrameStyle *>(QApplication::style()))
        QApplication::setStyle(new FocusFrameStyle(QApplication::style()->name()));
}

void preloadFontConfiguration() {
#ifdef Q_OS_LINUX
    // The font library is loaded with the program already (Qt's GUI module
    // links it); its own initialisation is safe from any thread.
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(::dlsym(RTLD_DEFAULT, "FcInit")))
        std::thread(init).detach();
#endif
}

}  // namespace desktop
