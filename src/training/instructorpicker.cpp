/*
 * Turns an instructor record into trimmed "surname name" text and writes it into a window control.
 * The name is either appended to a comma-separated list that must fit a given width, or put in
 * place of the control's text. appendInto asks appended() whether the longer list fits, and warns
 * with fullListWarning's text when it does not.
 */
#include "instructorpicker.h"

#include "archive/window/archivewindow.h"
#include "archive/store/records.h"
#include "common/routines.h"
#include "common/texts.h"
#include "platform/messages.h"

namespace instructorpicker {

using I = rec::TSchedaIstruttore;

QString name(const rec::Record &instructor) {
    return rtl::Trim(instructor.text(I::field("Cognome"))) + QLatin1Char(' ') +
           rtl::Trim(instructor.text(I::field("Nome")));
}

std::optional<QString> appended(const QString &list, const rec::Record &instructor, int width) {
    // A list of blanks only counts as empty and is replaced by the name. Example: "Rossi Anna"
    // plus "Bianchi Luca" gives "Rossi Anna, Bianchi Luca", 24 characters, which is refused when
    // width is 20.
    const QString out = rtl::Trim(list).isEmpty() ? name(instructor) : list + QStringLiteral(", ") + name(instructor);
    if (out.size() > width)
        return std::nullopt;
    return out;
}

void appendInto(QWidget *control, const rec::Record &instructor, int width) {
    if (const auto list = appended(ArchiveWindow::textOf(control), instructor, width)) {
        ArchiveWindow::setTextOf(control, *list);
        return;
    }
    // The warning is parented to the control's window, or to nothing when the control is null.
    msg::warning(fullListWarning(name(instructor), width), control ? control->window() : nullptr);
}

void replaceIn(QWidget *control, const rec::Record &instructor) { ArchiveWindow::setTextOf(control, name(instructor)); }

QString fullListWarning(const QString &name, int width) {
    return QString::fromUtf8("Attenzione: non è possibile aggiungere l'Istruttore ") + rtl::Trim(name) +
           QString::fromUtf8(": l'elenco degli Istruttori supererebbe i ") + QString::number(width) +
           QString::fromUtf8(" caratteri consentiti.") + texts::LFCR + texts::LFCR +
           QString::fromUtf8("Per aggiungerlo è necessario accorciare l'elenco.");
}

}  // namespace instructorpicker
