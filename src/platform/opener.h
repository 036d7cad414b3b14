#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// What TMisc::Open hands over and how: the one argument xdg-open gets, the
// attachments' local files, the program's e-mail targets, and the launcher
// tests replace.
namespace opener {

// Starts the desktop's "open" on the target (TMisc::Open is this).
void launch(const QString &target);

// A stored attachment is a local file and nothing else: an absolute path
// goes to the "open" (and so as the file URL of that path); anything else
// ("--help", a web or "mailto:" address, a relative name) is not handed
// over at all, as an open that fails leaves things.
void openFile(const QString &path);

// What actually reaches xdg-open as its one argument: a local path becomes
// a file URL (so a name starting with "-" or looking like an address still
// opens as that file); "mailto:" and web addresses pass unchanged.
QString argumentFor(const QString &target);

// The one builder of the program's e-mail targets: every e-mail the program
// hands to the mail program (members' e-mail and renewal notice,
// subscription and entry confirmations, instructors, training sheets, the
// support address) is made here and passed to the "open" as it comes. The
// address, the subject and the body are each percent-encoded as UTF-8, so
// whatever a field holds ("?", "&", ",", "#", blanks, accents) stays inside
// its own part: one recipient, the whole subject, the whole body, and no
// other header. Without subject and body the target is "mailto:" and the
// address alone.
QString mailto(const QString &address, const QString &subject = {}, const QString &body = {});

// Replaces the launcher (tests record instead of starting processes).
// Receives the target as the caller gave it. Returns the previous one.
using Launcher = std::function<void(const QString &target)>;
Launcher setLauncher(Launcher launcher);

}  // namespace opener

// Test double for the opener.
class OpenRecorder {
public:
    OpenRecorder();
    ~OpenRecorder();
    QStringList targets;

private:
    opener::Launcher m_previous;
};
