#pragma once
#include "archive/archivewindow.h"

#include <QComboBox>
#include <QLabel>
#include <QString>

#include <initializer_list>
#include <utility>

// An archive window whose dates are entered as a day and an Italian month
// chosen from lists beside the archive's year (subscriptions, entries):
// the checks and the built date they share, today's date put in with one
// click, the member copied from the members archive, and checks given as
// a table of fields that must not be empty.
class DayMonthWindow : public ArchiveWindow {
    Q_OBJECT
public:
    using ArchiveWindow::ArchiveWindow;

    // The daily, monthly and annual summaries ("G", "M", "A").
    QToolButton *cmdRiepGiornaliero = nullptr, *cmdRiepMensile = nullptr, *cmdRiepAnnuale = nullptr;

public slots:
    virtual void cmdRiepGiornalieroClick() {}
    virtual void cmdRiepMensileClick() {}
    virtual void cmdRiepAnnualeClick() {}

protected:
    // The configuration both windows start from: a yearly archive of
    // `layout` whose saves confirm with "... salvata in archivio.".
    static Config dayMonthConfig(const rec::Layout &layout, const QString &title, const QString &helpTitle,
                                 const QStringList &helpText);
    // The frame with every standard button, then "G", "M" and "A" before
    // the print button, their hints naming the archive's `noun`
    // ("abbonamenti": "Visualizza il riepilogo giornaliero degli abbonamenti.").
    void setupDayMonth(const Config &config, const QString &noun);
    // The pictures beside today's date, the member's name and the fiscal code.
    void memberPictures(ClickableLabel *&today, ClickableLabel *&member, ClickableLabel *&codeCheck);
    // The year label beside the date: "ANNO" until a year is opened.
    void yearLabel(QLabel *label);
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
    // Writes day + "/" + month number + "/" + year into `target`; a plain
    // message when that date does not exist.
    bool requireBuiltDate(QLabel *target, QComboBox *day, QComboBox *month, const QString &year,
                          const QString &closing);

    // Today's day and month name into the two combos.
    static void putToday(QComboBox *day, QComboBox *month);
    // The two-digit lists of the day, hour and minute combos.
    static QStringList hourList();
    static QStringList minuteList();

    // The member picker under `tag` fills these controls with the member's
    // name, fiscal code, contact, card number and e-mail.
    void takesMember(const QString &tag, QWidget *name, QWidget *fiscalCode, QWidget *contact, QWidget *card,
                     QWidget *email);

    // The e-mail box: replaced by its trimmed text when the focus leaves it.
    void trimsOnExit(QLineEdit *edit);

    // Hands the confirmation e-mail to the mail program.
    static void sendMail(QWidget *address, const QString &subject, const QString &body);
};
