/*
 * Writes one file of receipt records for the summaries' tests through fixtures::append, so each
 * record states only its own fields and the rest stay empty. The dates mix the two-digit form with
 * undated, short-form, other-year and impossible ones. This lets a test check which receipts a
 * year, month or quarter takes in, and what their amounts add up to.
 */
#include "receiptyear.h"

#include "archive/store/records.h"
#include "recordfixtures.h"

namespace receiptyear {

using R = rec::TSchedaDocumento;

// March 2016 holds receipts 1 and 2 (and 9, whose stamp duty is empty);
// July holds 5; 8 has an impossible month, so it is in the year but in no
// month or quarter; the others are undated, of another year or not in the
// two-digit form.
void write(const QString &name) {
    // Every record with all four amounts follows Totale = TotCorrispettivi + Tassa − Acconti:
    // receipt 1 gives 10,10 + 2,00 − 1,00 = 11,10, and receipt 5 gives 7,00 + 2,00 = 9,00. The
    // three March receipts add up to 70,30 in TotCorrispettivi and 71,30 in Totale. Only receipts
    // 1 and 2 state Saldata, one each way. Receipt 3 writes its amounts without decimals, and
    // there is no receipt 7.
    fixtures::append<R>(name, {
                                  {{"NumRic", "1/2016"},
                                   {"Data", "05/03/2016"},
                                   {"Cliente", "Rossi Mario"},
                                   {"TotCorrispettivi", "10,10"},
                                   {"Acconti", "1,00"},
                                   {"Tassa", "2,00"},
                                   {"Totale", "11,10"},
                                   {"Saldata", "No"}},
                                  {{"NumRic", "2/2016"},
                                   {"Data", "20/03/2016"},
                                   {"TotCorrispettivi", "20,20"},
                                   {"Acconti", "0,00"},
                                   {"Tassa", "0,00"},
                                   {"Totale", "20,20"},
                                   {"Saldata", QStringLiteral("Sì")}},
                                  {{"NumRic", "3/2016"},
                                   {"Data", "5/3/2016"},
                                   {"TotCorrispettivi", "100,00"},
                                   {"Acconti", "0"},
                                   {"Tassa", "0"},
                                   {"Totale", "100"}},
                                  {{"NumRic", "4/2016"}, {"Data", ""}, {"TotCorrispettivi", "999,00"}},
                                  {{"NumRic", "5/2016"},
                                   {"Data", "15/07/2016"},
                                   {"TotCorrispettivi", "7,00"},
                                   {"Acconti", "0,00"},
                                   {"Tassa", "2,00"},
                                   {"Totale", "9,00"}},
                                  {{"NumRic", "6/2015"},
                                   {"Data", "01/03/2015"},
                                   {"TotCorrispettivi", "50,00"},
                                   {"Acconti", "0,00"},
                                   {"Tassa", "0,00"},
                                   {"Totale", "50,00"}},
                                  {{"NumRic", "8/2016"},
                                   {"Data", "13/13/2016"},
                                   {"TotCorrispettivi", "70,00"},
                                   {"Acconti", "0,00"},
                                   {"Tassa", "0,00"},
                                   {"Totale", "70,00"}},
                                  {{"NumRic", "9/2016"},
                                   {"Data", "10/03/2016"},
                                   {"TotCorrispettivi", "40,00"},
                                   {"Acconti", "0,00"},
                                   {"Tassa", ""},
                                   {"Totale", "40,00"}},
                              });
}

}  // namespace receiptyear
