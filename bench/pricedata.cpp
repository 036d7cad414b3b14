/*
 * Builds price-list cards from one random stream. Each card draws its kind first: services stop
 * there, with fixed timetable text and zero stock, while goods go on to draw a warning level,
 * stock, unit cost and supplier, and carry a stock value of cost times stock. writePriceList feeds
 * one seeded generator through every card, so each card's draws depend on all the cards before it.
 */
#include "pricedata.h"

#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "common/routines.h"
#include "randompick.h"

#include <QFile>

namespace benchdata {
namespace {

const char *const kItems[] = {"Massaggio sportivo",
                              "Borraccia",
                              "Tappetino yoga",
                              "Manubrio",
                              "Elastico",
                              "Asciugamano",
                              "Lezione privata",
                              "Valutazione posturale",
                              "Integratore proteico",
                              "Guanti da palestra",
                              "Corda per saltare",
                              "Fascia per capelli"};
const char *const kKinds[] = {"Servizio", "Accessori", "Abbigliamento", "Alimentazione", "Attrezzatura"};
const char *const kSuppliers[] = {"Sport Srl", "Fitness Italia", "Distribuzione Nord", "Atleta Più", ""};

}  // namespace

rec::Record priceCard(std::mt19937 &rng) {
    rec::Record r(rec::TSchedaServizio::layout());
    const QString kind = QString::fromUtf8(pick(rng, kKinds));
    r.set("Descrizione",
          QString::fromUtf8(pick(rng, kItems)) + QStringLiteral(" mod. ") + QString::number(between(rng, 1, 999)));
    r.set("Prezzo", rtl::AmountOf(between(rng, 100, 20000) / 100.0));
    r.set("Tipologia", kind);
    r.set("Note", between(rng, 0, 3) == 0 ? QStringLiteral("Disponibile su ordinazione") : QString());
    // Services take no further draws, so they use fewer numbers from the stream than goods.
    if (kind == QStringLiteral("Servizio")) {
        r.set("Tempi", QString::fromUtf8("Dal lunedì al venerdì, 9-20"));
        r.set("Personale", QStringLiteral("Istruttori di sala"));
        for (const char *zero : {"Giacenza", "Sottoscorta"})
            r.set(QLatin1String(zero), QStringLiteral("0"));
        for (const char *zero : {"Costo", "Valore"})
            r.set(QLatin1String(zero), QStringLiteral("0,00"));
        return r;
    }
    const int warning = between(rng, 2, 10);
    // One draw in ten puts stock between -3 and the warning level; e.g. warning 5 gives -3 to 5,
    // otherwise 6 to 200.
    const int stock = between(rng, 0, 9) == 0 ? between(rng, -3, warning) : between(rng, warning + 1, 200);
    const double cost = between(rng, 50, 10000) / 100.0;
    r.set("Marca", QStringLiteral("Marca ") + QString::number(between(rng, 1, 40)));
    r.set("Collocazione", QStringLiteral("Scaffale ") + QString::number(between(rng, 1, 30)));
    r.set("Giacenza", QString::number(stock));
    r.set("Sottoscorta", QString::number(warning));
    r.set("Costo", rtl::AmountOf(cost));
    // Follows the drawn stock, so a negative stock gives a negative value.
    r.set("Valore", rtl::AmountOf(cost * stock));
    r.set("Fornitore", QString::fromUtf8(pick(rng, kSuppliers)));
    r.set("Ordine", QStringLiteral("Ordine minimo 10 pezzi, consegna in 5 giorni"));
    return r;
}

bool writePriceList(const QString &path, int count, unsigned seed) {
    // Removes any old file first so the cards go into an empty file.
    QFile::remove(path);
    rec::RecordFile file(path, rec::TSchedaServizio::layout());
    if (!file.open())
        return false;
    std::mt19937 rng(seed);
    // Stops at the first failed append and returns false.
    for (int i = 0; i < count; ++i)
        if (!file.append(priceCard(rng)))
            return false;
    return file.close();
}

}  // namespace benchdata
