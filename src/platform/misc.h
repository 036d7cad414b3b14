#pragma once
#include <QString>

// Hands files, "mailto:" addresses and web addresses to the desktop's
// "open" (xdg-open), without waiting and without reporting anything. The
// helpers around it (local files, e-mail targets, the test launcher) are
// in platform/opener.h.
class TMisc {
public:
    static void Open(const QString &target);
};
