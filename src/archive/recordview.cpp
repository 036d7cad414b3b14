/*
 * Decodes one field of a record to text through its layout, by index or by a name the layout
 * resolves.
 */
#include "recordview.h"

namespace rec {

QString View::text(int field) const { return codec::decode(m_layout->field(field), m_data); }

QString View::get(const QString &name) const {
    const int i = m_layout->indexOf(name);
    Q_ASSERT_X(i >= 0, "View::get", qPrintable(name));
    return i >= 0 ? text(i) : QString();
}

}  // namespace rec
