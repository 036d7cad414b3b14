#include "messages.h"

#include <QAbstractButton>
#include <QMessageBox>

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

bool DialogSink::show(Kind kind, const QString &text, QWidget *parent) {
    // The facade is the one place where the program's message dialogs are built.
    auto owned = std::make_unique<QMessageBox>(parent);
    QMessageBox &box = *owned;
    box.setText(text);
    box.setWindowTitle(QStringLiteral("Trivanta 3.0"));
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
    case Kind::Plain:
        box.setStandardButtons(QMessageBox::Ok);
        break;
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
    return box.exec() == QMessageBox::Yes;
}

bool Recorder::show(Kind kind, const QString &text, QWidget *) {
    entries.push_back({kind, text});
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
