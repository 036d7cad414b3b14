#include "windowtable.h"

#include "app/frmavvio.h"
#include "app/frmcambiapassword.h"
#include "common/frmguida.h"
#include "app/frminfo.h"
#include "app/frmpassword.h"
#include "app/frmsplash.h"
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
#include "billing/frmmenupreventivi.h"
#include "billing/frmmenuricevute.h"
#include "subscriptions/frmabbonamenti.h"
#include "subscriptions/frmanteprimaabbonamento.h"
#include "subscriptions/frmmenuabbonamenti.h"
#include "subscriptions/frmstampavisita.h"
#include "subscriptions/frmmenuingressi.h"
#include "training/frmmenuallenamenti.h"
#include "training/frmmenucorsi.h"

#include <QHash>

namespace app {

const QStringList &creationOrder() {
    static const QStringList order = {
        // shell
        "TfrmPassword", "TfrmAvvio", "TfrmCambiaPassword", "TfrmGuida", "TfrmInfo", "TfrmSplash",
        // members
        "TfrmIscritti", "TfrmZoom", "TfrmCodFisc", "TfrmPartitaIva", "TfrmCalendario", "TfrmAllegaCartella",
        "TfrmTrovaAnagrafica", "TfrmSospesi", "TfrmExpAnagrafica", "TfrmStampaIscritto", "TfrmAnteprimaIscritto",
        "TfrmImc",
        // membership cards
        "TfrmTessera", "TfrmDatiEnte", "TfrmStampaTessera", "TfrmAnteprimaTessera",
        // deadlines
        "TfrmScadenzario", "TfrmTrovaScadenzario", "TfrmExpScadenzario", "TfrmDaConfermare", "TfrmConfermati",
        "TfrmNonConfermati", "TfrmExpImminenti", "TfrmExpGiornaliere", "TfrmExpMensili", "TfrmRiepScadenze",
        // quotes menu and price list
        "TfrmMenuPreventivi", "TfrmServizi", "TfrmGiacenza", "TfrmSottoscorta", "TfrmExpServizi", "TfrmTrovaServizi",
        "TfrmStampaServizi",
        // receipts
        "TfrmMenuRicevute", "TfrmRicevute", "TfrmStatistiche", "TfrmLogo", "TfrmNumerazione", "TfrmTrovaRicevute",
        "TfrmSospese", "TfrmExpRicevute", "TfrmRiepMensile", "TfrmRiepTrimestrale", "TfrmRiepAnnuale",
        "TfrmStampaRicevuta", "TfrmAnteprimaRicevuta", "TfrmPDF_Ricevuta",
        // quotes
        "TfrmPreventivi", "TfrmTrovaPreventivi", "TfrmSospesePrev", "TfrmAnteprimaPreventivo",
        "TfrmStampaPreventivo", "TfrmPDF_Preventivo", "TfrmExpPreventivi", "TfrmImportaPreventivi",
        // subscriptions
        "TfrmMenuAbbonamenti", "TfrmAbbonamenti", "TfrmRiepGiornalieroAbb", "TfrmRiepMensileAbb",
        "TfrmRiepAnnualeAbb", "TfrmExpAbbonamenti", "TfrmTrovaAbbonamenti", "TfrmStampaVisita",
        "TfrmAnteprimaAbbonamento", "TfrmInserisciSca", "TfrmRiepAbbonamenti", "TfrmStatAbbonamenti",
        // gym entries
        "TfrmMenuIngressi", "TfrmIngressi", "TfrmTrovaIngressi", "TfrmRiepAnnualeIng", "TfrmRiepMensileIng",
        "TfrmRiepGiornalieroIng", "TfrmExpIngressi", "TfrmStampaIngressi", "TfrmAnteprimaIngresso",
        "TfrmStatIngressi", "TfrmRiepIngressi",
        // instructors
        "TfrmIstruttori", "TfrmCarta", "TfrmIban", "TfrmTrovaIstruttori", "TfrmDaRinnovare", "TfrmExpIstruttori",
        "TfrmStampaIstruttore", "TfrmAnteprimaIstruttore",
        // courses
        "TfrmMenuCorsi", "TfrmCorsi", "TfrmExpCorsi", "TfrmTrovaCorsi", "TfrmCorsiAttivi", "TfrmCreaRTF",
        "TfrmStatCorsi", "TfrmRiepCorsi",
        // training sheets
        "TfrmMenuAllenamenti", "TfrmAllenamenti", "TfrmExpAllenamenti", "TfrmTrovaAllenamenti",
        "TfrmAllenamentiAttivi", "TfrmStatAllenamenti", "TfrmRiepAllenamenti"};
    return order;
}

namespace {
template <class T>
windows::Entry make() {
    return {T::staticMetaObject.className(), [] { return static_cast<QWidget *>(new T); }};
}
}  // namespace

std::vector<windows::Entry> windowTable() {
    // Each window that exists, by class name; the order comes from
    // creationOrder() so a new window only needs its line here.
    const std::vector<windows::Entry> known = {
        make<TfrmPassword>(), make<TfrmAvvio>(), make<TfrmCambiaPassword>(),
        make<TfrmGuida>(),    make<TfrmInfo>(),  make<TfrmSplash>(),
        make<TfrmCodFisc>(), make<TfrmPartitaIva>(), make<TfrmCalendario>(), make<TfrmAllegaCartella>(),
        make<TfrmNumerazione>(),
        make<TfrmIscritti>(),
        make<TfrmTrovaAnagrafica>(), make<TfrmSospesi>(),
        make<TfrmExpAnagrafica>(),
        make<TfrmRiepAbbonamenti>(), make<TfrmRiepIngressi>(), make<TfrmRiepScadenze>(), make<TfrmRiepCorsi>(),
        make<TfrmRiepAllenamenti>(),
        make<TfrmZoom>(), make<TfrmStampaIscritto>(), make<TfrmAnteprimaIscritto>(), make<TfrmImc>(),
        make<TfrmMenuPreventivi>(), make<TfrmMenuRicevute>(), make<TfrmMenuAbbonamenti>(), make<TfrmMenuIngressi>(),
        make<TfrmMenuCorsi>(), make<TfrmMenuAllenamenti>(),
        make<TfrmAbbonamenti>(), make<TfrmStampaVisita>(), make<TfrmAnteprimaAbbonamento>(),
    };
    QHash<QString, windows::Entry> byName;
    for (const auto &e : known)
        byName.insert(QString::fromLatin1(e.className), e);
    std::vector<windows::Entry> out;
    for (const QString &name : creationOrder())
        if (byName.contains(name))
            out.push_back(byName.value(name));
    return out;
}

}  // namespace app
