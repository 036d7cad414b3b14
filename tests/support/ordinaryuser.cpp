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
    // The real user too, as access() asks about it; root stays the saved
    // user, so both come back. The group first: an ordinary user may no
    // longer change it.
    if (!m_ok || ::setresgid(kNoGroup, kNoGroup, gid_t(-1)) != 0) {
        m_ok = false;
        return;
    }
    m_switched = ::setresuid(kNobody, kNobody, uid_t(-1)) == 0;
    if (!m_switched) {
        [[maybe_unused]] const int group = ::setresgid(0, 0, gid_t(-1));
        m_ok = false;
    }
}

OrdinaryUser::~OrdinaryUser() {
    if (!m_switched)
        return;
    [[maybe_unused]] const int user = ::setresuid(0, 0, uid_t(-1));
    [[maybe_unused]] const int group = ::setresgid(0, 0, gid_t(-1));
}
