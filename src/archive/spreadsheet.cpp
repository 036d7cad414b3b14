#include "spreadsheet.h"

#include "common/routines.h"
#include "common/texts.h"
#include "platform/cp1252.h"

#include <QBuffer>
#include <QSaveFile>

namespace spreadsheet {
namespace {

constexpr char kHeadStart[] =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>";
constexpr char kHeadEnd[] =
    "</x:Name>"
    "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane></x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
    "</xml><![endif]-->"
    "</head><body><table x:str>";
constexpr char kHeaderCell[] = "<td style=\"text-align: left; font-weight: bold;\" width=";
constexpr char kCell[] = "<td style=\"text-align: left;\">";
constexpr char kTail[] = "</table></body></html>";

// Bytes gathered before they go to the device.
constexpr qsizetype kChunk = 1 << 20;

// "&#" + up to seven digits + ";": the most one character can take.
constexpr qsizetype kMostPerChar = 10;

char *appendReference(char *d, uint codePoint) {
    char digits[8];
    int n = 0;
    do {
        digits[n++] = char('0' + codePoint % 10);
        codePoint /= 10;
    } while (codePoint);
    *d++ = '&';
    *d++ = '#';
    while (n)
        *d++ = digits[--n];
    *d++ = ';';
    return d;
}

char *appendLiteral(char *d, const char *text) {
    while (*text)
        *d++ = *text++;
    return d;
}

void appendEncoded(QByteArray &out, const QString &text) {
    const qsizetype n = text.size();
    const qsizetype start = out.size();
    out.resize(start + n * kMostPerChar);
    char *d = out.data() + start;
    const QChar *s = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = s[i].unicode();
        if (u < 0x80) {
            switch (u) {
            case '&': d = appendLiteral(d, "&amp;"); break;
            case '<': d = appendLiteral(d, "&lt;"); break;
            case '>': d = appendLiteral(d, "&gt;"); break;
            default: *d++ = char(u);
            }
        } else if (cp1252::representable(s[i])) {
            *d++ = cp1252::fromUnicode(s[i]);
        } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(s[i + 1].unicode())) {
            d = appendReference(d, QChar::surrogateToUcs4(u, s[i + 1].unicode()));
            ++i;
        } else {
            d = appendReference(d, u);
        }
    }
    out.resize(d - out.constData());
}

}  // namespace

void appendCell(QByteArray &out, const QString &text) { appendEncoded(out, rtl::Trim(text)); }

bool write(QIODevice &out, const Sheet &sheet, const std::vector<Row> &rows, int firstCell) {
    QByteArray buf;
    buf.reserve(kChunk + 64 * 1024);
    auto flush = [&out, &buf] {
        const bool ok = out.write(buf) == buf.size();
        buf.clear();
        return ok;
    };

    buf.append(kHeadStart);
    appendCell(buf, sheet.name);
    buf.append(kHeadEnd);
    buf.append("<tr>");
    for (const Column &c : sheet.columns) {
        buf.append(kHeaderCell);
        buf.append(QByteArray::number(c.width));
        buf.append('>');
        appendCell(buf, c.header);
        buf.append("</td>");
    }
    buf.append("</tr>");

    const qsizetype columns = qsizetype(sheet.columns.size());
    for (const Row &row : rows) {
        buf.append("<tr>");
        for (qsizetype c = 0; c < columns; ++c) {
            buf.append(kCell);
            const qsizetype at = firstCell + c;
            if (at < row.size())
                appendCell(buf, row.at(at));
            buf.append("</td>");
        }
        buf.append("</tr>");
        if (buf.size() >= kChunk && !flush())
            return false;
    }
    buf.append(kTail);
    return flush();
}

QByteArray document(const Sheet &sheet, const std::vector<Row> &rows, int firstCell) {
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    write(out, sheet, rows, firstCell);
    return bytes;
}

bool save(const QString &path, const Sheet &sheet, const std::vector<Row> &rows, int firstCell) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Without a commit the temporary file is discarded.
    return write(file, sheet, rows, firstCell) && file.commit();
}

QString askText() {
    return QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
                          "schede presenti in archivio.") +
           texts::CRLF + texts::CRLF + QStringLiteral("Si vuole esportare i dati adesso?");
}

QString doneText() {
    return QStringLiteral("Le schede in archivio sono state esportate con successo.") + texts::CRLF + texts::CRLF +
           QStringLiteral("Si vuole aprire il file di Excel?");
}

QString failureText() {
    return QStringLiteral("Attenzione: il sistema non permette di esportare i dati.") + texts::LFCR + texts::LFCR +
           QStringLiteral("Accertarsi che il file di Excel non sia già aperto.");
}

}  // namespace spreadsheet
