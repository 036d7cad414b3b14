/*
 * Builds a fixed-size dialog with three pictures, six centred lines of instructions and two
 * buttons, then exports the sheet chosen by its tag. Open creates the dialog on the stack, writes
 * the tag in and runs it modally. The export button trims the tag and calls subCorsi or
 * subAllenamenti. Each one finds the open sheet window, turns its values into an RTF document
 * dated today and passes it to exportSheet. exportSheet asks for confirmation, writes the file and
 * offers to open it. A refusal, a failed write or a missing window each end in reject; a finished
 * export ends in accept.
 */
#include "frmcreartf.h"

#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/tags.h"
#include "platform/art.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "platform/misc.h"
#include "platform/modal.h"
#include "platform/safefile.h"
#include "platform/ui.h"
#include "platform/windowregistry.h"
#include "training/frmallenamenti.h"
#include "training/frmcorsi.h"
#include "training/rtfsheet.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TfrmCreaRTF::TfrmCreaRTF(QWidget *owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmCreaRTF"));
    setWindowTitle(QStringLiteral(" Esporta scheda in RTF"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    auto *column = new QVBoxLayout(this);
    auto *pictures = new QHBoxLayout;
    for (art::Icon i : {art::Icon::Sheet, art::Icon::Print, art::Icon::Save}) {
        auto *p = new QLabel(this);
        p->setPixmap(art::icon(i, 40));
        pictures->addWidget(p, 0, Qt::AlignCenter);
    }
    column->addLayout(pictures);
    for (const char *line :
         {"Fare clic sul pulsante in calce", "per esportare la scheda", "in un documento RTF.",
          "Il testo del documento potrà quindi", "essere personalizzato prima di", "procedere alla stampa su carta."}) {
        auto *l = new QLabel(utf8(line), this);
        l->setAlignment(Qt::AlignCenter);
        column->addWidget(l);
    }
    auto *buttons = new QHBoxLayout;
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnStampa = new QPushButton(QStringLiteral("Esporta e stampa"), this);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnStampa);
    column->addLayout(buttons);
    // Kept hidden. setTag copies the caller tag into it, but btnStampaClick reads the tag from
    // m_tag, not from this label.
    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    connect(btnStampa, &QPushButton::clicked, this, &TfrmCreaRTF::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmCreaRTF::btnAnnullaClick);
    ui::fitCaption(this);
}

int TfrmCreaRTF::Open(QWidget *owner, const QString &tag) {
    TfrmCreaRTF dialog(owner);
    // setTag needs lblMemory, so it can only run after the constructor has built the label.
    dialog.setTag(tag);
    return modal::exec(&dialog);
}

void TfrmCreaRTF::btnStampaClick() {
    // Trimmed, so a tag with blanks around it still matches tags::corsi or tags::allenamenti.
    const QString tag = rtl::Trim(this->tag());
    // Any other tag: the dialog stays open.
    if (tag == tags::corsi)
        subCorsi();
    else if (tag == tags::allenamenti)
        subAllenamenti();
}

void TfrmCreaRTF::btnAnnullaClick() { reject(); }

void TfrmCreaRTF::subCorsi() {
    // If windows::get finds no open courses window there is nothing to export, so the dialog
    // closes as rejected.
    if (TfrmCorsi *w = windows::get<TfrmCorsi>())
        exportSheet(rtfsheet::course().fileName,
                    rtfsheet::document(rtfsheet::course(), w->rtfValues(), sysclock::today()));
    else
        reject();
}

void TfrmCreaRTF::subAllenamenti() {
    if (TfrmAllenamenti *w = windows::get<TfrmAllenamenti>())
        exportSheet(rtfsheet::training().fileName,
                    rtfsheet::document(rtfsheet::training(), w->rtfValues(), sysclock::today()));
    else
        reject();
}

void TfrmCreaRTF::exportSheet(const QString &fileName, const QByteArray &document) {
    if (!msg::question(utf8("Questa procedura esporterà la scheda corrente in un documento in formato RTF.") +
                           texts::CRLF + texts::CRLF + utf8("Si conferma la creazione del file?"),
                       this)) {
        // Declining closes the dialog as rejected, so the caller's result shows that no export
        // took place.
        reject();
        return;
    }
    // Every export of the same sheet goes to the same file name in the program folder, so it
    // replaces the document written last time.
    const QString path = progdir::file(fileName);
    // The verified writer: a failed write leaves the previous document whole
    // and is never reported as success.
    if (!safefile::write(path, document)) {
        msg::message(texts::documentNotExported(), this);
        reject();
        return;
    }
    // The file already exists at this point, so answering no to opening it still ends in accept.
    if (msg::question(utf8("Il file RTF è stato creato con successo.") + texts::CRLF + texts::CRLF +
                          utf8("Si vuole aprire il documento?"),
                      this))
        TMisc::Open(path);
    accept();
}

void TfrmCreaRTF::setTag(const QString &tag) {
    m_tag = tag;
    lblMemory->setText(tag);
}
