#include "inifile.h"

#include "cp1252.h"
#include "safefile.h"

#include <QFile>

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

bool IniFile::load() {
    m_sections.clear();
    QFile f(m_path);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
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
    return true;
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

void IniFile::writeString(const QString &section, const QString &key, const QString &value) {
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

bool IniFile::save() {
    QString text;
    for (const auto &s : m_sections) {
        if (!s.header.isEmpty())
            text += s.header + m_eol;
        for (const auto &e : s.entries)
            text += e.raw + m_eol;
    }
    return safefile::write(m_path, cp1252::encode(text));
}
