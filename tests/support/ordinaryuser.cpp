#include "ordinaryuser.h"

#include <QDirIterator>
#include <QFile>

#include <unistd.h>

namespace {
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

bool handOver(const QString &path) { return ::lchown(QFile::encodeName(path).constData(), kNobody, kNoGroup) == 0; }
}  // namespace

OrdinaryUser::OrdinaryUser(const QString &folder) {
    if (::geteuid() != 0)
        return;
    m_ok = handOver(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        m_ok = handOver(it.next()) && m_ok;
    // The group first: an ordinary user may no longer change it.
    if (!m_ok || ::setegid(kNoGroup) != 0) {
        m_ok = false;
        return;
    }
    m_switched = ::seteuid(kNobody) == 0;
    if (!m_switched) {
        [[maybe_unused]] const int group = ::setegid(0);
        m_ok = false;
    }
}

OrdinaryUser::~OrdinaryUser() {
    if (!m_switched)
        return;
    // The real user is still root, so both come back.
    [[maybe_unused]] const int user = ::seteuid(0);
    [[maybe_unused]] const int group = ::setegid(0);
}
