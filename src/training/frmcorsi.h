#pragma once
#include "training/sheetwindow.h"

#include <QLineEdit>
#include <QPlainTextEdit>

// The organised courses of one year (year + ".cor"), opened by the courses
// year menu: programme, participants from the members archive with fee and
// total collected, instructors from the instructors archive, activities.
class TfrmCorsi : public SheetWindow {
    Q_OBJECT
public:
    explicit TfrmCorsi(QWidget *parent = nullptr);

    QLineEdit *txtCorso = nullptr, *txtTipologia = nullptr, *txtFinalita = nullptr, *txtLivello = nullptr,
              *txtData = nullptr, *txtDataFine = nullptr, *txtLezioni = nullptr, *txtResponsabile = nullptr,
              *txtTotFrequentatori = nullptr, *txtQuota = nullptr, *txtTotIncassato = nullptr, *txtIstruttori = nullptr;
    QPlainTextEdit *txtOrario = nullptr, *txtRequisiti = nullptr, *txtFrequentatori = nullptr, *txtEsercizi = nullptr,
                   *txtAttrezzi = nullptr;
    ClickableLabel *impData = nullptr, *impDataFine = nullptr, *impIscritti = nullptr, *impIstruttori = nullptr;
    QPushButton *btnCalcola = nullptr;

    QStringList rtfValues() override;

public slots:
    void btnCalcolaClick();
    void impDataClick();
    void impDataFineClick();
    void impIscrittiClick();
    void impIstruttoriClick();
    void cmdTrovaClick() override;
    void cmdAttiviClick() override;
    void cmdEsportaClick() override;
    void txtQuotaExit();
    void txtTotIncassatoExit();

protected:
    void newRecordDefaults() override;

private:
    void buildFields();
    void registerPickers();
    // Blank counts become "0", blank amounts "0,00".
    void fillDefaults();
};
