#pragma once
#include <QList>
#include <QMessageBox>
#include <QRect>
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

// The text as a message dialog shows it: each line break of the program's
// texts (LF CR, CR LF, or a lone LF or CR) is one line break.
QString shownText(const QString &text);

// Where a message dialog goes: centred on `window`, unless that hides one
// of `fields` and a place with its middle over the window, still centred
// across, on `screen` as it is and not above the first field, hides none
// of them; then the nearest such place. `frame` is the dialog's size with
// its window frame; all rectangles are in screen
// coordinates. Returns the top-left corner of the frame.
QPoint clearPlace(const QSize &frame, const QRect &window, const QList<QRect> &fields, const QRect &screen);

// Real dialogs.
class DialogSink : public Sink {
public:
    bool show(Kind kind, const QString &text, QWidget *parent) override;
    // The dialog that show() runs, ready to be shown: kind, text and buttons
    // set; when shown it takes its place by clearPlace over the window it
    // speaks for (modal::opener).
    static std::unique_ptr<QMessageBox> build(Kind kind, const QString &text, QWidget *parent);
};

// Test double: records every message, answers questions from a queue
// (and with the default answer once the queue is empty).
class Recorder : public Sink {
public:
    struct Entry {
        Kind kind;
        QString text;   // as the program wrote it
        QString shown;  // as the dialog would show it (shownText)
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
