#pragma once
#include "archive/window/archivewindow.h"
#include "members/cardreport.h"
#include "members/cardsettings.h"

#include <QImage>

// The membership-card window: a card mock-up with the organisation's header
// and logo and the data of one member, browsed read-only in the members
// file. It keeps only the header ("Tesserini.ini") and the logo
// ("Logo.jpg"), both saved as the window closes.
class TfrmTessera : public ArchiveWindow {
    Q_OBJECT
public:
    explicit TfrmTessera(QWidget *parent = nullptr);

    static QString logoPath();
    static QString helpTitle();
    static QStringList helpText();

    QFrame *shpTessera, *shpOmbra, *shpSfondoTitoli, *shpSfondoAnnotazioni, *shpCornice, *shpLogo;
    ClickableLabel *titAssociazione, *titSottotitolo01, *titSottotitolo02, *titAnnotazioni;
    QLabel *imgFoto;
    ClickableLabel *imgLogo;
    QLabel *txtTesserato, *txtAttivita, *txtNumTessera, *titDataRil, *txtDataRil, *titDataScade, *txtDataScade;
    ClickableLabel *btnCancFoto, *btnCancLogo, *imgGuida, *imgEsci;
    QLabel *lblInfo001, *lblInfo002, *lblInfo003;

    // The pictures on the card, as printed.
    const QImage &foto() const { return m_foto; }
    const QImage &logo() const { return m_logo; }
    // The photo placeholder, the default logo and the blank picture.
    static QImage placeholderPhoto();
    static QImage defaultLogo();
    static QImage blankPicture();

    // What the print and the preview fill the card with.
    cardreport::Values cardValues() const;
    cardsettings::Header header() const;
    void setHeader(const cardsettings::Header &header);

public slots:
    void FormShow() override;
    void cmdTrovaClick() override;
    void cmdStampaClick() override;
    void cmdAnteprimaClick() override;
    void titAssociazioneClick();
    void imgLogoClick();
    void btnCancFotoClick();
    void btnCancLogoClick();
    void imgGuidaClick();
    void imgEsciClick();
    // Saves what changed of the header and, when it changed, the logo.
    void FormClose();

protected:
    void newRecordDefaults() override;
    void afterRead() override;
    QWidget *firstField() const override { return nullptr; }
    void closeEvent(QCloseEvent *e) override;

private:
    void buildCard();
    void setFoto(const QImage &image);
    void setLogo(const QImage &image, bool changed);
    void loadPhoto();

    QImage m_foto;
    QImage m_logo;
    // Only a logo the user chose or cleared is written back.
    bool m_logoChanged = false;
    // The header as read at showing: only the texts changed since are
    // written back, so another copy's change is not undone.
    cardsettings::Header m_headerShown;
};
