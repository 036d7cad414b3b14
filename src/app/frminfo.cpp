/*
 * Builds the modal information window opened from the start menu, with a version text, a Chiudi
 * button that accepts the dialog, and the support address. Clicking the address text or its
 * envelope icon opens a prefilled e-mail through TMisc::Open. Pressing either one turns the text
 * to the pressed colour, and releasing or clicking restores it.
 */
#include "frminfo.h"

#include "common/frmguida.h"
#include "installsettings.h"
#include "platform/art.h"
#include "platform/misc.h"
#include "platform/opener.h"
#include "platform/ui.h"

#include <QLabel>

namespace {
// Builds the link row shared by the information and splash windows.
ClickableLabel *linkText(QWidget *parent, const QString &text, QRect geometry) {
    auto *l = new ClickableLabel(parent);
    l->setObjectName(QStringLiteral("lnkWeb"));
    l->setText(text);
    l->setGeometry(geometry);
    l->setFont(ui::font(QStringLiteral("Tahoma"), 14, false, true));
    setLinkColour(l, art::darkBlue);
    return l;
}
}  // namespace

QString TfrmInfo::supportMailto() {
    // The mailto carries the support address, a subject naming the program and an opening line for
    // the body.
    return opener::mailto(QString::fromUtf8(install::supportEmail), QStringLiteral("Software ") + ui::programName,
                          QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
}

TfrmInfo::TfrmInfo(QWidget *parent) : QDialog(parent) {
    ui::fixedWindow(this, QStringLiteral(" Informazioni su ") + ui::programName, QSize(473, 579));
    // With CustomizeWindowHint and only WindowTitleHint, the dialog asks for a title bar without
    // the usual system buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    art::setGradientBackground(this, Qt::black);
    auto *shp = new QLabel(this);
    shp->setObjectName(QStringLiteral("shpSfondo"));
    shp->setGeometry(15, 15, 443, 380);
    shp->setStyleSheet(QStringLiteral("background: white; border-radius: 6px;"));
    imgLogo = ui::picture(this, "imgLogo",
                          art::logoBanner(QSize(420, 100), QStringLiteral("Gestione palestre e associazioni sportive")),
                          QRect(26, 30, 420, 100));
    auto *about = ui::label(
        this, "lblVersione",
        QStringLiteral("Versione 3.0\n\nArchivio iscritti, abbonamenti, ingressi,\nscadenze, istruttori, corsi, schede "
                       "di allenamento,\ntariffario, preventivi e ricevute."),
        QRect(26, 150, 420, 200), ui::font(QStringLiteral("Verdana"), 11), Qt::black, Qt::AlignHCenter | Qt::AlignTop);
    about->setWordWrap(true);
    btnChiudi = ui::button(this, "btnChiudi", QStringLiteral("Chiudi"), QRect(176, 420, 120, 36));
    btnChiudi->setFont(ui::font(QStringLiteral("Verdana"), 12));
    imgEmail = new ClickableLabel(this);
    imgEmail->setObjectName(QStringLiteral("imgEmail"));
    imgEmail->setGeometry(30, 510, 44, 44);
    imgEmail->setPixmap(art::icon(art::Icon::Envelope, 40));
    // The picture beside the address only repeats it for the mouse.
    imgEmail->setFocusPolicy(Qt::NoFocus);
    lnkWeb = linkText(this, QString::fromUtf8(install::supportEmail), QRect(84, 514, 370, 34));
    imgEmail->setAccessibleName(lnkWeb->text());
    // The icon and the text share one click handler and one press and release pair, and all of
    // them recolour the text, whichever was pressed.
    for (ClickableLabel *l : {imgEmail, lnkWeb}) {
        connect(l, &ClickableLabel::clicked, this, &TfrmInfo::lnkWebClick);
        bindLink(
            l, this, [this] { lnkWebMouseDown(); }, [this] { lnkWebMouseUp(); });
    }
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmInfo::btnChiudiClick);
}

void TfrmInfo::lnkWebClick() {
    // The text goes back to its normal colour before the mail program is opened.
    setLinkColour(lnkWeb, art::darkBlue);
    TMisc::Open(supportMailto());
}
void TfrmInfo::lnkWebMouseDown() { setLinkColour(lnkWeb, art::linkPressed); }
void TfrmInfo::lnkWebMouseUp() { setLinkColour(lnkWeb, art::darkBlue); }
void TfrmInfo::btnChiudiClick() { accept(); }
