#include "recordview.h"

#include "common/routines.h"

#include <algorithm>

namespace rec {

QString View::text(int field) const { return codec::decode(m_layout->field(field), m_data); }

QDate View::date(int field) const { return rtl::DateOfBytes(bytes(field)); }

std::optional<int> View::whole(int field) const {
    // Plain digits, as nearly every stored number is, without decoding;
    // anything else as the text is read.
    const std::string_view digits = trimmed(field);
    if (!digits.empty() && digits.size() <= 9 &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int v = 0;
        for (const char c : digits)
            v = v * 10 + (c - '0');
        return v;
    }
    return rtl::StrToInt(text(field));
}

QString View::get(const QString &name) const {
    const int i = m_layout->indexOf(name);
    Q_ASSERT_X(i >= 0, "View::get", qPrintable(name));
    return i >= 0 ? text(i) : QString();
}

}  // namespace rec
