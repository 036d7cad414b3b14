/*
 * Builds the splash dialog: a fixed-size window with a dark gradient, a large picture, a globe
 * icon and web address that act as a link, and a close button. Both link labels share one click
 * handler, which opens the address from the installation settings, and one pair of press and
 * release hooks that recolour the address text while the mouse is held. Closing accepts the
 * dialog.
 */
#include "frmsplash.h"

#include "common/frmguida.h"
#include "installsettings.h"
#include "platform/art.h"
#include "platform/misc.h"
#include "platform/ui.h"

TfrmSplash::TfrmSplash(QWidget *parent) : QDialog(parent) {
    ui::fixedWindow(this, ui::captionPrefix, QSize(661, 467));
    // With only the title hint, the title bar has no close or minimise buttons, so btnChiudi is
    // the visible way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    art::setGradientBackground(this, QColor(0x35, 0x25, 0x25));
    imgLogo = ui::picture(this, "imgLogo", art::splash(QSize(625, 380)), QRect(18, 12, 625, 380));
    imgWeb = new ClickableLabel(this);
    imgWeb->setObjectName(QStringLiteral("imgWeb"));
    imgWeb->setGeometry(22, 408, 44, 44);
    imgWeb->setPixmap(art::icon(art::Icon::Globe, 40));
    // The picture beside the address only repeats it for the mouse.
    imgWeb->setFocusPolicy(Qt::NoFocus);
    lnkWeb = new ClickableLabel(this);
    lnkWeb->setObjectName(QStringLiteral("lnkWeb"));
    lnkWeb->setText(QString::fromUtf8(install::webAddress));
    lnkWeb->setGeometry(74, 412, 420, 34);
    lnkWeb->setFont(ui::font(QStringLiteral("Tahoma"), 14, false, true));
    setLinkColour(lnkWeb, art::darkBlue);
    btnChiudi = ui::button(this, "btnChiudi", QStringLiteral("Chiudi"), QRect(521, 410, 120, 36));
    btnChiudi->setFont(ui::font(QStringLiteral("Verdana"), 12));
    // The icon shows no text, so it borrows the address as its accessible name.
    imgWeb->setAccessibleName(lnkWeb->text());
    // Pressing the icon also recolours lnkWeb, because both labels call the same slots.
    for (ClickableLabel *l : {imgWeb, lnkWeb}) {
        connect(l, &ClickableLabel::clicked, this, &TfrmSplash::lnkWebClick);
        bindLink(
            l, this, [this] { lnkWebMouseDown(); }, [this] { lnkWebMouseUp(); });
    }
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmSplash::btnChiudiClick);
    // It opens on "Chiudi", so Return closes it instead of opening the site.
    btnChiudi->setFocus();
}

// The colour is reset before opening, so the address returns to its resting colour after the
// click.
void TfrmSplash::lnkWebClick() {
    setLinkColour(lnkWeb, art::darkBlue);
    TMisc::Open(QString::fromUtf8(install::webAddress));
}
void TfrmSplash::lnkWebMouseDown() { setLinkColour(lnkWeb, art::linkPressed); }
void TfrmSplash::lnkWebMouseUp() { setLinkColour(lnkWeb, art::darkBlue); }
void TfrmSplash::btnChiudiClick() { accept(); }
