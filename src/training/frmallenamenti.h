#pragma once
#include "training/sheetwindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <array>

// The personal training sheets of one year (year + ".all"), opened by the
// training-sheet year menu: programme with the twelve muscle groups and the
// diet, the member with start and end measurements, activities; e-mail to
// the member.
class TfrmAllenamenti : public SheetWindow {
    Q_OBJECT
public:
    explicit TfrmAllenamenti(QWidget *parent = nullptr);

    QLineEdit *txtAllenamento = nullptr, *txtTipologia = nullptr, *txtFinalita = nullptr, *txtLivello = nullptr,
              *txtData = nullptr, *txtDataFine = nullptr, *txtIstruttore = nullptr, *txtTesserato = nullptr,
              *txtCodFisc = nullptr, *txtRecapito = nullptr, *txtEmail = nullptr, *txtNumTessera = nullptr,
              *txtPeso = nullptr, *txtGirovita = nullptr, *txtFianchi = nullptr, *txtTorace = nullptr,
              *txtAddome = nullptr, *txtPeso_Fine = nullptr, *txtGirovita_Fine = nullptr, *txtFianchi_Fine = nullptr,
              *txtTorace_Fine = nullptr, *txtAddome_Fine = nullptr, *txtRisultati = nullptr, *txtDurata = nullptr,
              *txtTempo = nullptr, *txtFrequenza = nullptr;
    QPlainTextEdit *txtDieta = nullptr, *txtRiscaldamento = nullptr, *txtEsercizi = nullptr, *txtStretching = nullptr;
    QCheckBox *chkAddominali = nullptr, *chkAdduttori = nullptr, *chkBicipiti = nullptr, *chkFemorali = nullptr,
              *chkDorsali = nullptr, *chkGlutei = nullptr, *chkPettorali = nullptr, *chkPolpacci = nullptr,
              *chkQuadricipiti = nullptr, *chkSpalle = nullptr, *chkTrapezio = nullptr, *chkTricipiti = nullptr;
    // Hidden: the names of the ticked muscle groups.
    QLabel *txtMuscoli = nullptr;
    ClickableLabel *impData = nullptr, *impDataFine = nullptr, *impIscritto = nullptr, *impIstruttore = nullptr,
                   *btnCodFisc = nullptr;
    // Headings of the start and end measurements.
    QLabel *intInizio = nullptr, *intFine = nullptr;
    // The e-mail picture beside the address (not a toolbar button here).
    ClickableLabel *cmdEmail = nullptr;

    // The twelve boxes in record order.
    std::array<QCheckBox *, 12> muscleBoxes() const;
    // Rebuilds txtMuscoli from the boxes.
    void buildMuscleText();

    QStringList rtfValues() override;

public slots:
    void impDataClick();
    void impDataFineClick();
    void impIscrittoClick();
    void impIstruttoreClick();
    void btnCodFiscClick();
    void cmdEmailClick() override;
    void cmdRTFClick() override;
    void cmdTrovaClick() override;
    void cmdAttiviClick() override;
    void cmdEsportaClick() override;

private:
    void buildFields();
    void registerPickers();
};
