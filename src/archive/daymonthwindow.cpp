/*
 * Implements the checks and helpers shared by windows whose dates are a day combo, a month-name
 * combo and the archive's year. Each require function returns true when its control passes;
 * otherwise it returns what fail() returns, after fail() has been given the message and the
 * control to point at. Chain them with && so that only the first failure is reported.
 */
#include "daymonthwindow.h"

#include "archive/daymonth.h"
#include "archive/pickers.h"
#include "common/routines.h"
#include "common/texts.h"
#include "platform/environment.h"
#include "platform/misc.h"

// The program's line break written twice, so the closing part of a message starts after a blank
// line.
QString DayMonthWindow::emptyLine() { return texts::LFCR + texts::LFCR; }

bool DayMonthWindow::requireAll(std::initializer_list<Required> checks) {
    // Checks run in the order given and stop at the first failure, so the user sees one message at
    // a time.
    for (const Required &c : checks)
        if (!requireText(c.first, c.second))
            return false;
    return true;
}

bool DayMonthWindow::requireDay(QComboBox *day, const QString &missing) {
    if (!requireText(day, missing + QLatin1Char('.')))
        return false;
    // Only the trimmed length is tested: "7" fails and "07" passes. The characters themselves are
    // not checked for digits here.
    return rtl::Trim(day->currentText()).size() >= 2 ||
           fail(msg::Kind::Warning, missing + QStringLiteral(" usando due cifre."), day);
}

bool DayMonthWindow::requireMonthName(QComboBox *month, const QString &closing) {
    // A zero month number means the text is not one of the twelve names, for example a name typed
    // by hand.
    return daymonth::monthNumber(month->currentText()) != 0 ||
           fail(msg::Kind::Warning, QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.") + emptyLine() + closing,
                month);
}

bool DayMonthWindow::requireBuiltDate(QLabel *target, QComboBox *day, QComboBox *month, const QString &year,
                                      const QString &closing) {
    // The label is written before the check, so it holds the built text even when the date turns
    // out not to exist.
    target->setText(daymonth::dateText(day->currentText(), month->currentText(), year));
    const QString date = rtl::Trim(target->text());
    // The message focuses the day combo even when the month or year makes the date impossible, as
    // with 31 in a 30-day month.
    return rtl::IsDate(date) ||
           fail(msg::Kind::Plain, QStringLiteral("Attenzione: la data ") + date + QStringLiteral(" non esiste.") +
                                      emptyLine() + closing,
                day);
}

void DayMonthWindow::putToday(QComboBox *day, QComboBox *month) {
    const QDate today = sysclock::today();
    // The indices assume that both combos list their entries from the first one in order, so day 5
    // becomes index 4 and March becomes index 2.
    day->setCurrentIndex(today.day() - 1);
    month->setCurrentIndex(today.month() - 1);
}

QStringList DayMonthWindow::hourList() { return daymonth::twoDigits(0, 23); }

QStringList DayMonthWindow::minuteList() { return daymonth::twoDigits(0, 59); }

void DayMonthWindow::takesMember(const QString &tag, QWidget *name, QWidget *fiscalCode, QWidget *contact,
                                 QWidget *card, QWidget *email) {
    // Each control is paired with the member field it receives, and the picker under `tag` copies
    // the fields.
    pickers::member().copyFields(tag, this,
                                 {{name, "Tesserato"},
                                  {fiscalCode, "CodFisc"},
                                  {contact, "Recapito"},
                                  {card, "NumTessera"},
                                  {email, "Email"}});
}

void DayMonthWindow::trimsOnExit(QLineEdit *edit) {
    onExit(edit, [edit] {
        const QString t = rtl::Trim(edit->text());
        // The text is written back only when trimming changed it, so an unchanged box gets no
        // setText call and no change signal.
        if (t != edit->text())
            edit->setText(t);
    });
}

void DayMonthWindow::sendMail(QWidget *address, const QString &subject, const QString &body) {
    // The opener percent-encodes subject and body, so "&" or "#" in a
    // typed text cannot cut the message short.
    TMisc::Open(TMisc::mailto(rtl::Trim(textOf(address)), subject, body));
}
