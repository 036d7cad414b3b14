#pragma once
#include "archive/print/sheetdialog.h"
#include "billing/documentprint.h"

// The print, preview and PDF dialogs of a quote or receipt: the action fills
// the two-copy page from the archive window (the dialog's owner, or else the
// window's start-up instance) and the logo file, then prints it with the
// print dialog, shows the preview, or writes the PDF and offers to open it.
class DocumentPrintDialog : public SheetDialog {
    Q_OBJECT
public:
    documentprint::Document document() const { return m_document; }

protected:
    DocumentPrintDialog(QWidget *owner, const QString &name, const QString &caption, documentprint::Document document,
                        Output output);

private:
    documentprint::Document m_document;
};

class TfrmStampaPreventivo : public DocumentPrintDialog {
    Q_OBJECT
public:
    explicit TfrmStampaPreventivo(QWidget *owner = nullptr);
    static int Open(QWidget *owner) { return open<TfrmStampaPreventivo>(owner); }
};

class TfrmAnteprimaPreventivo : public DocumentPrintDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaPreventivo(QWidget *owner = nullptr);
    static int Open(QWidget *owner) { return open<TfrmAnteprimaPreventivo>(owner); }
};

class TfrmPDF_Preventivo : public DocumentPrintDialog {
    Q_OBJECT
public:
    explicit TfrmPDF_Preventivo(QWidget *owner = nullptr);
    static int Open(QWidget *owner) { return open<TfrmPDF_Preventivo>(owner); }
};

class TfrmStampaRicevuta : public DocumentPrintDialog {
    Q_OBJECT
public:
    explicit TfrmStampaRicevuta(QWidget *owner = nullptr);
    static int Open(QWidget *owner) { return open<TfrmStampaRicevuta>(owner); }
};

class TfrmAnteprimaRicevuta : public DocumentPrintDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaRicevuta(QWidget *owner = nullptr);
    static int Open(QWidget *owner) { return open<TfrmAnteprimaRicevuta>(owner); }
};

class TfrmPDF_Ricevuta : public DocumentPrintDialog {
    Q_OBJECT
public:
    explicit TfrmPDF_Ricevuta(QWidget *owner = nullptr);
    static int Open(QWidget *owner) { return open<TfrmPDF_Ricevuta>(owner); }
};
