#pragma once
#include "archive/export/exportdialog.h"
#include "archive/lists/resultlistdialog.h"
#include "platform/environment.h"

#include <QDate>
#include <QLineEdit>

class SheetWindow;

// The dialogs of the courses and training-sheet windows over the year file
// those windows have open: the search, the active list and the export,
// each configured from the description of its sheet.
namespace sheetdialogs {

enum class Sheet { Corsi, Allenamenti };

// The window's start-up instance (the one the dialogs read and load into).
SheetWindow *window(Sheet sheet);
// Its year file; empty when the window does not exist.
QString yearFile(Sheet sheet);
// The line of both lists of the sheet.
const resultlist::LineFormat &line(Sheet sheet);
// The rule of the active lists: today strictly before the end date; a
// record whose end is not a date is left out and the list goes on.
bool isActive(Sheet sheet, const rec::View &record, const QDate &today);
// The export's file, sheet name and columns.
ExportDialog::Config exportConfig(Sheet sheet);

// New modal dialogs owned by `owner`.
void openSearch(Sheet sheet, QWidget *owner);
void openActive(Sheet sheet, QWidget *owner);
void openExport(Sheet sheet, QWidget *owner);

}  // namespace sheetdialogs

// A sheet's search: ten filters, a record listed when every filled one
// occurs in its field (letters A to Z folded); a double-click loads the
// record into the window while the caller tag names that window.
class SheetSearch : public ResultListDialog {
    Q_OBJECT
protected:
    SheetSearch(sheetdialogs::Sheet sheet, QWidget *owner);
};

// A sheet's active list; a double-click always loads into the window.
class SheetActiveList : public ResultListDialog {
    Q_OBJECT
public slots:
    void FormShow() override;

protected:
    SheetActiveList(sheetdialogs::Sheet sheet, QWidget *owner);

private:
    QDate m_today = sysclock::today();
};

class TfrmTrovaCorsi : public SheetSearch {
    Q_OBJECT
public:
    explicit TfrmTrovaCorsi(QWidget *owner = nullptr);
    QLineEdit *txtCorso, *txtTipologia, *txtFinalita, *txtLivello, *txtData, *txtDataFine, *txtResponsabile,
        *txtFrequentatori, *txtIstruttori, *txtEsercizi;
};

class TfrmTrovaAllenamenti : public SheetSearch {
    Q_OBJECT
public:
    explicit TfrmTrovaAllenamenti(QWidget *owner = nullptr);
    QLineEdit *txtAllenamento, *txtTipologia, *txtFinalita, *txtLivello, *txtData, *txtDataFine, *txtTesserato,
        *txtCodFisc, *txtIstruttore, *txtEsercizi;
};

class TfrmCorsiAttivi : public SheetActiveList {
    Q_OBJECT
public:
    explicit TfrmCorsiAttivi(QWidget *owner = nullptr);
};

class TfrmAllenamentiAttivi : public SheetActiveList {
    Q_OBJECT
public:
    explicit TfrmAllenamentiAttivi(QWidget *owner = nullptr);
};

class TfrmExpCorsi : public ExportDialog {
    Q_OBJECT
public:
    explicit TfrmExpCorsi(QWidget *owner = nullptr);

protected:
    QString archivePath() const override;
};

class TfrmExpAllenamenti : public ExportDialog {
    Q_OBJECT
public:
    explicit TfrmExpAllenamenti(QWidget *owner = nullptr);

protected:
    QString archivePath() const override;
};
