/*
 * Parses text written to a position label into an optional record position, then hands it to the
 * callback if one is set or shows it. For example, " 3 " gives 3, while "0" and "x" give none.
 */
#include "archivestate.h"

#include "common/routines.h"

void PositionLabel::setText(const QString &text) {
    bool ok = false;
    const int n = rtl::Trim(text).toInt(&ok);
    const std::optional<int> position = ok && n >= 1 ? std::optional<int>(n) : std::nullopt;
    if (m_onWrite)
        m_onWrite(position);
    else
        display(position);
}

void PositionLabel::display(std::optional<int> position) {
    QLabel::setText(position ? QString::number(*position) : QString());
}
