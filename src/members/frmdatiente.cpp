/*
 * Edits the four card-header texts in a modal dialog and hands them to the window that the caller
 * tag names. Open sets the tag, fills the fields with trimmed prefill texts and runs the dialog.
 * On "Applica e chiudi" the texts are checked with dialogkit::storable; for the card tag, the
 * registered target then receives them trimmed before the dialog closes. Each field shows its
 * highlight frame while it has focus, and Return or Enter moves the focus to the next field,
 * wrapping from the note back to the name.
 */
#include "frmdatiente.h"

#include "common/routines.h"
#include "dialogs/dialogkit.h"
#include "members/frmtessera.h"
#include "platform/eventhooks.h"
#include "platform/modal.h"
#include "platform/ui.h"

namespace frmdatiente {
// A function-local static: the registry is built on first use and shared by every dialog, and it
// pairs tags::tessera with the name "TfrmTessera".
callertags::Registry<Target> &targets() {
    static callertags::Registry<Target> registry(QStringLiteral("TfrmDatiEnte"), {{tags::tessera, "TfrmTessera"}});
    return registry;
}
}  // namespace frmdatiente

namespace {
QFrame *band(QWidget *parent, const char *name, const QRect &r) {
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(r);
    // The selector names the frame's own objectName, so the navy background and rounded corners
    // apply to the frame itself and not to any child widget.
    f->setStyleSheet(QStringLiteral("QFrame#%1{background:#000080;border-radius:8px;}").arg(f->objectName()));
    return f;
}
}  // namespace

TfrmDatiEnte::TfrmDatiEnte(QWidget *owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmDatiEnte"));
    dialogkit::setupWindow(this, QStringLiteral(" Dati Palestra o Associazione sportiva"), 737, 363, Qt::black);
    // Runs on each showing, so the focus always starts on the name field.
    hooks::onShow(this, [this] { FormShow(); });

    shpHeader = band(this, "shpHeader", QRect(16, 16, 705, 142));
    shpFooter = band(this, "shpFooter", QRect(16, 232, 705, 60));
    // A 60 × 60 white frame beside the instructions; the placeholder photo inside it is scaled to
    // fit 56 × 56, keeping its aspect ratio.
    shpCornice = new QFrame(this);
    shpCornice->setObjectName(QStringLiteral("shpCornice"));
    shpCornice->setGeometry(16, 166, 60, 60);
    shpCornice->setStyleSheet(QStringLiteral("QFrame#shpCornice{background:white;border:1px solid #888888;}"));
    imgFoto = new QLabel(shpCornice);
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setGeometry(2, 2, 56, 56);
    imgFoto->setAlignment(Qt::AlignCenter);
    imgFoto->setPixmap(QPixmap::fromImage(TfrmTessera::placeholderPhoto())
                           .scaled(56, 56, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    const QFont font = ui::font(QStringLiteral("Verdana"), 12, true);
    txtAssociazione = ui::edit(this, "txtAssociazione", QRect(32, 30, 673, 30), font);
    txtSottotitolo01 = ui::edit(this, "txtSottotitolo01", QRect(32, 72, 673, 30), font);
    txtSottotitolo02 = ui::edit(this, "txtSottotitolo02", QRect(32, 114, 673, 30), font);
    txtAnnotazioni = ui::edit(this, "txtAnnotazioni", QRect(32, 247, 673, 30), font);
    const QString names[] = {QStringLiteral("Denominazione"), QStringLiteral("Sottotitolo 1"),
                             QStringLiteral("Sottotitolo 2"), QStringLiteral("Annotazioni")};
    QLineEdit *edits[] = {txtAssociazione, txtSottotitolo01, txtSottotitolo02, txtAnnotazioni};
    QFrame **effects[] = {&effAssociazione, &effSottotitolo01, &effSottotitolo02, &effAnnotazioni};
    const char *effNames[] = {"effAssociazione", "effSottotitolo01", "effSottotitolo02", "effAnnotazioni"};
    for (int i = 0; i < 4; ++i) {
        QLineEdit *e = edits[i];
        e->setAccessibleName(names[i]);
        // The highlight is raised first and the edit after it, so the edit stays above its own
        // highlight frame and above the bands created earlier.
        QFrame *eff = ui::highlight(this, effNames[i], e);
        eff->raise();
        e->raise();
        *effects[i] = eff;
        hooks::onFocusIn(e, [eff] { eff->show(); });
        hooks::onFocusOut(e, [eff] { eff->hide(); });
        // The index wraps: from txtAnnotazioni (i = 3) the focus goes back to txtAssociazione.
        QLineEdit *next = edits[(i + 1) % 4];
        // Only Return and Enter are taken, by returning true; every other key returns false and
        // goes to the field as usual.
        hooks::onKeyPress(e, [next](QKeyEvent *k) {
            if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
                return false;
            next->setFocus();
            return true;
        });
    }

    lblIstruzioni =
        dialogkit::label(this, QStringLiteral("lblIstruzioni"),
                         QStringLiteral("Inserire i dati e fare clic su Applica e chiudi per salvare le modifiche."),
                         QStringLiteral("Verdana"), 10);
    lblIstruzioni->setGeometry(90, 176, 630, 40);
    lblIstruzioni->setWordWrap(true);
    btnAnnulla = dialogkit::button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnApplica = dialogkit::button(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    btnAnnulla->setGeometry(440, 312, 130, 32);
    btnApplica->setGeometry(580, 312, 141, 32);
    lblMemory = dialogkit::memoryLabel(this);
    dialogkit::noDefaultButton(this);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmDatiEnte::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmDatiEnte::btnAnnullaClick);
}

int TfrmDatiEnte::Open(QWidget *owner, const QString &tag, const cardsettings::Header &prefill) {
    TfrmDatiEnte dialog(owner);
    dialog.setTag(tag);
    // The fields open already trimmed, so storable and the target see no padding that came from
    // the stored file.
    dialog.txtAssociazione->setText(rtl::Trim(prefill.denominazione));
    dialog.txtSottotitolo01->setText(rtl::Trim(prefill.sottotitolo1));
    dialog.txtSottotitolo02->setText(rtl::Trim(prefill.sottotitolo2));
    dialog.txtAnnotazioni->setText(rtl::Trim(prefill.annotazioni));
    return modal::exec(&dialog);
}

void TfrmDatiEnte::FormShow() { txtAssociazione->setFocus(); }

// The captions follow a fixed order (name, subtitle 1, subtitle 2, note), so callers must pass the
// controls in that same order.
std::vector<dialogkit::Field> TfrmDatiEnte::fields(const std::array<QWidget *, 4> &controls) {
    return {{controls[0], QStringLiteral("Denominazione")},
            {controls[1], QStringLiteral("Sottotitolo 1")},
            {controls[2], QStringLiteral("Sottotitolo 2")},
            {controls[3], QStringLiteral("Annotazioni")}};
}

void TfrmDatiEnte::btnApplicaClick() {
    // The header goes to "Tesserini.ini" as the card window closes: a text
    // that file cannot hold is refused here, where it can be replaced.
    if (!dialogkit::storable(this, fields({txtAssociazione, txtSottotitolo01, txtSottotitolo02, txtAnnotazioni})))
        return;
    // The tag is trimmed before the comparison, so "tessera " still matches; any other tag hands
    // nothing over, and the dialog still closes accepted.
    const QString tag = rtl::Trim(this->tag());
    if (tag == tags::tessera) {
        // If find gives nothing for the tag, the texts go nowhere and the dialog still closes
        // accepted.
        if (auto target = frmdatiente::targets().find(tag))
            (*target)({rtl::Trim(txtAssociazione->text()), rtl::Trim(txtSottotitolo01->text()),
                       rtl::Trim(txtSottotitolo02->text()), rtl::Trim(txtAnnotazioni->text())});
    }
    // accept comes after the handover, so the target already holds the texts when Open returns.
    accept();
}

void TfrmDatiEnte::btnAnnullaClick() { reject(); }

void TfrmDatiEnte::setTag(const QString &tag) {
    // m_tag and the hidden label are kept in step; until this is called, m_tag holds the label's
    // design text.
    m_tag = tag;
    lblMemory->setText(tag);
}
