#pragma once
#include "platform/eventhooks.h"
#include "platform/ui.h"

#include <QFrame>
#include <QWidget>

// The start menu: the hub from which every area opens.
class TfrmAvvio : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget *parent = nullptr);

    QFrame *panContainer, *shpSfondo;
    ClickableLabel *imgIscritti, *btnIscritti, *imgTessere, *btnTessere, *imgAbbonamenti, *btnAbbonamenti,
        *imgIngressi, *btnIngressi, *imgScadenze, *btnScadenze, *imgIstruttori, *btnIstruttori, *imgCorsi,
        *btnCorsi, *imgAllenamenti, *btnAllenamenti, *imgPreventivi, *btnPreventivi, *imgRicevute, *btnRicevute;
    ClickableLabel *imgInfo, *imgGuida, *imgCopyright, *imgSito, *imgEsci;
    QLabel *icoTitolo, *imgSottotitolo, *icoVersione, *icoLogo;

    static QString helpTitle() { return QStringLiteral("Uno sguardo a ") + ui::programName + QLatin1Char('.'); }

public slots:
    void imgIscrittiClick();
    void imgTessereClick();
    void imgAbbonamentiClick();
    void imgIngressiClick();
    void imgScadenzeClick();
    void imgIstruttoriClick();
    void imgCorsiClick();
    void imgAllenamentiClick();
    void imgPreventiviClick();
    void imgRicevuteClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgGuidaClick();
    void imgSitoClick();
    void imgEsciClick();
    void FormClose();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    // Shows the area's start-up window and hides the menu. An area whose
    // window is not part of this build leaves the menu where it is.
    void openArea(const char *windowClass);
};
