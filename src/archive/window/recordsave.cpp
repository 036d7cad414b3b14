/*
 * Runs an archive window's save: it checks that bound texts and values are storable, writes the
 * built record through the store, and maps the store's answer to a message. write loops while the
 * store reports the proposed number taken, each time asking whether to take the store's free
 * number; a refusal ends the save with none. An appended record gets its position through the
 * navigation. tell then picks the message, using the blocked-journal text when a save of a record
 * with a position failed and an entry is in the way.
 */
#include "recordsave.h"

#include "archive/window/controltext.h"
#include "archive/window/formbinding.h"
#include "archive/window/recordnavigation.h"
#include "archive/window/recordnumbering.h"
#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/dialogkit.h"

#include <QLabel>
#include <QWidget>

namespace {

// The access error of a save stopped by a folder or a link at the name of
// the overwrite's journal.
QString blockedSave(const QString &entry) {
    // The blocking entry's name is quoted inside the second paragraph.
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.") + texts::LFCR + texts::LFCR +
           QStringLiteral("Al posto del file \"") + entry +
           QStringLiteral("\", che il programma crea durante il salvataggio, si trova una cartella o un "
                          "collegamento: spostarlo o rinominarlo e salvare di nuovo.");
}

}  // namespace

namespace recordsave {

// Overwritten gives a fixed text, Appended the window's appendMessage, and NumberTaken a question
// naming both numbers. Failed breaks out to the access error of texts.failure.
Message messageFor(ArchiveStore::Saved saved, const Texts &texts, const QString &taken, const QString &freeNumber) {
    switch (saved) {
    case ArchiveStore::Saved::Overwritten:
        return {msg::Kind::Information,
                QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.")};
    case ArchiveStore::Saved::Appended: return {msg::Kind::Information, texts.appendMessage};
    case ArchiveStore::Saved::NumberTaken:
        return {msg::Kind::Question, QStringLiteral("Attenzione: il numero ") + taken +
                                         QStringLiteral(" è già stato assegnato a un'altra scheda in archivio.") +
                                         texts::LFCR + texts::LFCR +
                                         QStringLiteral("Salvare la scheda corrente con il numero ") + freeNumber +
                                         QStringLiteral("?")};
    case ArchiveStore::Saved::Failed: break;
    }
    return archivemsg::accessError(texts.failure);
}

}  // namespace recordsave

RecordSave::RecordSave(QWidget *owner, FormBinding &binding, ArchiveStore &store, RecordNumbering &numbering,
                       RecordNavigation &navigation, recordsave::Texts texts, std::function<void(QWidget *)> reveal)
    : m_owner(owner), m_binding(binding), m_store(store), m_numbering(numbering), m_navigation(navigation),
      m_texts(std::move(texts)), m_reveal(std::move(reveal)) {}

// requireText, requireDate, storable and storableRecord all end here when they refuse. Each
// refusal shows one message and moves the focus to the field.
bool RecordSave::fail(msg::Kind kind, const QString &text, QWidget *focus) {
    // A question here would be a message with OK, as it always was.
    archivemsg::show({kind == msg::Kind::Question ? msg::Kind::Plain : kind, text}, m_owner);
    if (focus) {
        // reveal runs before setFocus, so the field is on show when it takes the focus.
        m_reveal(focus);
        focus->setFocus();
    }
    return false;
}

bool RecordSave::requireText(QWidget *field, const QString &warning) {
    // Text made only of spaces counts as empty, because it is trimmed first.
    if (!rtl::Trim(controltext::textOf(field)).isEmpty())
        return true;
    return fail(msg::Kind::Warning, warning, field);
}

bool RecordSave::requireDate(QWidget *field, const QString &messageStart, const QString &after) {
    // The message quotes the trimmed text; a typed " abc " gives messageStart + "abc" + after.
    const QString t = rtl::Trim(controltext::textOf(field));
    if (rtl::IsDate(t))
        return true;
    return fail(msg::Kind::Plain, messageStart + t + after, field);
}

bool RecordSave::storable(const std::vector<QWidget *> &controls) {
    // The dialogs' check over the text the record takes; the caption is
    // looked up for the refused field only.
    std::vector<dialogkit::Field> fields;
    fields.reserve(controls.size());
    for (QWidget *c : controls)
        fields.push_back({c, {}});
    // The first refused field is returned in the order of `controls`, together with the character
    // that could not be stored. Captions are left empty here because only the refused field needs
    // one.
    const auto bad = dialogkit::firstUnstorable(fields, controltext::textOf);
    if (!bad)
        return true;
    QWidget *field = bad->field.control;
    return fail(msg::Kind::Warning, texts::unstorable(captionOf(field), bad->character), field);
}

bool RecordSave::storableRecord() {
    // Text the files cannot hold is never stored as "?": nothing is written
    // until it is replaced.
    if (!storable(m_binding.textControls()))
        return false;
    // Text controls are checked first, then typed values. A refused value's message names its
    // label and focuses the control it was edited in.
    if (const auto bad = m_binding.firstUnstorableValue())
        return fail(msg::Kind::Warning, texts::unstorable(captionOf(bad->label), bad->character), bad->editedIn);
    return true;
}

QString RecordSave::captionOf(QWidget *control) const {
    // Lookup order: the caption set by setCaption, then dialogkit's caption, then the bound
    // field's layout name. Trailing colons are chopped between trims, so "Name :" becomes "Name".
    QString caption = m_captions.value(control);
    if (caption.isEmpty())
        caption = dialogkit::captionOf(control);
    if (caption.isEmpty())
        if (const int field = m_binding.fieldOf(control); field >= 0)
            caption = m_binding.layout().field(field).name;
    caption = caption.trimmed();
    while (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

std::optional<recordsave::Written> RecordSave::write() {
    using recordsave::Written;
    // The record is built once. offerFreeNumber patches the free number into this same r, so each
    // retry saves the patched record.
    rec::Record r = m_binding.build();
    ArchiveStore::Saved saved;
    // check() is asked again on every pass. After takeFree it carries the free number's count, so
    // the store checks the new proposal.
    while ((saved = m_store.save(r, m_numbering.check())) == ArchiveStore::Saved::NumberTaken)
        if (!offerFreeNumber(r))
            return std::nullopt;
    if (saved == ArchiveStore::Saved::Failed)
        return Written::Failed;
    // Reached only for Overwritten or Appended, so only a record that was written updates the
    // binding.
    m_binding.stored(r);
    if (saved == ArchiveStore::Saved::Overwritten)
        return Written::Overwritten;
    // The store appended it at its position: shown as any other position.
    m_navigation.setPosition(int(*m_store.position()));
    return Written::Appended;
}

void RecordSave::tell(recordsave::Written written) {
    using Saved = ArchiveStore::Saved;
    // Written has no NumberTaken case, so this can only yield the Overwritten, Appended or
    // access-error message.
    Saved saved = Saved::Failed;
    switch (written) {
    case recordsave::Written::Failed: break;
    case recordsave::Written::Overwritten: saved = Saved::Overwritten; break;
    case recordsave::Written::Appended: saved = Saved::Appended; break;
    }
    archivemsg::Message message = recordsave::messageFor(saved, m_texts);
    // Write privileges do not help against a folder or a link where an
    // overwrite's journal goes: the user is told which entry to move.
    if (saved == Saved::Failed && m_store.position())
        if (const auto entry = m_store.journalInTheWay())
            message.text = blockedSave(*entry);
    archivemsg::show(message, m_owner);
}

bool RecordSave::offerFreeNumber(rec::Record &record) {
    // The free number is read after the store answered NumberTaken. The question quotes the number
    // the record holds now and the free one.
    const ArchiveStore::FreeNumber &free = m_store.freeNumber();
    const recordsave::Message question =
        recordsave::messageFor(ArchiveStore::Saved::NumberTaken, m_texts, m_numbering.numberIn(record), free.number);
    // A negative answer leaves the record and the box unchanged and makes write return none.
    if (!archivemsg::show(question, m_owner))
        return false;
    m_numbering.takeFree(record, free);
    return true;
}
