#pragma once
#include "billing/documentsearch.h"

// Copies a quote of any year into the receipt on screen: a year, then the
// quote search over that year's quotes file, then a double-click on a line.
// The receipt keeps its number, date and position; the quotes file is only
// read.
class TfrmImportaPreventivi : public DocumentSearch {
    Q_OBJECT
public:
    explicit TfrmImportaPreventivi(QWidget *owner = nullptr);

    // A new dialog owned by `owner` with caller tag `tag`, shown modally
    // and destroyed.
    static int Import(QWidget *owner, const QString &tag);

    QWidget *panAnno = nullptr;
    QLineEdit *txtAnno = nullptr;
    QPushButton *btnApri = nullptr, *btnClose = nullptr, *btnCercaAnno = nullptr;
    // Shows file().
    QLabel *lblFile = nullptr;
    // The chosen quotes file.
    const QString &file() const { return m_file; }

public slots:
    void FormShow() override;
    void btnApriClick();

private:
    static Config importConfig(TfrmImportaPreventivi *self);
    void importQuote(const rec::Record &quote);

    QString m_file;
};
