#include "linebreaks.h"

namespace linebreaks {

QString unified(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r')) {
            out += c;
            continue;
        }
        out += QLatin1Char('\n');
        // The other half of a pair belongs to the same break.
        if (i + 1 < text.size()) {
            const QChar next = text.at(i + 1);
            if ((next == QLatin1Char('\n') || next == QLatin1Char('\r')) && next != c)
                ++i;
        }
    }
    return out;
}

}  // namespace linebreaks
