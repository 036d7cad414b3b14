#include "inifile.h"

#include "cp1252.h"
#include "safefile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Holds an exclusive lock on "<settings file>.lock" while it lives, and
// removes that file when done. The settings file itself cannot carry the
// lock: each save renames a new one into its place. A copy that waited on
// a lock file its holder has just removed starts again on the new one. A
// file system without locks leaves a single copy working as before.
class ChangeLock {
public:
    explicit ChangeLock(const QString &path) : m_name(QFile::encodeName(path + QStringLiteral(".lock"))) {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            m_fd = ::open(m_name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (m_fd < 0)
                return;
            int locked;
            while ((locked = ::flock(m_fd, LOCK_EX)) != 0 && errno == EINTR) {
            }
            struct stat held {
            }, named{};
            if (locked != 0 || (::fstat(m_fd, &held) == 0 && ::stat(m_name.constData(), &named) == 0 &&
                                held.st_ino == named.st_ino && held.st_dev == named.st_dev))
                return;
            ::close(m_fd);
        }
        m_fd = -1;
    }
    ~ChangeLock() {
        if (m_fd < 0)
            return;
        ::unlink(m_name.constData());
        ::close(m_fd);
    }
    ChangeLock(const ChangeLock &) = delete;
    ChangeLock &operator=(const ChangeLock &) = delete;
    bool held() const { return m_fd >= 0; }

private:
    QByteArray m_name;
    int m_fd = -1;
};

}  // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

bool IniFile::update(const QString &path, const std::function<bool(IniFile &)> &change) {
    const ChangeLock lock(path);
    if (!lock.held())
        return false;  // no lock file beside it: the folder cannot take the save either
    IniFile ini(path);
    return ini.load() && change(ini) && ini.save();
}

bool IniFile::updateChanged(const QString &path, const QString &section, const std::vector<Edit> &edits) {
    std::vector<const Edit *> changed;
    for (const Edit &e : edits)
        if (e.value != e.shown)
            changed.push_back(&e);
    if (changed.empty())
        return true;
    return update(path, [&](IniFile &ini) {
        for (const Edit *e : changed)
            ini.writeString(section, e->key, e->value);
        return true;
    });
}

bool IniFile::load() {
    m_sections.clear();
    // Only "no such file" is a missing file: another copy renaming a new
    // version into place must never make the settings read as empty.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    parse(bytes);
    return true;
}

void IniFile::parse(const QByteArray &bytes) {
    m_sections.clear();
    m_eol = QStringLiteral("\r\n");
    if (!bytes.contains("\r\n") && bytes.contains('\n'))
        m_eol = QStringLiteral("\n");
    const QString text = cp1252::decode(bytes);
    const QStringList lines = text.split(QLatin1Char('\n'));
    Section *current = nullptr;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (i == lines.size() - 1 && line.isEmpty())
            break;  // text after the last line break
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            m_sections.push_back({t.mid(1, t.size() - 2), line, {}});
            current = &m_sections.back();
            continue;
        }
        if (!current) {
            m_sections.push_back({QString(), QString(), {}});
            current = &m_sections.back();
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && !t.startsWith(QLatin1Char(';')) && !line.left(eq).trimmed().isEmpty())
            current->entries.push_back({line.left(eq).trimmed(), line.mid(eq + 1), line});
        else
            current->entries.push_back({QString(), QString(), line});
    }
}

IniFile::Section *IniFile::findSection(const QString &name) {
    for (auto &s : m_sections)
        if (!s.header.isEmpty() && s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

const IniFile::Section *IniFile::findSection(const QString &name) const {
    return const_cast<IniFile *>(this)->findSection(name);
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const {
    if (const Section *s = findSection(section))
        for (const auto &e : s->entries)
            if (!e.key.isEmpty() && e.key.compare(key, Qt::CaseInsensitive) == 0)
                return e.value;
    return defaultValue;
}

void IniFile::writeString(const QString &sectionName, const QString &keyName, const QString &text) {
    // A settings line stays one line whatever the text came from: each
    // control character a blank.
    using cp1252::Pairs;
    const QString section = cp1252::oneLine(sectionName, Pairs::EachCharacter),
                  key = cp1252::oneLine(keyName, Pairs::EachCharacter),
                  value = cp1252::oneLine(text, Pairs::EachCharacter);
    Section *s = findSection(section);
    if (!s) {
        m_sections.push_back({section, QLatin1Char('[') + section + QLatin1Char(']'), {}});
        s = &m_sections.back();
    }
    for (auto &e : s->entries) {
        if (!e.key.isEmpty() && e.key.compare(key, Qt::CaseInsensitive) == 0) {
            e.value = value;
            e.raw = e.key + QLatin1Char('=') + value;
            return;
        }
    }
    // New keys go after the section's last key, before trailing blank lines.
    auto pos = s->entries.end();
    while (pos != s->entries.begin() && std::prev(pos)->key.isEmpty() && std::prev(pos)->raw.trimmed().isEmpty())
        --pos;
    s->entries.insert(pos, {key, value, key + QLatin1Char('=') + value});
}

QStringList IniFile::sections() const {
    QStringList out;
    for (const auto &s : m_sections)
        if (!s.header.isEmpty())
            out << s.name;
    return out;
}

QByteArray IniFile::bytes() const {
    QString text;
    for (const auto &s : m_sections) {
        if (!s.header.isEmpty())
            text += s.header + m_eol;
        for (const auto &e : s.entries)
            text += e.raw + m_eol;
    }
    return cp1252::encode(text);
}

bool IniFile::save() { return safefile::write(m_path, bytes()); }
