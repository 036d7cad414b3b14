/*
 * Lists every window of the program as a pair of class name and factory, in the order the window
 * registry should know them, and wires the dialogs that one area lends to others. Each row comes
 * from make<T>, which takes the name from the class's Qt meta-object, so the table needs no
 * hand-written strings. Velmora calls registerDialogs, then installs this table and looks up the
 * login window by the name "TfrmPassword". creationOrder rereads the same table, so its list
 * always matches the installed order.
 */
#include "windowtable.h"

#include "app/frmavvio.h"
#include "archive/window/deadlinehandover.h"
#include "archive/window/pickers.h"
#include "app/frmcambiapassword.h"
#include "common/frmguida.h"
#include "app/frminfo.h"
#include "app/frmpassword.h"
#include "app/frmsplash.h"
#include "deadlines/deadlinegrids.h"
#include "deadlines/deadlinelists.h"
#include "deadlines/frminseriscisca.h"
#include "deadlines/frmscadenzario.h"
#include "dialogs/frmallegacartella.h"
#include "dialogs/frmcalendario.h"
#include "dialogs/frmcodfisc.h"
#include "dialogs/frmnumerazione.h"
#include "dialogs/frmpartitaiva.h"
#include "members/frmexpanagrafica.h"
#include "members/frmanteprimaiscritto.h"
#include "members/frmimc.h"
#include "members/frmiscritti.h"
#include "members/membersummary.h"
#include "members/frmsospesi.h"
#include "members/frmstampaiscritto.h"
#include "members/frmtrovaanagrafica.h"
#include "members/frmzoom.h"
#include "members/frmanteprimatessera.h"
#include "members/frmdatiente.h"
#include "members/frmstampatessera.h"
#include "members/frmtessera.h"
#include "billing/frmmenupreventivi.h"
#include "billing/documentprintdialog.h"
#include "billing/frmimportapreventivi.h"
#include "billing/documentlists.h"
#include "billing/frmlogo.h"
#include "billing/frmmenuricevute.h"
#include "billing/frmpreventivi.h"
#include "billing/frmricevute.h"
#include "billing/frmexpservizi.h"
#include "billing/frmgiacenza.h"
#include "billing/frmservizi.h"
#include "billing/frmsottoscorta.h"
#include "billing/frmstampaservizi.h"
#include "billing/frmtrovaservizi.h"
#include "billing/frmriepiloghi.h"
#include "billing/frmstatistiche.h"
#include "subscriptions/abbonamentigrids.h"
#include "subscriptions/frmabbonamenti.h"
#include "subscriptions/frmanteprimaabbonamento.h"
#include "subscriptions/frmmenuabbonamenti.h"
#include "subscriptions/frmstampavisita.h"
#include "subscriptions/frmanteprimaingresso.h"
#include "subscriptions/frmingressi.h"
#include "subscriptions/frmmenuingressi.h"
#include "subscriptions/frmstampaingressi.h"
#include "subscriptions/frmstats.h"
#include "subscriptions/frmtrovaabbonamenti.h"
#include "subscriptions/frmtrovaingressi.h"
#include "subscriptions/ingressigrids.h"
#include "training/frmallenamenti.h"
#include "training/frmanteprimaistruttore.h"
#include "training/frmcarta.h"
#include "training/frmcorsi.h"
#include "training/frmcreartf.h"
#include "training/frmdarinnovare.h"
#include "training/frmexpistruttori.h"
#include "training/frmiban.h"
#include "training/frmistruttori.h"
#include "training/frmmenuallenamenti.h"
#include "training/frmmenucorsi.h"
#include "training/frmstampaistruttore.h"
#include "training/frmstats.h"
#include "training/frmtrovaistruttori.h"
#include "training/sheetdialogs.h"

namespace app {

namespace {
// Works for any QWidget subclass with a default constructor and its own Q_OBJECT; a class without
// Q_OBJECT inherits its base's staticMetaObject and would report the base class's name, which
// would then clash with or shadow the right row.
template <class T>
windows::Entry make() {
    // Each call of the factory builds a new T with its default constructor and returns it as a
    // QWidget pointer; nothing here keeps that pointer, so whoever calls the factory owns the
    // window.
    return {T::staticMetaObject.className(), [] { return static_cast<QWidget *>(new T); }};
}
}  // namespace

// Built on the first call and kept for the rest of the run; callers get a reference, never a copy,
// so install and creationOrder see the very same entries.
const std::vector<windows::Entry> &windowTable() {
    // A function-local static is initialised once, even if several threads call at the same time.
    // The grouping comments are for readers only; what counts is each row's place, with the login
    // window first as the header requires.
    static const std::vector<windows::Entry> table = {
        // shell
        make<TfrmPassword>(), make<TfrmAvvio>(), make<TfrmCambiaPassword>(), make<TfrmGuida>(), make<TfrmInfo>(),
        make<TfrmSplash>(),
        // members
        make<TfrmIscritti>(), make<TfrmZoom>(), make<TfrmCodFisc>(), make<TfrmPartitaIva>(), make<TfrmCalendario>(),
        make<TfrmAllegaCartella>(), make<TfrmTrovaAnagrafica>(), make<TfrmSospesi>(), make<TfrmExpAnagrafica>(),
        make<TfrmStampaIscritto>(), make<TfrmAnteprimaIscritto>(), make<TfrmImc>(),
        // membership cards
        make<TfrmTessera>(), make<TfrmDatiEnte>(), make<TfrmStampaTessera>(), make<TfrmAnteprimaTessera>(),
        // deadlines
        make<TfrmScadenzario>(), make<TfrmTrovaScadenzario>(), make<TfrmExpScadenzario>(), make<TfrmDaConfermare>(),
        make<TfrmConfermati>(), make<TfrmNonConfermati>(), make<TfrmExpImminenti>(), make<TfrmExpGiornaliere>(),
        make<TfrmExpMensili>(), make<TfrmRiepScadenze>(),
        // quotes menu and price list
        make<TfrmMenuPreventivi>(), make<TfrmServizi>(), make<TfrmGiacenza>(), make<TfrmSottoscorta>(),
        make<TfrmExpServizi>(), make<TfrmTrovaServizi>(), make<TfrmStampaServizi>(),
        // receipts
        make<TfrmMenuRicevute>(), make<TfrmRicevute>(), make<TfrmStatistiche>(), make<TfrmLogo>(),
        make<TfrmNumerazione>(), make<TfrmTrovaRicevute>(), make<TfrmSospese>(), make<TfrmExpRicevute>(),
        make<TfrmRiepMensile>(), make<TfrmRiepTrimestrale>(), make<TfrmRiepAnnuale>(), make<TfrmStampaRicevuta>(),
        make<TfrmAnteprimaRicevuta>(), make<TfrmPDF_Ricevuta>(),
        // quotes
        make<TfrmPreventivi>(), make<TfrmTrovaPreventivi>(), make<TfrmSospesePrev>(), make<TfrmAnteprimaPreventivo>(),
        make<TfrmStampaPreventivo>(), make<TfrmPDF_Preventivo>(), make<TfrmExpPreventivi>(),
        make<TfrmImportaPreventivi>(),
        // subscriptions
        make<TfrmMenuAbbonamenti>(), make<TfrmAbbonamenti>(), make<TfrmRiepGiornalieroAbb>(),
        make<TfrmRiepMensileAbb>(), make<TfrmRiepAnnualeAbb>(), make<TfrmExpAbbonamenti>(),
        make<TfrmTrovaAbbonamenti>(), make<TfrmStampaVisita>(), make<TfrmAnteprimaAbbonamento>(),
        make<TfrmInserisciSca>(), make<TfrmRiepAbbonamenti>(), make<TfrmStatAbbonamenti>(),
        // gym entries
        make<TfrmMenuIngressi>(), make<TfrmIngressi>(), make<TfrmTrovaIngressi>(), make<TfrmRiepAnnualeIng>(),
        make<TfrmRiepMensileIng>(), make<TfrmRiepGiornalieroIng>(), make<TfrmExpIngressi>(), make<TfrmStampaIngressi>(),
        make<TfrmAnteprimaIngresso>(), make<TfrmStatIngressi>(), make<TfrmRiepIngressi>(),
        // instructors
        make<TfrmIstruttori>(), make<TfrmCarta>(), make<TfrmIban>(), make<TfrmTrovaIstruttori>(),
        make<TfrmDaRinnovare>(), make<TfrmExpIstruttori>(), make<TfrmStampaIstruttore>(),
        make<TfrmAnteprimaIstruttore>(),
        // courses
        make<TfrmMenuCorsi>(), make<TfrmCorsi>(), make<TfrmExpCorsi>(), make<TfrmTrovaCorsi>(), make<TfrmCorsiAttivi>(),
        make<TfrmCreaRTF>(), make<TfrmStatCorsi>(), make<TfrmRiepCorsi>(),
        // training sheets
        make<TfrmMenuAllenamenti>(), make<TfrmAllenamenti>(), make<TfrmExpAllenamenti>(), make<TfrmTrovaAllenamenti>(),
        make<TfrmAllenamentiAttivi>(), make<TfrmStatAllenamenti>(), make<TfrmRiepAllenamenti>()};
    return table;
}

// Gives each shared picker and the deadline handover a pointer to a static function of the dialog
// class that serves it. Static member functions need no window object, so this can run before any
// window exists. Velmora calls it before windows::install, so the hooks are in place before any
// window can be made.
void registerDialogs() {
    pickers::member().setDialog(&TfrmTrovaAnagrafica::Pick);
    pickers::instructor().setDialog(&TfrmTrovaIstruttori::Pick);
    pickers::priceLine().setDialog(&TfrmTrovaServizi::Pick);
    deadlinehandover::setDialog(&TfrmInserisciSca::Open);
}

// One name per table row, duplicates included, in row order; className is the C++ class name as a
// C string, converted with fromLatin1.
QStringList creationOrder() {
    QStringList out;
    for (const windows::Entry &e : windowTable())
        out << QString::fromLatin1(e.className);
    return out;
}

}  // namespace app
