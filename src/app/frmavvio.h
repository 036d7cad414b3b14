#pragma once
#include "platform/eventhooks.h"
#include "platform/ui.h"

#include <QFrame>
#include <QList>
#include <QWidget>

// The start menu: the hub from which every area opens.
class TfrmAvvio : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget *parent = nullptr);

    QFrame *panContainer, *shpSfondo;
    ClickableLabel *imgIscritti, *btnIscritti, *imgTessere, *btnTessere, *imgAbbonamenti, *btnAbbonamenti, *imgIngressi,
        *btnIngressi, *imgScadenze, *btnScadenze, *imgIstruttori, *btnIstruttori, *imgCorsi, *btnCorsi, *imgAllenamenti,
        *btnAllenamenti, *imgPreventivi, *btnPreventivi, *imgRicevute, *btnRicevute;
    ClickableLabel *imgInfo, *imgGuida, *imgCopyright, *imgSito, *imgEsci;
    QLabel *icoTitolo, *imgSottotitolo, *icoVersione, *icoLogo;
    // The highlight behind the area that has the focus.
    QFrame *effArea = nullptr;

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
    // The arrows move the focus among the ten areas by their place on
    // screen, and from a picture around them to the nearest area; true when
    // the key moved it.
    bool moveByArrow(ClickableLabel *from, int key);

    static constexpr qsizetype kAreas = 10, kAreasPerRow = 5;
    // The pictures Tab stops at, in order: the ten areas, then the rest.
    QList<ClickableLabel *> m_stops;
    // The caption bars of the ten areas, in the same order.
    QList<ClickableLabel *> m_bars;
};
