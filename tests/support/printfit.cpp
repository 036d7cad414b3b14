/*
 * Measures report texts at 300 dots per inch against boxes given in millimetres, and builds fill
 * texts of a set length to push controls and forms to their widths. cutTexts applies one of three
 * tests to each named, untagged text: a shrink-to-fit size check, a wrapping check, or a width
 * check on each line.
 */
#include "printfit.h"

#include "platform/reportrender.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>

namespace printfit {

QStringList cutTexts(const report::Page &page, int page_index) {
    // A 300 dpi image measures as the printer would; it is never drawn.
    QImage device(8, 8, QImage::Format_RGB32);
    // 300 dots per inch is 300 / 0.0254, about 11811 dots per metre.
    device.setDotsPerMeterX(qRound(300 / 0.0254));
    device.setDotsPerMeterY(qRound(300 / 0.0254));
    // 300 / 25.4 gives about 11.81 device units per millimetre, which converts box sizes.
    const qreal perMm = 300 / 25.4;
    QStringList cut;
    for (const report::Object &o : page.objects()) {
        const auto *t = std::get_if<report::Text>(&o);
        if (!t || t->name.isEmpty() || t->tags)
            continue;
        const QString text = page.textOn(t->name, page_index);
        if (text.trimmed().isEmpty())
            continue;
        // A shrinking text counts as fitting when oneLineSize returns a positive size; a zero or
        // negative result falls through to the other checks.
        if (t->shrinkToFit && report::oneLineSize(*t, text, &device) > 0)
            continue;
        if (t->wordWrap) {
            const report::WrappedText w = report::wrappedText(*t, text, &device);
            QString kept = w.lines.join(QString());
            // Spaces and line breaks are dropped on both sides so the breaks that wrapping picks
            // are not taken as lost characters.
            kept.remove(QLatin1Char(' '));
            QString whole = text;
            whole.remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
            // The half unit absorbs rounding; a 10 mm box admits wrapped text up to about 118.6
            // units.
            if (kept != whole || w.height > t->rect.height() * perMm + 0.5)
                cut << t->name;
            continue;
        }
        const QFontMetricsF fm(QFont(report::qfont(t->font), &device));
        // Padding comes off both sides; a 50 mm box with 1 mm padding leaves 48 mm, about 566.9
        // units.
        const qreal room = (t->rect.width() - 2 * t->padding) * perMm;
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (fm.horizontalAdvance(line) > room) {
                cut << t->name;
                break;
            }
        }
    }
    return cut;
}

QString longest(int n) {
    const QString words = QString::fromUtf8("Caffè Niccolò Ëmanuele Città WMWM àèìòù ");
    // Repeating the phrase past n and then cutting at n gives exactly n characters; n of 0 gives
    // an empty string.
    return words.repeated(n / words.size() + 1).left(n);
}

void fillToWidth(QWidget *window) {
    for (QLineEdit *e : window->findChildren<QLineEdit *>()) {
        // 32767 is QLineEdit's default maximum length, so edits left at it, and read-only ones,
        // are not filled.
        if (e->maxLength() < 32767 && !e->isReadOnly())
            e->setText(longest(e->maxLength()));
    }
}

report::Page formAtWidths(const twocopy::Form &form, const QHash<QString, int> &widths) {
    report::Page page = twocopy::page(form);
    twocopy::fill(
        page, form, [&](const QString &name) { return longest(widths.value(name)); },
        QDateTime(QDate(2015, 6, 15), QTime(10, 30)));
    return page;
}

}  // namespace printfit
