#pragma once
#include "archive/window/archivemessages.h"
#include "archive/store/archivestore.h"
#include "platform/messages.h"

#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class FormBinding;
class RecordNavigation;
class RecordNumbering;
class QWidget;

// The save of an archive window: its checks, its writing and its messages.
//
// Owns: the checks every save runs before a byte is written (each bound
// text and value storable in Windows-1252), the helpers a window's own
// checks use (fail, requireText, requireDate, storable) and the captions
// that name a control in their messages, writing the built record through
// the store with the question a taken number asks, and which message a
// store's answer gives (messageFor, a plain function).
// Does not own: the window's own checks and what runs after a save (its
// saveChecks and afterSave hooks, called by ArchiveWindow::cmdSalvaClick
// around these steps), building the record (archive/window/formbinding.h), the
// free number patched into it (archive/window/recordnumbering.h), setting the
// position of an appended record (archive/window/recordnavigation.h), the access
// error's rule (archive/window/archivemessages.h), nor the file (the store).
// ArchiveWindow makes one in setupArchive; cmdSalvaClick runs
// storableRecord, saveChecks, write, afterSave and tell in that order, and
// fail, requireText, requireDate, storable, captionOf and setCaption
// forward here.
namespace recordsave {

using Message = archivemsg::Message;

// What a window says of its saves.
struct Texts {
    // Said when a new record is appended.
    QString appendMessage;
    // How the access error of a failed save is shown.
    msg::Kind failure = msg::Kind::Error;
};

// What the user is told when the store answers `saved`. NumberTaken asks
// whether to save with `freeNumber` the record whose number `taken` another
// record holds.
Message messageFor(ArchiveStore::Saved saved, const Texts &texts, const QString &taken = {},
                   const QString &freeNumber = {});

// What a save that reached the file came to.
enum class Written { Failed, Overwritten, Appended };

}  // namespace recordsave

class RecordSave {
public:
    // `reveal` brings a field on show before it gets the focus.
    RecordSave(QWidget *owner, FormBinding &binding, ArchiveStore &store, RecordNumbering &numbering,
               RecordNavigation &navigation, recordsave::Texts texts, std::function<void(QWidget *)> reveal);

    // Shows the message, brings `focus` on show and focuses it (none for
    // null), and answers false.
    bool fail(msg::Kind kind, const QString &text, QWidget *focus);
    bool requireText(QWidget *field, const QString &warning);
    // "dd/mm/yyyy" that exists; else messageStart + text + after.
    bool requireDate(QWidget *field, const QString &messageStart, const QString &after);
    // Every text of these controls can be stored in Windows-1252; on the
    // first that cannot, the warning names the field by its caption and the
    // character, and the field gets the focus with its text as typed.
    bool storable(const std::vector<QWidget *> &controls);
    // storable() over every bound text control, then every typed value.
    bool storableRecord();
    // The caption that names a control to the user: the one set, the label
    // that names it, its accessible name or else its record field.
    QString captionOf(QWidget *control) const;
    void setCaption(QWidget *control, const QString &caption) { m_captions.insert(control, caption); }

    // Writes the built record: over the record on screen, or appended and
    // made the one on screen. A proposed number another copy has taken
    // since is offered again as the next free one, until it is free; none
    // when the user keeps the record as it is.
    std::optional<recordsave::Written> write();
    // The message of a save's outcome.
    void tell(recordsave::Written written);

private:
    // After NumberTaken: asks to save `record` with the free number, and
    // patches it in.
    bool offerFreeNumber(rec::Record &record);

    QWidget *m_owner;
    FormBinding &m_binding;
    ArchiveStore &m_store;
    RecordNumbering &m_numbering;
    RecordNavigation &m_navigation;
    recordsave::Texts m_texts;
    std::function<void(QWidget *)> m_reveal;
    QHash<QWidget *, QString> m_captions;
};
