/*
 * Runs the attachment dialog, which lets a record hold three files, each with a path and a
 * description. Edit builds the dialog, looks up the caller tag in callertags::attachments() to
 * load the current three pairs and the description width, and runs it modally. Sfoglia, Apri and
 * the clear icon each act on one slot by index through m_slot. Applica writes all three pairs back
 * through the same tag's writer before closing. Paths can only be set by browsing, because the
 * path field is read-only, and every chosen path must pass pathProblem first.
 */
#include "frmallegacartella.h"

#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/callertags.h"
#include "dialogs/dialogkit.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/misc.h"
#include "platform/opener.h"
#include "platform/modal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Width of the record fields that keep the paths.
constexpr int kPathWidth = 250;

// Why a chosen path cannot go into the record as it is (the record writer
// would cut it or turn characters into "?", and it would open nothing);
// empty when it can.
QString pathProblem(const QString &path) {
    // A path is refused when it has characters Windows-1252 cannot encode, or leading or trailing
    // blanks. Edit trims a stored path when it loads it, so a blank at either end would not
    // survive the trip back.
    if (!cp1252::representable(path) || rtl::Trim(path) != path)
        return QStringLiteral("Attenzione: il percorso del file selezionato contiene caratteri non supportati e non "
                              "pu\u00F2 essere allegato alla scheda.") +
               texts::LFCR + texts::LFCR +
               QStringLiteral("Rinominare il file o la cartella che lo contiene e ripetere la selezione.");
    // The 250 in the message matches kPathWidth; a path of exactly 250 characters is accepted.
    if (path.size() > kPathWidth)
        return QStringLiteral("Attenzione: il percorso del file selezionato supera i 250 caratteri e non pu\u00F2 "
                              "essere allegato alla scheda.") +
               texts::LFCR + texts::LFCR +
               QStringLiteral(
                   "Spostare il file in una cartella con un percorso pi\u00F9 breve e ripetere la selezione.");
    return {};
}

}  // namespace

QString TfrmAllegaCartella::dlgFileTitle() { return QStringLiteral("Selezionare il file da allegare:"); }

// Every file, those without an extension included.
QString TfrmAllegaCartella::dlgFileFilter() { return QStringLiteral("Tutti i file (*)"); }

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *owner) : QDialog(owner) {
    hooks::onShow(this, [this] { dialogkit::centreOnScreen(this); });
    setObjectName(QStringLiteral("frmAllegaCartella"));
    // Fixed size of 634 by 534, with a light grey gradient instead of the blue one the checkers
    // use.
    dialogkit::setupWindow(this, QStringLiteral(" Allega file"), 634, 534, QColor(0xEB, 0xE9, 0xE9));

    shpSfondo = dialogkit::rect(this, QStringLiteral("shpSfondo"), Qt::white);
    imgLogo = dialogkit::label(shpSfondo, QStringLiteral("imgLogo"), QStringLiteral("Allegati"),
                               QStringLiteral("Verdana"), 18, true);
    imgLogo->setStyleSheet(QStringLiteral("color: #1F4E79;"));
    auto *banner = new QHBoxLayout(shpSfondo);
    banner->setContentsMargins(14, 8, 14, 8);
    auto *icon = new QLabel(shpSfondo);
    icon->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(32, 32));
    banner->addWidget(icon);
    banner->addWidget(imgLogo, 1);

    const QString verdana = QStringLiteral("Verdana");
    lblRigo01 = dialogkit::label(this, QStringLiteral("lblRigo01"),
                                 QStringLiteral("Selezionare i file da allegare alla scheda corrente servendosi del "
                                                "pulsante Sfoglia."),
                                 verdana, 9);
    lblRigo02 = dialogkit::label(this, QStringLiteral("lblRigo02"),
                                 QStringLiteral("Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per "
                                                "salvare le modifiche."),
                                 verdana, 9);
    lblRigo03 =
        dialogkit::label(this, QStringLiteral("lblRigo03"),
                         QStringLiteral("Per aprire un file \u00E8 sufficiente premere il pulsante Apri."), verdana, 9);

    // The arrays of member pointers let one loop build three identical slots: index i fills the
    // i-th member named in each array, so every array must list its members in the same slot
    // order.
    QFrame **shp[] = {&shpFile01, &shpFile02, &shpFile03};
    // Path labels take the odd numbers and description labels the even ones. Slot 2, for example,
    // gets lblCampo03 and lblCampo04.
    QLabel **campoFile[] = {&lblCampo01, &lblCampo03, &lblCampo05};
    QLabel **campoDesc[] = {&lblCampo02, &lblCampo04, &lblCampo06};
    QLineEdit **file[] = {&txtFile01, &txtFile02, &txtFile03};
    QLineEdit **desc[] = {&txtDesc01, &txtDesc02, &txtDesc03};
    QPushButton **sfoglia[] = {&btnSfoglia01, &btnSfoglia02, &btnSfoglia03};
    QPushButton **apri[] = {&btnApri01, &btnApri02, &btnApri03};
    ClickableLabel **cancella[] = {&imgCancella01, &imgCancella02, &imgCancella03};
    using Handler = void (TfrmAllegaCartella::*)();
    const Handler onSfoglia[] = {&TfrmAllegaCartella::btnSfoglia01Click, &TfrmAllegaCartella::btnSfoglia02Click,
                                 &TfrmAllegaCartella::btnSfoglia03Click};
    const Handler onApri[] = {&TfrmAllegaCartella::btnApri01Click, &TfrmAllegaCartella::btnApri02Click,
                              &TfrmAllegaCartella::btnApri03Click};
    const Handler onCancella[] = {&TfrmAllegaCartella::imgCancella01Click, &TfrmAllegaCartella::imgCancella02Click,
                                  &TfrmAllegaCartella::imgCancella03Click};
    const Handler onChange[] = {&TfrmAllegaCartella::txtFile01Change, &TfrmAllegaCartella::txtFile02Change,
                                &TfrmAllegaCartella::txtFile03Change};

    QFont pathFont(verdana, 9);
    pathFont.setBold(true);
    QFont descFont(verdana, 12);
    descFont.setBold(true);
    const QPixmap clearPicture = style()->standardIcon(QStyle::SP_LineEditClearButton).pixmap(16, 16);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(4);
    layout->addWidget(shpSfondo);
    layout->addSpacing(6);
    layout->addWidget(lblRigo01);
    layout->addWidget(lblRigo02);
    layout->addWidget(lblRigo03);
    layout->addSpacing(6);

    for (int i = 0; i < 3; ++i) {
        // Two-digit suffix with a leading zero: i = 0 gives "01" and i = 2 gives "03".
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        QFrame *frame = *shp[i] =
            dialogkit::gradientRect(this, QStringLiteral("shpFile") + n, QColor(0xA8, 0xCA, 0xE5));
        *campoFile[i] = dialogkit::label(frame, QStringLiteral("lblCampo%1").arg(2 * i + 1, 2, 10, QLatin1Char('0')),
                                         QStringLiteral("Percorso %1\u00B0 file allegato:").arg(i + 1), verdana, 9);
        *campoDesc[i] = dialogkit::label(frame, QStringLiteral("lblCampo%1").arg(2 * i + 2, 2, 10, QLatin1Char('0')),
                                         QStringLiteral("Descrizione %1\u00B0 file allegato:").arg(i + 1), verdana, 9);
        QLineEdit *path = *file[i] = new QLineEdit(frame);
        path->setObjectName(QStringLiteral("txtFile") + n);
        // Read-only, so browsing or clearing is the only way to change a path; the grey text marks
        // the field as not typeable.
        path->setReadOnly(true);
        path->setFont(pathFont);
        QPalette grey = path->palette();
        grey.setColor(QPalette::Text, Qt::gray);
        path->setPalette(grey);
        QLineEdit *description = *desc[i] = new QLineEdit(frame);
        description->setObjectName(QStringLiteral("txtDesc") + n);
        description->setFont(descFont);
        QPushButton *browse = *sfoglia[i] =
            dialogkit::button(frame, QStringLiteral("btnSfoglia") + n, QStringLiteral("Sfoglia..."));
        QPushButton *openButton = *apri[i] =
            dialogkit::button(frame, QStringLiteral("btnApri") + n, QStringLiteral("Apri"));
        // Apri starts disabled, and the path's change handler turns it on, so an empty slot has
        // nothing to open.
        openButton->setEnabled(false);
        ClickableLabel *clear = *cancella[i] = new ClickableLabel(frame);
        clear->setObjectName(QStringLiteral("imgCancella") + n);
        clear->setPixmap(clearPicture);
        clear->setAccessibleName(QStringLiteral("Cancella"));
        (*campoFile[i])->setBuddy(path);
        (*campoDesc[i])->setBuddy(description);
        // m_slot holds the widgets that the per-slot helpers reach by index. The buddies set just
        // above give storable() the label text to name a description in its warning.
        m_slot[i] = {path, description, openButton};

        auto *grid = new QGridLayout(frame);
        grid->setContentsMargins(10, 6, 10, 8);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(3);
        grid->addWidget(*campoFile[i], 0, 0, 1, 4);
        grid->addWidget(path, 1, 0);
        grid->addWidget(clear, 1, 1);
        grid->addWidget(browse, 1, 2);
        grid->addWidget(openButton, 1, 3);
        grid->addWidget(*campoDesc[i], 2, 0, 1, 4);
        grid->addWidget(description, 3, 0, 1, 4);
        grid->setColumnStretch(0, 1);
        layout->addWidget(frame);
        layout->addSpacing(4);

        // Each slot's widgets are wired to that slot's own handlers, chosen by the same index.
        connect(browse, &QPushButton::clicked, this, onSfoglia[i]);
        connect(openButton, &QPushButton::clicked, this, onApri[i]);
        connect(clear, &ClickableLabel::clicked, this, onCancella[i]);
        connect(path, &QLineEdit::textChanged, this, onChange[i]);
    }

    btnAnnulla = dialogkit::button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnApplica = dialogkit::button(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    lblMemory = dialogkit::memoryLabel(this);
    // With no default button, a stray Return cannot press Annulla or Applica by accident.
    dialogkit::noDefaultButton(this);
    layout->addStretch();
    layout->addLayout(dialogkit::buttonRow({btnAnnulla, btnApplica}));

    connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
}

int TfrmAllegaCartella::Edit(QWidget *owner, const QString &tag) {
    // The dialog lives on the stack and is destroyed once exec returns.
    TfrmAllegaCartella dialog(owner);
    dialog.setTag(tag);
    // The tag is trimmed before lookup. An unknown tag, or one without a reader, leaves every
    // field empty, but the dialog still opens.
    if (const auto target = callertags::attachments().find(rtl::Trim(tag)); target && target->read) {
        const callertags::Attachments current = target->read();
        for (int i = 0; i < 3; ++i) {
            // A description takes no more than its record field stores.
            if (target->descriptionWidth > 0)
                dialog.m_slot[i].desc->setMaxLength(target->descriptionWidth);
            // Setting the path fires textChanged, so Apri is enabled for every slot that already
            // has a stored file.
            dialog.m_slot[i].file->setText(rtl::Trim(current[i].path));
            dialog.m_slot[i].desc->setText(rtl::Trim(current[i].description));
        }
    }
    // Returns modal::exec's result for the closed dialog.
    return modal::exec(&dialog);
}

void TfrmAllegaCartella::browseFor(int i) {
    // An empty start directory; the filter lists every file.
    const QString path = modal::openFileName(this, dlgFileTitle(), QString(), dlgFileFilter());
    // Cancelled or failed: the slot keeps the file it has.
    if (path.isEmpty())
        return;
    if (const QString problem = pathProblem(path); !problem.isEmpty()) {
        msg::warning(problem, this);
        return;
    }
    // Setting the text fires the slot's change handler, which updates the Apri button.
    m_slot[i].file->setText(path);
}

// Opens the trimmed path shown in the slot.
void TfrmAllegaCartella::openFor(int i) { opener::openFile(rtl::Trim(m_slot[i].file->text())); }

// Clears only the path; the slot's description stays as typed.
void TfrmAllegaCartella::clearFor(int i) { m_slot[i].file->clear(); }

void TfrmAllegaCartella::pathChangedFor(int i) {
    // A text made only of blanks counts as empty and keeps Apri disabled.
    m_slot[i].apri->setEnabled(!rtl::Trim(m_slot[i].file->text()).isEmpty());
}

void TfrmAllegaCartella::btnApplicaClick() {
    // The lookup is repeated at apply time with the same trimmed tag. With no writer, the click
    // does nothing and the dialog stays open.
    const auto target = callertags::attachments().find(rtl::Trim(tag()));
    if (!target || !target->write)
        return;
    // The descriptions go into the record at the window's next save: a text
    // the archive cannot hold is refused here, where it can be replaced.
    if (!dialogkit::storable(this, {txtDesc01, txtDesc02, txtDesc03}))
        return;
    // All three pairs are written, trimmed; a cleared slot writes an empty path with whatever
    // description it still has.
    callertags::Attachments result;
    for (int i = 0; i < 3; ++i)
        result[i] = {rtl::Trim(m_slot[i].file->text()), rtl::Trim(m_slot[i].desc->text())};
    target->write(result);
    // Closes as accepted only after the writer has run.
    accept();
}

void TfrmAllegaCartella::btnAnnullaClick() { reject(); }

void TfrmAllegaCartella::setTag(const QString &tag) {
    // The tag is kept for the lookups in Edit and btnApplicaClick and copied into the hidden
    // lblMemory.
    m_tag = tag;
    lblMemory->setText(tag);
}
