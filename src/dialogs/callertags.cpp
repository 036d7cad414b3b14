/*
 * Builds the two caller-tag registries, one for the date picker and one for the attachments
 * dialog, and supplies the two hooks that Registry calls. Each registry is a function-local
 * static, so it is created on the first call to dates() or attachments() and shared after that.
 */
#include "callertags.h"

#include "platform/windowregistry.h"
#include "platform/wiring.h"

namespace callertags {

// Converts the class name from Latin-1 and reports whether windows::find yields a window.
// Registry::find reads its entries a second time only when this returns true.
bool createWindow(const char *windowClass) { return windows::find(QString::fromLatin1(windowClass)) != nullptr; }

void reportRefused(const QString &dialog, const QString &tag, bool hasOwner) {
    // The owner is checked first, so a null owner gives the second message even when the tag is
    // also unknown.
    wiring::report(hasOwner ? QStringLiteral("%1: unknown caller tag \"%2\"").arg(dialog, tag)
                            : QStringLiteral("%1: caller tag \"%2\" registered without a window").arg(dialog, tag));
}

Registry<DateTarget> &dates() {
    // "TfrmCalendario" appears only in refusal messages. Each tag here maps to the window class
    // that Registry::find looks up when no live entry answers that tag.
    static Registry<DateTarget> registry(QStringLiteral("TfrmCalendario"),
                                         {
                                             {tags::iscritti_dataril, "TfrmIscritti"},
                                             {tags::iscritti_datascade, "TfrmIscritti"},
                                             {tags::iscritti_abbonamenti_inizio, "TfrmIscritti"},
                                             {tags::iscritti_abbonamenti_fine, "TfrmIscritti"},
                                             {tags::iscritti_ingressi_inizio, "TfrmIscritti"},
                                             {tags::iscritti_ingressi_fine, "TfrmIscritti"},
                                             {tags::iscritti_scadenze_inizio, "TfrmIscritti"},
                                             {tags::iscritti_scadenze_fine, "TfrmIscritti"},
                                             {tags::iscritti_corsi_inizio, "TfrmIscritti"},
                                             {tags::iscritti_corsi_fine, "TfrmIscritti"},
                                             {tags::iscritti_allenamenti_inizio, "TfrmIscritti"},
                                             {tags::iscritti_allenamenti_fine, "TfrmIscritti"},
                                             {tags::abbonamenti_data, "TfrmAbbonamenti"},
                                             {tags::corsi_data, "TfrmCorsi"},
                                             {tags::corsi_datafine, "TfrmCorsi"},
                                             {tags::allenamenti_data, "TfrmAllenamenti"},
                                             {tags::allenamenti_datafine, "TfrmAllenamenti"},
                                         });
    return registry;
}

bool addDateField(const QString &tag, QLineEdit *field) {
    // The edit box is both the owner and the captured target. Once the box is destroyed, its
    // QPointer goes null, registered() skips the entry, and the lambda is never run on a dead
    // pointer.
    return dates().add(tag, field, [field](const QString &dateText) { field->setText(dateText); });
}

Registry<AttachmentTarget> &attachments() {
    // Each window maps to exactly one tag. The read, write and description width for that tag come
    // from the window when it registers.
    static Registry<AttachmentTarget> registry(QStringLiteral("TfrmAllegaCartella"),
                                               {
                                                   {tags::iscritti, "TfrmIscritti"},
                                                   {tags::servizi, "TfrmServizi"},
                                                   {tags::istruttori, "TfrmIstruttori"},
                                                   {tags::corsi, "TfrmCorsi"},
                                                   {tags::allenamenti, "TfrmAllenamenti"},
                                               });
    return registry;
}

}  // namespace callertags
