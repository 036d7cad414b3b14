/*
 * Lets the user pick the company logo, shows it fitted into a 297x184 frame, and writes it as a
 * bitmap to the logo file in the program folder. FormShow loads the file into the picture through
 * setPicture. Browsing, the euro icon and the red cross each replace the picture with a chosen
 * file, the drawn default or a 2x2 white image. m_picture and m_stored change only through
 * setPicture. "Applica e chiudi" encodes the picture to BMP in memory, writes the bytes, and
 * closes only when the write succeeds or the picture is marked stored. The static documentLogo
 * lets printing read the logo, falling back to the default, without opening the dialog.
 */
#include "frmlogo.h"

#include "common/texts.h"
#include "dialogs/dialogkit.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "platform/modal.h"
#include "platform/safefile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// One size serves three uses: the display label's fixed size, the default picture's canvas and the
// target for fitting any picture on screen. It matches the 297x184 named in the instructions.
const QSize kLogoSize(297, 184);

// When written, this is a 2x2 white bitmap. On screen, fitting it into 297x184 with the aspect
// ratio kept gives a centred 184x184 white square.
QImage blankPicture() {
    QImage white(2, 2, QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
}

// Fits the picture inside 24x24, keeping its ratio. For the 297x184 default, the height is
// 24*184/297, which truncates to 14, giving a 24x14 icon.
QPixmap small(const QImage &image) {
    return QPixmap::fromImage(image.scaled(QSize(24, 24), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

// Reading in FormShow and documentLogo and writing in btnApplicaClick all go through this path.
QString TfrmLogo::logoPath() { return progdir::file(QStringLiteral("Logo.bmp")); }

// Built anew on each call at kLogoSize, so on screen it fills the frame without resizing. The pen
// colour and the 150-pixel bold face are fixed here.
QImage TfrmLogo::defaultPicture() {
    QImage img(kLogoSize, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(150);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x1F, 0x5F, 0xA8));
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("\u20AC"));
    return img;
}

// QImageReader gives a null image for a missing, unreadable or unsupported file. Here every one of
// these cases falls back to the default, unlike FormShow, which treats an existing but unreadable
// file on its own.
QImage TfrmLogo::loadOrDefault(const QString &path) {
    QImageReader reader(path);
    QImage image = reader.read();
    return image.isNull() ? defaultPicture() : image;
}

TfrmLogo::TfrmLogo(QWidget *owner) : QDialog(owner) {
    // Ties FormShow to the dialog being shown, so the file is read again each time the dialog
    // opens rather than once at construction.
    hooks::onShow(this, [this] { FormShow(); });
    setObjectName(QStringLiteral("frmLogo"));
    dialogkit::setupWindow(this, utf8("Impostazione logo Ditta"), 362, 371, QColor(0xBF, 0xD8, 0xEF));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);
    auto *box = new QFrame(this);
    box->setObjectName(QStringLiteral("grpIstruzioni"));
    box->setFrameShape(QFrame::StyledPanel);
    auto *boxColumn = new QVBoxLayout(box);
    for (const char *line :
         {"Caricare il logo della Ditta in formato Jpeg o Bitmap", "con dimensioni uguali a 297x184 pixel."}) {
        auto *l = new QLabel(utf8(line), box);
        l->setAlignment(Qt::AlignCenter);
        boxColumn->addWidget(l);
    }
    column->addWidget(box);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setFixedSize(kLogoSize);
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setFrameShape(QFrame::Box);
    imgLogo->setAccessibleName(QStringLiteral("Logo"));
    column->addWidget(imgLogo, 0, Qt::AlignHCenter);

    imgTemp = new QLabel(this);
    imgTemp->setObjectName(QStringLiteral("imgTemp"));
    imgTemp->setPixmap(QPixmap::fromImage(defaultPicture()));
    imgTemp->hide();
    imgBianco = new QLabel(this);
    imgBianco->setObjectName(QStringLiteral("imgBianco"));
    imgBianco->setPixmap(QPixmap::fromImage(blankPicture()));
    imgBianco->hide();

    imgEuro = new ClickableLabel(this);
    imgEuro->setObjectName(QStringLiteral("imgEuro"));
    imgEuro->setPixmap(small(defaultPicture()));
    imgEuro->setAccessibleName(QStringLiteral("Logo predefinito"));
    imgEuro->setAccessibleDescription(utf8("Mostra il logo predefinito con il simbolo dell'euro."));
    btnCancLogo = new ClickableLabel(this);
    btnCancLogo->setObjectName(QStringLiteral("btnCancLogo"));
    // The ARGB canvas filled with transparent leaves only the two strokes visible. The inner scope
    // ends the painter before the image is turned into a pixmap, because a QImage should not be
    // used while a QPainter is still active on it.
    QImage cross(24, 24, QImage::Format_ARGB32);
    cross.fill(Qt::transparent);
    {
        QPainter p(&cross);
        p.setPen(QPen(QColor(0xDC, 0x14, 0x3C), 3));
        p.drawLine(5, 5, 19, 19);
        p.drawLine(19, 5, 5, 19);
    }
    btnCancLogo->setPixmap(QPixmap::fromImage(cross));
    btnCancLogo->setAccessibleName(QStringLiteral("Cancella logo"));
    btnCancLogo->setAccessibleDescription(utf8("Sostituisce il logo con un'area bianca."));
    auto *corners = new QHBoxLayout;
    corners->addWidget(imgEuro);
    corners->addStretch(1);
    corners->addWidget(btnCancLogo);
    column->addLayout(corners);

    btnAnnulla = dialogkit::button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnSfoglia = dialogkit::button(this, QStringLiteral("btnSfoglia"), QStringLiteral("Sfoglia..."));
    btnApplica = dialogkit::button(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    column->addLayout(dialogkit::buttonRow({btnAnnulla, btnSfoglia, btnApplica}));
    // Tab order runs Applica, then Annulla, then Sfoglia, whatever order buttonRow places them in.
    setTabOrder(btnApplica, btnAnnulla);
    setTabOrder(btnAnnulla, btnSfoglia);
    dialogkit::noDefaultButton(this);

    connect(btnSfoglia, &QPushButton::clicked, this, &TfrmLogo::btnSfogliaClick);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmLogo::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmLogo::btnAnnullaClick);
    connect(imgEuro, &ClickableLabel::clicked, this, &TfrmLogo::imgEuroClick);
    connect(btnCancLogo, &ClickableLabel::clicked, this, &TfrmLogo::btnCancLogoClick);
}

// The dialog lives on the stack, so it is destroyed when the modal loop returns. The result is
// whatever modal::exec returns.
int TfrmLogo::Open(QWidget *owner) {
    TfrmLogo dialog(owner);
    return modal::exec(&dialog);
}

// stored defaults to false, so every browse, euro or cross choice is written by btnApplicaClick.
void TfrmLogo::setPicture(const QImage &image, bool stored) {
    m_picture = image;
    m_stored = stored;
    // Only the display is fitted; the picture keeps its size.
    imgLogo->setPixmap(QPixmap::fromImage(image.scaled(kLogoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TfrmLogo::FormShow() {
    const QImage stored = QImageReader(logoPath()).read();
    // A file that exists but cannot be read shows the default with stored = true, so pressing
    // Applica closes without overwriting it.
    if (stored.isNull() && QFileInfo::exists(logoPath())) {
        // A file that cannot be loaded (damaged, or over the reader's size
        // limit) is never replaced by the default unasked.
        setPicture(defaultPicture(), true);
        msg::warning(texts::storedLogoNotLoaded(), this);
    } else {
        // With no file, the default goes in unstored, so Applica creates Logo.bmp holding the euro
        // picture. A picture that loads is also passed unstored, so Applica writes it back as a
        // bitmap.
        setPicture(stored.isNull() ? defaultPicture() : stored);
    }
    btnApplica->setFocus();
}

void TfrmLogo::btnSfogliaClick() {
    // An empty path means the user cancelled, and the current picture is kept.
    const QString path =
        modal::openFileName(this, utf8("Selezionare il logo della Ditta in formato Jpeg o Bitmap."), progdir::path(),
                            utf8("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
    if (path.isEmpty())
        return;
    // The reader detects the format from the file. On a null result the warning is shown and the
    // picture on screen stays as it was.
    const QImage chosen = QImageReader(path).read();
    if (chosen.isNull()) {
        msg::warning(texts::pictureNotLoaded(), this);
        return;
    }
    setPicture(chosen);
}

void TfrmLogo::imgEuroClick() { setPicture(defaultPicture()); }

void TfrmLogo::btnCancLogoClick() { setPicture(blankPicture()); }

void TfrmLogo::btnApplicaClick() {
    // A stored picture is accepted without touching the file.
    if (m_stored) {
        accept();
        return;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The picture is encoded into memory first, so a failed encode never reaches the file. The &&
    // skips saving when the buffer cannot be opened.
    const bool encoded = buffer.open(QIODevice::WriteOnly) && m_picture.save(&buffer, "BMP");
    if (!encoded || !safefile::write(logoPath(), bytes)) {
        // The user keeps the picture and can try again or cancel.
        msg::warning(utf8("Attenzione: il sistema non permette di salvare il logo.") + texts::LFCR + texts::LFCR +
                         utf8("Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
                              "programma."),
                     this);
        return;
    }
    accept();
}

// Nothing is written on cancel; only btnApplicaClick writes.
void TfrmLogo::btnAnnullaClick() { reject(); }
