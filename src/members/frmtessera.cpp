/*
 * Builds the membership-card window on top of ArchiveWindow. The constructor configures the
 * archive commands and draws the card as frames and labels. It binds five labels to fields of the
 * member record and registers with the member picker and the header dialog. FormShow loads the
 * header texts and the stored logo, and afterRead loads the photo named after the current record
 * position. The print and preview dialogs read the card through cardValues. On close, closeEvent
 * first checks that the header texts can be stored; FormClose then writes the edited header texts
 * and, only when the user chose or cleared one, the logo.
 */
#include "frmtessera.h"

#include "archive/store/archivefiles.h"
#include "archive/window/pickers.h"
#include "common/frmguida.h"
#include "common/routines.h"
#include "common/texts.h"
#include "members/frmanteprimatessera.h"
#include "members/frmdatiente.h"
#include "members/frmstampatessera.h"
#include "platform/art.h"
#include "platform/environment.h"
#include "platform/modal.h"
#include "platform/safefile.h"
#include "platform/ui.h"

#include <QBuffer>
#include <QFileInfo>
#include <QCloseEvent>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kDarkBlue(0x00, 0x00, 0x80);
const QColor kBrown(0xA5, 0x2A, 0x2A);
const QColor kFrameTop = QColor::fromRgba(0xFF9DB5CA);

// Creates a frame at a fixed geometry whose style sheet uses a QFrame#name selector, so the
// background, border and radius apply to this frame only and do not spread to the labels and
// frames placed inside it.
QFrame *shape(QWidget *parent, const char *name, const QRect &r, const QString &style) {
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(r);
    f->setStyleSheet(QStringLiteral("QFrame#%1{%2}").arg(f->objectName(), style));
    return f;
}

// Creates a label, or a subclass such as ClickableLabel passed as L, in Verdana at the given point
// size and weight. The text colour is set through the WindowText palette role, not a style sheet.
// The default alignment is left and vertically centred.
template <class L = QLabel>
L *cardLabel(QWidget *parent, const char *name, const QRect &r, int size, bool bold, const QColor &colour,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto *l = new L(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    QFont f(QStringLiteral("Verdana"), size);
    f.setBold(bold);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->setAlignment(align);
    return l;
}

// A small red disc with a white cross: "clear this picture".
QPixmap clearPicture(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC0, 0x20, 0x20));
    // The half-pixel inset keeps the antialiased edge of the disc inside the pixmap.
    p.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    // Pen width and cross scale with the size: for the 22-pixel pixmap of the 26-pixel clear
    // buttons, the stroke is 2.75 px wide and each arm runs from 6.6 to 15.4 on both axes.
    p.setPen(QPen(Qt::white, size / 8.0, Qt::SolidLine, Qt::RoundCap));
    const qreal a = size * 0.3, b = size * 0.7;
    p.drawLine(QPointF(a, a), QPointF(b, b));
    p.drawLine(QPointF(a, b), QPointF(b, a));
    return pm;
}

// Automatic transform applies any EXIF orientation, so photos taken sideways come out upright. Any
// failure gives a null image, which each caller in this file tests before use.
QImage readPicture(const QString &path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

// A null image empties the label. Any other image is scaled to the label's size keeping its
// proportions, so a 1000×500 logo in the 120×118 logo label shows at 120×60. Only this scaled copy
// is shown: cardValues hands on, and FormClose saves, the full-size image kept in m_foto or
// m_logo.
void showPicture(QLabel *label, const QImage &image) {
    if (image.isNull()) {
        label->clear();
        return;
    }
    label->setPixmap(QPixmap::fromImage(image).scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

// The single place for the logo file: FormShow reads it and FormClose writes it.
QString TfrmTessera::logoPath() { return progdir::file(QStringLiteral("Logo.jpg")); }

// Drawn in code rather than loaded, so the card has a photo even when no photo file can be read.
// It is a grey ellipse above a curved shape that rises from the bottom edge, at 157×174.
QImage TfrmTessera::placeholderPhoto() {
    QImage img(157, 174, QImage::Format_RGB32);
    img.fill(QColor(0xEE, 0xEE, 0xEE));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xB8, 0xC2, 0xCC));
    p.drawEllipse(QRectF(50, 28, 57, 62));
    QPainterPath body;
    body.moveTo(18, 174);
    body.cubicTo(22, 112, 135, 112, 139, 174);
    p.drawPath(body);
    return img;
}

// Used when Logo.jpg is missing or unreadable and after a failed save. Every setLogo call that
// passes it marks the logo unchanged, so FormClose never writes it to disk.
QImage TfrmTessera::defaultLogo() {
    QImage img(119, 118, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kDarkBlue, 4));
    p.setBrush(QColor(0xDD, 0xE6, 0xF2));
    p.drawEllipse(QRectF(8, 8, 103, 102));
    p.setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    p.drawText(QRectF(8, 8, 103, 102), Qt::AlignCenter, QStringLiteral("LOGO"));
    return img;
}

// A 2×2 white image rather than a null one, so a cleared picture leaves a white area on the card.
// For the logo it also gives FormClose something it can encode: a null image would fail to save
// and the logo would be reset to the default.
QImage TfrmTessera::blankPicture() {
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// buildCard has to run before the bind calls, which pass the label pointers it creates.
TfrmTessera::TfrmTessera(QWidget *parent) : ArchiveWindow(parent) {
    setObjectName(QStringLiteral("frmTessera"));
    Config c;
    c.layout = &rec::TSchedaIscritto::layout();
    c.title = utf8("Stampa Tessera");
    c.readyHint = utf8("Pronto per stampare una nuova tessera...");
    c.helpTitle = helpTitle();
    c.helpText = helpText();
    c.panelSize = QSize(995, 560);
    c.hints = {
        {Nuovo, utf8("Predispone la schermata per la visualizzazione di una nuova scheda.")},
        {Anteprima, utf8("Visualizza l'anteprima di stampa del tesserino corrente.")},
        {Stampa, utf8("Stampa il tesserino corrente.")},
    };
    // The command list has no save or delete entry; records are only browsed here.
    setupArchive(c, {Nuovo, Trova, Anteprima, Stampa, Primo, Indietro, Avanti, Ultimo});
    art::setGradientBackground(this, kFrameTop);
    setArchiveFile(archivefiles::masterFile(archivefiles::Iscritti));
    buildCard();

    // Each of these labels shows the member record field with the name given.
    bind(txtTesserato, utf8("Tesserato"));
    bind(txtAttivita, utf8("Attivita"));
    bind(txtNumTessera, utf8("NumTessera"));
    bind(txtDataRil, utf8("DataRil"));
    bind(txtDataScade, utf8("DataScade"));

    // When the search dialog opened by cmdTrovaClick recalls a member under tags::tessera, this
    // callback shows that record at its position.
    pickers::member().add(tags::tessera, this,
                          [this](int position, const rec::Record &chosen) { showRecord(position, chosen); });
    // Header texts confirmed in the dialog opened by titAssociazioneClick come back here and are
    // written into the card labels.
    frmdatiente::targets().add(tags::tessera, this, [this](const cardsettings::Header &h) { setHeader(h); });

    // These are the pictures before the first show; FormShow then replaces the logo with the
    // stored one when it can be read.
    m_foto = placeholderPhoto();
    m_logo = defaultLogo();
}

void TfrmTessera::buildCard() {
    QWidget *b = body();
    // The 508×319 card is centred in the 995-pixel panel width set in the constructor: x = (995 −
    // 508) / 2 = 243.
    const int x = (995 - 508) / 2, y = 70;
    // The shadow is created before the card, so the card, as a later sibling, is painted over it
    // and only the 7-pixel offset at the right and bottom shows.
    shpOmbra =
        shape(b, "shpOmbra", QRect(x + 7, y + 7, 508, 319), utf8("background:rgba(0,0,0,70);border-radius:14px;"));
    shpTessera = shape(b, "shpTessera", QRect(x, y, 508, 319),
                       utf8("background:white;border:1px solid #667788;border-radius:14px;"));
    // Children of the card frame, so their coordinates are relative to it: the title band spans 6
    // to 502 of the card's 508-pixel width.
    shpSfondoTitoli = shape(shpTessera, "shpSfondoTitoli", QRect(6, 6, 496, 72),
                            utf8("background:#000080;border-top-left-radius:10px;border-top-right-radius:10px;"));
    shpSfondoAnnotazioni =
        shape(shpTessera, "shpSfondoAnnotazioni", QRect(6, 279, 496, 34),
              utf8("background:#000080;border-bottom-left-radius:10px;border-bottom-right-radius:10px;"));

    // ClickableLabel is used so that clicks on the four header texts can open the header dialog;
    // the connections are made further down.
    titAssociazione =
        cardLabel<ClickableLabel>(shpTessera, "titAssociazione", QRect(14, 9, 480, 26), 14, true, Qt::white);
    titSottotitolo01 =
        cardLabel<ClickableLabel>(shpTessera, "titSottotitolo01", QRect(14, 35, 480, 20), 9, true, Qt::white);
    titSottotitolo02 =
        cardLabel<ClickableLabel>(shpTessera, "titSottotitolo02", QRect(14, 55, 480, 20), 9, true, Qt::white);
    titAnnotazioni =
        cardLabel<ClickableLabel>(shpTessera, "titAnnotazioni", QRect(14, 283, 480, 26), 12, true, Qt::white);
    titAssociazione->setText(utf8("Denominazione Palestra o Associazione sportiva"));
    titSottotitolo01->setText(utf8("Indirizzo e città"));
    titSottotitolo02->setText(utf8("Telefono e altri recapiti"));
    titAnnotazioni->setText(utf8("Annotazioni"));
    // A long name or note shrinks (or takes two lines) rather than being cut.
    for (QLabel *t : {titAssociazione, titSottotitolo01, titSottotitolo02, titAnnotazioni})
        ui::fitText(t);

    shpCornice =
        shape(shpTessera, "shpCornice", QRect(12, 88, 158, 184), utf8("background:white;border:1px solid #888888;"));
    // The photo label sits 3 px inside its 158×184 frame, giving 152×178. It is a plain QLabel, so
    // clicking the photo does nothing.
    imgFoto = new QLabel(shpCornice);
    imgFoto->setObjectName(utf8("imgFoto"));
    imgFoto->setGeometry(3, 3, 152, 178);
    imgFoto->setAlignment(Qt::AlignCenter);

    txtTesserato = cardLabel(shpTessera, "txtTesserato", QRect(182, 86, 318, 28), 16, true, Qt::black);
    txtAttivita = cardLabel(shpTessera, "txtAttivita", QRect(182, 114, 318, 26), 14, true, Qt::black);
    // Ends before the logo's frame, which would cover a long number.
    txtNumTessera = cardLabel(shpTessera, "txtNumTessera", QRect(182, 142, 186, 22), 12, true, kBrown);
    titDataRil = cardLabel(shpTessera, "titDataRil", QRect(182, 168, 140, 18), 9, false, Qt::black);
    titDataRil->setText(utf8("Data rilascio:"));
    txtDataRil = cardLabel(shpTessera, "txtDataRil", QRect(182, 187, 150, 24), 11, true, Qt::black, Qt::AlignCenter);
    txtDataRil->setStyleSheet(utf8("background:#F5F5DC;border:1px solid #999988;"));
    titDataScade = cardLabel(shpTessera, "titDataScade", QRect(182, 217, 140, 18), 9, false, Qt::black);
    titDataScade->setText(utf8("Data scadenza:"));
    txtDataScade =
        cardLabel(shpTessera, "txtDataScade", QRect(182, 236, 150, 24), 11, true, Qt::black, Qt::AlignCenter);
    txtDataScade->setStyleSheet(utf8("background:#F5F5DC;border:1px solid #999988;"));

    shpLogo =
        shape(shpTessera, "shpLogo", QRect(372, 150, 128, 124), utf8("background:white;border:1px solid #BBBBBB;"));
    imgLogo = new ClickableLabel(shpLogo);
    imgLogo->setObjectName(utf8("imgLogo"));
    imgLogo->setGeometry(4, 3, 120, 118);
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setCursor(Qt::PointingHandCursor);
    imgLogo->setAccessibleName(utf8("Logo"));

    auto smallButton = [b](const char *name, const QString &accessible, const QRect &r) {
        auto *l = new ClickableLabel(b);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(r);
        l->setPixmap(clearPicture(r.width() - 4));
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        l->setAccessibleName(accessible);
        return l;
    };
    // The clear buttons sit on the body, outside the card. btnCancFoto is 34 px left of the card,
    // level with the photo frame (card y + 88). btnCancLogo is 8 px past the card's right edge (x
    // + 516 against x + 508), level with the logo frame (card y + 150).
    btnCancFoto = smallButton("btnCancFoto", utf8("Cancella foto"), QRect(x - 34, y + 88, 26, 26));
    btnCancLogo = smallButton("btnCancLogo", utf8("Cancella logo"), QRect(x + 516, y + 150, 26, 26));

    auto pictureButton = [b](const char *name, art::Icon icon, const QString &accessible, const QRect &r) {
        auto *l = new ClickableLabel(b);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(r);
        l->setPixmap(art::icon(icon, r.width() - 4));
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        l->setAccessibleName(accessible);
        return l;
    };
    // Help and exit sit at the top right: at 995 − 112 = 883 and 995 − 64 = 931, each 40 px wide.
    // That leaves 8 px between them and 24 px to the panel edge.
    imgGuida = pictureButton("imgGuida", art::Icon::Help, utf8("Guida"), QRect(995 - 112, 8, 40, 40));
    imgEsci = pictureButton("imgEsci", art::Icon::Exit, utf8("Esci"), QRect(995 - 64, 8, 40, 40));

    lblInfo001 = cardLabel(b, "lblInfo001", QRect(20, 8, 820, 48), 12, false, Qt::black);
    lblInfo001->setWordWrap(true);
    lblInfo001->setText(utf8("Per richiamare i dati di un Iscritto dall'archivio, utilizzare il pulsante Trova o le "
                             "frecce di scorrimento delle schede. "));
    lblInfo002 = cardLabel(b, "lblInfo002", QRect(20, 410, 955, 22), 10, false, kBrown, Qt::AlignCenter);
    lblInfo002->setText(
        utf8("Inserire o modificare il logo e i dati della Palestra o Associazione facendo clic su di essi."));
    lblInfo003 = cardLabel(b, "lblInfo003", QRect(20, 434, 955, 40), 10, false, kBrown, Qt::AlignCenter);
    lblInfo003->setWordWrap(true);
    lblInfo003->setText(utf8("Il logo e i dati testuali relativi alla Palestra o Associazione sportiva sono salvati in "
                             "automatico all'uscita da questo ambiente di lavoro."));

    // Named after the header texts they show, as the header dialog names them.
    titAssociazione->setAccessibleName(utf8("Denominazione"));
    titSottotitolo01->setAccessibleName(utf8("Sottotitolo 1"));
    titSottotitolo02->setAccessibleName(utf8("Sottotitolo 2"));
    titAnnotazioni->setAccessibleName(utf8("Annotazioni"));
    // Each of the four header labels opens the same header dialog, whichever text was clicked.
    for (ClickableLabel *t : {titAssociazione, titSottotitolo01, titSottotitolo02, titAnnotazioni}) {
        t->setCursor(Qt::PointingHandCursor);
        connect(t, &ClickableLabel::clicked, this, &TfrmTessera::titAssociazioneClick);
        setHint(t, utf8("Fare clic per inserire i dati della propria Palestra o Associazione sportiva."));
    }
    connect(imgLogo, &ClickableLabel::clicked, this, &TfrmTessera::imgLogoClick);
    connect(btnCancFoto, &ClickableLabel::clicked, this, &TfrmTessera::btnCancFotoClick);
    connect(btnCancLogo, &ClickableLabel::clicked, this, &TfrmTessera::btnCancLogoClick);
    connect(imgGuida, &ClickableLabel::clicked, this, &TfrmTessera::imgGuidaClick);
    connect(imgEsci, &ClickableLabel::clicked, this, &TfrmTessera::imgEsciClick);
    setHint(imgLogo, utf8("Fare clic per caricare il logo della propria Palestra o Associazione sportiva."));
    setHint(btnCancFoto, utf8("Cancella la foto corrente."));
    setHint(btnCancLogo, utf8("Cancella il logo corrente."));
    setHint(imgGuida, utf8("Visualizza la pagina della guida sensibile al contesto."));
    setHint(imgEsci, utf8("Esci da questa schermata di lavoro."));
    for (QWidget *w : {shpTessera, shpOmbra, shpSfondoTitoli, shpSfondoAnnotazioni, shpCornice, shpLogo})
        clearsHint(w);
}

QString TfrmTessera::helpTitle() { return utf8("Applicazione Stampa Tessera."); }

QStringList TfrmTessera::helpText() {
    return {
        utf8("L'applicazione Stampa Tessera prepara la tessera di riconoscimento di un Iscritto: i dati si richiamano "
             "dall'archivio degli Iscritti con il pulsante Trova o con le frecce di scorrimento delle schede, senza "
             "modificare l'archivio."),
        utf8("La tessera riporta la denominazione e i recapiti della Palestra o Associazione sportiva, il logo, "
             "un'annotazione a piè di tessera e, per l'Iscritto, cognome e nome, attività, numero di tessera, date di "
             "rilascio e di scadenza e foto. Facendo clic sui dati della Palestra o sul logo è possibile modificarli: "
             "vengono salvati automaticamente all'uscita da questo ambiente di lavoro."),
        utf8("Prima della stampa è possibile regolare i margini superiore e sinistro in millimetri, per correggere lo "
             "scostamento della propria stampante; i margini applicati restano memorizzati. La tessera, del formato di "
             "una carta di credito, si può stampare su tessere in plastica o su carta."),
        utf8("La foto dell'Iscritto viene stampata in formato verticale: per un buon risultato conviene usare foto in "
             "formato ritratto, con proporzioni simili a quelle di una fototessera."),
    };
}

// Takes the texts straight from the card labels, untrimmed, together with the full-size pictures.
// Print and preview therefore show exactly what the card shows, including the sample texts of a
// new card.
cardreport::Values TfrmTessera::cardValues() const {
    return {titAssociazione->text(),
            titSottotitolo01->text(),
            titSottotitolo02->text(),
            titAnnotazioni->text(),
            txtTesserato->text(),
            txtAttivita->text(),
            txtNumTessera->text(),
            txtDataRil->text(),
            txtDataScade->text(),
            m_foto,
            m_logo};
}

// Trimmed, unlike cardValues. This form is compared with m_headerShown and written in FormClose,
// and it is what the header dialog opens with.
cardsettings::Header TfrmTessera::header() const {
    return {rtl::Trim(titAssociazione->text()), rtl::Trim(titSottotitolo01->text()),
            rtl::Trim(titSottotitolo02->text()), rtl::Trim(titAnnotazioni->text())};
}

void TfrmTessera::setHeader(const cardsettings::Header &h) {
    titAssociazione->setText(h.denominazione);
    titSottotitolo01->setText(h.sottotitolo1);
    titSottotitolo02->setText(h.sottotitolo2);
    titAnnotazioni->setText(h.annotazioni);
}

void TfrmTessera::setFoto(const QImage &image) {
    m_foto = image;
    showPicture(imgFoto, image);
}

// Callers pass changed = true only for a picture the user chose or cleared. Loading at show time
// and the reset after a failed save pass false, so FormClose does not write those back.
void TfrmTessera::setLogo(const QImage &image, bool changed) {
    m_logo = image;
    m_logoChanged = changed;
    showPicture(imgLogo, image);
}

// ---- showing, reading ------------------------------------------------------

void TfrmTessera::FormShow() {
    // The header is read after the base show, and m_headerShown is taken from the labels right
    // away. FormClose can then tell which texts were edited during this session.
    ArchiveWindow::FormShow();
    setHeader(cardsettings::readHeader());
    m_headerShown = header();
    const QImage stored = readPicture(logoPath());
    // A missing or unreadable logo file leads to the drawn default, marked unchanged so it is not
    // saved over the file.
    setLogo(stored.isNull() ? defaultLogo() : stored, false);
    // A logo file that cannot be loaded (damaged, or over the reader's size
    // limit) is said, and not written over unless another picture is chosen.
    if (stored.isNull() && QFileInfo::exists(logoPath()))
        msg::warning(texts::storedLogoNotLoaded(), this);
}

// Sample texts and the placeholder photo for a new card. They are printed as they stand if the
// card is printed before a member is recalled.
void TfrmTessera::newRecordDefaults() {
    txtTesserato->setText(utf8("Cognome e nome Iscritto"));
    txtAttivita->setText(utf8("Attività o disciplina"));
    txtNumTessera->setText(utf8("Tessera n."));
    txtDataRil->setText(utf8("GG/MM/AAAA"));
    txtDataScade->setText(utf8("GG/MM/AAAA"));
    setFoto(placeholderPhoto());
}

void TfrmTessera::afterRead() { loadPhoto(); }

// The photo file is named after the record position, so position 12 reads 12.jpg through
// progdir::file. A missing or unreadable file shows the placeholder.
void TfrmTessera::loadPhoto() {
    const QString number = position() ? QString::number(*position()) : QString();
    const QImage photo = readPicture(progdir::file(number + utf8(".jpg")));
    setFoto(photo.isNull() ? placeholderPhoto() : photo);
}

// ---- handlers --------------------------------------------------------------

void TfrmTessera::cmdTrovaClick() { pickers::member().open(this, tags::tessera); }

void TfrmTessera::cmdStampaClick() { TfrmStampaTessera::Open(this); }

void TfrmTessera::cmdAnteprimaClick() { TfrmAnteprimaTessera::Open(this); }

// The dialog opens with the current trimmed header. Its result comes back through the setHeader
// target registered in the constructor, not through the value returned here, which is ignored.
void TfrmTessera::titAssociazioneClick() { TfrmDatiEnte::Open(this, tags::tessera, header()); }

// A cancelled file dialog gives an empty name and leaves the logo as it is. An unreadable file is
// reported and also leaves it unchanged.
void TfrmTessera::imgLogoClick() {
    const QString file = modal::openFileName(this, utf8("Selezionare un file di immagine in formato Jpeg o Bitmap."),
                                             QString(), utf8("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
    if (file.isEmpty())
        return;
    const QImage chosen = readPicture(file);
    if (chosen.isNull()) {
        msg::warning(texts::pictureNotLoaded(), this);
        return;
    }
    setLogo(chosen, true);
}

// Only the card changes: no photo file is touched, and the next record read loads its own photo
// through afterRead.
void TfrmTessera::btnCancFotoClick() { setFoto(blankPicture()); }

void TfrmTessera::btnCancLogoClick() { setLogo(blankPicture(), true); }

void TfrmTessera::imgGuidaClick() { TfrmGuida::showHelp(this, helpTitle(), helpText()); }

void TfrmTessera::imgEsciClick() { close(); }

// writeHeader receives both the header as shown and the current one, so only the edited texts are
// stored. A failed write is reported but does not stop the logo step.
void TfrmTessera::FormClose() {
    if (!cardsettings::writeHeader(m_headerShown, header()))
        msg::error(cardsettings::saveError(), this);
    if (!m_logoChanged)
        return;
    // The logo is encoded in memory first: converted to 32-bit RGB, which drops any alpha, then
    // saved as JPEG at quality 90. It is handed to safefile::write only if encoding succeeded,
    // because the && skips the write when the save fails.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    const bool saved =
        m_logo.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", 90) && safefile::write(logoPath(), jpeg);
    if (saved) {
        m_logoChanged = false;
        return;
    }
    // After a failed save the card shows the default logo, marked unchanged, so a later FormClose
    // call does not try to write it again.
    setLogo(defaultLogo(), false);
    msg::error(
        utf8("Attenzione: il sistema non permette di salvare il logo.") + texts::LFCR + texts::LFCR +
            utf8("Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."),
        this);
}

// The check runs before FormClose, so a refused close writes neither the header nor the logo.
void TfrmTessera::closeEvent(QCloseEvent *e) {
    // The header is written as the window closes: a text the settings file
    // cannot hold keeps it open.
    if (!dialogkit::storable(
            this, TfrmDatiEnte::fields({titAssociazione, titSottotitolo01, titSottotitolo02, titAnnotazioni}))) {
        e->ignore();
        return;
    }
    FormClose();
    ArchiveWindow::closeEvent(e);
}
