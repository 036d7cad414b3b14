/*
 * Connects an ExportGrid model over exportgrid::Table to a QTableView and to the export window's
 * buttons. Column 0 of the model is the row number, and model column s maps to configured column
 * s-1. The constructor shows the grid cleared to its design rows. FormShow later fills it from the
 * derived window's archivePath(). Esporta asks a question, then calls table().write with sheet(),
 * reports each outcome and offers to open the saved file. Hints appear in panInfo while the mouse
 * is over a button, and the background clears them.
 */
#include "exportdialog.h"

#include "common/frmguida.h"
#include "common/texts.h"
#include "platform/art.h"
#include "platform/environment.h"
#include "platform/eventhooks.h"
#include "platform/messages.h"
#include "platform/misc.h"
#include "platform/ui.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

// ---- grid ----------------------------------------------------------------

ExportGrid::ExportGrid(const rec::Layout &layout, std::vector<exportgrid::Column> columns, QObject *parent)
    : QAbstractTableModel(parent), m_table(layout, std::move(columns)) {}

// The table is flat: only the invisible root has rows or columns.
int ExportGrid::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_table.rowCount(); }

int ExportGrid::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_table.columnCount(); }

QVariant ExportGrid::data(const QModelIndex &index, int role) const {
    // Display and edit roles both return the cell, so an editor opens on the current text, which
    // may be a typed edit rather than the file's value.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_table.cell(index.row(), index.column());
}

bool ExportGrid::setData(const QModelIndex &index, const QVariant &value, int role) {
    // Table::setCell refuses rows out of range and columns that are not editable; then nothing
    // changes and no signal is sent.
    if (!index.isValid() || role != Qt::EditRole || !m_table.setCell(index.row(), index.column(), value.toString()))
        return false;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant ExportGrid::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_table.columnCount())
        return {};
    // Section 0 is the numbering column, and section s names columns[s-1]; header 3, for example,
    // comes from columns[2].
    if (section == 0)
        return QStringLiteral("N.");
    const exportgrid::Column &c = m_table.columns()[std::size_t(section - 1)];
    // A grid header replaces the header only on screen; Table::sheet always puts `header` into the
    // spreadsheet.
    return c.gridHeader.isEmpty() ? c.header : c.gridHeader;
}

Qt::ItemFlags ExportGrid::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Table::isEditable is false for column 0, so the row number can never be edited.
    if (m_table.isEditable(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

void ExportGrid::clear(int designRows) {
    // Resetting around both clear and build makes the view drop its row count and every cell it
    // has already fetched.
    beginResetModel();
    m_table.clear(designRows);
    endResetModel();
}

exportgrid::Fill ExportGrid::build(const QString &path, int designRows, const exportgrid::Table::Select &select,
                                   int sortColumn) {
    beginResetModel();
    // The Fill is only returned, never shown; a failed build surfaces later when Table::write
    // refuses the export.
    const exportgrid::Fill fill = m_table.build(path, designRows, select, sortColumn);
    endResetModel();
    return fill;
}

// ---- window --------------------------------------------------------------

QStringList ExportDialog::helpWith(const QString &opening) {
    return {opening,
            QString::fromUtf8("Premendo Esporta il file viene creato subito nella cartella del programma, sostituendo "
                              "quello dell'esportazione precedente; al termine il programma chiede se aprirlo "
                              "immediatamente."),
            QString::fromUtf8("Una volta aperto, il foglio di calcolo può essere salvato con un nome a piacere e in "
                              "qualsiasi cartella, così da conservarlo anche dopo le esportazioni successive.")};
}

ExportDialog::ExportDialog(QWidget *owner, Config config) : QDialog(owner), m_config(std::move(config)) {
    hooks::onShow(this, [this] { FormShow(); });
    setWindowTitle(m_config.caption);
    resize(1000, 620);
    art::setGradientBackground(this, art::palette::windowTop);

    // The configured layout is dereferenced here, so every Config must set it.
    m_grid = new ExportGrid(*m_config.layout, m_config.columns, this);

    grdRecords = new QTableView(this);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setModel(m_grid);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->verticalHeader()->hide();
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    grdRecords->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Any key starts an editor, but only on cells whose flags include ItemIsEditable.
    grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    hooks::passTab(grdRecords);
    // Column 0 is 60 px wide; column c+1 uses gridWidth when that is positive, otherwise the
    // spreadsheet width, so gridWidth 0 with width 120 gives 120.
    grdRecords->setColumnWidth(0, 60);
    for (std::size_t c = 0; c < m_config.columns.size(); ++c) {
        const exportgrid::Column &col = m_config.columns[c];
        grdRecords->setColumnWidth(int(c) + 1, col.gridWidth > 0 ? col.gridWidth : col.width);
    }
    // The grid as designed until it is built.
    m_grid->clear(m_config.designRows);

    panInfo = ui::hintLine(this, QStringLiteral("Esportazione archivio in Microsoft Excel."));

    cmdEsporta =
        addButton("cmdEsporta", QStringLiteral("Esporta"), art::Icon::Sheet,
                  QStringLiteral("Esporta l'archivio in formato Microsoft Excel."), &ExportDialog::cmdEsportaClick);
    cmdGuida = addButton("cmdGuida", QStringLiteral("Guida"), art::Icon::Help,
                         QStringLiteral("Visualizza la pagina della guida sensibile al contesto."),
                         &ExportDialog::cmdGuidaClick);
    cmdEsci = addButton("cmdEsci", QStringLiteral("Esci"), art::Icon::Exit,
                        QStringLiteral("Esci da questo ambiente di lavoro."), &ExportDialog::cmdEsciClick);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(panInfo, 1, Qt::AlignVCenter);
    bottom->addWidget(cmdEsporta);
    bottom->addWidget(cmdGuida);
    bottom->addWidget(cmdEsci);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 8);
    column->addWidget(grdRecords, 1);
    column->addLayout(bottom);

    // The background empties the hint line.
    hooks::onMouseEnter(this, [this] { panInfo->clear(); });
}

QToolButton *ExportDialog::addButton(const char *name, const QString &caption, art::Icon picture, const QString &hint,
                                     void (ExportDialog::*handler)()) {
    // Each button shows its hint in panInfo while the mouse is over it and calls `handler` on this
    // window when clicked.
    auto *btn = new QToolButton(this);
    btn->setObjectName(QString::fromLatin1(name));
    btn->setText(caption);
    btn->setIcon(QIcon(art::icon(picture, 32)));
    btn->setIconSize(QSize(32, 32));
    btn->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    btn->setAutoRaise(true);
    btn->setMinimumWidth(64);
    // The hint is captured by value, so the lambda does not depend on the caller's string after
    // addButton returns.
    hooks::onMouseEnter(btn, [this, hint] { panInfo->setText(hint); });
    connect(btn, &QToolButton::clicked, this, handler);
    return btn;
}

// Headers come from Table::sheet, so spreadsheet columns use `header` and `width`, not the
// grid-only values.
spreadsheet::Sheet ExportDialog::sheet() const { return m_grid->table().sheet(m_config.fileName, m_config.sheetName); }

QString ExportDialog::exportPath() const { return progdir::file(m_config.fileName); }

exportgrid::Fill ExportDialog::buildGrid() {
    // archivePath() is pure virtual, so the build runs from FormShow, after the derived window
    // exists, and not from the constructor.
    return m_grid->build(archivePath(), m_config.designRows, m_config.select, m_config.sortColumn);
}

void ExportDialog::FormShow() {
    if (m_config.buildOnShow)
        buildGrid();
}

void ExportDialog::cmdEsportaClick() {
    // A refused question returns before the export file is touched.
    if (!msg::question(spreadsheet::askText(), this))
        return;
    const QString path = exportPath();
    // Streamed from the records; the previous file stays as it was unless
    // the new one is complete.
    switch (m_grid->table().write(path, sheet())) {
    // SourceFailed comes from a grid whose build failed, so the archive message is shown instead
    // of a write error.
    case spreadsheet::Outcome::SourceFailed: msg::message(texts::archiveUnreadable(), this); return;
    case spreadsheet::Outcome::WriteFailed: msg::message(spreadsheet::failureText(), this); return;
    case spreadsheet::Outcome::Saved: break;
    }
    // Opening the file is offered only after an outcome of Saved.
    if (msg::question(spreadsheet::doneText(), this))
        TMisc::Open(path);
}

void ExportDialog::cmdGuidaClick() { TfrmGuida::showHelp(this, m_config.helpTitle, m_config.helpText); }

// reject() closes the modal loop; the window returned by run() is then destroyed with its scope.
void ExportDialog::cmdEsciClick() { reject(); }
