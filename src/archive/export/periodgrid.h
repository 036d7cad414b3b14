#pragma once
#include "archive/export/exportdialog.h"
#include "platform/eventhooks.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>

#include <functional>

// The summary grids of a yearly archive whose dates are a day, an Italian
// month and a year (subscriptions, entries), and its whole-year export:
// one window, four modes. The daily and monthly grids first show a choice
// panel (the year, the month, for the daily grid also the day, and
// "Visualizza") that covers the grid until it is built; the annual grid
// and the export build on showing. Rows stay in file order; every grid
// exports what it shows to its own spreadsheet file.
//
// An archive gives, per mode, the export window's configuration (caption,
// file and sheet names, columns, help), the day, month and year fields the
// selection compares, and where the year file and the archive's year are
// read from (its archive window).
class PeriodGrid : public ExportDialog {
    Q_OBJECT
public:
    enum class Mode { Giornaliero, Mensile, Annuale, Esportazione };

    // The record fields the selection compares.
    struct Dates {
        int day = -1;
        int month = -1;
        int year = -1;
    };

    struct Setup {
        Mode mode = Mode::Annuale;
        Config config;
        Dates dates;
        std::function<QString()> file;  // the year file
        std::function<QString()> year;  // the archive's year
    };

    // The choice panel (daily and monthly grids only; null otherwise).
    QFrame *panAnno = nullptr;
    QLabel *lblAnno = nullptr, *lblIstruzioni = nullptr;
    QComboBox *cboSelezione = nullptr, *cboGiorno = nullptr;
    QPushButton *btnVisualizza = nullptr;
    ClickableLabel *imgGuida = nullptr, *imgEsci = nullptr;

    Mode mode() const { return m_mode; }

    // The records a grid of `mode` shows: (daily) day, month and year
    // equal to the chosen ones, (monthly) month and year, (annual, export)
    // the year. The stored day and month are compared trimmed and without
    // regard to letter case (`day` and `month` are given lower-case), the
    // year trimmed.
    static exportgrid::Table::Select selection(Mode mode, Dates dates, const QString &day, const QString &month,
                                               const QString &year);

public slots:
    // Daily and monthly: the first day and month chosen; annual and
    // export: the grid built.
    void FormShow() override;
    // Builds the daily or monthly grid for the choice; the choice panel
    // goes once the file has been read.
    void btnVisualizzaClick();

protected:
    PeriodGrid(QWidget *owner, Setup setup);
    QString archivePath() const override;

private:
    void buildChoicePanel();
    // Builds the grid from the year file for the chosen period.
    exportgrid::Fill buildPeriod(const QString &day, const QString &month);

    Mode m_mode;
    Dates m_dates;
    std::function<QString()> m_file;
    std::function<QString()> m_year;
};
