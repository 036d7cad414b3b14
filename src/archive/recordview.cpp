#include "recordview.h"


namespace rec {

std::string_view trim(std::string_view bytes) {
    std::size_t b = 0, e = bytes.size();
    while (b < e && static_cast<unsigned char>(bytes[b]) <= 32)
        ++b;
    while (e > b && static_cast<unsigned char>(bytes[e - 1]) <= 32)
        --e;
    return bytes.substr(b, e - b);
}

std::string_view View::stored(int field) const { return codec::textBytes(m_layout->field(field), m_data); }

QString View::text(int field) const { return codec::decode(m_layout->field(field), m_data); }

QString View::get(const QString &name) const {
    const int i = m_layout->indexOf(name);
    Q_ASSERT_X(i >= 0, "View::get", qPrintable(name));
    return i >= 0 ? text(i) : QString();
}

}  // namespace rec
