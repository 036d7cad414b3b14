#include "messages.h"

#include "linebreaks.h"
#include "modal.h"
#include "platform/ui.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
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
    auto hidden = [&](const QPoint &p) {
        qint64 area = 0;
        for (const QRect &f : fields) {
            const QRect i = QRect(p, frame).intersected(f);
            if (!i.isEmpty())
                area += qint64(i.width()) * i.height();
        }
        return area;
    };
    // Across, always the middle of the window; down, the usual centred place
    // first, then just above or below each field and the window itself.
    const QPoint centred = onScreen(window.center() - QPoint(frame.width() / 2, frame.height() / 2) + QPoint(1, 1));
    // A small gap looks better; without it a dialog may just fit between
    // two fields.
    QList<int> tops;
    for (int gap : {4, 0}) {
        tops << window.bottom() + 1 + gap << window.top() - gap - frame.height();
        for (const QRect &f : fields)
            tops << f.bottom() + 1 + gap << f.top() - gap - frame.height();
    }
    QPoint best = centred;
    qint64 bestHidden = hidden(centred);
    int bestDistance = 0;
    for (int top : tops) {
        const QPoint p = onScreen(QPoint(centred.x(), top));
        const qint64 h = hidden(p);
        const int distance = std::abs(p.y() - centred.y());
        if (h < bestHidden || (h == bestHidden && distance < bestDistance)) {
            best = p;
            bestHidden = h;
            bestDistance = distance;
        }
    }
    return best;
}

namespace {

// Room for the frame the window manager adds: a title bar above, a border
// around.
const QMargins kFrameAllowance(8, 32, 8, 8);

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
        QWidget *over = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
        if (!over || over == this || !over->isVisible())
            return;
        const QScreen *screen = over->screen();
        if (!screen)
            return;
        const QSize frame = size().grownBy(kFrameAllowance);
        const QPoint at = clearPlace(frame, over->frameGeometry(), fieldsOf(over), screen->availableGeometry());
        move(at);  // a window's position is that of its frame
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
