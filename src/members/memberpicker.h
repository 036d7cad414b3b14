#pragma once
#include "archive/record.h"
#include "dialogs/callertags.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class ArchiveWindow;

// The member picker: the member search opened with a caller tag in its
// lblMemory hands the chosen member to whatever the caller's window has
// registered for that tag. Windows register in their constructors:
//
//   memberpicker::addFields("abbonamenti", this,
//       {{txtTesserato, "Tesserato"}, {txtCodFisc, "CodFisc"}, ...});
//
// or, for anything else, targets().add(tag, this, [](int pos, const rec::Record &m) { ... }).
namespace memberpicker {

// The chosen member's whole record and its 1-based number in the file.
using Target = std::function<void(int position, const rec::Record &member)>;

// Known tags: "iscritti", "tessera", "scadenzario", "abbonamenti",
// "ingressi", "corsi", "allenamenti", "ricevute", "preventivi".
callertags::Registry<Target> &targets();

// The usual target: each control gets the trimmed text of its field
// (QLineEdit, editable QComboBox, QLabel or QPlainTextEdit); `owner` is
// the window that answers the tag.
using FieldCopy = std::vector<std::pair<QWidget *, QString>>;
bool addFields(const QString &tag, QObject *owner, const FieldCopy &copies);

// The members window's own tag "iscritti": the whole record, its number
// and (through the window's after-read step) its photo. `members` null:
// the start-up instance of TfrmIscritti. False when there is none yet.
bool registerMemberWindowTags(ArchiveWindow *members = nullptr);

// A course participant: name, fiscal code, card number and contact.
QString participantLine(const rec::Record &member);
// The participants memo after picking a member: the line alone into an
// empty memo, otherwise after a line feed and carriage return.
QString appendParticipant(const QString &memo, const rec::Record &member);

}  // namespace memberpicker
