/*
 * Builds instructor records from a freshly generated member. The member's name is split into
 * surname and first name, the personal fields are copied over, and a category, contract, bank
 * details, document and dates are added. writeInstructors writes count of these through a
 * RecordFile, with one rng seeded once. Because instructor() calls member() first, its draws come
 * after the member's, and the same seed gives the same file.
 */
#include "instructordata.h"

#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "common/routines.h"
#include "memberdata.h"
#include "randompick.h"

#include <QDate>
#include <QFile>

namespace benchdata {
namespace {

const char *const kCategories[] = {
    "Fitness", "Sala pesi", "Nuoto", "Discipline orientali", "Danza", "Ginnastica posturale", "Personal trainer"};
const char *const kContracts[] = {"Collaborazione sportiva", "Dipendente a tempo determinato",
                                  "Dipendente a tempo indeterminato", "Prestazione occasionale", "Partita IVA"};
const char *const kDays[] = {"Lunedì e mercoledì 18-21", "Martedì e giovedì 9-13", "Sabato mattina",
                             "Dal lunedì al venerdì, pomeriggio", "Su appuntamento"};

}  // namespace

rec::Record instructor(std::mt19937 &rng) {
    const rec::Record m = member(rng);
    rec::Record r(rec::TSchedaIstruttore::layout());
    const QString whole = m.get("Tesserato");
    // Tesserato is set as surname, a blank, then the first name, so the text before the first
    // blank goes to Cognome and the rest to Nome: "Rossi Anna" gives "Rossi" and "Anna".
    const qsizetype blank = whole.indexOf(QLatin1Char(' '));
    r.set("Cognome", whole.left(blank));
    r.set("Nome", whole.mid(blank + 1));
    for (const char *same : {"CodFisc", "Sesso", "DataNasc", "ComuneNasc", "ProvNasc", "ComuneRes", "ProvRes",
                             "Recapito", "TelCasa", "TelCel", "TelUff", "Email", "Professione", "Note"})
        r.set(QLatin1String(same), m.get(QLatin1String(same)));
    // These three fields have different names on the instructor layout, so they are mapped one by
    // one instead of through the loop above.
    r.set("Indirizzo", m.get("IndirizzoRes"));
    r.set("Cap", m.get("CapRes"));
    r.set("Iva", m.get("PartitaIva"));
    const QString category = QString::fromUtf8(pick(rng, kCategories));
    r.set("Categoria", category);
    // Built from the category, so it always matches Categoria: "Yoga" gives "Istruttore
    // qualificato di yoga".
    r.set("Qualifiche", QStringLiteral("Istruttore qualificato di ") + category.toLower());
    r.set("Familiari", QString::fromUtf8(pick(rng, kDays)));
    r.set("Prodotti", category);
    // A fixed prefix, nine random digits and a fixed suffix, so only the middle digits differ
    // between instructors.
    r.set("Iban", QStringLiteral("IT60X0542811101") + QString::number(between(rng, 100000000, 999999999)) +
                      QStringLiteral("123"));
    r.set("Intestatario", whole);
    r.set("Banca", QStringLiteral("Banca Popolare"));
    r.set("Pagamento", QStringLiteral("Bonifico mensile"));
    r.set("TipoDoc", QString::fromUtf8("Carta d'identità"));
    r.set("NumDoc", QStringLiteral("CA") + QString::number(between(rng, 10000, 99999)));
    r.set("EnteRil", QStringLiteral("Comune di ") + m.get("ComuneRes"));
    // Drawn from 1 to 9999, so two instructors can share a code.
    r.set("Codice", QStringLiteral("I-") + QString::number(between(rng, 1, 9999)));
    r.set("Zona", QString::number(between(rng, 1, 7)));
    r.set("Acquisto", QString::fromUtf8(pick(rng, kContracts)));
    // From 1 January 2008 plus up to 2500 days, which reaches early November 2014.
    const QDate hired = QDate(2008, 1, 1).addDays(between(rng, 0, 2500));
    r.set("Decorrenza", rtl::DateToStr(hired));
    // Drawn independently of the hire date, from 1 January 2014 to late September 2016.
    r.set("Scadenza", rtl::DateToStr(QDate(2014, 1, 1).addDays(between(rng, 0, 1000))));
    r.set("Preavviso", QString::number(between(rng, 0, 60)));
    // From 1200 to 30000 in steps of 100.
    const int total = between(rng, 12, 300) * 100;
    r.set("Totale", QString::number(total) + QStringLiteral(",00"));
    r.set("Frazionamento", QStringLiteral("12 rate mensili"));
    // Integer division: a total of 12500 gives a rate of "1041,00".
    r.set("Rata", QString::number(total / 12) + QStringLiteral(",00"));
    return r;
}

bool writeInstructors(const QString &path, int count, unsigned seed) {
    QFile::remove(path);
    rec::RecordFile file(path, rec::TSchedaIstruttore::layout());
    if (!file.open())
        return false;
    std::mt19937 rng(seed);
    for (int i = 0; i < count; ++i)
        if (!file.append(instructor(rng)))
            return false;
    // Returns false at the first failed append. Otherwise the result of close() decides success.
    return file.close();
}

}  // namespace benchdata
