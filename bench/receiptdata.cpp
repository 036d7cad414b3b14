/*
 * Builds receipts whose customer comes from a freshly drawn member record, followed by numbered
 * lines with prices and totals derived from those lines. writeReceipts numbers the receipts from 1
 * and feeds one seeded generator through all of them.
 */
#include "receiptdata.h"

#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "common/routines.h"
#include "memberdata.h"
#include "randompick.h"

#include <QDate>
#include <QFile>

namespace benchdata {
namespace {

const char *const kServices[] = {"Abbonamento mensile sala pesi",
                                 "Abbonamento trimestrale",
                                 "Corso di nuoto",
                                 "Tessera associativa",
                                 "Personal trainer (5 sedute)",
                                 "Integratore proteico",
                                 "Corso di pilates",
                                 "Borraccia",
                                 "Asciugamano"};
const char *const kPayments[] = {"Contanti", "Bancomat", "Bonifico bancario", "Carta di credito"};

}  // namespace

rec::Record receipt(std::mt19937 &rng, int number, int year) {
    // The member takes its draws from the same stream first, so any change to member() shifts
    // every value after it.
    const rec::Record m = member(rng);
    rec::Record r(rec::TSchedaDocumento::layout());
    r.set("NumRic", QString::number(number) + QLatin1Char('/') + QString::number(year));
    // Day 0 to 364 from 1 January, so 31 December of a leap year is never drawn.
    r.set("Data", rtl::DateToStr(QDate(year, 1, 1).addDays(between(rng, 0, 364))));
    r.set("Ditta", QStringLiteral("Palestra Olimpia ASD"));
    r.set("CittaDitta", QStringLiteral("Forlì"));
    r.set("Cliente", m.get("Tesserato"));
    r.set("ViaCliente", m.get("IndirizzoRes"));
    r.set("CapCliente", m.get("CapRes"));
    r.set("CittaCliente", m.get("ComuneRes"));
    r.set("ProvCliente", m.get("ProvRes"));
    r.set("CodFiscCliente", m.get("CodFisc"));
    r.set("Pagamento", QString::fromUtf8(pick(rng, kPayments)));
    double sum = 0;
    const int lines = between(rng, 1, 6);
    for (int i = 1; i <= lines; ++i) {
        const double price = between(rng, 500, 20000) / 100.0;
        sum += price;
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        r.set(QStringLiteral("Desc") + n, QString::fromUtf8(pick(rng, kServices)));
        r.set(QStringLiteral("Prezzo") + n, rtl::AmountOf(price));
    }
    const double advance = between(rng, 0, 3) == 0 ? 10.0 : 0.0;
    // Stamp duty of 2.00 applies above 77.47; e.g. lines of 50.00 and 40.00 with an advance give
    // 90.00 - 10.00 + 2.00 = 82.00.
    const double stamp = sum > 77.47 ? 2.0 : 0.0;
    r.set("TotCorrispettivi", rtl::AmountOf(sum));
    r.set("Acconti", rtl::AmountOf(advance));
    r.set("Tassa", rtl::AmountOf(stamp));
    r.set("Totale", rtl::AmountOf(sum - advance + stamp));
    // One draw in five leaves the receipt unpaid.
    r.set("Saldata", between(rng, 0, 4) == 0 ? QStringLiteral("No") : QString::fromUtf8("Sì"));
    return r;
}

bool writeReceipts(const QString &path, int count, int year, unsigned seed) {
    QFile::remove(path);
    rec::RecordFile file(path, rec::TSchedaDocumento::layout());
    if (!file.open())
        return false;
    std::mt19937 rng(seed);
    for (int i = 0; i < count; ++i)
        if (!file.append(receipt(rng, i + 1, year)))
            return false;
    return file.close();
}

}  // namespace benchdata
