#include "spreadsheet.h"

#include "archive/store/recordview.h"
#include "common/routines.h"
#include "common/texts.h"
#include "platform/cp1252.h"
#include "platform/safefile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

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
constexpr std::string_view kHeaderCell = "<td style=\"text-align: left; font-weight: bold;\" width=";
constexpr std::string_view kTextCell = "<td class=t style=\"text-align: left;\">";
// A value cell: the value as the spreadsheet holds it, then the format. The
// value is read in the first language of "sdnum" (1033: a decimal point),
// the format code in the second (1040: Italian keywords); a number takes
// the reader's own format. The text stays as stored for a reader that
// knows neither attribute.
constexpr std::string_view kValueStart = "<td sdval=\"";
constexpr std::string_view kNumberEnd = "\" sdnum=\"1033;\" style=\"text-align: left;\">";
constexpr std::string_view kDateEnd = "\" sdnum=\"1033;1040;GG/MM/AAAA\" style=\"text-align: left;\">";
constexpr std::string_view kTimeEnd = "\" sdnum=\"1033;1040;HH:MM\" style=\"text-align: left;\">";
constexpr std::string_view kCellEnd = "</td>";
constexpr std::string_view kTail = "</table></body></html>";

// ---- values --------------------------------------------------------------------

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Beyond this many digits a double no longer holds every one of them.
constexpr int kMostDigits = 15;
// The longest value: a sign, the digits and the point; a time's fraction.
constexpr std::size_t kMostValue = 32;

// A decimal number with the decimal comma ("12,50", "-3", "007"), as the
// amount, count and measure fields hold it, with the comma as a point.
char *appendNumber(char *d, std::string_view t) {
    std::size_t i = t.size() > 0 && t[0] == '-' ? 1 : 0;
    int digits = 0, before = 0;
    bool comma = false;
    for (; i < t.size(); ++i) {
        if (isDigit(t[i])) {
            ++digits;
        } else if (t[i] == ',' && !comma && digits > 0) {
            comma = true;
            before = digits;
        } else {
            return nullptr;
        }
    }
    if (digits == 0 || digits > kMostDigits || (comma && digits == before))
        return nullptr;
    for (const char c : t)
        *d++ = c == ',' ? '.' : c;
    return d;
}

constexpr int twoDigits(const char *s) { return (s[0] - '0') * 10 + (s[1] - '0'); }

// Days from 1 March of year 0 of the proleptic Gregorian calendar.
constexpr long daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const long era = y / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy;
}
constexpr long kSerialZero = daysFromCivil(1899, 12, 30);
static_assert(daysFromCivil(2026, 12, 25) - kSerialZero == 46381);

// A valid "dd/mm/yyyy" from 1900 on, as the spreadsheet's day number.
char *appendDate(char *d, std::string_view t) {
    if (t.size() != 10 || t[2] != '/' || t[5] != '/')
        return nullptr;
    for (const std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!isDigit(t[i]))
            return nullptr;
    const int day = twoDigits(t.data()), month = twoDigits(t.data() + 3);
    const int year = twoDigits(t.data() + 6) * 100 + twoDigits(t.data() + 8);
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1] + (month == 2 && leap ? 1 : 0))
        return nullptr;
    return std::to_chars(d, d + kMostValue, daysFromCivil(year, month, day) - kSerialZero).ptr;
}

// A valid "hh:mm" or "h:mm", as the fraction of the day.
char *appendTime(char *d, std::string_view t) {
    if ((t.size() != 4 && t.size() != 5) || t[t.size() - 3] != ':')
        return nullptr;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (i != t.size() - 3 && !isDigit(t[i]))
            return nullptr;
    const int hours = t.size() == 4 ? t[0] - '0' : twoDigits(t.data());
    const int minutes = twoDigits(t.data() + t.size() - 2);
    if (hours > 23 || minutes > 59)
        return nullptr;
    // Locale-free, and the shortest text that reads back as the same double.
    return std::to_chars(d, d + kMostValue, (hours * 60 + minutes) / 1440.0).ptr;
}

// Bytes gathered before they go to the sink.
constexpr std::size_t kChunk = std::size_t(1) << 20;

// "&#" + up to seven digits + ";": the most one character can take.
constexpr std::size_t kMostPerChar = 10;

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

// The one rule of a cell's characters: "&", "<", ">" as entities, a control
// character as a blank (a line break or control byte would break the row or
// the sheet), any other as it is. Stored bytes follow it through kByteClass,
// text through encodeText.
enum ByteClass : unsigned char { Plain, Blank, Amp, Lt, Gt };

constexpr ByteClass classOf(QChar c) {
    switch (c.unicode()) {
    case '&': return Amp;
    case '<': return Lt;
    case '>': return Gt;
    default: return cp1252::isControl(c) ? Blank : Plain;
    }
}

// A character of a class other than Plain, as the rule writes it.
char *appendMarked(char *d, ByteClass c) {
    switch (c) {
    case Plain: break;
    case Blank: *d++ = ' '; break;
    case Amp: d = appendLiteral(d, "&amp;"); break;
    case Lt: d = appendLiteral(d, "&lt;"); break;
    case Gt: d = appendLiteral(d, "&gt;"); break;
    }
    return d;
}

// The trimmed text by the rule, a plain character as its byte or, outside
// the code page, as a numeric reference; `d` has room for kMostPerChar per
// character.
char *encodeText(char *d, const QString &text) {
    const QString t = rtl::Trim(text);
    const qsizetype n = t.size();
    const QChar *s = t.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = s[i].unicode();
        if (const ByteClass c = classOf(s[i]); c != Plain) {
            d = appendMarked(d, c);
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

// The rule by stored byte (the code page's undefined bytes read as C1
// controls, so as blanks).
const std::array<unsigned char, 256> kByteClass = [] {
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[std::size_t(b)] = classOf(cp1252::toUnicode(static_cast<unsigned char>(b)));
    return t;
}();

char *encodeByTable(char *d, const char *s, std::size_t n) {
    for (const char *end = s + n; s < end; ++s) {
        const auto c = ByteClass(kByteClass[static_cast<unsigned char>(*s)]);
        if (c == Plain)
            *d++ = *s;
        else
            d = appendMarked(d, c);
    }
    return d;
}

// Eight bytes at a time: a word that holds no byte below a blank, none of
// "&", "<", ">" and none from 0x7F up is copied as it is; any other goes
// through the table. Stored text is mostly such plain letters and digits.
constexpr std::uint64_t kOnes = 0x0101010101010101;
constexpr std::uint64_t kHighs = 0x8080808080808080;

constexpr std::uint64_t zeroByte(std::uint64_t x) { return (x - kOnes) & ~x & kHighs; }

constexpr bool mayNeedTable(std::uint64_t x) {
    const std::uint64_t below = (x - kOnes * 0x20) & ~x & kHighs;
    const std::uint64_t high = ((x + kOnes) | x) & kHighs;  // 0x7F and above
    // "<" and ">" differ in one bit only.
    const std::uint64_t angle = zeroByte((x | kOnes * 0x02) ^ (kOnes * '>'));
    return (below | high | angle | zeroByte(x ^ (kOnes * '&'))) != 0;
}
static_assert(!mayNeedTable(0x2061'7A5A'3930'7E3D) && mayNeedTable(0x2061'7A5A'3930'7E3C) &&
              mayNeedTable(0x2061'7A5A'3930'3E41) && mayNeedTable(0x2661'7A5A'3930'7E41) &&
              mayNeedTable(0x2061'7A1F'3930'7E41) && mayNeedTable(0x2061'7A5A'7F30'7E41) &&
              mayNeedTable(0x2061'E85A'3930'7E41) && mayNeedTable(0x0061'7A5A'3930'7E41));

// Stored bytes as they are, but for the three that would open markup and the
// control bytes, written as blanks. `d` has room for kMostPerByte per byte.
char *encodeBytes(char *d, std::string_view bytes) {
    const char *s = bytes.data();
    std::size_t n = bytes.size();
    for (; n >= 8; s += 8, n -= 8) {
        std::uint64_t word;
        std::memcpy(&word, s, 8);
        if (mayNeedTable(word)) {
            d = encodeByTable(d, s, 8);
        } else {
            std::memcpy(d, &word, 8);
            d += 8;
        }
    }
    return encodeByTable(d, s, n);
}

// Longest entity.
constexpr std::size_t kMostPerByte = 5;
// The longest opening, and with the cell's end.
constexpr std::size_t kMostOpening =
    std::max(kTextCell.size(),
             kValueStart.size() + kMostValue + std::max({kNumberEnd.size(), kDateEnd.size(), kTimeEnd.size()}));
constexpr std::size_t kMostMarkup = kMostOpening + kCellEnd.size();

// The opening of a cell of `kind` holding the trimmed `t`: a value cell
// where the text is such a value, a text cell otherwise. `d` has room for
// kMostOpening.
char *appendOpening(char *d, Cell kind, std::string_view t) {
    if (kind != Cell::Text && !t.empty()) {
        char *const start = d;
        d = appendLiteral(d, kValueStart);
        switch (kind) {
        case Cell::Text: break;
        case Cell::Number:
            if (char *end = appendNumber(d, t))
                return appendLiteral(end, kNumberEnd);
            break;
        case Cell::Date:
            if (char *end = appendDate(d, t))
                return appendLiteral(end, kDateEnd);
            break;
        case Cell::Time:
            if (char *end = appendTime(d, t))
                return appendLiteral(end, kTimeEnd);
            break;
        }
        d = start;
    }
    return appendLiteral(d, kTextCell);
}
}  // namespace

// ---- Stream ------------------------------------------------------------------

// Hands full chunks to the sink on a thread of its own, one at a time: the
// stream makes the next chunk in its other buffer meanwhile. The thread is
// the only caller of the sink until wait() answers.
class Stream::Background {
public:
    explicit Background(Sink &sink) : m_sink(sink), m_thread([this] { run(); }) {}
    ~Background() {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    Background(const Background &) = delete;
    Background &operator=(const Background &) = delete;

    // Waits until the chunk handed last is written; false when the sink
    // refused any chunk.
    bool wait() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_data; });
        return m_ok;
    }
    // The bytes stay untouched until the next wait().
    void hand(const char *data, std::size_t size) {
        {
            const std::lock_guard lock(m_mutex);
            m_data = data;
            m_size = size;
        }
        m_changed.notify_all();
    }

private:
    void run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_data || m_stop; });
            if (!m_data)
                return;
            const char *data = m_data;
            const std::size_t size = m_size;
            lock.unlock();
            const bool ok = m_sink(data, qint64(size));
            lock.lock();
            m_ok = m_ok && ok;
            m_data = nullptr;
            m_changed.notify_all();
        }
    }

    Sink &m_sink;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    const char *m_data = nullptr;  // the chunk being written
    std::size_t m_size = 0;
    bool m_ok = true;
    bool m_stop = false;
    std::thread m_thread;  // last: it starts once the rest is ready
};

Stream::Stream(const Sheet &sheet, Sink sink, Delivery delivery) : m_sink(std::move(sink)), m_delivery(delivery) {
    for (const Column &c : sheet.columns)
        m_kinds.push_back(c.cell);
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
    if (m_used + bytes > m_buffer.size())
        m_buffer.resize(m_used + bytes + kChunk);
    return m_buffer.data() + m_used;
}

void Stream::put(std::string_view bytes) {
    std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
    m_used += bytes.size();
}

Stream::~Stream() = default;

void Stream::flushIfFull() {
    if (m_used < kChunk)
        return;
    // Started with the first full chunk: a small document never waits for a
    // thread. Without one (the system has none to give) the chunks are
    // written here.
    if (m_delivery == Delivery::Background && !m_background) {
        try {
            m_background = std::make_unique<Background>(m_sink);
            m_spare.resize(m_buffer.size());
        } catch (const std::system_error &) {
            m_delivery = Delivery::Inline;
        }
    }
    if (m_ok && m_background) {
        // The spare buffer is free once the chunk before is written.
        m_ok = m_background->wait();
        if (m_ok) {
            m_background->hand(m_buffer.data(), m_used);
            std::swap(m_buffer, m_spare);
        }
    } else if (m_ok && !m_sink(m_buffer.data(), qint64(m_used))) {
        m_ok = false;
    }
    m_used = 0;
}

void Stream::beginRow() {
    put("<tr>");
    m_column = 0;
}

Cell Stream::nextKind() {
    const std::size_t column = m_column++;
    return column < m_kinds.size() ? m_kinds[column] : Cell::Text;
}

void Stream::putText(const QString &text) {
    char *start = room(std::size_t(text.size()) * kMostPerChar);
    m_used += std::size_t(encodeText(start, text) - start);
}

void Stream::cell(std::string_view bytes) {
    // The markup and the text in one go: the cells are many and short. The
    // markup is copied by its constant length; eight more bytes of room
    // for the word-wise copy of the text.
    bytes = rec::trim(bytes);
    char *const start = room(kMostMarkup + bytes.size() * kMostPerByte + 8);
    char *d = appendOpening(start, nextKind(), bytes);
    d = encodeBytes(d, bytes);
    d = appendLiteral(d, kCellEnd);
    m_used += std::size_t(d - start);
}

void Stream::cell(const QString &text) {
    const Cell kind = nextKind();
    // A value is a few plain characters; anything longer or beyond ASCII is
    // text whatever the column.
    std::array<char, kMostDigits + 2> plain{};
    std::size_t n = 0;
    if (kind != Cell::Text) {
        const QString t = rtl::Trim(text);
        if (t.size() <= qsizetype(plain.size()) &&
            std::all_of(t.begin(), t.end(), [](QChar c) { return c.unicode() < 0x80; })) {
            for (const QChar c : t)
                plain[n++] = char(c.unicode());
        }
    }
    char *start = room(kMostOpening);
    m_used += std::size_t(appendOpening(start, kind, std::string_view(plain.data(), n)) - start);
    putText(text);
    put(kCellEnd);
}

void Stream::endRow() {
    put("</tr>");
    flushIfFull();
}

bool Stream::finish() {
    put(kTail);
    if (m_background) {
        m_ok = m_background->wait() && m_ok;
        m_background.reset();
    }
    if (m_ok && m_used > 0 && !m_sink(m_buffer.data(), qint64(m_used)))
        m_ok = false;
    m_used = 0;
    return m_ok;
}

// ---- whole documents -----------------------------------------------------------

namespace {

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
    bool made = false, written = false;
    {
        // The file is written while the rows are made; the stream's writes
        // are over when it is gone.
        Stream stream(
            sheet, [&file](const char *data, qint64 size) { return file.write(data, size); }, Delivery::Background);
        made = rows(stream);
        written = made && stream.finish();
    }
    if (!made) {
        file.cancel();
        return Outcome::SourceFailed;
    }
    // Without a commit the temporary file is dropped and the old one stays.
    return written && file.commit() ? Outcome::Saved : Outcome::WriteFailed;
}

bool save(const QString &path, const Sheet &sheet, const std::vector<Row> &rows, int firstCell) {
    return save(path, sheet, [&](Stream &stream) {
               writeRows(stream, sheet, rows, firstCell);
               return true;
           }) == Outcome::Saved;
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
