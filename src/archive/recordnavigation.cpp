/*
 * Keeps an archive window's record position, its position label and its store in step. It shows
 * the records that browsing or loading read through the Show callback and reports failures to the
 * owner window. Any change of position or file forgets the count behind the number last taken, so
 * numberCheck offers a check only for a number proposed or taken since. numberedBy must be called
 * before the numbering methods, which use the numbering without a check.
 */
#include "recordnavigation.h"

#include "archive/nextnumber.h"
#include "archive/recordsave.h"
#include "common/routines.h"
#include "common/texts.h"

#include <QLabel>
#include <QLineEdit>

RecordNavigation::RecordNavigation(QWidget *owner, ArchiveStore &store, QLabel *positionLabel, Show show)
    : m_owner(owner), m_store(store), m_positionLabel(positionLabel), m_show(std::move(show)) {}

void RecordNavigation::setPosition(std::optional<int> position) {
    m_numberCounted.reset();
    m_store.setPosition(position);
    m_positionLabel->setText(position ? QString::number(*position) : QString());
}

void RecordNavigation::appended() {
    m_numberCounted.reset();
    // Reads the store's position without a check, so it relies on the append having set one.
    m_positionLabel->setText(QString::number(*m_store.position()));
}

void RecordNavigation::setFile(const QString &path, const QString &year) {
    m_numberCounted.reset();
    m_store.setFile(path, year);
}

void RecordNavigation::navigate(msg::Kind failure, ArchiveStore::Step how, bool clearWhenEmpty) {
    const ArchiveStore::Browse step = m_store.browse(how);
    switch (step.outcome) {
    case ArchiveStore::Browse::Failed: return recordsave::accessError(failure, m_owner);
    case ArchiveStore::Browse::Empty:
        // The position is cleared only on request; the empty-archive message shows in both cases.
        if (clearWhenEmpty)
            setPosition(std::nullopt);
        msg::information(texts::emptyArchive(), m_owner);
        return;
    // Stay changes nothing: no message is shown and no record is displayed.
    case ArchiveStore::Browse::Stay: return;
    case ArchiveStore::Browse::Read: m_show(int(step.position), *step.record); return;
    }
}

bool RecordNavigation::load(int position, msg::Kind failure) {
    rec::Record r(m_store.layout());
    if (!m_store.read(position, r)) {
        recordsave::accessError(failure, m_owner);
        return false;
    }
    m_show(position, r);
    return true;
}

void RecordNavigation::numberedBy(nextnumber::Numbering &numbering, QLineEdit *numberField, QLabel *inizio,
                                  QLabel *solare) {
    m_numbered = Numbered{&numbering, numberField, inizio, solare};
    inizio->setText(numbering.settings().inizio);
    solare->setText(numbering.settings().annoSolare);
}

std::optional<QString> RecordNavigation::proposeNumber() {
    nextnumber::Numbering &numbering = *m_numbered->numbering;
    // The start and calendar-year labels are refreshed whether or not a number came back.
    const std::optional<QString> number = numbering.propose(m_owner, m_store.file(), m_store.layout());
    m_numbered->inizio->setText(numbering.settings().inizio);
    m_numbered->solare->setText(numbering.settings().annoSolare);
    return number;
}

bool RecordNavigation::renumber() {
    const std::optional<QString> number = proposeNumber();
    if (number)
        takeNumber(*number);
    return number.has_value();
}

void RecordNavigation::takeNumber(const QString &number, std::optional<qint64> counted) {
    m_numbered->field->setText(number);
    // Without an explicit count, the numbering's own counted() is kept; this is the count that
    // numberCheck later hands to the store.
    m_numberCounted = counted ? *counted : m_numbered->numbering->counted();
}

QString RecordNavigation::numberOnScreen() const { return rtl::Trim(m_numbered->field->text()); }

std::optional<ArchiveStore::Numbered> RecordNavigation::numberCheck(int numberField) const {
    // There is no check without a numbering, without a number taken since the last change of
    // position or file, or while the store holds a position.
    if (!m_numbered || !m_numberCounted || m_store.position())
        return std::nullopt;
    const nextnumber::Numbering *numbering = m_numbered->numbering;
    // The lambda keeps the numbering pointer, so that numbering must outlive the returned check.
    return ArchiveStore::Numbered{numberField, *m_numberCounted,
                                  [numbering](qint64 count) { return numbering->numberAt(count); }};
}
