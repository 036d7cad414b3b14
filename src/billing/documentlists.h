#pragma once
#include "archive/export/exportdialog.h"
#include "billing/documentsearch.h"

class DocumentWindow;

// The searches, pending lists and exports of the quotes and receipts: twins
// that differ in the archive window they serve, their texts and, for the
// pending lists, the flag value they select. Each reads the open year's
// file from its archive window (the owner, or else its start-up instance).
namespace documentlists {

using Archive = DocumentSearch::Archive;

// The window of the archive: `owner` when it is one, else its start-up instance.
DocumentWindow *window(Archive archive, QWidget *owner);
// The trimmed file of that window (its filePath()); empty without one.
QString yearFile(Archive archive, QWidget *owner);
// A pending quote has "Sì" in Saldata, an unpaid receipt "No"; any other
// value is in neither list.
bool isPending(Archive archive, const rec::View &document);
// Columns, file and sheet of the export.
ExportDialog::Config exportConfig(Archive archive);

// The archive window's buttons: a new dialog owned by it, shown modally
// and destroyed.
void openSearch(Archive archive, QWidget *owner);
void openPending(Archive archive, QWidget *owner);
void openExport(Archive archive, QWidget *owner);

}  // namespace documentlists

// Search of the year's quotes; a double-click loads the quote into the
// quotes window when the caller tag is "preventivi".
class TfrmTrovaPreventivi : public DocumentSearch {
    Q_OBJECT
public:
    explicit TfrmTrovaPreventivi(QWidget *owner = nullptr);
};

// Search of the year's receipts; caller tag "ricevute".
class TfrmTrovaRicevute : public DocumentSearch {
    Q_OBJECT
public:
    explicit TfrmTrovaRicevute(QWidget *owner = nullptr);
};

// The pending quotes of the year, in file order.
class TfrmSospesePrev : public ResultListDialog {
    Q_OBJECT
public:
    explicit TfrmSospesePrev(QWidget *owner = nullptr);
};

// The unpaid receipts of the year, in file order.
class TfrmSospese : public ResultListDialog {
    Q_OBJECT
public:
    explicit TfrmSospese(QWidget *owner = nullptr);
};

// The year's quotes to "Archivio_Preventivi.xls".
class TfrmExpPreventivi : public ExportDialog {
    Q_OBJECT
public:
    explicit TfrmExpPreventivi(QWidget *owner = nullptr);

protected:
    QString archivePath() const override;
};

// The year's receipts to "Archivio_Ricevute.xls".
class TfrmExpRicevute : public ExportDialog {
    Q_OBJECT
public:
    explicit TfrmExpRicevute(QWidget *owner = nullptr);

protected:
    QString archivePath() const override;
};
