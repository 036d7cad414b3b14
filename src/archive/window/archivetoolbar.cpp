/*
 * Builds the toolbar panel of an archive window. A table of names, captions and hints is indexed
 * by Button, and iconFor makes the matching choice of picture. One make routine gives every
 * standard or own button the same compact look and registers its hint with the shared HintLine.
 * The constructor only creates the bar, its horizontal layout and the bold position label.
 * addStandard lays out the row and ends it with a stretch, and addOwn inserts its button in front
 * of that stretch.
 */
#include "archivetoolbar.h"

#include "archive/window/hintline.h"
#include "platform/art.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace {

// One row of kButtons: the name and caption are read as Latin-1, the hint as UTF-8.
struct ButtonDef {
    const char *name;
    const char *caption;
    const char *hint;
};

// Standard buttons, in the order of Button: component name, caption under
// the picture, hint.
const ButtonDef kButtons[] = {
    {"cmdNuovo", "Nuovo", "Predispone la schermata per l'inserimento di una nuova scheda."},
    {"cmdDuplica", "Duplica",
     "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
    {"cmdSalva", "Salva", "Salva la scheda corrente in archivio."},
    {"cmdPrimo", "Primo", "Visualizza la prima scheda in archivio."},
    {"cmdIndietro", "Indietro", "Visualizza la scheda precedente in archivio."},
    {"cmdAvanti", "Avanti", "Visualizza la scheda successiva in archivio."},
    {"cmdUltimo", "Ultimo", "Visualizza l'ultima scheda in archivio."},
    {"cmdTrova", "Trova", "Trova una scheda in archivio."},
    {"cmdStampa", "Stampa", "Stampa la scheda corrente."},
    {"cmdAnteprima", "Anteprima", "Visualizza l'anteprima di stampa della scheda corrente."},
    {"cmdEsporta", "Esporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
    {"cmdFile", "Allegati", "Allega file alla scheda corrente."},
    {"cmdEmail", "E-mail", "Invia una e-mail all'indirizzo indicato."},
    {"cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "Esci", "Esci da questa schermata di lavoro."},
};

// Pictures come partly from the program's own art at 32 pixels and partly from the application
// style's standard icons; make shows both at 24 by 24.
QIcon iconFor(ArchiveToolbar::Button b) {
    QStyle *s = QApplication::style();
    switch (b) {
    case ArchiveToolbar::Nuovo: return QIcon(art::icon(art::Icon::New, 32));
    case ArchiveToolbar::Duplica: return s->standardIcon(QStyle::SP_FileDialogNewFolder);
    case ArchiveToolbar::Salva: return QIcon(art::icon(art::Icon::Save, 32));
    case ArchiveToolbar::Primo: return s->standardIcon(QStyle::SP_MediaSkipBackward);
    case ArchiveToolbar::Indietro: return s->standardIcon(QStyle::SP_MediaSeekBackward);
    case ArchiveToolbar::Avanti: return s->standardIcon(QStyle::SP_MediaSeekForward);
    case ArchiveToolbar::Ultimo: return s->standardIcon(QStyle::SP_MediaSkipForward);
    case ArchiveToolbar::Trova: return QIcon(art::icon(art::Icon::Search, 32));
    case ArchiveToolbar::Stampa: return QIcon(art::icon(art::Icon::Print, 32));
    case ArchiveToolbar::Anteprima: return s->standardIcon(QStyle::SP_FileDialogContentsView);
    case ArchiveToolbar::Esporta: return QIcon(art::icon(art::Icon::Sheet, 32));
    case ArchiveToolbar::File: return QIcon(art::icon(art::Icon::Attach, 32));
    case ArchiveToolbar::Email: return QIcon(art::icon(art::Icon::Envelope, 32));
    case ArchiveToolbar::Guida: return QIcon(art::icon(art::Icon::Help, 32));
    case ArchiveToolbar::Esci: return QIcon(art::icon(art::Icon::Exit, 32));
    }
    // Reached only for a value outside Button; the result is an empty icon.
    return {};
}

}  // namespace

// These accessors index kButtons by the enum value, so a new button needs its enum value and its
// table row at the same place.
QString ArchiveToolbar::nameOf(Button b) { return QString::fromLatin1(kButtons[b].name); }
QString ArchiveToolbar::captionOf(Button b) { return QString::fromLatin1(kButtons[b].caption); }
QString ArchiveToolbar::hintOf(Button b) { return QString::fromUtf8(kButtons[b].hint); }

// The position label is made here but stays out of the layout until addStandard places it after
// Indietro.
ArchiveToolbar::ArchiveToolbar(QWidget *parent, HintLine &hints) : m_hints(hints) {
    m_bar = new QWidget(parent);
    m_bar->setObjectName(QStringLiteral("panToolbar"));
    m_layout = new QHBoxLayout(m_bar);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
    m_position = new QLabel(m_bar);
    m_position->setObjectName(QStringLiteral("lblPosizione"));
    QFont bold = m_position->font();
    bold.setBold(true);
    bold.setPointSize(12);
    m_position->setFont(bold);
    m_position->setAlignment(Qt::AlignCenter);
    m_position->setMinimumWidth(54);
    m_position->setFrameShape(QFrame::StyledPanel);
}

// A sentence in `hints` replaces the standard one, because QHash::value falls back to hintOf. The
// position label sits right after Indietro, so with Primo, Indietro, Avanti it comes between the
// back and forward buttons. Without Indietro in the list, it is never laid out.
std::vector<std::pair<ArchiveToolbar::Button, QToolButton *>>
ArchiveToolbar::addStandard(std::initializer_list<Button> buttons, const QHash<Button, QString> &hints) {
    std::vector<std::pair<Button, QToolButton *>> made;
    for (Button b : buttons) {
        QToolButton *btn = make(nameOf(b), captionOf(b), iconFor(b), hints.value(b, hintOf(b)));
        m_layout->addWidget(btn);
        if (b == Indietro)
            m_layout->addWidget(m_position);
        made.push_back({b, btn});
    }
    // The final stretch keeps the buttons at the left; addOwn counts on it being the last item.
    m_layout->addStretch(1);
    return made;
}

// Used for standard and own buttons alike, so every toolbar button looks and is reached the same
// way. The button is a child of the bar but is not yet in the layout: the caller places it.
QToolButton *ArchiveToolbar::make(const QString &name, const QString &caption, const QIcon &icon, const QString &hint) {
    auto *btn = new QToolButton(m_bar);
    btn->setObjectName(name);
    btn->setText(caption);
    btn->setIcon(icon);
    // Compact, so that the eighteen buttons of the busiest window fit the
    // 1000-pixel panel of a 1024 x 768 screen.
    btn->setIconSize(QSize(24, 24));
    btn->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    btn->setAutoRaise(true);
    btn->setMinimumWidth(48);
    QFont f = btn->font();
    f.setPointSize(8);
    btn->setFont(f);
    // Reachable by Tab; a click leaves the focus in the field being edited.
    btn->setFocusPolicy(Qt::TabFocus);
    // A caption of one letter ("G", "M", "A") says nothing: the hint names it.
    if (caption.size() < 2)
        btn->setAccessibleName(hint);
    // Registers the sentence with the window's shared hint line, under this button.
    m_hints.setHint(btn, hint);
    return btn;
}

// Example: a `before` widget at index 3 puts the new button at 3 and moves `before` to 4. With no
// `before`, or one not in this layout (indexOf gives -1), the button goes just ahead of the
// stretch, after the last button so far.
QToolButton *ArchiveToolbar::addOwn(const QString &name, const QString &caption, const QIcon &icon, const QString &hint,
                                    QWidget *before) {
    QToolButton *btn = make(name, caption, icon, hint);
    const int at = before ? m_layout->indexOf(before) : -1;
    // The last item of the toolbar is its stretch.
    m_layout->insertWidget(at >= 0 ? at : m_layout->count() - 1, btn);
    return btn;
}
