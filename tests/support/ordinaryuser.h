#pragma once
#include <QString>

// File permissions do not stop root, and the tests run as root in CI. For
// the rest of its scope, this makes the process an ordinary user (the real
// and effective user and group become "nobody") after handing it `folder` and
// everything in it, so a folder or file without rights refuses it as it
// would refuse anyone. Back to root when it ends. Nothing changes for a
// process that is not root.
class OrdinaryUser {
public:
    explicit OrdinaryUser(const QString &folder);
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

    // False when the change failed (the test cannot mean anything then).
    bool ok() const { return m_ok; }

private:
    bool m_switched = false;
    bool m_ok = true;
};
