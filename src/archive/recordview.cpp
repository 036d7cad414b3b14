#include "recordview.h"

#include "record.h"

#include <cstring>

namespace rec {

std::string_view trim(std::string_view bytes) {
    std::size_t b = 0, e = bytes.size();
    while (b < e && static_cast<unsigned char>(bytes[b]) <= 32)
        ++b;
    while (e > b && static_cast<unsigned char>(bytes[e - 1]) <= 32)
        --e;
    return bytes.substr(b, e - b);
}

std::string_view View::stored(int field) const {
    const Field &f = m_layout->field(field);
    const char *src = m_data + f.offset;
    if (isZeroTerminated(f.kind)) {
        const void *end = std::memchr(src, 0, std::size_t(f.width) + 1);
        return {src, end ? std::size_t(static_cast<const char *>(end) - src) : std::size_t(f.width) + 1};
    }
    const int len = qMin(int(static_cast<unsigned char>(src[0])), f.width);
    return {src + 1, std::size_t(len)};
}

QString View::text(int field) const { return codec::decode(m_layout->field(field), m_data); }

QString View::get(const QString &name) const {
    const int i = m_layout->indexOf(name);
    Q_ASSERT_X(i >= 0, "View::get", qPrintable(name));
    return i >= 0 ? text(i) : QString();
}

std::optional<bool> View::flag(int field) const {
    const std::string_view t = trimmed(field);
    if (t == kYes)
        return true;
    if (t == kNo)
        return false;
    return std::nullopt;
}

Record View::record() const {
    Record r(*m_layout);
    r.decode(m_data, m_layout->size());
    return r;
}

}  // namespace rec
