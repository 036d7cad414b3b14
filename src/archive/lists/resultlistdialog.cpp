/*
 * Builds a fixed-size dialog that shows records of a file as one text line each, in one of two
 * forms: a search (a criteria page, then a result page) or a list (the result page only). Both
 * pages sit in the same grid cell, and only one is visible at a time. setupList builds the widgets
 * from a Config, and addCriterion appends criterion edits to the criteria page. build packs the
 * typed criteria and the Config into a resultlist::Source, collects the lines and hands them to
 * ResultListModel, which serves each row's text, font and size to the QListView. FormShow runs on
 * every show and resets the find state; searches build from btnCercaClick, and done empties the
 * model on each way out.
 */
#include "resultlistdialog.h"

#include "archive/lists/listreport.h"
#include "common/texts.h"
#include "platform/accessibility.h"
#include "platform/art.h"
#include "platform/eventhooks.h"
#include "platform/report.h"
#include "platform/ui.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Colour handed to art::setGradientBackground for the dialog's background.
const QColor kTop(0x46, 0x5A, 0x78);

// A child label with its object name and a Verdana font; callers set the colour themselves with a
// style sheet.
QLabel *textLabel(QWidget *parent, const QString &name, const QString &text, int pointSize = 9, bool bold = false) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont f(QStringLiteral("Verdana"), pointSize);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

QPushButton *pushButton(QWidget *parent, const QString &name, const QString &text) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(QFont(QStringLiteral("Verdana"), 9));
    // Return never presses a button that has not got the focus.
    b->setAutoDefault(false);
    b->setMinimumSize(110, 30);
    return b;
}

// Main Return and keypad Enter count alike, so every Enter handler below treats both keys the
// same.
bool isEnter(const QKeyEvent *e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

}  // namespace

// ---- model ----------------------------------------------------------------

void ResultListModel::setLines(resultlist::Lines lines) {
    // The reset brackets the swap, so the view drops its rows, selection and current index instead
    // of reading rows that no longer exist.
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

// Emits no change signal, so it must be called before the view first reads the model; setupList
// calls it before setModel.
void ResultListModel::setItemLook(const QFont &font, QSize itemSize) {
    m_font = font;
    m_itemSize = itemSize;
}

// Only the invisible root has rows, which keeps the model a flat list.
int ResultListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_lines.size()); }

QVariant ResultListModel::data(const QModelIndex &index, int role) const {
    // A row past the end gives an empty value rather than reading outside m_lines.
    if (!index.isValid() || index.row() >= int(m_lines.size()))
        return {};
    switch (role) {
    // The text is made here, each time the view asks for a row.
    case Qt::DisplayRole: return m_lines.text(std::size_t(index.row()));
    // Read aloud without the runs of blanks that line up the columns.
    case Qt::AccessibleTextRole: return m_lines.text(std::size_t(index.row())).simplified();
    case Qt::FontRole: return m_font;
    case Qt::ForegroundRole: return QColor(Qt::black);
    // With uniform item sizes, this one hint sets every row to itemWidth wide, so lines wider than
    // the view scroll sideways.
    case Qt::SizeHintRole: return m_itemSize;
    default: return {};
    }
}

// ---- dialog ---------------------------------------------------------------

ResultListDialog::ResultListDialog(QWidget *owner) : QDialog(owner) {
    // Runs on every show, so a dialog that is opened again is reset and, for lists, rebuilt.
    hooks::onShow(this, [this] { FormShow(); });
}

void ResultListDialog::setupList(const Config &config) {
    m_config = config;
    setObjectName(config.name);
    setWindowTitle(config.caption);
    // Title bar and close button only; together with setFixedSize, the window cannot be resized.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(config.size);
    art::setGradientBackground(this, kTop);

    // Hidden; it only holds the caller tag written by setTag.
    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    auto *pages = new QGridLayout(this);
    pages->setContentsMargins(14, 12, 14, 12);
    const bool search = config.kind == Kind::Search;

    if (search) {
        panAvvio = new QWidget(this);
        panAvvio->setObjectName(QStringLiteral("panAvvio"));
        auto *v = new QVBoxLayout(panAvvio);
        v->setContentsMargins(0, 0, 0, 0);
        const QStringList intro{
            QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da "
                           "trovare e premere il pulsante Cerca."),
            QStringLiteral("Lasciare in bianco tutti gli altri campi."),
            QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente.")};
        for (int i = 0; i < intro.size(); ++i) {
            // The field width 2 with a '0' fill pads the number, so i = 0 gives "lblAvvio01"; only
            // the first intro line is bold.
            QLabel *l = textLabel(panAvvio, QStringLiteral("lblAvvio%1").arg(i + 1, 2, 10, QLatin1Char('0')), intro[i],
                                  10, i == 0);
            l->setStyleSheet(QStringLiteral("color: white;"));
            v->addWidget(l);
        }
        v->addSpacing(14);
        m_criteria = new QWidget(panAvvio);
        m_criteria->setObjectName(QStringLiteral("panCriteri"));
        auto *grid = new QGridLayout(m_criteria);
        grid->setHorizontalSpacing(14);
        grid->setVerticalSpacing(9);
        // Captions and edits take columns 0 and 1, so the empty column 2 takes all the spare width
        // and keeps them to the left.
        grid->setColumnStretch(2, 1);
        v->addWidget(m_criteria);
        v->addStretch();
        // Stays hidden until btnCercaMouseDown shows it; FormClose hides it again.
        lblAttendere = textLabel(panAvvio, QStringLiteral("lblAttendere"),
                                 QStringLiteral("Ricerca schede in corso. Attendere..."), 10, true);
        lblAttendere->setStyleSheet(QStringLiteral("color: %1;").arg(art::palette::warningText.name()));
        lblAttendere->hide();
        // Hidden; build writes the number of active criteria into it.
        lblConta = textLabel(panAvvio, QStringLiteral("lblConta"), QStringLiteral("0"));
        lblConta->hide();
        btnCerca = pushButton(panAvvio, QStringLiteral("btnCerca"), QStringLiteral("Cerca"));
        btnAnnulla = pushButton(panAvvio, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"));
        auto *row = new QHBoxLayout;
        row->addWidget(lblAttendere);
        row->addStretch();
        row->addWidget(btnCerca);
        row->addWidget(btnAnnulla);
        v->addLayout(row);
        // Same cell as panContainer below; showResultPage switches between the two by hiding and
        // showing them.
        pages->addWidget(panAvvio, 0, 0);
        a11y::markPage(panAvvio, QStringLiteral("pages"));
        connect(btnCerca, &QPushButton::clicked, this, &ResultListDialog::btnCercaClick);
        connect(btnAnnulla, &QPushButton::clicked, this, &ResultListDialog::btnChiudiClick);
        // The press arrives before the release that emits clicked, so the wait label is shown
        // before the build starts.
        hooks::onMousePress(btnCerca, [this] { btnCercaMouseDown(); });
    }

    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    auto *v = new QVBoxLayout(panContainer);
    v->setContentsMargins(0, 0, 0, 0);
    m_header = new QWidget(panContainer);
    m_header->setObjectName(QStringLiteral("panIntestazione"));
    auto *headerLayout = new QVBoxLayout(m_header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    v->addWidget(m_header);
    const QStringList help{
        QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere "
                       "il pulsante Trova."),
        QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo "
                       "clic su Trova."),
        QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.")};
    QLabel *firstInstruction = nullptr;
    for (int i = 0; i < help.size(); ++i) {
        // Summaries have no recall: their list is read only.
        if (i == 2 && !config.recall)
            break;
        QLabel *l =
            textLabel(panContainer, QStringLiteral("lblIstruzioni%1").arg(i + 1, 2, 10, QLatin1Char('0')), help[i]);
        l->setStyleSheet(QStringLiteral("color: white;"));
        if (!firstInstruction)
            firstInstruction = l;
        v->addWidget(l);
    }
    txtTrova = new QLineEdit(panContainer);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    // The first instruction is about this box: it names it.
    if (firstInstruction)
        firstInstruction->setBuddy(txtTrova);
    txtTrova->setFont(QFont(QStringLiteral("Verdana"), 10));
    txtTrova->setFixedWidth(420);
    btnTrova = pushButton(panContainer, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    auto *findRow = new QHBoxLayout;
    findRow->addWidget(txtTrova);
    findRow->addWidget(btnTrova);
    findRow->addStretch();
    v->addLayout(findRow);

    lstRecords = new QListView(panContainer);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    lstRecords->setAccessibleName(config.caption.trimmed());
    // Parented to the list view, so it is deleted with the view.
    m_model = new ResultListModel(lstRecords);
    const QFont listFont = report::qfont({QStringLiteral("Courier New"), config.fontSize});
    // Rows are the font's line height plus 2 pixels: a font 18 pixels tall gives rows 20 high and
    // itemWidth wide.
    m_model->setItemLook(listFont, QSize(config.itemWidth, QFontMetrics(listFont).height() + 2));
    lstRecords->setFont(listFont);
    lstRecords->setModel(m_model);
    lstRecords->setUniformItemSizes(true);
    lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setStyleSheet(QStringLiteral("QListView { background: white; }"));
    hooks::passTab(lstRecords);
    v->addWidget(lstRecords, 1);

    // The label exists only when countText is set, and later code tests lblTrovate for null.
    // arg(0) shows a count of 0 until the first build.
    if (!config.countText.isEmpty()) {
        lblTrovate = textLabel(panContainer, QStringLiteral("lblTrovate"), config.countText.arg(0), 10, true);
    }
    btnStampa = pushButton(panContainer, QStringLiteral("btnStampa"), config.printCaption);
    btnChiudi = pushButton(panContainer, config.closeName, config.closeCaption);
    auto *bottom = new QHBoxLayout;
    if (lblTrovate)
        bottom->addWidget(lblTrovate);
    bottom->addStretch();
    bottom->addWidget(btnStampa);
    bottom->addWidget(btnChiudi);
    v->addLayout(bottom);
    pages->addWidget(panContainer, 0, 0);
    a11y::markPage(panContainer, QStringLiteral("pages"));
    // Searches start on the criteria page; lists start here.
    panContainer->setVisible(!search);

    connect(btnTrova, &QPushButton::clicked, this, &ResultListDialog::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &ResultListDialog::btnStampaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &ResultListDialog::btnChiudiClick);
    // Selecting the row first makes selectedRow, which lstRecordsDblClick reads, return the
    // clicked line.
    connect(lstRecords, &QListView::doubleClicked, this, [this](const QModelIndex &i) {
        selectRow(i.row());
        lstRecordsDblClick();
    });
    // Return or Enter on the line under the cursor does what a
    // double-click on it does.
    hooks::onKeyPress(lstRecords, [this](QKeyEvent *e) {
        // Masking out KeypadModifier lets keypad Enter through, while Shift+Return or Ctrl+Return
        // are left to the view.
        if (!isEnter(e) || (e->modifiers() & ~Qt::KeypadModifier))
            return false;
        const QModelIndex current = lstRecords->currentIndex();
        // An auto-repeat is still consumed (returns true) but recalls nothing, so holding the key
        // down does not recall again and again.
        if (current.isValid() && !e->isAutoRepeat()) {
            selectRow(current.row());
            lstRecordsDblClick();
        }
        return true;
    });
    // The line the cursor comes to as Tab brings the list the focus shows
    // selected, as it does once the arrows move it.
    connect(lstRecords->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &line) {
        // Acts only when nothing is selected, so an existing selection is never replaced.
        if (line.isValid() && lstRecords->hasFocus() && !lstRecords->selectionModel()->hasSelection())
            lstRecords->selectionModel()->select(line, QItemSelectionModel::ClearAndSelect);
    });
    // A screen reader hears the line under the cursor as the list takes
    // the focus; a list without one gets its first line from Qt, which
    // announces it then.
    hooks::onFocusIn(lstRecords, [this] {
        const QModelIndex current = lstRecords->currentIndex();
        if (!current.isValid())
            return;
        // The child index is the row, so the reader announces that line rather than only the list.
        QAccessibleEvent focus(lstRecords, QAccessible::Focus);
        focus.setChild(current.row());
        QAccessible::updateAccessibility(&focus);
    });
    hooks::onKeyPress(txtTrova, [this](QKeyEvent *e) {
        if (!isEnter(e))
            return false;
        // Enter only moves the focus to Trova; it does not run the find.
        btnTrova->setFocus();
        return true;
    });
}

// Needs the criteria page, so it is for searches only and must follow setupList. The new row is
// the number of criteria added so far.
QLineEdit *ResultListDialog::addCriterion(const char *name, const QString &label, int field) {
    auto *grid = static_cast<QGridLayout *>(m_criteria->layout());
    const int row = int(m_criterionEdits.size());
    auto *edit = new QLineEdit(m_criteria);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFont(QFont(QStringLiteral("Verdana"), 10));
    edit->setMinimumWidth(460);
    // The caption takes the edit's name from its fourth character on: "txtCognome" gives
    // "lblCognome".
    QLabel *caption = textLabel(m_criteria, QStringLiteral("lbl") + QString::fromLatin1(name).mid(3), label, 10, true);
    grid->addWidget(caption, row, 0, Qt::AlignRight);
    caption->setBuddy(edit);
    grid->addWidget(edit, row, 1);

    // Named after the edit ("effCognome"), or by row: the first criterion gets "effCampo01".
    ui::focusFrame(edit, m_config.rectanglesByEdit
                             ? QStringLiteral("eff") + QString::fromLatin1(name).mid(3)
                             : QStringLiteral("effCampo%1").arg(row + 1, 2, 10, QLatin1Char('0')));

    // Enter moves to the next criterion; the last leads back to the first.
    hooks::onKeyPress(edit, [this, row](QKeyEvent *e) {
        if (!isEnter(e))
            return false;
        // The vector is read at key time, so criteria added later join the cycle. With three
        // criteria, row 2 gives (2 + 1) % 3 = 0, the first.
        m_criterionEdits[(std::size_t(row) + 1) % m_criterionEdits.size()].edit->setFocus();
        return true;
    });
    // Pushed last, so the row captured above equals this entry's index.
    m_criterionEdits.push_back({edit, field});
    return edit;
}

QStringList ResultListDialog::lines() const { return entries().texts(); }

int ResultListDialog::selectedRow() const {
    // The selection mode is single, so the list holds at most one index.
    const QModelIndexList rows = lstRecords->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ResultListDialog::selectRow(int row) {
    const QModelIndex i = m_model->index(row);
    lstRecords->setCurrentIndex(i);
    lstRecords->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect);
    lstRecords->scrollTo(i);
}

bool ResultListDialog::build() {
    // Emptied first, so a search whose build fails shows no lines.
    m_model->setLines({});
    std::vector<resultlist::Criteria::Criterion> typed;
    for (const CriterionEdit &c : m_criterionEdits)
        typed.push_back({c.edit->text(), c.field});
    const resultlist::Criteria criteria(typed, m_config.fold);
    if (lblConta)
        lblConta->setText(QString::number(criteria.active()));

    resultlist::Source source;
    // The path is asked again at every build. The criteria and line pointers refer to a local and
    // to m_config, so they are valid only during collect.
    source.path = m_config.file();
    source.layout = m_config.layout;
    source.criteria = &criteria;
    source.accept = m_config.accept;
    source.line = &m_config.line;
    source.listed = m_config.listed;
    source.acceptOnlyReads = m_config.acceptOnlyReads;
    resultlist::Collected result = resultlist::collect(source);
    // A failed search returns before setLines and keeps the empty model. A list goes on and keeps
    // the lines read before the failure.
    if (!result.ok && m_config.kind == Kind::Search)
        return false;
    if (m_config.sorted)
        result.lines.sort();
    m_model->setLines(std::move(result.lines));
    if (lblTrovate)
        lblTrovate->setText(m_config.countText.arg(m_model->rowCount()));
    return result.ok;
}

void ResultListDialog::showResultPage() {
    if (panAvvio)
        panAvvio->hide();
    panContainer->show();
}

void ResultListDialog::FormShow() {
    // Clears the find key and the selection, so the next Trova starts a new find from the top.
    m_findKey.clear();
    txtTrova->clear();
    lstRecords->selectionModel()->clear();
    if (m_config.kind == Kind::Search) {
        if (!m_criterionEdits.empty())
            m_criterionEdits.front().edit->setFocus();
        return;
    }
    if (m_config.buildOnShow)
        build();  // silent: the lines read before a failure stay
    txtTrova->setFocus();
}

void ResultListDialog::FormClose() {
    // Releases the lines, so the next opening shows no old results before its build, and hides the
    // wait label for the next search.
    m_model->setLines({});
    if (lblAttendere)
        lblAttendere->hide();
}

void ResultListDialog::done(int result) {
    // Every exit through done, whether accept or reject, runs FormClose before the dialog closes.
    FormClose();
    QDialog::done(result);
}

void ResultListDialog::btnCercaMouseDown() {
    if (lblAttendere)
        lblAttendere->show();
}

void ResultListDialog::btnCercaClick() {
    if (!build()) {
        msg::message(texts::accessError(), this);
        return;
    }
    showResultPage();
    txtTrova->clear();
    txtTrova->setFocus();
}

void ResultListDialog::btnTrovaClick() {
    // On an empty list nothing is searched; emptyFindKind chooses which message box reports it.
    if (entries().empty()) {
        const QString text = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
        if (m_config.emptyFindKind == msg::Kind::Information)
            msg::information(text, this);
        else
            msg::message(text, this);
        return;
    }
    const QString key = txtTrova->text().toLower();
    // The search starts from the selected row and gets the previous key, so a repeated key can
    // move on to the next match.
    const resultlist::FindResult r = entries().find(selectedRow(), key, m_findKey);
    selectRow(r.selected);
    m_findKey = key;
}

void ResultListDialog::lstRecordsDblClick() {
    // Without recall, a double-click or Enter leaves the dialog open.
    if (!m_config.recall)
        return;
    const int row = selectedRow();
    if (row >= 0) {
        // entries() maps the shown row, which may come after sorting, to its record number in the
        // file.
        const int position = entries().position(std::size_t(row));
        // A failure closes the dialog without a word.
        if (const auto record = resultlist::readRecord(m_config.file(), *m_config.layout, position))
            m_config.recall(position, *record);
    }
    // Closes as accepted even when no line was selected or the record could not be read.
    accept();
}

void ResultListDialog::btnStampaClick() { listreport::print(m_config.printTitle, lines(), this); }

void ResultListDialog::btnChiudiClick() { reject(); }

void ResultListDialog::setTag(const QString &tag) {
    m_tag = tag;
    lblMemory->setText(tag);
}
