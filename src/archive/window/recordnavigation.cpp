/*
 * Keeps the position of an archive window's record in step with its store, its numbering and its
 * position label. It turns the store's browse outcomes into either a shown record or a message.
 * Every change of position or file forgets the numbering's proposal first.
 */
#include "recordnavigation.h"

#include "archive/window/archivemessages.h"
#include "archive/window/recordnumbering.h"
#include "common/texts.h"

#include <QLabel>

RecordNavigation::RecordNavigation(QWidget *owner, ArchiveStore &store, RecordNumbering &numbering,
                                   QLabel *positionLabel, Show show)
    : m_owner(owner), m_store(store), m_numbering(numbering), m_positionLabel(positionLabel), m_show(std::move(show)) {}

void RecordNavigation::setPosition(std::optional<int> position) {
    // Forgotten before the store moves, so a proposal counted for the old record is never checked
    // when another record is saved.
    m_numbering.forget();
    m_store.setPosition(position);
    // nullopt (a new record) leaves the label empty.
    m_positionLabel->setText(position ? QString::number(*position) : QString());
}

void RecordNavigation::setFile(const QString &path, const QString &year) {
    m_numbering.forget();
    m_store.setFile(path, year);
}

void RecordNavigation::navigate(msg::Kind failure, ArchiveStore::Step how, bool clearWhenEmpty) {
    const ArchiveStore::Browse step = m_store.browse(how);
    switch (step.outcome) {
    case ArchiveStore::Browse::Failed: return archivemsg::accessError(failure, m_owner);
    case ArchiveStore::Browse::Empty:
        if (clearWhenEmpty)
            setPosition(std::nullopt);
        msg::information(texts::emptyArchive(), m_owner);
        return;
    case ArchiveStore::Browse::Stay: return;
    // Only the Read outcome dereferences step.record. The position is narrowed to int for the Show
    // callback.
    case ArchiveStore::Browse::Read: m_show(int(step.position), *step.record); return;
    }
}

bool RecordNavigation::load(int position, msg::Kind failure) {
    rec::Record r(m_store.layout());
    // On a failed read nothing is shown and the store's position is not changed here.
    if (!m_store.read(position, r)) {
        archivemsg::accessError(failure, m_owner);
        return false;
    }
    m_show(position, r);
    return true;
}
