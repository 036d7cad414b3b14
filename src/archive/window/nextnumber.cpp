/*
 * Proposes the next record number from the file's record count and the numbering settings. The two
 * are read in the order the window chose, so the first failure is the only one reported. Only a
 * full success replaces the stored settings and count.
 */
#include "nextnumber.h"

#include "archive/store/archivestore.h"
#include "common/routines.h"
#include "common/texts.h"
#include "platform/environment.h"
#include "platform/messages.h"

namespace nextnumber {

std::optional<QString> Numbering::propose(QWidget *owner, const QString &file, const rec::Layout &layout) {
    std::optional<numbering::Settings> settings;
    auto readSettings = [&] {
        settings = numbering::read(m_doc);
        if (!settings)
            msg::error(numbering::settingsError(), owner);
        return settings.has_value();
    };
    std::optional<qint64> count;
    auto countRecords = [&] {
        count = ArchiveStore::countRecords(file, layout);
        if (!count) {
            msg::error(texts::accessError(), owner);
            return false;
        }
        return true;
    };
    // && stops at the first failure, so at most one error message is shown.
    const bool ok =
        m_order == Order::SettingsFirst ? readSettings() && countRecords() : countRecords() && readSettings();
    if (!ok)
        return std::nullopt;
    // A start of only blanks becomes "1". A non-blank start is stored untrimmed.
    m_settings.inizio = rtl::Trim(settings->inizio).isEmpty() ? QStringLiteral("1") : settings->inizio;
    m_settings.annoSolare = settings->annoSolare;
    m_counted = *count;
    return numberAt(*count);
}

QString Numbering::numberAt(qint64 count) const {
    // Today's year follows the number, whatever the year of the archive.
    return numbering::format(m_settings, count, sysclock::today());
}

}  // namespace nextnumber
