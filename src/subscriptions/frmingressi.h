#pragma once
#include "archive/window/daymonthwindow.h"
#include "archive/years/yeartarget.h"

#include <QGroupBox>

// The gym entries of one year (year + ".ing"), opened by the entries year
// menu: the day and month of each entry from lists beside the archive's
// year, its hour and minutes, the activity, the member copied from the
// members archive, the confirmation e-mail and the two-copy print. A new
// entry is dated and timed from the clock.
class TfrmIngressi : public DayMonthWindow, public YearTarget {
    Q_OBJECT
public:
    explicit TfrmIngressi(QWidget *parent = nullptr);

    void openYear(const QString &year, const QString &filePath) override;

    QFrame *panIngresso = nullptr, *panIscritto = nullptr;
    QLabel *lblTitoloIngresso = nullptr, *lblTitoloIscritto = nullptr;
    QGroupBox *grpDataRit = nullptr, *grpOraRit = nullptr;
    // The date, the member and their boxes are DayMonthWindow's.
    QComboBox *txtOreRit = nullptr, *txtMinutiRit = nullptr;
    ClickableLabel *impOraRit = nullptr;
    QLineEdit *txtAttivita = nullptr, *txtIngressi = nullptr, *txtAttrezzature = nullptr, *txtNote = nullptr,
              *txtIncaricato = nullptr;
    // Hidden (besides lblFile and lblDataRit): it shows the time built at
    // save or read from a record (oraRit()).
    QLabel *lblOraRit = nullptr;
    const QString &oraRit() const { return m_oraRit; }

public slots:
    void cmdTrovaClick() override;
    void cmdRiepGiornalieroClick() override;
    void cmdRiepMensileClick() override;
    void cmdRiepAnnualeClick() override;
    void cmdEsportaClick() override;
    void cmdStampaClick() override;
    void cmdAnteprimaClick() override;
    void cmdEmailClick() override;
    void impOraRitClick();

protected:
    QWidget *firstField() const override { return txtGiornoRit; }
    void newRecordDefaults() override;
    bool saveChecks() override;
    void duplicateClears() override;

private:
    // The time built at save, stored as OraRit.
    QString m_oraRit;
    void buildFields();
};
