#pragma once
#include "archive/export/exportdialog.h"

#include <QDate>

// The deadline grids: one window over the deadlines of a year, one record
// per row and every field in its column, written to a spreadsheet. What it
// selects, in which order and under which names is its mode: the imminent
// deadlines of the current year, those of the calendar's day or month
// (sorted by date and time), or the whole open year in file order.
class DeadlineGrid : public ExportDialog {
    Q_OBJECT
public:
    enum class Mode { Imminenti, Giornaliere, Mensili, Scadenzario };

    // The export's file, sheet, columns and help for a mode.
    static Config exportConfig(Mode mode);
    Mode mode() const { return m_mode; }
    // The date the grid was built for (today, or the calendar's).
    QDate date() const { return m_date; }

public slots:
    void FormShow() override;

protected:
    DeadlineGrid(QWidget *owner, Mode mode);
    QString archivePath() const override;

private:
    Mode m_mode;
    QDate m_date;
    QWidget *m_owner;
};

// Imminent deadlines of the current year (the start page's OK).
class TfrmExpImminenti : public DeadlineGrid {
    Q_OBJECT
public:
    explicit TfrmExpImminenti(QWidget *owner = nullptr) : DeadlineGrid(owner, Mode::Imminenti) {}
    static void Open(QWidget *owner) { run<TfrmExpImminenti>(owner); }
};

// Deadlines of the calendar's day.
class TfrmExpGiornaliere : public DeadlineGrid {
    Q_OBJECT
public:
    explicit TfrmExpGiornaliere(QWidget *owner = nullptr) : DeadlineGrid(owner, Mode::Giornaliere) {}
    static void Open(QWidget *owner) { run<TfrmExpGiornaliere>(owner); }
};

// Deadlines of the calendar's month.
class TfrmExpMensili : public DeadlineGrid {
    Q_OBJECT
public:
    explicit TfrmExpMensili(QWidget *owner = nullptr) : DeadlineGrid(owner, Mode::Mensili) {}
    static void Open(QWidget *owner) { run<TfrmExpMensili>(owner); }
};

// The whole open year, in file order (the record page's export).
class TfrmExpScadenzario : public DeadlineGrid {
    Q_OBJECT
public:
    explicit TfrmExpScadenzario(QWidget *owner = nullptr) : DeadlineGrid(owner, Mode::Scadenzario) {}
    static void Open(QWidget *owner) { run<TfrmExpScadenzario>(owner); }
};
