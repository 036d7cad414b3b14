#include "minimalpasses.h"

#include "archive/records.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace minimal {
namespace {

using I = rec::TSchedaIngresso;

struct Field {
    int offset, width;
};

Field fieldOf(int index) {
    const rec::Field &f = I::layout().field(index);
    return {f.offset, f.width};
}

// A length-prefixed text, blanks and control bytes off both ends.
std::string_view text(const char *record, Field f) {
    const char *p = record + f.offset;
    std::size_t b = 0, e = std::min<std::size_t>(static_cast<unsigned char>(p[0]), std::size_t(f.width));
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
    std::vector<char> block(std::size_t((1 << 20) / size * size));
    std::size_t have = 0;
    for (;;) {
        const ssize_t got = ::read(fd, block.data() + have, block.size() - have);
        if (got < 0) {
            ::close(fd);
            return false;
        }
        have += std::size_t(got);
        const std::size_t whole = have / std::size_t(size) * std::size_t(size);
        for (std::size_t at = 0; at < whole; at += std::size_t(size))
            visit(block.data() + at);
        std::memmove(block.data(), block.data() + whole, have - whole);
        have -= whole;
        if (got == 0)
            break;
    }
    ::close(fd);
    return true;
}

void put(std::string &out, std::string_view s) { out.append(s.data(), s.size()); }

void padded(std::string &out, std::string_view s, std::size_t width) {
    s = s.substr(0, width);
    out.append(s.data(), s.size());
    out.append(width - s.size(), ' ');
}

}  // namespace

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
        put(out.bytes, text(r, contact));
        rows.emplace_back(unsigned(start), unsigned(out.bytes.size() - start));
    });
    // The order: the folded lines (a-z as A-Z) as unsigned bytes, equal
    // lines in file order.
    std::string keys = out.bytes;
    for (char &c : keys)
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
    std::vector<unsigned> order(rows.size());
    for (unsigned i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto key = [&](unsigned i) { return std::string_view(keys).substr(rows[i].first, rows[i].second); };
    std::sort(order.begin(), order.end(), [&](unsigned x, unsigned y) {
        const int c = key(x).compare(key(y));
        return c != 0 ? c < 0 : x < y;
    });
    out.rows.reserve(rows.size());
    for (unsigned i : order)
        out.rows.push_back(rows[i]);
    return ok;
}

bool entriesExport(const QString &path, const QString &target, const std::string &head, const std::string &tail) {
    struct Column {
        Field field;
        bool number;
    };
    const Column columns[] = {
        {fieldOf(I::field("DataRit")), false},      {fieldOf(I::field("OraRit")), false},
        {fieldOf(I::field("Attivita")), false},     {fieldOf(I::field("Ingressi")), true},
        {fieldOf(I::field("Attrezzature")), false}, {fieldOf(I::field("Tesserato")), false},
        {fieldOf(I::field("CodFisc")), false},      {fieldOf(I::field("Recapito")), false},
        {fieldOf(I::field("NumTessera")), false},   {fieldOf(I::field("Email")), false},
        {fieldOf(I::field("Note")), false},         {fieldOf(I::field("Incaricato")), false},
    };
    constexpr std::string_view textCell = "<td class=t style=\"text-align: left;\">";
    constexpr std::string_view numberCell = "<td style=\"text-align: left;\">";

    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray tempName = targetName + ".min~";
    const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = true;
    std::string buffer;
    buffer.reserve(std::size_t(2) << 20);
    const auto flush = [&] {
        std::size_t done = 0;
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
                            put(buffer, c.number ? numberCell : textCell);
                            for (const char ch : text(r, c.field)) {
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
                        if (buffer.size() >= (std::size_t(1) << 20))
                            flush();
                    }) &&
         ok;
    buffer += tail;
    flush();
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tempName.constData(), targetName.constData()) == 0;
    const int dir = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return ok;
}

}  // namespace minimal
