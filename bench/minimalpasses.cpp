/*
 * Reads the entries file a block at a time with raw POSIX reads and hands each fixed-size record
 * to a visitor. The search pass formats one padded line per record into one shared byte string,
 * then sorts row indexes over an upper-cased copy. The export pass turns each record into an HTML
 * table row, with spreadsheet value attributes on cells that parse as dates, times or counts, and
 * streams it through a 1 MiB buffer into a temporary file. Field positions come from the entry
 * layout by name, and every cell's text goes through the same length-prefix trimming.
 */
#include "minimalpasses.h"

#include "archive/store/records.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace minimal {
namespace {

using I = rec::TSchedaIngresso;

// Byte position and width of one field inside a record, copied out of the layout so the passes
// read plain ints for each cell.
struct Field {
    int offset, width;
};

// Copies the offset and width of the layout field at `index`, which the passes get from I::field
// by name.
Field fieldOf(int index) {
    const rec::Field &f = I::layout().field(index);
    return {f.offset, f.width};
}

// A length-prefixed text, blanks and control bytes off both ends.
std::string_view text(const char *record, Field f) {
    const char *p = record + f.offset;
    // The first byte is the text's length, clamped to the field width so the view stays inside the
    // field; e.g. prefix 7 over "  Rossi" gives b = 2, e = 7 and the view "Rossi".
    std::size_t b = 0, e = std::min<std::size_t>(static_cast<unsigned char>(p[0]), std::size_t(f.width));
    // Skips the length byte; b and e are offsets into the text that follows it.
    ++p;
    while (b < e && static_cast<unsigned char>(p[b]) <= 32)
        ++b;
    while (e > b && static_cast<unsigned char>(p[e - 1]) <= 32)
        --e;
    return {p + b, e - b};
}

// Every record of the file, in blocks of about 1 MiB.
template <class F>
bool eachRecord(const QString &path, F &&visit) {
    const int size = I::size();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    // The block holds a whole number of records: with 1000-byte records it is 1048 records,
    // 1,048,000 bytes.
    std::vector<char> block(std::size_t((1 << 20) / size * size));
    std::size_t have = 0;
    for (;;) {
        // Reads in after any leftover partial record, so a record split across two reads is
        // visited whole once the rest arrives.
        const ssize_t got = ::read(fd, block.data() + have, block.size() - have);
        if (got < 0) {
            ::close(fd);
            return false;
        }
        have += std::size_t(got);
        // Only complete records are visited; e.g. have = 2500 with 1000-byte records visits two
        // and keeps 500 bytes.
        const std::size_t whole = have / std::size_t(size) * std::size_t(size);
        for (std::size_t at = 0; at < whole; at += std::size_t(size))
            visit(block.data() + at);
        // Moves the partial tail to the start of the block for the next read.
        std::memmove(block.data(), block.data() + whole, have - whole);
        have -= whole;
        // The end-of-file read still goes through the visiting step above before the loop stops;
        // bytes of a final incomplete record are dropped without a visit and without an error.
        if (got == 0)
            break;
    }
    ::close(fd);
    return true;
}

void put(std::string &out, std::string_view s) { out.append(s.data(), s.size()); }

// True only for a non-empty run of ASCII digits, so the checks below also reject empty parts.
bool digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
// Plain decimal value with no overflow check; the callers here pass at most four digits.
int number(std::string_view s) {
    int n = 0;
    for (const char c : s)
        n = n * 10 + (c - '0');
    return n;
}

// The value attribute of an entry's date ("dd/mm/yyyy", from 1900 on: days
// since 30/12/1899), empty when the text is none.
std::string dateValue(std::string_view t) {
    // Only the exact shape dd/mm/yyyy passes; "1/2/2015" gives an empty value and the cell is
    // written as text.
    if (t.size() != 10 || t[2] != '/' || t[5] != '/' || !digits(t.substr(0, 2)) || !digits(t.substr(3, 2)) ||
        !digits(t.substr(6, 4)))
        return {};
    const int d = number(t.substr(0, 2)), m = number(t.substr(3, 2)), y = number(t.substr(6, 4));
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const int length[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Rejects years before 1900 and impossible days such as 30/02.
    if (y < 1900 || m < 1 || m > 12 || d < 1 || d > length[m - 1])
        return {};
    // Leap years from 1900 to the year before.
    const auto leaps = [](int n) { return n / 4 - n / 100 + n / 400; };
    // Days from 01/01/1900: 365 per year plus the leap days from 1900 through y-1, plus the days
    // before this one in its month; e.g. 15/03/2015 gives 41975 + 28 + 14, then 59 for January and
    // February, 42076.
    long days = 365L * (y - 1900) + leaps(y - 1) - leaps(1899) + d - 1;
    for (int month = 1; month < m; ++month)
        days += length[month - 1];
    // So 15/03/2015 is written as "42078".
    return std::to_string(days + 2);  // 01/01/1900 is day 2
}

// An entry's time ("h:mm" or "hh:mm") as the fraction of the day.
std::string timeValue(std::string_view t) {
    const std::size_t colon = t.find(':');
    // Accepts one or two hour digits and exactly two minute digits: "9:30" and "09:30" pass, "9:5"
    // and "930" do not.
    if (colon == std::string_view::npos || colon < 1 || colon > 2 || t.size() != colon + 3 ||
        !digits(t.substr(0, colon)) || !digits(t.substr(colon + 1)))
        return {};
    const int h = number(t.substr(0, colon)), m = number(t.substr(colon + 1));
    // The range check comes after parsing, so "24:00" and "7:60" fall back to plain text.
    if (h > 23 || m > 59)
        return {};
    char out[32];
    // to_chars writes the shortest text that reads back as the same double; "12:00" gives 720 /
    // 1440, written "0.5".
    return std::string(out, std::to_chars(out, out + sizeof out, (h * 60 + m) / 1440.0).ptr);
}

// A count: digits, an optional "-" before them and one decimal comma
// between them, at most 15 of them; the comma as a point.
std::string numberValue(std::string_view t) {
    // The sign is stripped only for the checks; the returned text keeps it.
    const std::string_view body = !t.empty() && t[0] == '-' ? t.substr(1) : t;
    const std::size_t comma = body.find(',');
    const std::string_view whole = body.substr(0, comma);
    const std::string_view part = comma == std::string_view::npos ? std::string_view() : body.substr(comma + 1);
    // Both sides of a comma must be non-empty digit runs: "-12,5" passes as "-12.5", while "12,",
    // ",5", "1.000" and the empty text return empty.
    if (!digits(whole) || (comma != std::string_view::npos && !digits(part)) || whole.size() + part.size() > 15)
        return {};
    std::string v(t);
    std::replace(v.begin(), v.end(), ',', '.');
    return v;
}

// Cuts s to width and fills with blanks to exactly width bytes so the columns line up; "9:30" at
// width 5 becomes "9:30 ".
void padded(std::string &out, std::string_view s, std::size_t width) {
    s = s.substr(0, width);
    out.append(s.data(), s.size());
    out.append(width - s.size(), ' ');
}

}  // namespace

// On a read failure the lines gathered so far are still sorted and returned, along with false.
bool entrySearch(const QString &path, Lines &out) {
    const Field date = fieldOf(I::field("DataRit")), time = fieldOf(I::field("OraRit")),
                activity = fieldOf(I::field("Attivita")), member = fieldOf(I::field("Tesserato")),
                code = fieldOf(I::field("CodFisc")), contact = fieldOf(I::field("Recapito"));
    out.bytes.clear();
    out.rows.clear();
    std::vector<std::pair<unsigned, unsigned>> rows;
    const bool ok = eachRecord(path, [&](const char *r) {
        const std::size_t start = out.bytes.size();
        put(out.bytes, "Data: ");
        padded(out.bytes, text(r, date), 10);
        put(out.bytes, "  Ora: ");
        padded(out.bytes, text(r, time), 5);
        put(out.bytes, "  ");
        padded(out.bytes, text(r, activity), 40);
        put(out.bytes, "  ");
        padded(out.bytes, text(r, member), 30);
        put(out.bytes, "  CF: ");
        padded(out.bytes, text(r, code), 16);
        put(out.bytes, "  Tel. ");
        // The contact comes last and is not padded, so line lengths differ.
        put(out.bytes, text(r, contact));
        rows.emplace_back(unsigned(start), unsigned(out.bytes.size() - start));
    });
    // The order: the folded lines (a-z as A-Z) as unsigned bytes, equal
    // lines in file order.
    std::string keys = out.bytes;
    // Folding in place keeps every byte at its offset, so the (offset, length) pairs index keys
    // exactly as they index bytes; only ASCII letters are folded.
    for (char &c : keys)
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
    std::vector<unsigned> order(rows.size());
    for (unsigned i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto key = [&](unsigned i) { return std::string_view(keys).substr(rows[i].first, rows[i].second); };
    // std::sort is not stable, so comparing indexes on a tie is what gives the order asked for
    // above.
    std::sort(order.begin(), order.end(), [&](unsigned x, unsigned y) {
        const int c = key(x).compare(key(y));
        return c != 0 ? c < 0 : x < y;
    });
    out.rows.reserve(rows.size());
    // The pairs still point into out.bytes, which stays in file order; only the rows list is
    // reordered.
    for (unsigned i : order)
        out.rows.push_back(rows[i]);
    return ok;
}

// Writes head, one <tr> per record with the twelve columns below in this order, then tail; true
// needs the read, every write, the fsync, the close and the rename to succeed.
bool entriesExport(const QString &path, const QString &target, const std::string &head, const std::string &tail) {
    enum Kind { Text, Date, Time, Number };
    struct Column {
        Field field;
        Kind kind;
    };
    const Column columns[] = {
        {fieldOf(I::field("DataRit")), Date},      {fieldOf(I::field("OraRit")), Time},
        {fieldOf(I::field("Attivita")), Text},     {fieldOf(I::field("Ingressi")), Number},
        {fieldOf(I::field("Attrezzature")), Text}, {fieldOf(I::field("Tesserato")), Text},
        {fieldOf(I::field("CodFisc")), Text},      {fieldOf(I::field("Recapito")), Text},
        {fieldOf(I::field("NumTessera")), Text},   {fieldOf(I::field("Email")), Text},
        {fieldOf(I::field("Note")), Text},         {fieldOf(I::field("Incaricato")), Text},
    };
    constexpr std::string_view textCell = "<td class=t style=\"text-align: left;\">";
    // Indexed by Kind, and each one begins with a quote that closes sdval's value; the Text entry
    // is never used, because Text cells always take textCell.
    constexpr std::string_view formats[] = {"", "\" sdnum=\"1033;1040;GG/MM/AAAA\"", "\" sdnum=\"1033;1040;HH:MM\"",
                                            "\" sdnum=\"1033;\""};

    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray tempName = targetName + ".min~";
    // The temporary file sits beside the target, with ".min~" appended to its name, so the final
    // rename replaces the target in one step.
    const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = true;
    std::string buffer;
    buffer.reserve(std::size_t(2) << 20);
    const auto flush = [&] {
        std::size_t done = 0;
        // Loops over partial writes; an error or a zero-byte write sets ok to false and stops all
        // further writing, yet the buffer is still cleared.
        while (ok && done < buffer.size()) {
            const ssize_t n = ::write(fd, buffer.data() + done, buffer.size() - done);
            ok = n > 0;
            done += ok ? std::size_t(n) : 0;
        }
        buffer.clear();
    };
    buffer += head;
    ok = eachRecord(path,
                    [&](const char *r) {
                        put(buffer, "<tr>");
                        for (const Column &c : columns) {
                            const std::string_view t = text(r, c.field);
                            // An empty value, from a Text column or from a date, time or count
                            // that fails its parse, makes the cell plain text.
                            const std::string value = c.kind == Date     ? dateValue(t)
                                                      : c.kind == Time   ? timeValue(t)
                                                      : c.kind == Number ? numberValue(t)
                                                                         : std::string();
                            if (value.empty()) {
                                put(buffer, textCell);
                            } else {
                                // A parsed cell opens as e.g. <td sdval="42078"
                                // sdnum="1033;1040;GG/MM/AAAA" style=...>, followed by the
                                // original text.
                                put(buffer, "<td sdval=\"");
                                put(buffer, value);
                                put(buffer, formats[c.kind]);
                                put(buffer, " style=\"text-align: left;\">");
                            }
                            // The raw field text is the cell content in both cases; only &, < and
                            // > are escaped.
                            for (const char ch : t) {
                                switch (ch) {
                                case '&': put(buffer, "&amp;"); break;
                                case '<': put(buffer, "&lt;"); break;
                                case '>': put(buffer, "&gt;"); break;
                                default: buffer.push_back(ch);
                                }
                            }
                            put(buffer, "</td>");
                        }
                        put(buffer, "</tr>");
                        // Checked once per whole row against the 1 MiB threshold, half of the
                        // reserved size.
                        if (buffer.size() >= (std::size_t(1) << 20))
                            flush();
                    }) &&
         ok;
    buffer += tail;
    // The tail is flushed even after a failure; flush then writes nothing and only empties the
    // buffer.
    flush();
    // The data is synced before the rename, so the rename happens only once the contents reached
    // the disk.
    ok = ok && ::fsync(fd) == 0;
    // close comes first in the expression, so the descriptor is closed even when earlier steps
    // failed.
    ok = ::close(fd) == 0 && ok;
    // On any failure the target stays as it was and the temporary file is left behind.
    ok = ok && ::rename(tempName.constData(), targetName.constData()) == 0;
    // Syncing the folder records the rename itself; its result is ignored, and it runs even when
    // the export failed.
    const int dir = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return ok;
}

}  // namespace minimal
