#pragma once
#include "archive/window/daymonthwindow.h"
#include "archive/window/deadlinehandover.h"
#include "archive/window/nextnumber.h"
#include "archive/years/yeartarget.h"

#include <QGroupBox>
#include <QPushButton>
#include <optional>

// The subscriptions archive of one year (year + ".abb"), opened by the
// subscriptions year menu: numbered subscriptions with start and expiry
// dates taken from day and month lists, the subscriber copied from the
// members archive, the confirmation e-mail, the two-copy print and the
// expiry's insertion into the deadlines.
class TfrmAbbonamenti : public DayMonthWindow, public YearTarget {
    Q_OBJECT
public:
    explicit TfrmAbbonamenti(QWidget *parent = nullptr);

    void openYear(const QString &year, const QString &filePath) override;
    // The numbering settings of the last proposal (lblInizio, lblSolare).
    const numbering::Settings &numberingSettings() const { return m_numbering.settings(); }

    // Toolbar buttons of this window.
    QToolButton *cmdNumerazione = nullptr;

    QFrame *panAbbonamento = nullptr, *panAbbonato = nullptr;
    QLabel *lblTitoloAbbonamento = nullptr, *lblTitoloAbbonato = nullptr;
    QGroupBox *grpDataRit = nullptr, *grpDataRic = nullptr;
    // The start date, the subscriber and their boxes are DayMonthWindow's.
    QComboBox *txtGiornoRic = nullptr, *txtMeseRic = nullptr;
    QLineEdit *lblAnnoRic = nullptr;  // the editable expiry year
    QLineEdit *txtNumRic = nullptr, *txtData = nullptr, *txtImporto = nullptr, *txtDescrizione = nullptr,
              *txtIngressi = nullptr, *txtTutore = nullptr, *txtRicevuta = nullptr, *txtIncaricato = nullptr;
    QPushButton *btnInserisciSca = nullptr;
    // Hidden (besides lblFile and lblDataRit): they show the expiry date
    // built at save (dataRic()) and the numbering settings read by New and
    // Duplicate.
    QLabel *lblDataRic = nullptr, *lblInizio = nullptr, *lblSolare = nullptr;

    // What "Inserisci in Scadenzario" hands to the deadline insertion
    // dialog, every value trimmed.
    using DeadlineHandover = deadlinehandover::Values;
    DeadlineHandover deadlineHandover() const;
    // The expiry date as the last check built it, or as read.
    const QString &dataRic() const { return m_dataRic; }

public slots:
    void cmdNuovoClick() override;
    void cmdTrovaClick() override;
    void cmdRiepGiornalieroClick() override;
    void cmdRiepMensileClick() override;
    void cmdRiepAnnualeClick() override;
    void cmdEsportaClick() override;
    void cmdStampaClick() override;
    void cmdAnteprimaClick() override;
    void cmdNumerazioneClick();
    void cmdEmailClick() override;
    void btnInserisciScaClick();
    void txtImportoExit();

protected:
    QWidget *firstField() const override { return txtGiornoRit; }
    void newRecordDefaults() override;
    bool saveChecks() override;
    bool duplicatePrepare() override;
    void duplicateClears() override;

private:
    enum class Summary { Giornaliero, Mensile, Annuale };

    void buildToolbar();
    void buildFields();

    // Checks shared by Save and "Inserisci in Scadenzario", whose messages
    // differ only in their wording. `needs` opens each missing-field
    // warning. Amount, description, subscriber's name and fiscal code, in
    // this order.
    bool requireSubscriptionData(const QString &needs);
    // The expiry day, then the expiry month.
    bool requireExpiryDayAndMonth(const QString &needs);
    bool requireExpiryYear();

    // Dialogs that come with the search, summaries, export and deadlines.
    void openSearch();
    void openSummary(Summary kind);
    void openExport();
    void openDeadlineInsertion(const DeadlineHandover &values);

    // The expiry date built by the checks, stored as DataRic.
    QString m_dataRic;
    nextnumber::Numbering m_numbering{
        numbering::Document::Abbonamenti, nextnumber::Order::FileFirst, {QStringLiteral("1"), QStringLiteral("ANNO")}};
};
