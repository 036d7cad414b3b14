#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Hands files, "mailto:" addresses and web addresses to the desktop's
// "open" (xdg-open), without waiting and without reporting anything.
class TMisc {
public:
    static void Open(const QString &target);

    // What actually reaches xdg-open as its one argument: a local path
    // becomes a file URL (so a name starting with "-" or looking like an
    // address still opens as that file); the query of a "mailto:" address is
    // percent-encoded (so "&", "?", "#" or blanks in a text cannot cut the
    // message or add fields); a web address passes unchanged.
    static QString argumentFor(const QString &target);

    // Builds "mailto:" + address with an optional subject and body, each
    // text percent-encoded.
    static QString mailto(const QString &address, const QString &subject = {}, const QString &body = {});

    // Replaces the launcher (tests record instead of starting processes).
    // Receives the target as the caller gave it. Returns the previous one.
    using Launcher = std::function<void(const QString &target)>;
    static Launcher setLauncher(Launcher launcher);
};

// Test double for the opener.
class OpenRecorder {
public:
    OpenRecorder();
    ~OpenRecorder();
    QStringList targets;

private:
    TMisc::Launcher m_previous;
};
