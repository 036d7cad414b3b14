/*
 * Builds the modal dialog that prints or previews one record's sheet: a white panel with an icon,
 * a brown title, an explanation chosen by the output kind, and the Annulla and action buttons. The
 * action button has the filler write the record's data into the report template, using the
 * dialog's parent as owner, then prints or previews the template and accepts the dialog. Annulla
 * only rejects the dialog. Both explanation texts are built once and shared by every dialog.
 */
#include "sheetdialog.h"

#include "dialogs/dialogkit.h"
#include "platform/art.h"
#include "platform/eventhooks.h"
#include "platform/printer.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const QColor kCadetBlue(0x5F, 0x9E, 0xA0);
const QColor kBrown(0xA5, 0x2A, 0x2A);

// Seven fixed lines, which the constructor joins with newlines into the info label, so the line
// breaks are set here, not by wrapping.
const QStringList &printLines() {
    static const QStringList l = {
        QStringLiteral("Questa operazione provvederà a"), QStringLiteral("stampare la scheda corrente su carta"),
        QStringLiteral("con i dati immessi dall'utente."), QStringLiteral("Premere il pulsante Stampa per"),
        QStringLiteral("dare avvio alla stampa oppure"),  QStringLiteral("premere Annulla per annullare"),
        QStringLiteral("l'operazione.")};
    return l;
}

const QStringList &previewLines() {
    static const QStringList l = {
        QStringLiteral("Questa operazione consente di"), QStringLiteral("visualizzare in anteprima i dati che"),
        QStringLiteral("appariranno in stampa."),        QStringLiteral("Fare clic su Mostra anteprima"),
        QStringLiteral("per visualizzare il documento"), QStringLiteral("sullo schermo prima di eseguire"),
        QStringLiteral("la stampa su carta.")};
    return l;
}
}  // namespace

SheetDialog::SheetDialog(QWidget *owner, const QString &window, const QString &caption, Output output,
                         report::Page page, Filler filler)
    : QDialog(owner), repDocumento(std::move(page)), m_output(output), m_filler(std::move(filler)) {
    setObjectName(window);
    dialogkit::setupWindow(this, caption, 364, 287, kCadetBlue);
    // Every time the dialog is shown, keyboard focus goes to the action button rather than to
    // Annulla.
    hooks::onShow(this, [this] { btnStampa->setFocus(); });
    const bool print = output == Output::Print;

    shpContainer = dialogkit::rect(this, QStringLiteral("shpContainer"), Qt::white);
    imgStampa = new QLabel(shpContainer);
    imgStampa->setObjectName(QStringLiteral("imgStampa"));
    imgStampa->setPixmap(art::icon(art::Icon::Print, 48));
    const QString title = print ? QStringLiteral("Stampa scheda corrente") : QStringLiteral("Anteprima di stampa");
    lblTitolo = dialogkit::label(shpContainer, QStringLiteral("lblTitolo"), title, QStringLiteral("Verdana"), 12, true);
    // Only the title's text colour changes; its font, size and weight come from dialogkit::label.
    QPalette pal = lblTitolo->palette();
    pal.setColor(QPalette::WindowText, kBrown);
    lblTitolo->setPalette(pal);
    lblInfo = dialogkit::label(shpContainer, QStringLiteral("lblInfo"),
                               (print ? printLines() : previewLines()).join(QLatin1Char('\n')),
                               QStringLiteral("Verdana"), 9);

    btnAnnulla = dialogkit::button(shpContainer, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnStampa = dialogkit::button(shpContainer, QStringLiteral("btnStampa"),
                                  print ? QStringLiteral("Stampa") : QStringLiteral("Mostra anteprima"));
    connect(btnAnnulla, &QPushButton::clicked, this, &SheetDialog::btnAnnullaClick);
    connect(btnStampa, &QPushButton::clicked, this, &SheetDialog::btnStampaClick);

    // The icon sits at the top left, beside the title and the text, and the stretch pushes the
    // button row to the bottom of the panel.
    auto *text = new QVBoxLayout;
    text->setSpacing(8);
    text->addWidget(lblTitolo);
    text->addWidget(lblInfo);
    auto *head = new QHBoxLayout;
    head->setSpacing(12);
    head->addWidget(imgStampa, 0, Qt::AlignTop);
    head->addLayout(text, 1);
    auto *inner = new QVBoxLayout(shpContainer);
    inner->setContentsMargins(14, 12, 14, 12);
    inner->addLayout(head);
    inner->addStretch();
    inner->addLayout(dialogkit::buttonRow({btnAnnulla, btnStampa}));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->addWidget(shpContainer);
}

void SheetDialog::btnStampaClick() {
    // The filler gets the window that opened the dialog, which holds the record on screen, not the
    // dialog itself.
    m_filler(repDocumento, parentWidget());
    if (m_output == Output::Print)
        printing::print(repDocumento, this);
    else
        printing::preview(repDocumento, this);
    // The dialog is accepted once print or preview returns, whatever those calls did.
    accept();
}

void SheetDialog::btnAnnullaClick() { reject(); }
