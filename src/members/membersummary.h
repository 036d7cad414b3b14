#pragma once
#include "archive/lists/resultlistdialog.h"
#include "members/frmiscritti.h"
#include "platform/eventhooks.h"

#include <QDate>

#include <memory>

// The records of one member (by fiscal code) in one interval of a year, read
// from that year's file of another area, in file order, with a total. The
// fiscal code and the interval come from the members window's summary
// panel; the five summaries differ only in their Setup.
class MemberSummary : public ResultListDialog {
    Q_OBJECT
public:
    // What a summary reads and how it shows it.
    struct Setup {
        QString name;       // object name, e.g. "frmRiepAbbonamenti"
        QString title;      // after " Trivanta 3.0 - "
        QString extension;  // of the year file
        const rec::Layout *layout = nullptr;
        // Fields of the layout's record type, named through its field().
        int codeField = -1;    // contains the member's fiscal code
        int dateField = -1;    // within the interval
        int amountField = -1;  // summed; none: the total counts the lines
        resultlist::LineFormat line;
        QString totalCaption;
        QString printPrefix;     // before the member in the report's title
        int intervalBlanks = 6;  // align the interval and total values in print
        int totalBlanks = 15;
        // The members window's panel of this summary.
        QLineEdit *TfrmIscritti::*codFisc = nullptr;
        QLineEdit *TfrmIscritti::*start = nullptr;
        QLineEdit *TfrmIscritti::*end = nullptr;
        QString helpTitle;
        QStringList helpText;
    };

    // The summary of a members-window panel, owned by `owner`.
    static std::unique_ptr<MemberSummary> create(TfrmIscritti::Summary kind, QWidget *owner);

    QLabel *titTipologia = nullptr;
    QLabel *lblIntervallo = nullptr;
    QLabel *lblTitoloTotale = nullptr;
    QLabel *lblTotale = nullptr;
    QLabel *lblFile = nullptr;
    QPushButton *btnEsci = nullptr;  // the list's close button
    ClickableLabel *imgGuida = nullptr;

    // One pass over the year file of the panel's interval (created empty
    // when missing). False when the file could not be opened or read: the
    // lines read so far stay and the total reads zero.
    bool buildSummary();
    // Records of the member that were left out because their date or
    // amount could not be read (last build).
    int unreadable() const { return m_unreadable; }
    const Setup &setup() const { return m_setup; }
    // Of the last build: the year file read, the interval and the total as
    // shown (lblFile, lblIntervallo, lblTotale).
    const QString &file() const { return m_file; }
    const QString &interval() const { return m_interval; }
    const QString &total() const { return m_total; }

    // The warning about the records left out, shown once the list is up;
    // `amounts`: the summary sums an amount.
    static QString unreadableMessage(int count, bool amounts);

public slots:
    void FormShow() override;
    void btnStampaClick() override;
    void imgGuidaClick();
    void warnUnreadable();

protected:
    MemberSummary(const Setup &setup, QWidget *owner);

private:
    bool sums() const { return m_setup.amountField >= 0; }
    bool accepts(const rec::View &r);
    void showTotal(bool ok);

    Setup m_setup;
    QString m_file, m_interval, m_total;
    int m_code = -1, m_date = -1, m_amount = -1;
    // Of the build in progress.
    resultlist::Needle m_key{QString()};
    QDate m_start, m_end;
    double m_sum = 0;
    int m_unreadable = 0;
    bool m_built = false;
};

class TfrmRiepAbbonamenti : public MemberSummary {
    Q_OBJECT
public:
    explicit TfrmRiepAbbonamenti(QWidget *owner = nullptr);
};

class TfrmRiepIngressi : public MemberSummary {
    Q_OBJECT
public:
    explicit TfrmRiepIngressi(QWidget *owner = nullptr);
};

class TfrmRiepScadenze : public MemberSummary {
    Q_OBJECT
public:
    explicit TfrmRiepScadenze(QWidget *owner = nullptr);
};

class TfrmRiepCorsi : public MemberSummary {
    Q_OBJECT
public:
    explicit TfrmRiepCorsi(QWidget *owner = nullptr);
};

class TfrmRiepAllenamenti : public MemberSummary {
    Q_OBJECT
public:
    explicit TfrmRiepAllenamenti(QWidget *owner = nullptr);
};
