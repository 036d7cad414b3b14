#pragma once
#include "archive/archivewindow.h"
#include "archive/yeartarget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <optional>
#include <tuple>

// The subscriptions archive of one year (year + ".abb"), opened by the
// subscriptions year menu: numbered subscriptions with start and expiry
// dates taken from day and month lists, the subscriber copied from the
// members archive, the confirmation e-mail, the two-copy print and the
// expiry's insertion into the deadlines.
class TfrmAbbonamenti : public ArchiveWindow, public YearTarget {
    Q_OBJECT
public:
    explicit TfrmAbbonamenti(QWidget *parent = nullptr);

    QString filePath() const override;
    void openYear(const QString &year, const QString &filePath) override;

    // Toolbar buttons of this window.
    QToolButton *cmdRiepGiornaliero, *cmdRiepMensile, *cmdRiepAnnuale, *cmdNumerazione;

    QFrame *panAbbonamento, *panAbbonato;
    QLabel *lblTitoloAbbonamento, *lblTitoloAbbonato;
    QGroupBox *grpDataRit, *grpDataRic;
    QComboBox *txtGiornoRit, *txtMeseRit, *txtGiornoRic, *txtMeseRic;
    QLabel *lblAnnoRit;
    QLineEdit *lblAnnoRic;  // the editable expiry year
    ClickableLabel *impRitiro, *impCliente, *btnCodFisc;
    QLineEdit *txtNumRic, *txtData, *txtImporto, *txtDescrizione, *txtIngressi, *txtTutore, *txtRicevuta,
        *txtTesserato, *txtCodFisc, *txtRecapito, *txtNumTessera, *txtEmail, *txtIncaricato;
    QPushButton *btnInserisciSca;
    // Hidden: the year's file, the dates built at save, the numbering
    // settings read by New and Duplicate.
    QLabel *lblFile, *lblDataRit, *lblDataRic, *lblInizio, *lblSolare;

    // What "Inserisci in Scadenzario" hands to the deadline insertion
    // dialog, every value trimmed.
    struct DeadlineHandover {
        QString lblFile;         // program folder + expiry year + ".sca"
        QString lblScadenzario;  // "Scadenzario anno " + expiry year
        QString txtGiorno, txtMese, lblAnno, txtPagatore, txtCodFisc, txtNumTessera, txtRecapito, txtDettagli,
            txtCosto, txtContatto;
    };
    DeadlineHandover deadlineHandover() const;

public slots:
    void cmdNuovoClick() override;
    void cmdTrovaClick();
    void cmdRiepGiornalieroClick();
    void cmdRiepMensileClick();
    void cmdRiepAnnualeClick();
    void cmdEsportaClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdNumerazioneClick();
    void cmdEmailClick();
    void impClienteClick();
    void btnCodFiscClick();
    void impRitiroClick();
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
    QGroupBox *buildDateFrame(const QString &title, QComboBox *&day, QComboBox *&month, const char *suffix);
    // A framed panel with its title; `grid` receives the label-field rows.
    QFrame *buildPanel(const char *name, const QString &title, QLabel *&titleLabel, QGridLayout *&grid);
    // Label, field and an optional picture button beside it, one per row.
    void addRows(QGridLayout *grid, QWidget *parent,
                 std::initializer_list<std::tuple<const char *, QWidget *, QWidget *>> rows);
    QLineEdit *edit(QWidget *parent, const char *name, int width = 0);
    QLabel *caption(QWidget *parent, const QString &text);
    ClickableLabel *picture(QWidget *parent, const char *name, const QPixmap &pm, const QString &hint);
    void bindFields();

    // The number of a new or duplicated subscription, with lblInizio and
    // lblSolare filled; nullopt once a failure has been reported.
    std::optional<QString> newNumber();

    // Checks shared by Save and "Inserisci in Scadenzario", whose messages
    // differ only in their wording. A day: `missing` + "." when empty,
    // `missing` + " usando due cifre." when shorter than two characters.
    bool requireDay(QComboBox *day, const QString &missing);
    // `needs` opens each missing-field warning. Amount, description,
    // subscriber's name and fiscal code, in this order.
    bool requireSubscriptionData(const QString &needs);
    // The expiry day, then the expiry month.
    bool requireExpiryDayAndMonth(const QString &needs);
    // `closing` ends the month and date messages.
    bool requireMonthName(QComboBox *month, const QString &closing);
    bool requireExpiryYear();
    // Builds `target` from day, month and year; plain message when the date
    // does not exist.
    bool requireBuiltDate(QLabel *target, QComboBox *day, QComboBox *month, const QString &year,
                          const QString &closing);

    // Dialogs that come with the search, summaries, export and deadlines.
    void openSearch();
    void openSummary(Summary kind, const QString &year);
    void openExport();
    void openDeadlineInsertion(const DeadlineHandover &values);
};
