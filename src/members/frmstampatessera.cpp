/*
 * Lets the user set the member card's top and left print margins in millimetres, then prints the
 * card. FormShow loads both margins from the card settings. The minus and plus buttons change the
 * shown value by one, the Applica buttons validate and store a value, and Stampa prints with the
 * values currently shown, whether saved or not. The card's values come from the parent window only
 * when it is a TfrmTessera. The waiting label shows from the mouse press on Stampa until printing
 * returns.
 */
#include "frmstampatessera.h"

#include "common/routines.h"
#include "dialogs/dialogkit.h"
#include "members/cardreport.h"
#include "members/frmtessera.h"
#include "platform/eventhooks.h"
#include "platform/messages.h"
#include "platform/modal.h"
#include "platform/printer.h"
#include "platform/ui.h"

#include <QPainter>

#include <limits>

namespace {
const QColor kSlateGrey(0x70, 0x80, 0x90);
const QColor kCrimson(0xDC, 0x14, 0x3C);

// The card on a sheet, with the two margins marked.
QPixmap marginPicture() {
    // A 150×130 picture matching imgMargini's geometry. It is a white sheet with a navy card inset
    // at (40,36), and crimson dashed lines run from the sheet's top and left edges to the card to
    // mark the two margins.
    QPixmap pm(150, 130);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 4, 140, 120));
    p.setBrush(QColor(0x00, 0x00, 0x80));
    p.drawRoundedRect(QRectF(40, 36, 86, 54), 6, 6);
    p.setPen(QPen(kCrimson, 1.5, Qt::DashLine));
    p.drawLine(QPointF(60, 4), QPointF(60, 36));
    p.drawLine(QPointF(4, 60), QPointF(40, 60));
    return pm;
}
}  // namespace

TfrmStampaTessera::TfrmStampaTessera(QWidget *owner) : QDialog(owner), repTesserino(cardreport::page()) {
    setObjectName(QStringLiteral("frmStampaTessera"));
    dialogkit::setupWindow(this, QStringLiteral(" Stampa tessera"), 498, 410, kSlateGrey);
    hooks::onShow(this, [this] { FormShow(); });

    imgMargini = new QLabel(this);
    imgMargini->setObjectName(QStringLiteral("imgMargini"));
    imgMargini->setPixmap(marginPicture());
    imgMargini->setGeometry(174, 14, 150, 130);

    const QFont title = ui::font(QStringLiteral("Verdana"), 10, true);
    const QFont value = ui::font(QStringLiteral("Verdana"), 12, true);
    // Builds one margin column at x: a title, then a minus button, a read-only edit starting at 0,
    // a plus button and an mm label, with Applica below. Because the edit is read-only, only the
    // buttons change its value.
    auto column = [&](int x, const char *titleName, const QString &caption, const char *editName, const char *minus,
                      const char *plus, const char *mm, const char *applyName, QLabel **titleLabel, QLineEdit **edit,
                      QPushButton **minusButton, QPushButton **plusButton, QLabel **mmLabel,
                      QPushButton **applyButton) {
        *titleLabel = ui::label(this, titleName, caption, QRect(x, 160, 200, 22), title);
        *minusButton = ui::button(this, minus, QStringLiteral("-"), QRect(x, 188, 32, 32));
        *edit = ui::edit(this, editName, QRect(x + 38, 188, 80, 32), value);
        (*edit)->setReadOnly(true);
        (*edit)->setAlignment(Qt::AlignCenter);
        (*edit)->setText(QStringLiteral("0"));
        (*edit)->setAccessibleName(caption);
        (*titleLabel)->setBuddy(*edit);
        *plusButton = ui::button(this, plus, QStringLiteral("+"), QRect(x + 124, 188, 32, 32));
        *mmLabel = ui::label(this, mm, QStringLiteral("mm"), QRect(x + 162, 188, 36, 32), title);
        *applyButton = ui::button(this, applyName, QStringLiteral("Applica"), QRect(x + 38, 228, 80, 30));
    };
    column(40, "lblTitTop", QStringLiteral("Margine superiore:"), "txtTop", "btnTopMinus", "btnTopPlus", "lblMmTop",
           "btnApplicaTop", &lblTitTop, &txtTop, &btnTopMinus, &btnTopPlus, &lblMmTop, &btnApplicaTop);
    column(270, "lblTitLeft", QStringLiteral("Margine sinistro:"), "txtLeft", "btnLeftMinus", "btnLeftPlus",
           "lblMmLeft", "btnApplicaLeft", &lblTitLeft, &txtLeft, &btnLeftMinus, &btnLeftPlus, &lblMmLeft,
           &btnApplicaLeft);
    btnTopMinus->setAccessibleName(QStringLiteral("Riduci margine superiore"));
    btnTopPlus->setAccessibleName(QStringLiteral("Aumenta margine superiore"));
    btnLeftMinus->setAccessibleName(QStringLiteral("Riduci margine sinistro"));
    btnLeftPlus->setAccessibleName(QStringLiteral("Aumenta margine sinistro"));
    btnApplicaTop->setAccessibleName(QStringLiteral("Applica margine superiore"));
    btnApplicaLeft->setAccessibleName(QStringLiteral("Applica margine sinistro"));

    QFont waiting = ui::font(QStringLiteral("Verdana"), 10);
    waiting.setItalic(true);
    lblAttendere = ui::label(this, "lblAttendere", QStringLiteral("Elaborazione in corso. Attendere..."),
                             QRect(20, 300, 460, 24), waiting, kCrimson, Qt::AlignCenter);
    // Stays hidden until Stampa is pressed.
    lblAttendere->hide();
    btnAnnulla = dialogkit::button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnStampa = dialogkit::button(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    btnAnnulla->setGeometry(246, 360, 110, 32);
    btnStampa->setGeometry(368, 360, 110, 32);

    connect(btnTopMinus, &QPushButton::clicked, this, &TfrmStampaTessera::btnTopMinusClick);
    connect(btnTopPlus, &QPushButton::clicked, this, &TfrmStampaTessera::btnTopPlusClick);
    connect(btnLeftMinus, &QPushButton::clicked, this, &TfrmStampaTessera::btnLeftMinusClick);
    connect(btnLeftPlus, &QPushButton::clicked, this, &TfrmStampaTessera::btnLeftPlusClick);
    connect(btnApplicaTop, &QPushButton::clicked, this, &TfrmStampaTessera::btnApplicaTopClick);
    connect(btnApplicaLeft, &QPushButton::clicked, this, &TfrmStampaTessera::btnApplicaLeftClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmStampaTessera::btnAnnullaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmStampaTessera::btnStampaClick);
    // Shows the waiting label on mouse press, before the click that starts printing arrives on
    // release.
    hooks::onMousePress(btnStampa, [this] { lblAttendere->show(); });
}

int TfrmStampaTessera::Open(QWidget *owner) {
    TfrmStampaTessera dialog(owner);
    return modal::exec(&dialog);
}

void TfrmStampaTessera::FormShow() {
    // Loads the stored margins each time the dialog is shown, replacing the 0 the edits start
    // with.
    txtTop->setText(cardsettings::readMargin(cardsettings::Margin::Top));
    txtLeft->setText(cardsettings::readMargin(cardsettings::Margin::Left));
}

void TfrmStampaTessera::step(QLineEdit *edit, int by) {
    // Widened to 64 bits so that adding ±1 at the int limits cannot overflow. The clamp brings the
    // result back into int range, so 2147483647 plus one stays 2147483647.
    const qint64 next = qint64(cardsettings::marginValue(edit->text())) + by;
    edit->setText(
        QString::number(std::clamp<qint64>(next, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

void TfrmStampaTessera::btnTopMinusClick() { step(txtTop, -1); }
void TfrmStampaTessera::btnTopPlusClick() { step(txtTop, 1); }
void TfrmStampaTessera::btnLeftMinusClick() { step(txtLeft, -1); }
void TfrmStampaTessera::btnLeftPlusClick() { step(txtLeft, 1); }

void TfrmStampaTessera::apply(cardsettings::Margin margin, QLineEdit *edit) {
    const QString caption =
        margin == cardsettings::Margin::Top ? QStringLiteral("Margine superiore") : QStringLiteral("Margine sinistro");
    // Stops when the edit fails dialogkit::storable's check under the margin's caption, and
    // nothing is written then.
    if (!dialogkit::storable(this, {{edit, caption}}))
        return;
    // The trimmed text is written. A failed write shows the card settings' save error and leaves
    // the edit as it is.
    if (!cardsettings::writeMargin(margin, rtl::Trim(edit->text())))
        msg::error(cardsettings::saveError(), this);
}

void TfrmStampaTessera::btnApplicaTopClick() { apply(cardsettings::Margin::Top, txtTop); }
void TfrmStampaTessera::btnApplicaLeftClick() { apply(cardsettings::Margin::Left, txtLeft); }

void TfrmStampaTessera::btnStampaClick() {
    lblAttendere->show();
    // Uses the margins shown in the edits, whether or not they were applied.
    cardreport::setMargins(repTesserino, cardsettings::marginValue(txtTop->text()),
                           cardsettings::marginValue(txtLeft->text()));
    // The card's values are filled in only when the parent is a TfrmTessera; otherwise the report
    // is printed without filling.
    if (auto *card = qobject_cast<TfrmTessera *>(parentWidget()))
        cardreport::fill(repTesserino, card->cardValues());
    printing::print(repTesserino, this);
    lblAttendere->hide();
    // Closes as accepted once print returns.
    accept();
}

// Closes without printing; margins already applied stay stored.
void TfrmStampaTessera::btnAnnullaClick() { reject(); }
