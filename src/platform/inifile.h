#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// An INI settings file, read whole and written back whole.
// Sections in square brackets, "key=value" lines, Windows-1252 text. Keys
// and values are kept exactly as written (no escaping, no list splitting);
// section and key names match without regard to ASCII case, as settings
// files written by hand expect. A missing file, section or key reads as the
// empty text. Writing rewrites the whole file atomically with every other
// line kept; a line break or other control character never reaches a
// section, key or value in the file (a blank takes its place).
class IniFile {
public:
    explicit IniFile(QString path);

    // Loads the file; a missing file is an empty settings file. Returns
    // false only when an existing file cannot be read.
    bool load();
    // What load() does with the bytes it read, and the bytes save() writes.
    void parse(const QByteArray &bytes);
    QByteArray bytes() const;

    // Every change of a settings file: loads it, lets `change` alter it and
    // saves it, all under an exclusive lock (a lock file beside it while it
    // runs), so two copies of the program changing it at once both keep
    // their change.
    // `change` answers false to leave the file as it is. True only when the
    // file was read, changed and written.
    static bool update(const QString &path, const std::function<bool(IniFile &)> &change);

    // A value a window showed when it opened and the one it shows now.
    struct Edit {
        QString key;
        QString shown;
        QString value;
    };
    // Writes back, in one locked update, only the keys of `section` whose
    // value differs from what was shown: another copy may have changed the
    // others since. With nothing changed the file is not touched (nor
    // created), and the answer is true.
    static bool updateChanged(const QString &path, const QString &section, const std::vector<Edit> &edits);

    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    // Section, key and value are written as one line each, every control
    // character a blank (cp1252::oneLine, Pairs::EachCharacter).
    void writeString(const QString &section, const QString &key, const QString &value);
    QStringList sections() const;

    const QString &path() const { return m_path; }

private:
    // Writes the file back whole (safefile); false on failure, in which
    // case the file on disk is untouched. Only update() saves.
    bool save();

    struct Entry {
        QString key;  // empty for a line kept verbatim (comment, blank)
        QString value;
        QString raw;
    };
    struct Section {
        QString name;
        QString header;  // the "[...]" line as it stands in the file
        std::vector<Entry> entries;
    };
    Section *findSection(const QString &name);
    const Section *findSection(const QString &name) const;

    QString m_path;
    std::vector<Section> m_sections;  // the first may be the nameless preamble
    QString m_eol = QStringLiteral("\r\n");
};
