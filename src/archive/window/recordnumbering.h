#pragma once
#include "archive/store/archivestore.h"
#include "archive/store/record.h"

#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;
namespace nextnumber {
class Numbering;
}

// The numbering of a numbered archive window (subscriptions, quotes,
// receipts).
//
// Owns: the window's numbering and its proposals, the number box and the
// record field it is bound to, the hidden labels that show the settings
// behind the last proposal, whether the number of the record on screen is
// a proposal a save must check (check) and the count it was proposed from,
// and a free number taken after a save found the proposal taken: patched
// into the record to save, then shown in the box.
// Does not own: the question a taken number asks nor the save itself
// (archive/window/recordsave.h), the position (archive/window/recordnavigation.h, which
// makes a proposal no longer hold when the position or the file changes).
// ArchiveWindow makes one over its store; its numberedBy, proposeNumber,
// renumber and newNumberedRecord use it.
class RecordNumbering {
public:
    // `owner` is the parent of the numbering's messages.
    RecordNumbering(QWidget *owner, const ArchiveStore &store) : m_owner(owner), m_store(store) {}

    // The numbering, the box that shows a record's number, the record field
    // it is bound to, and the labels that show the settings of the last
    // proposal.
    void numberedBy(nextnumber::Numbering &numbering, QLineEdit *box, int field, QLabel *inizio, QLabel *solare);
    // The number a new record proposes (none once its failure is shown).
    std::optional<QString> propose();
    // The proposed number into the box of the record on screen (a
    // duplicate); false once a failure has been reported.
    bool renumber();
    // The box := `number`, a proposal counted as the numbering counted it.
    void take(const QString &number);
    // The record on screen is another one, or made new, or of another file:
    // its number is no longer a proposal.
    void forget() { m_counted.reset(); }

    // What the store checks of a new record's proposed number; none for
    // any other record.
    std::optional<ArchiveStore::Numbered> check() const;
    // The number `record` holds, trimmed.
    QString numberIn(const rec::Record &record) const;
    // After the store found the number taken: `record` takes `free`, the
    // box shows it, and it is the proposal the next save checks.
    void takeFree(rec::Record &record, const ArchiveStore::FreeNumber &free);

private:
    QWidget *m_owner;
    const ArchiveStore &m_store;
    struct Numbered {
        nextnumber::Numbering *numbering = nullptr;
        QLineEdit *box = nullptr;
        int field = -1;
        QLabel *inizio = nullptr, *solare = nullptr;
    };
    std::optional<Numbered> m_numbered;
    // The records counted for the number on screen, while it is a proposed
    // number of a new record.
    std::optional<qint64> m_counted;
};
