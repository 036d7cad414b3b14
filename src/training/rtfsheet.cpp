/*
 * Produces Windows-1252 RTF documents for the course and training-sheet summaries. course() and
 * training() hold fixed label tables in static Sheets built on first call. document() writes a
 * fixed header, the title, the creation date and a rule. It then walks the labels, putting after
 * each one its value, made RTF-safe by value(). The formatting after each value depends on the
 * value's index, so the two constants below and the order of the labels must stay in step.
 */
#include "rtfsheet.h"

#include "common/routines.h"
#include "platform/cp1252.h"

namespace rtfsheet {

namespace {

// Both sheets bold the label after the second value (Tipologia) and join
// the two labels after the eleventh (Frequentatori, Recapito) in one bold run.
constexpr std::size_t kBoldAfter = 1;
// These are zero-based indices shared by both tables. Inserting or removing a label before either
// index moves the bolding in both sheets at once.
constexpr std::size_t kJoinedAfter = 10;

}  // namespace

const Sheet &course() {
    // The labels carry their own RTF control words; the first one also resets paragraph formatting
    // with \pard, so it has to stay first.
    static const Sheet sheet{QStringLiteral("Scheda_Corso.rtf"),
                             "SCHEDA RIEPILOGATIVA CORSO",
                             {
                                 "\\par \\pard\\nowidctlpar\\qj Nome corso:",
                                 "\\par \\b Tipologia:",
                                 "\\par Finalit\\'e0:",
                                 "\\par \\b Livello:",
                                 "\\par \\b Data inizio:",
                                 "\\par \\b Data fine:",
                                 "\\par \\b Orario lezioni:",
                                 "\\par \\b Requisiti richiesti:",
                                 "\\par \\b N. lezioni:",
                                 "\\par \\b Responsabile:",
                                 "\\par \\b Frequentatori:",
                                 "\\par Totale frequentatori:",
                                 "\\par \\b Quota partecipativa:",
                                 "\\par \\b Totale incassato:",
                                 "\\par \\b Istruttori assegnati al corso:",
                                 "\\par \\b Esercizi:",
                                 "\\par \\b Attrezzi e strutture:",
                             }};
    return sheet;
}

const Sheet &training() {
    static const Sheet sheet{QStringLiteral("Scheda_Allenamento.rtf"),
                             "SCHEDA DI ALLENAMENTO",
                             {
                                 "\\par \\pard\\nowidctlpar\\qj Nome allenamento:",
                                 "\\par \\b Tipologia:",
                                 "\\par Finalit\\'e0:",
                                 "\\par \\b Livello:",
                                 "\\par \\b Data inizio:",
                                 "\\par \\b Data fine:",
                                 "\\par \\b Gruppi muscolari interessati:",
                                 "\\par \\b Istruttore:",
                                 "\\par \\b Cognome e nome Iscritto:",
                                 "\\par \\b Codice fiscale:",
                                 "\\par \\b Recapito preferenziale:",
                                 "\\par E-mail:",
                                 "\\par \\b Numero tessera:",
                                 "\\par \\b Peso in kg (inizio):",
                                 "\\par \\b Giro vita (inizio):",
                                 "\\par \\b Fianchi (inizio):",
                                 "\\par \\b Torace (inizio):",
                                 "\\par \\b Addome (inizio):",
                                 "\\par \\b Peso in kg (fine):",
                                 "\\par \\b Giro vita (fine):",
                                 "\\par \\b Fianchi (fine):",
                                 "\\par \\b Torace (fine):",
                                 "\\par \\b Addome (fine):",
                                 "\\par \\b Altri risultati conseguiti:",
                                 "\\par \\b Riscaldamento:",
                                 "\\par \\b Esercizi:",
                                 "\\par \\b Stretching:",
                                 "\\par \\b Durata totale:",
                                 "\\par \\b Tempo per recupero:",
                                 "\\par \\b Frequenza:",
                             }};
    return sheet;
}

QByteArray value(const QString &text) {
    // Encoding happens before the scan, so the loop tests and copies single code-page bytes.
    const QByteArray bytes = cp1252::encode(rtl::Trim(text));
    QByteArray out;
    // A little extra room is reserved for escapes; the output can still grow past it.
    out.reserve(bytes.size() + 16);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '\n' || c == '\r') {
            // A pair of different break characters is one break.
            const char other = c == '\n' ? '\r' : '\n';
            // Only a differing pair is merged. "a\r\nb" gives "a\line b", while "a\n\nb" gives two
            // breaks and "a\n\r\nb" gives two as well.
            if (i + 1 < bytes.size() && bytes.at(i + 1) == other)
                ++i;
            out += "\\line ";
        } else if (c == '\\' || c == '{' || c == '}') {
            // A backslash or brace gets a backslash in front, so it prints as itself instead of
            // starting a control word or group.
            out += '\\';
            out += c;
        } else if (cp1252::isControl(cp1252::toUnicode(static_cast<unsigned char>(c)))) {
            // A tab, NUL or ESC would be raw bytes in the document.
            out += ' ';
        } else {
            // Every other byte is copied unchanged.
            out += c;
        }
    }
    return out;
}

QByteArray document(const Sheet &sheet, const QStringList &values, const QDate &created) {
    QByteArray out;
    // The header declares code page 1252 and two fonts; font 0 serves the title and the fields,
    // and font 1 is switched on after the last value.
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}"
           "{\\f1\\fnil Verdana;}}";
    out += "{\\colortbl ;\\red0\\green0\\blue0;}";
    // The title is centred, bold and at size 24, and its bytes are appended as they stand, without
    // going through value().
    out += "\\viewkind4\\uc1\\pard\\nowidctlpar\\qc\\cf1\\b\\f0\\fs24 " + sheet.title;
    // Always "/", whatever the system's date separator.
    out += "\\par \\fs16 (Data creazione documento: \\b0 " + created.toString(QStringLiteral("dd/MM/yyyy")).toLatin1() +
           "\\b )";
    // A run of 48 underscores forms the rule under the header.
    out += "\\par \\fs24 " + QByteArray(48, '_');
    // \pard drops the centring before the first label sets its own justified alignment at size 20.
    out += "\\par \\pard\\nowidctlpar\\fs20";
    // Index of the last label, whose value ends with a switch to font 1 instead of a paragraph
    // break.
    const std::size_t last = sheet.labels.size() - 1;
    for (std::size_t i = 0; i < sheet.labels.size(); ++i) {
        out += sheet.labels[i];
        out += "\\par \\b0 ";
        // Values are matched to labels by position: a shorter list leaves the remaining values
        // empty, and extra values are ignored.
        out += value(qsizetype(i) < values.size() ? values.at(qsizetype(i)) : QString());
        // After the second value, bold is switched back on, so the next label, which has no \b of
        // its own, still prints bold.
        if (i == kBoldAfter)
            out += "\\b";
        // After the eleventh value, the break and the bold come together for the next label, which
        // also lacks \b; after the last value no break is added.
        if (i == last)
            out += "\\b\\f1\\fs24";
        else if (i == kJoinedAfter)
            out += "\\par \\b";
        else
            out += "\\par";
    }
    // Ends the last paragraph and closes the group opened by {\rtf1.
    out += "\\par }";
    return out;
}

}  // namespace rtfsheet
