/*
 * Writes a table as an HTML document that a spreadsheet program opens as a worksheet, in
 * Windows-1252, with other characters as numeric references. A Stream writes the head and the
 * header row when it is built, then takes rows through beginRow, cell and endRow, and must be
 * closed with finish, which adds the tail and passes the last bytes on. Output gathers in one
 * buffer, which endRow hands to the sink once it holds a chunk. After the sink first fails, no
 * more bytes are handed over and finish returns false. document collects the bytes in memory, and
 * save writes through a file that is committed only when the rows and the writes succeed.
 */
#include "spreadsheet.h"

#include "archive/recordview.h"
#include "common/routines.h"
#include "common/texts.h"
#include "platform/cp1252.h"
#include "platform/safefile.h"

#include <cstring>

namespace spreadsheet {
namespace {

constexpr std::string_view kHeadStart =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>";
constexpr std::string_view kHeadEnd =
    "</x:Name>"
    "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane></x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
    "</xml><![endif]-->"
    // Cells of this class are text whatever they hold.
    "<style>.t{mso-number-format:\"\\@\";}</style>"
    "</head><body><table x:str>";
// The column width and the closing ">" are written after this by the Stream constructor.
constexpr std::string_view kHeaderCell = "<td style=\"text-align: left; font-weight: bold;\" width=";
constexpr std::string_view kTextCell = "<td class=t style=\"text-align: left;\">";
constexpr std::string_view kNumberCell = "<td style=\"text-align: left;\">";
constexpr std::string_view kCellEnd = "</td>";
constexpr std::string_view kTail = "</table></body></html>";

// Bytes gathered before they go to the sink.
constexpr std::size_t kChunk = std::size_t(1) << 20;

// "&#" + up to seven digits + ";": the most one character can take.
constexpr std::size_t kMostPerChar = 10;

// The digits are collected in reverse and written back in order; for example, 233 gives "&#233;".
// The caller must have reserved room.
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

char *appendLiteral(char *d, std::string_view text) {
    std::memcpy(d, text.data(), text.size());
    return d + text.size();
}

// The trimmed text, each character as its byte ("&", "<", ">" as entities,
// a control character as a blank) or as a numeric reference; `d` has room for kMostPerChar per character.
char *encodeText(char *d, const QString &text) {
    const QString t = rtl::Trim(text);
    const qsizetype n = t.size();
    const QChar *s = t.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = s[i].unicode();
        // Control characters are tested first, so a line break becomes a blank and never a
        // reference.
        if (cp1252::isControl(s[i])) {
            // A line break or control byte would break the row or the sheet.
            *d++ = ' ';
        } else if (u < 0x80) {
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
    return d;
}

// Stored bytes as they are, but for the three that would open markup and the
// control bytes, written as blanks.
char *encodeBytes(char *d, std::string_view bytes) {
    // The stored bytes are already in the code page, so they are copied without decoding; at most
    // one entity of kMostPerByte bytes is written per byte.
    for (const char c : rec::trim(bytes)) {
        switch (c) {
        case '&': d = appendLiteral(d, "&amp;"); break;
        case '<': d = appendLiteral(d, "&lt;"); break;
        case '>': d = appendLiteral(d, "&gt;"); break;
        default: *d++ = cp1252::isControl(cp1252::toUnicode(static_cast<unsigned char>(c))) ? ' ' : c;
        }
    }
    return d;
}

// Longest entity.
constexpr std::size_t kMostPerByte = 5;

}  // namespace

// ---- Stream ------------------------------------------------------------------

Stream::Stream(const Sheet &sheet, Sink sink) : m_sheet(sheet), m_sink(std::move(sink)) {
    // The buffer starts at one chunk plus 64 KiB of slack, so most rows fit before a flush; room
    // still grows it when a request needs more.
    m_buffer.resize(kChunk + 64 * 1024);
    put(kHeadStart);
    putText(sheet.name);
    put(kHeadEnd);
    put("<tr>");
    for (const Column &c : sheet.columns) {
        put(kHeaderCell);
        put(QByteArray::number(c.width).toStdString());
        put(">");
        putText(c.header);
        put("</td>");
    }
    put("</tr>");
}

char *Stream::room(std::size_t bytes) {
    // Growing the buffer leaves room for a further chunk, so growth is rare; a pointer returned
    // earlier is invalid after any later growth.
    if (m_used + bytes > m_buffer.size())
        m_buffer.resize(m_used + bytes + kChunk);
    return m_buffer.data() + m_used;
}

void Stream::put(std::string_view bytes) {
    std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
    m_used += bytes.size();
}

void Stream::flushIfFull() {
    if (m_used < kChunk)
        return;
    // After a failure, the bytes are dropped but writing goes on, so callers need not check after
    // each row; finish reports the failure.
    if (m_ok && !m_sink(m_buffer.data(), qint64(m_used)))
        m_ok = false;
    m_used = 0;
}

void Stream::beginRow() {
    put("<tr>");
    m_column = 0;
}

std::string_view Stream::opening() {
    // A cell beyond the sheet's columns is written as a text cell. Each call moves to the next
    // column, so each cell must call it once.
    const bool number = m_column < m_sheet.columns.size() && m_sheet.columns[m_column].cell == Cell::Number;
    ++m_column;
    return number ? kNumberCell : kTextCell;
}

void Stream::openCell() { put(opening()); }

void Stream::putText(const QString &text) {
    // Reserves the worst case for every character, then advances only by the bytes actually
    // written.
    char *start = room(std::size_t(text.size()) * kMostPerChar);
    m_used += std::size_t(encodeText(start, text) - start);
}

void Stream::cell(std::string_view bytes) {
    // The markup and the text in one go: the cells are many and short.
    const std::string_view open = opening();
    // Reserves room for the opening markup, five bytes per stored byte and the closing tag, then
    // advances by what was written.
    char *const start = room(open.size() + bytes.size() * kMostPerByte + kCellEnd.size());
    char *d = appendLiteral(start, open);
    d = encodeBytes(d, bytes);
    d = appendLiteral(d, kCellEnd);
    m_used += std::size_t(d - start);
}

void Stream::cell(const QString &text) {
    openCell();
    putText(text);
    put(kCellEnd);
}

void Stream::endRow() {
    put("</tr>");
    flushIfFull();
}

bool Stream::finish() {
    put(kTail);
    if (m_ok && m_used > 0 && !m_sink(m_buffer.data(), qint64(m_used)))
        m_ok = false;
    m_used = 0;
    return m_ok;
}

// ---- whole documents -----------------------------------------------------------

namespace {

// Each row gives exactly one cell per sheet column, starting at its cell firstCell; missing cells
// are written blank and extra cells are ignored. For example, firstCell 1 with 3 columns writes
// row cells 1 to 3.
void writeRows(Stream &stream, const Sheet &sheet, const std::vector<Row> &rows, int firstCell) {
    const qsizetype columns = qsizetype(sheet.columns.size());
    for (const Row &row : rows) {
        stream.beginRow();
        for (qsizetype c = 0; c < columns; ++c) {
            const qsizetype at = firstCell + c;
            stream.cell(at < row.size() ? row.at(at) : QString());
        }
        stream.endRow();
    }
}

}  // namespace

QByteArray document(const Sheet &sheet, const std::vector<Row> &rows, int firstCell) {
    QByteArray bytes;
    // This sink only appends to memory and always returns true.
    Stream stream(sheet, [&bytes](const char *data, qint64 size) {
        bytes.append(data, size);
        return true;
    });
    writeRows(stream, sheet, rows, firstCell);
    stream.finish();
    return bytes;
}

Outcome save(const QString &path, const Sheet &sheet, const std::function<bool(Stream &)> &rows) {
    safefile::Writer file(path);
    if (!file.open())
        return Outcome::WriteFailed;
    Stream stream(sheet, [&file](const char *data, qint64 size) { return file.write(data, size); });
    // When the rows callback returns false, the file is cancelled and the result names the data
    // source as the cause, not the write.
    if (!rows(stream)) {
        file.cancel();
        return Outcome::SourceFailed;
    }
    // Without a commit the temporary file is dropped and the old one stays.
    return stream.finish() && file.commit() ? Outcome::Saved : Outcome::WriteFailed;
}

// Returns true only when the whole file was written and committed.
bool save(const QString &path, const Sheet &sheet, const std::vector<Row> &rows, int firstCell) {
    return save(path, sheet, [&](Stream &stream) {
               writeRows(stream, sheet, rows, firstCell);
               return true;
           }) == Outcome::Saved;
}

QString askText() {
    // A confirmation question that warns the export can take minutes, depending on how many
    // records the archive holds.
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
