#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <memory>

// Every message box and yes/no question of the program goes through here.
// The program installs the real dialogs; tests install MessageRecorder,
// which keeps each message and answers questions from a script.
namespace msg {

enum class Kind { Warning, Information, Error, Plain, Question };

class Sink {
public:
    virtual ~Sink() = default;
    // Returns true for "Yes" on a question; other kinds ignore the answer.
    virtual bool show(Kind kind, const QString &text, QWidget *parent) = 0;
};

// Installs a sink (taking ownership) and returns the previous one.
std::unique_ptr<Sink> install(std::unique_ptr<Sink> sink);

// Warning, information and error dialogs carry OK and Cancel; the answer
// is not used by any caller.
void warning(const QString &text, QWidget *parent = nullptr);
void information(const QString &text, QWidget *parent = nullptr);
void error(const QString &text, QWidget *parent = nullptr);
// A plain message box with OK.
void message(const QString &text, QWidget *parent = nullptr);
// Yes/No question; true for Yes.
bool question(const QString &text, QWidget *parent = nullptr);

QString kindName(Kind kind);

// Real dialogs.
class DialogSink : public Sink {
public:
    bool show(Kind kind, const QString &text, QWidget *parent) override;
};

// Test double: records every message, answers questions from a queue
// (and with the default answer once the queue is empty).
class Recorder : public Sink {
public:
    struct Entry {
        Kind kind;
        QString text;
    };
    bool show(Kind kind, const QString &text, QWidget *parent) override;

    std::vector<Entry> entries;
    std::deque<bool> answers;
    bool defaultAnswer = true;

    // Text of each message as "kind: text", handy in QCOMPARE.
    QStringList log() const;
    QString lastText() const { return entries.empty() ? QString() : entries.back().text; }
    Kind lastKind() const { return entries.back().kind; }
    void clear() { entries.clear(); }
};

}  // namespace msg
