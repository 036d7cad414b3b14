/*
 * Builds a fixed-size help window: a white banner with the logo, a topic title, a read-only
 * wrapping text, a PDF icon and link that open Guida.pdf from the program folder, and a close
 * button. showHelp is the entry point: it creates the window, sets the title and paragraphs, runs
 * it modally and deletes it. The link turns a pressed colour while the mouse is down and returns
 * to dark blue on release or click.
 */
#include "frmguida.h"

#include "platform/art.h"
#include "platform/environment.h"
#include "platform/misc.h"
#include "platform/modal.h"
#include "platform/ui.h"

// Sets WindowText on the label's own palette, which is the role a QLabel draws its text with.
void setLinkColour(QLabel *link, const QColor &colour) {
    QPalette pal = link->palette();
    pal.setColor(QPalette::WindowText, colour);
    link->setPalette(pal);
}

void bindLink(ClickableLabel *link, QObject *, std::function<void()> down, std::function<void()> up) {
    hooks::onMousePress(link, std::move(down));
    hooks::onMouseRelease(link, std::move(up));
}

TfrmGuida::TfrmGuida(QWidget *parent) : QDialog(parent) {
    ui::fixedWindow(this, QStringLiteral(" Guida all'utilizzo del software"), QSize(670, 572));
    // CustomizeWindowHint with only WindowTitleHint asks for a title bar without the usual
    // buttons, so the window is closed through btnChiudi.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    art::setGradientBackground(this, art::palette::windowTop);

    auto *shpSfondo = new QLabel(this);
    shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
    // The white strip spans 0 to 90 and sits behind the logo, which spans 5 to 85.
    shpSfondo->setGeometry(0, 0, 670, 90);
    shpSfondo->setStyleSheet(QStringLiteral("background: white;"));
    imgLogo =
        ui::picture(this, "imgLogo", art::logoBanner(QSize(630, 80), QStringLiteral("Guida all'utilizzo del software")),
                    QRect(20, 5, 630, 80));
    lblTitolo = ui::label(this, "lblTitolo", QStringLiteral("Argomento della guida."), QRect(22, 100, 625, 30),
                          ui::font(QStringLiteral("Arial"), 16, true), art::crimson);
    txtGuida = new QPlainTextEdit(this);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setGeometry(22, 138, 625, 350);
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    hooks::passTab(txtGuida);
    txtGuida->setFont(ui::font(QStringLiteral("Verdana"), 12, true));
    // The topic above the text names it; a long one shrinks or wraps.
    lblTitolo->setBuddy(txtGuida);
    ui::fitText(lblTitolo);

    imgPDF = new ClickableLabel(this);
    imgPDF->setObjectName(QStringLiteral("imgPDF"));
    imgPDF->setGeometry(22, 505, 40, 40);
    imgPDF->setPixmap(art::icon(art::Icon::Pdf, 36));
    // The picture beside the link only repeats it for the mouse.
    imgPDF->setFocusPolicy(Qt::NoFocus);
    lnkWeb = new ClickableLabel(this);
    lnkWeb->setObjectName(QStringLiteral("lnkWeb"));
    lnkWeb->setText(QStringLiteral("Visualizza guida in formato PDF"));
    lnkWeb->setGeometry(70, 510, 340, 30);
    lnkWeb->setFont(ui::font(QStringLiteral("Tahoma"), 14, false, true));
    setLinkColour(lnkWeb, art::darkBlue);
    btnChiudi = ui::button(this, "btnChiudi", QStringLiteral("Chiudi"), QRect(527, 506, 120, 36));
    btnChiudi->setFont(ui::font(QStringLiteral("Verdana"), 12));

    // The icon takes the link's text as its accessible name, so both are announced the same way.
    imgPDF->setAccessibleName(lnkWeb->text());
    // Both labels share the click slot and the press and release handlers, and the handlers always
    // recolour lnkWeb. Pressing the icon therefore also darkens the link text.
    for (ClickableLabel *l : {imgPDF, lnkWeb}) {
        connect(l, &ClickableLabel::clicked, this, &TfrmGuida::lnkWebClick);
        bindLink(
            l, this, [this] { lnkWebMouseDown(); }, [this] { lnkWebMouseUp(); });
    }
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);
}

// Paragraphs are separated by one blank CRLF line, so {"A", "B"} becomes "A\r\n\r\nB".
QString TfrmGuida::joinParagraphs(const QStringList &paragraphs) { return paragraphs.join(QStringLiteral("\r\n\r\n")); }

void TfrmGuida::showHelp(QWidget *owner, const QString &title, const QStringList &paragraphs) {
    auto *w = new TfrmGuida(owner);
    w->lblTitolo->setText(title);
    w->txtGuida->setPlainText(joinParagraphs(paragraphs));
    // The result of modal::exec is not used, and the window is deleted as soon as it returns.
    modal::exec(w);
    delete w;
}

void TfrmGuida::lnkWebClick() {
    // The link returns to its resting colour before the PDF is handed to the system to open.
    setLinkColour(lnkWeb, art::darkBlue);
    TMisc::Open(progdir::file(QStringLiteral("Guida.pdf")));
}

void TfrmGuida::lnkWebMouseDown() { setLinkColour(lnkWeb, art::linkPressed); }
void TfrmGuida::lnkWebMouseUp() { setLinkColour(lnkWeb, art::darkBlue); }
// accept() ends the modal run with the Accepted result.
void TfrmGuida::btnChiudiClick() { accept(); }
