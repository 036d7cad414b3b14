#pragma once
#include "archive/window/archivewindow.h"
#include "archive/window/daymonth.h"
#include "common/routines.h"

#include <QComboBox>
#include <QLabel>
#include <QString>

#include <initializer_list>
#include <utility>

// An archive window whose dates are entered as a day and an Italian month
// chosen from lists beside the archive's year (subscriptions, entries):
// the record's date with today's date put in with one click, the member's
// boxes filled from the members archive with the fiscal-code check, the
// checks and the built date they share, checks given as a table of fields
// that must not be empty, and the "G", "M" and "A" summaries.
//
// A window: setupDayMonth() in its constructor, its form with dateRows()
// and memberRows() among its own rows, buildForm(), then finishDayMonth().
class DayMonthWindow : public ArchiveWindow {
    Q_OBJECT
public:
    using ArchiveWindow::ArchiveWindow;

    // The daily, monthly and annual summaries ("G", "M", "A").
    QToolButton *cmdRiepGiornaliero = nullptr, *cmdRiepMensile = nullptr, *cmdRiepAnnuale = nullptr;
    // The record's date: day and month beside the archive's year, with
    // today's date a click away; hidden, lblDataRit shows the date built at
    // save (dataRit()).
    QComboBox *txtGiornoRit = nullptr, *txtMeseRit = nullptr;
    QLabel *lblAnnoRit = nullptr, *lblDataRit = nullptr;
    ClickableLabel *impRitiro = nullptr;
    // The member, from the members archive (impCliente), with the check of
    // the fiscal code (btnCodFisc).
    QLineEdit *txtTesserato = nullptr, *txtCodFisc = nullptr, *txtRecapito = nullptr, *txtNumTessera = nullptr,
              *txtEmail = nullptr;
    ClickableLabel *impCliente = nullptr, *btnCodFisc = nullptr;

    // The record's date as the last save check built it, or as read.
    const QString &dataRit() const { return m_dataRit; }

public slots:
    virtual void cmdRiepGiornalieroClick() {}
    virtual void cmdRiepMensileClick() {}
    virtual void cmdRiepAnnualeClick() {}
    // Today's day and month name into the date.
    void impRitiroClick();
    // The member picker with the window's caller tag.
    void impClienteClick();
    // The fiscal-code or VAT-number check of the trimmed code.
    void btnCodFiscClick();

protected:
    // The configuration both windows start from: a yearly archive of
    // `layout` whose saves confirm with "... salvata in archivio.".
    static Config dayMonthConfig(const rec::Layout &layout, const QString &title, const QString &helpTitle,
                                 const QStringList &helpText);
    // The frame with every standard button, then "G", "M" and "A" before
    // the print button, their hints naming the archive's `noun`
    // ("abbonamenti": "Visualizza il riepilogo giornaliero degli abbonamenti."),
    // and the pictures of the date and the member; `memberTag` is the
    // window's caller tag for the member picker.
    void setupDayMonth(const Config &config, const QString &noun, const QString &memberTag);
    // The rows of the date (day, month, the year label, today's picture,
    // the hidden built date); Enter goes from the month to `next`.
    template <class R>
    void dateRows(form::Table<R> &table, form::Section &section, form::Ref next);
    // The member's rows, the name under `nameCaption`; Enter goes from the
    // e-mail to `next`.
    template <class R>
    void memberRows(form::Table<R> &table, form::Section &section, const QString &nameCaption, form::Ref next);
    // After buildForm(): the year label, the member picker's target, the
    // e-mail box trimmed on exit.
    void finishDayMonth();
    // The body: the two date frames side by side above the two panels.
    void placeBody(QWidget *leftFrame, QWidget *rightFrame, int leftStretch, int rightStretch, QWidget *leftPanel,
                   QWidget *rightPanel);

    // The empty line inside the save messages (LF CR LF CR).
    static QString emptyLine();

    // A control and the warning shown when its trimmed text is empty.
    using Required = std::pair<QWidget *, QString>;
    // The checks in order; false at the first empty one (message shown,
    // control focused).
    bool requireAll(std::initializer_list<Required> checks);

    // `missing` + "." when the day is empty, `missing` + " usando due
    // cifre." when it is shorter than two characters.
    bool requireDay(QComboBox *day, const QString &missing);
    // The month must be one of the twelve names (letter case aside);
    // `closing` ends the message.
    bool requireMonthName(QComboBox *month, const QString &closing);
    // The date a record stores: day + "/" + month number + "/" + year.
    static QString builtDate(QComboBox *day, QComboBox *month, const QString &year);
    // A date built by builtDate() exists; else a plain message that names
    // it and ends with `closing`, and the focus on the day. Nothing is set:
    // the window stores the date once every check has passed.
    bool requireExistingDate(const QString &date, QComboBox *day, const QString &closing);

    // Today's day and month name into the two combos.
    static void putToday(QComboBox *day, QComboBox *month);
    // The two-digit lists of the day, hour and minute combos.
    static QStringList hourList();
    static QStringList minuteList();

    // The e-mail box: replaced by its trimmed text when the focus leaves it.
    void trimsOnExit(QLineEdit *edit);

    // Hands the confirmation e-mail to the mail program.
    static void sendMail(QWidget *address, const QString &subject, const QString &body);

    // The date built at save, stored as DataRit.
    QString m_dataRit;

private:
    QString m_memberTag;
};

template <class R>
void DayMonthWindow::dateRows(form::Table<R> &t, form::Section &section, form::Ref next) {
    using form::Place;
    t.in(section,
         {
             // caption, component,                    field,       rule,                                   width, Enter
             {"Giorno:", FORM_COMPONENT(txtGiornoRit), "GiornoRit", form::choice(daymonth::days()), 64, txtMeseRit},
             {"Mese:", FORM_COMPONENT(txtMeseRit), "MeseRit", form::choice(rtl::MonthNames()), 130, next},
             {{}, FORM_COMPONENT(lblAnnoRit), "AnnoRit", form::text().kept()},
             {{}, FORM_COMPONENT(impRitiro), {}, form::widget(), 0, nullptr, Place::Beside},
             {{}, FORM_COMPONENT(lblDataRit), {}, form::text(), 0, nullptr, Place::Hidden},
         });
}

template <class R>
void DayMonthWindow::memberRows(form::Table<R> &t, form::Section &section, const QString &nameCaption, form::Ref next) {
    using form::Place;
    t.in(section,
         {
             {nameCaption, FORM_COMPONENT(txtTesserato), "Tesserato", form::text(), 0, txtCodFisc},
             {{}, FORM_COMPONENT(impCliente), {}, form::widget(), 0, nullptr, Place::Beside},
             {"Codice fiscale:", FORM_COMPONENT(txtCodFisc), "CodFisc", form::fiscalCode(), 170, txtRecapito},
             {{}, FORM_COMPONENT(btnCodFisc), {}, form::widget(), 0, nullptr, Place::Beside},
             {"Recapito preferenziale:", FORM_COMPONENT(txtRecapito), "Recapito", form::text(), 0, txtNumTessera},
             {"Tessera n.", FORM_COMPONENT(txtNumTessera), "NumTessera", form::text(), 170, txtEmail},
             {"E-mail:", FORM_COMPONENT(txtEmail), "Email", form::email(), 0, next},
         });
}
