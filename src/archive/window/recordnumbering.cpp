/*
 * Binds a window's numbering to its number box, its record field and two settings labels, and
 * tracks whether the number on screen is a proposal, together with the count it came from.
 * propose, renumber, take and takeFree dereference m_numbered, so numberedBy must run first. check
 * hands the count and a numberAt callback to the store's save. takeFree keeps the count of the
 * free number the store found.
 */
#include "recordnumbering.h"

#include "archive/window/nextnumber.h"
#include "common/routines.h"

#include <QLabel>
#include <QLineEdit>

void RecordNumbering::numberedBy(nextnumber::Numbering &numbering, QLineEdit *box, int field, QLabel *inizio,
                                 QLabel *solare) {
    m_numbered = Numbered{&numbering, box, field, inizio, solare};
    // The labels are filled at binding, so they show the settings before any proposal is made.
    inizio->setText(numbering.settings().inizio);
    solare->setText(numbering.settings().annoSolare);
}

std::optional<QString> RecordNumbering::propose() {
    nextnumber::Numbering &numbering = *m_numbered->numbering;
    const std::optional<QString> number = numbering.propose(m_owner, m_store.file(), m_store.layout());
    // Refreshed even when no number comes back, so the labels follow whatever settings the
    // numbering holds after the attempt.
    m_numbered->inizio->setText(numbering.settings().inizio);
    m_numbered->solare->setText(numbering.settings().annoSolare);
    return number;
}

bool RecordNumbering::renumber() {
    const std::optional<QString> number = propose();
    if (number)
        take(*number);
    return number.has_value();
}

void RecordNumbering::take(const QString &number) {
    m_numbered->box->setText(number);
    // counted() is read right after the proposal, so m_counted is that proposal's count; check()
    // reports it until forget() clears it.
    m_counted = m_numbered->numbering->counted();
}

std::optional<ArchiveStore::Numbered> RecordNumbering::check() const {
    // Only a new record (no store position) whose number is a counted proposal is checked. An
    // unbound window, or a record already stored, gives none.
    if (!m_numbered || !m_counted || m_store.position())
        return std::nullopt;
    const nextnumber::Numbering *numbering = m_numbered->numbering;
    // The lambda captures the numbering pointer, so the numbering must outlive the Numbered
    // returned here.
    return ArchiveStore::Numbered{m_numbered->field, *m_counted,
                                  [numbering](qint64 count) { return numbering->numberAt(count); }};
}

QString RecordNumbering::numberIn(const rec::Record &record) const { return rtl::Trim(record.text(m_numbered->field)); }

void RecordNumbering::takeFree(rec::Record &record, const ArchiveStore::FreeNumber &free) {
    record.setText(m_numbered->field, free.number);
    m_numbered->box->setText(free.number);
    m_counted = free.counted;
}
