/*
 * Defines the three process-wide pickers. Each is a function-local static built on first call from
 * its dialog's name and the caller tags it accepts, each tag paired with the window name that
 * answers it. setControlText and reportMissingDialog are defined here so the header's template can
 * call them without including the archive window or wiring headers.
 */
#include "pickers.h"

#include "archive/window/archivewindow.h"
#include "platform/wiring.h"

namespace pickers {

void setControlText(QWidget *control, const QString &text) { ArchiveWindow::setTextOf(control, text); }

void reportMissingDialog(const QString &dialog) {
    // Picker::open reaches this when no dialog was set. The message carries the dialog name given
    // to the registry.
    wiring::report(QStringLiteral("%1: the picker dialog is not part of the program").arg(dialog));
}

Picker<rec::TSchedaIscritto> &member() {
    // As a function-local static, this is built once on the first call, and that initialisation is
    // thread-safe under C++11. Every caller gets the same object, so targets that one window
    // registers are found by the dialog.
    static Picker<rec::TSchedaIscritto> picker(QStringLiteral("TfrmTrovaAnagrafica"),
                                               {
                                                   {tags::iscritti, "TfrmIscritti"},
                                                   {tags::tessera, "TfrmTessera"},
                                                   {tags::scadenzario, "TfrmScadenzario"},
                                                   {tags::abbonamenti, "TfrmAbbonamenti"},
                                                   {tags::ingressi, "TfrmIngressi"},
                                                   {tags::corsi, "TfrmCorsi"},
                                                   {tags::allenamenti, "TfrmAllenamenti"},
                                                   {tags::ricevute, "TfrmRicevute"},
                                                   {tags::preventivi, "TfrmPreventivi"},
                                               });
    return picker;
}

Picker<rec::TSchedaIstruttore> &instructor() {
    static Picker<rec::TSchedaIstruttore> picker(QStringLiteral("TfrmTrovaIstruttori"),
                                                 {
                                                     {tags::istruttori, "TfrmIstruttori"},
                                                     {tags::corsi, "TfrmCorsi"},
                                                     {tags::allenamenti, "TfrmAllenamenti"},
                                                 });
    return picker;
}

Picker<rec::TSchedaServizio> &priceLine() {
    static Picker<rec::TSchedaServizio> picker = [] {
        std::vector<callertags::Known> known = {{tags::servizi, "TfrmServizi"}};
        for (int line = 1; line <= rec::TSchedaDocumento::kLines; ++line)
            known.push_back({tags::preventivoLine(line), "TfrmPreventivi"});
        for (int line = 1; line <= rec::TSchedaDocumento::kLines; ++line)
            known.push_back({tags::ricevutaLine(line), "TfrmRicevute"});
        return Picker<rec::TSchedaServizio>(QStringLiteral("TfrmTrovaServizi"), std::move(known));
    }();
    return picker;
}

}  // namespace pickers
