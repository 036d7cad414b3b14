/*
 * Implements the year menu. The constructor lays out a fixed panel from the Config and wires the
 * keys, buttons and pictures. Each choice records a tag in m_tag, mirrored in the hidden
 * lblMemory, and then calls close(). closeEvent accepts the close only when FormClose finds a
 * window for that tag, shows it and hides the menu. FormShow runs on every showing and resets the
 * year box and the tag, so a menu reopened later starts from the current year and the start tag.
 */
#include "yearmenu.h"

#include "archive/years/yearentry.h"
#include "archive/years/yearprompt.h"
#include "archive/years/yeartarget.h"
#include "common/frmguida.h"
#include "common/routines.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "platform/ui.h"
#include "platform/windowregistry.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QRegularExpressionValidator>

namespace {

// A clickable picture whose icon is 4 pixels narrower than its place, centred in it: a 36-wide
// geometry gives a 32-pixel icon.
ClickableLabel *pictureButton(QWidget *parent, const char *name, art::Icon icon, QRect geometry, const QString &tip) {
    auto *l = new ClickableLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setPixmap(art::icon(icon, geometry.width() - 4));
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(geometry);
    l->setToolTip(tip);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

}  // namespace

YearMenu::YearMenu(Config config, QWidget *parent) : QWidget(parent), m_config(std::move(config)) {
    // The hook makes FormShow run on every showing, not only the first, which is what resets the
    // year and the tag each time the menu comes back.
    hooks::onShow(this, [this] { FormShow(); });
    setWindowTitle(m_config.caption);
    setMinimumSize(700, 500);
    art::setGradientBackground(this, art::palette::menuTop);

    panContainer = new QFrame(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    // Every child below is placed at absolute coordinates inside this 640x440 panel; the outer
    // grid only centres the panel in the maximized window.
    panContainer->setFixedSize(640, 440);
    panContainer->setStyleSheet(art::palette::panelStyle(QStringLiteral("panContainer"), Qt::white, 10));
    auto *outer = new QGridLayout(this);
    outer->addWidget(panContainer, 0, 0, Qt::AlignCenter);

    ui::picture(panContainer, "imgLogo", art::logoBanner(QSize(400, 76)), QRect(120, 14, 400, 76));
    imgGuida =
        pictureButton(panContainer, "imgGuida", art::Icon::Help, QRect(590, 14, 36, 36), QStringLiteral("Guida"));
    imgArea = ui::picture(panContainer, "imgArea", art::areaPicture(m_config.picture, QSize(150, 140)),
                          QRect(24, 106, 150, 140));

    const QColor ink(0x1F, 0x3A, 0x5F);
    lblInformazioni = ui::label(panContainer, "lblInformazioni", m_config.information, QRect(196, 106, 420, 140),
                                ui::font(QStringLiteral("Verdana"), 12), ink, Qt::AlignLeft | Qt::AlignVCenter);
    lblInformazioni->setWordWrap(true);

    // Three rows: the year, the archive of that year, the second window.
    const QFont heading = ui::font(QStringLiteral("Verdana"), 11, true);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    titAnnoFatture = ui::label(panContainer, "titAnnoFatture", QStringLiteral("Anno:"), QRect(40, 272, 360, 36),
                               heading, ink, right);
    txtAnnoFatture = ui::edit(panContainer, "txtAnnoFatture", QRect(412, 272, 96, 36),
                              ui::font(QStringLiteral("Verdana"), 14, true));
    txtAnnoFatture->setAlignment(Qt::AlignCenter);
    intAnnoFatture = ui::label(panContainer, "intAnnoFatture", m_config.archiveHeading, QRect(40, 322, 360, 36),
                               heading, ink, right);
    btnApriFatture = ui::button(panContainer, "btnApriFatture", QStringLiteral("Apri"), QRect(412, 322, 96, 36));
    intAnnoRiepStats = ui::label(panContainer, "intAnnoRiepStats", m_config.secondHeading, QRect(40, 372, 360, 36),
                                 heading, ink, right);
    btnApriRiepStats = ui::button(panContainer, "btnApriRiepStats", QStringLiteral("Apri"), QRect(412, 372, 96, 36));
    for (QPushButton *b : {btnApriFatture, btnApriRiepStats})
        b->setFont(ui::font(QStringLiteral("Verdana"), 12));
    // For screen readers: the caption names the year box, and the heading
    // of each row says which of the two "Apri" it is.
    titAnnoFatture->setBuddy(txtAnnoFatture);
    btnApriFatture->setAccessibleDescription(m_config.archiveHeading);
    btnApriRiepStats->setAccessibleDescription(m_config.secondHeading);

    imgEsci = pictureButton(panContainer, "imgEsci", art::Icon::Exit, QRect(590, 390, 36, 36), QStringLiteral("Esci"));

    // Created with startTag() so that it matches m_tag's initial value before setTag is ever
    // called.
    lblMemory = new QLabel(startTag(), panContainer);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    // Pasted text skips the key filter; the validator keeps it to digits
    // too (the year check on "Apri" is what decides, however the text came).
    txtAnnoFatture->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtAnnoFatture));
    // The hook returns the handler's result: true stops the key from reaching the box.
    hooks::onKeyPress(txtAnnoFatture,
                      [this](QKeyEvent *e) { return txtAnnoFattureKeyDown(e->key(), e->text(), e->modifiers()); });
    connect(btnApriFatture, &QPushButton::clicked, this, &YearMenu::btnApriFattureClick);
    connect(btnApriRiepStats, &QPushButton::clicked, this, &YearMenu::btnApriRiepStatsClick);
    connect(imgGuida, &ClickableLabel::clicked, this, &YearMenu::imgGuidaClick);
    connect(imgEsci, &ClickableLabel::clicked, this, &YearMenu::imgEsciClick);

    // Runs after the year box exists, since it sets that box's length limit.
    FormCreate();
    setWindowState(Qt::WindowMaximized);
}

// The validator accepts any run of digits, including an empty one; this limit caps the box at
// four, but fewer digits still reach the year check on "Apri".
void YearMenu::FormCreate() { txtAnnoFatture->setMaxLength(4); }

void YearMenu::FormShow() {
    // Every showing starts again from the current year.
    txtAnnoFatture->setText(sysclock::today().toString(QStringLiteral("yyyy")));
    setTag(startTag());
    txtAnnoFatture->setFocus();
}

// Return moves the focus to the archive "Apri" yet returns false, so the box still receives the
// key; the final return is reached only for a value outside the three listed, which is swallowed.
bool YearMenu::txtAnnoFattureKeyDown(int key, const QString &text, Qt::KeyboardModifiers modifiers) {
    switch (yearentry::classify(key, text, modifiers)) {
    case yearentry::Key::Next: btnApriFatture->setFocus(); return false;
    case yearentry::Key::Pass: return false;
    case yearentry::Key::Swallow: return true;
    }
    return true;
}

// Checks run in order: year, then window lookup, then the interface cast. Each failure returns
// with the tag unchanged and the menu open; only a bad year also warns. For year "2024" and
// extension ".abb" the window gets progdir::file("2024.abb") and the caption prefix followed by
// "2024".
void YearMenu::btnApriFattureClick() {
    const std::optional<QString> year = yearprompt::ask(txtAnnoFatture, this);
    if (!year)
        return;
    QWidget *window = windows::find(m_config.archiveWindow);
    auto *target = dynamic_cast<YearTarget *>(window);
    if (!target)
        return;
    target->openYear(*year, progdir::file(*year + m_config.extension));
    window->setWindowTitle(m_config.captionPrefix + *year);
    // The tag must be set before close(), because FormClose reads it to pick the window to show.
    setTag(m_config.areaTag);
    close();
}

void YearMenu::btnApriRiepStatsClick() {
    // The second window asks for its own year (or has none): the year box
    // is not read here.
    if (!windows::find(m_config.secondWindow))
        return;
    setTag(m_config.secondTag);
    close();
}

void YearMenu::imgEsciClick() { close(); }

void YearMenu::imgGuidaClick() { TfrmGuida::showHelp(this, m_config.helpTitle, m_config.helpText); }

bool YearMenu::FormClose() {
    // The trimmed tag picks the window: the area tag gives the archive and the second tag gives
    // the second window. The start tag leaves next null, so the start menu comes back. Any other
    // tag returns false, and closeEvent then refuses the close.
    const QString tag = rtl::Trim(this->tag());
    QWidget *next = nullptr;
    if (tag == m_config.areaTag)
        next = windows::find(m_config.archiveWindow);
    else if (tag == m_config.secondTag)
        next = windows::find(m_config.secondWindow);
    else if (tag != startTag())
        return false;
    // Never leave the user without a window: a target that has gone away
    // falls back to the start menu.
    if (next)
        next->show();
    else
        windows::showStartMenu();
    // The menu is hidden, not destroyed, so the same instance is shown again later and FormShow
    // resets it.
    hide();
    return true;
}

// The close is accepted only when FormClose has shown another window.
void YearMenu::closeEvent(QCloseEvent *e) { e->setAccepted(FormClose()); }

// The one place that writes the tag, keeping m_tag and the hidden label identical.
void YearMenu::setTag(const QString &tag) {
    m_tag = tag;
    lblMemory->setText(tag);
}
