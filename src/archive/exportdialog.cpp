/*
 * Implements the shared export window and its grid model. When the window is shown, FormShow reads
 * the record file once through readRows and hands the rows to the grid. The user may type into
 * editable columns. "Esporta" then writes the grid's rows through spreadsheet::save, skipping the
 * running-number cell, and offers to open the file. The rows held by the grid are the only data
 * exported; typed cells never reach the record file.
 */
#include "exportdialog.h"

#include "archive/recordfile.h"
#include "common/frmguida.h"
#include "common/routines.h"
#include "platform/art.h"
#include "platform/environment.h"
#include "platform/eventhooks.h"
#include "platform/messages.h"
#include "platform/misc.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

// ---- grid ----------------------------------------------------------------

ExportGrid::ExportGrid(QStringList headers, std::vector<bool> editable, QObject *parent)
    : QAbstractTableModel(parent), m_headers(std::move(headers)), m_editable(std::move(editable)) {}

int ExportGrid::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int ExportGrid::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_headers.size()); }

// Out-of-range rows or columns read as an empty string, so a row shorter than the header list
// shows blanks instead of failing.
QString ExportGrid::cell(int row, int column) const {
    if (row < 0 || row >= int(m_rows.size()))
        return {};
    const spreadsheet::Row &r = m_rows[std::size_t(row)];
    return column >= 0 && column < r.size() ? r.at(column) : QString();
}

QVariant ExportGrid::data(const QModelIndex &index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return cell(index.row(), index.column());
}

// The flags check refuses every read-only column, including the running-number column 0. The row
// is padded with empty cells up to the edited column, because rows passed to setRows may be
// shorter than the grid.
bool ExportGrid::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    spreadsheet::Row &r = m_rows[std::size_t(index.row())];
    while (r.size() <= index.column())
        r.append(QString());
    r[index.column()] = value.toString();
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant ExportGrid::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_headers.size())
        return {};
    return m_headers.at(section);
}

Qt::ItemFlags ExportGrid::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Columns past the end of m_editable are read-only.
    if (std::size_t(index.column()) < m_editable.size() && m_editable[std::size_t(index.column())])
        f |= Qt::ItemIsEditable;
    return f;
}

void ExportGrid::setRows(std::vector<spreadsheet::Row> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

// Each empty row has one cell per header, including column 0, so the running number is blank too.
void ExportGrid::setEmptyRows(int count) {
    spreadsheet::Row empty;
    for (int c = 0; c < m_headers.size(); ++c)
        empty.append(QString());
    setRows(std::vector<spreadsheet::Row>(std::size_t(count), empty));
}

// ---- reading -------------------------------------------------------------

std::optional<std::vector<spreadsheet::Row>> ExportDialog::readRows(const QString &path, const rec::Layout &layout,
                                                                    const std::vector<ExportColumn> &columns,
                                                                    const Select &select) {
    // The fields of each column by index, and the union of them for the scan.
    std::vector<std::vector<int>> sources;
    // Fields used by several columns are listed once, so the scan decodes each field only once.
    QStringList names;
    for (const ExportColumn &c : columns) {
        sources.push_back(layout.indices(c.fields));
        names += c.fields;
    }
    names.removeDuplicates();
    // A field is trimmed here exactly when its layout entry has trimOnRead false.
    std::vector<bool> trim(std::size_t(layout.fieldCount()));
    for (int i = 0; i < layout.fieldCount(); ++i)
        trim[std::size_t(i)] = !layout.field(i).trimOnRead;

    rec::RecordFile file(path, layout);
    if (!file.open())
        return std::nullopt;
    const std::optional<int> count = file.count();
    // A missing count and a count of zero both give nullopt, after closing the file.
    if (!count || *count == 0) {
        file.close();
        return std::nullopt;
    }

    std::vector<spreadsheet::Row> rows;
    // This is only a capacity hint; a selection may keep fewer records.
    rows.reserve(std::size_t(*count));
    auto fieldText = [&trim](const rec::Record &r, int i) {
        return trim[std::size_t(i)] ? rtl::Trim(r.text(i)) : r.text(i);
    };
    const bool done = file.scan(layout.indices(names), [&](int, const rec::Record &r) {
        // An empty Select keeps every record.
        if (select && !select(r))
            return;
        spreadsheet::Row row;
        row.reserve(qsizetype(columns.size()) + 1);
        // The number counts kept rows, not file positions. For example, the third record that
        // passes the selection gets "3" even if it is the tenth in the file.
        row.append(QString::number(rows.size() + 1));
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // A computed value takes precedence over the column's fields.
            if (columns[c].value) {
                row.append(columns[c].value(r));
                continue;
            }
            const std::vector<int> &from = sources[c];
            // A column with no fields falls into the join branch and gets an empty cell.
            if (from.size() == 1) {
                row.append(fieldText(r, from.front()));
            } else {
                QString joined;
                for (std::size_t k = 0; k < from.size(); ++k) {
                    if (k > 0)
                        joined += QLatin1Char(' ');
                    joined += fieldText(r, from[k]);
                }
                row.append(joined);
            }
        }
        rows.push_back(std::move(row));
    });
    // If the scan stops early, the rows gathered so far are still returned. The file is closed
    // here only after a complete scan.
    if (done)
        file.close();
    return rows;
}

// ---- window --------------------------------------------------------------

ExportDialog::ExportDialog(QWidget *owner, Config config) : QDialog(owner), m_config(std::move(config)) {
    // The grid is refilled each time the window is shown. Until then it holds designRows empty
    // rows.
    hooks::onShow(this, [this] { FormShow(); });
    setWindowTitle(m_config.caption);
    resize(1000, 620);
    art::setGradientBackground(this, art::palette::windowTop);

    // Grid column 0 is the non-editable running number, so every configured column sits one place
    // to the right in the grid.
    QStringList headers{QStringLiteral("N.")};
    std::vector<bool> editable{false};
    for (const ExportColumn &c : m_config.columns) {
        // The grid header prefers gridHeader and falls back to the spreadsheet header.
        headers.append(c.gridHeader.isEmpty() ? c.header : c.gridHeader);
        editable.push_back(c.editable);
    }
    m_grid = new ExportGrid(headers, editable, this);

    grdRecords = new QTableView(this);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setModel(m_grid);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->verticalHeader()->hide();
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    grdRecords->setSelectionBehavior(QAbstractItemView::SelectItems);
    grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    grdRecords->setColumnWidth(0, 60);
    for (std::size_t c = 0; c < m_config.columns.size(); ++c) {
        const ExportColumn &col = m_config.columns[c];
        // A gridWidth of 0 uses the spreadsheet width.
        grdRecords->setColumnWidth(int(c) + 1, col.gridWidth > 0 ? col.gridWidth : col.width);
    }
    m_grid->setEmptyRows(m_config.designRows);

    panInfo = new QLabel(QStringLiteral("Esportazione archivio in Microsoft Excel."), this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setStyleSheet(art::palette::hintLineStyle());
    panInfo->setFont(QFont(QStringLiteral("Tahoma"), 12));
    panInfo->setFixedHeight(30);

    cmdEsporta = addButton("cmdEsporta", QStringLiteral("Esporta"), art::Icon::Sheet,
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

// Each button shows its hint in panInfo while hovered. Hovering the window background clears the
// hint again.
QToolButton *ExportDialog::addButton(const char *name, const QString &caption, art::Icon picture, const QString &hint,
                                     void (ExportDialog::*handler)()) {
    auto *btn = new QToolButton(this);
    btn->setObjectName(QString::fromLatin1(name));
    btn->setText(caption);
    btn->setIcon(QIcon(art::icon(picture, 32)));
    btn->setIconSize(QSize(32, 32));
    btn->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    btn->setAutoRaise(true);
    btn->setMinimumWidth(64);
    hooks::onMouseEnter(btn, [this, hint] { panInfo->setText(hint); });
    connect(btn, &QToolButton::clicked, this, handler);
    return btn;
}

// Only header and width are passed on, so every column keeps the default Cell::Text kind and is
// written as text cells.
spreadsheet::Sheet ExportDialog::Config::sheet() const {
    spreadsheet::Sheet s{fileName, sheetName, {}};
    for (const ExportColumn &c : columns)
        s.columns.push_back({c.header, c.width});
    return s;
}

QString ExportDialog::exportPath() const { return progdir::file(m_config.fileName); }

void ExportDialog::FormShow() {
    // An empty or unreadable file leaves designRows empty rows, and those are what an export would
    // write.
    if (auto rows = readRows(archivePath(), *m_config.layout, m_config.columns))
        m_grid->setRows(std::move(*rows));
    else
        m_grid->setEmptyRows(m_config.designRows);
}

// The export only starts after the user confirms the question.
void ExportDialog::cmdEsportaClick() {
    if (!msg::question(spreadsheet::askText(), this))
        return;
    const QString path = exportPath();
    // The previous file stays as it was unless the new one is complete.
    if (!spreadsheet::save(path, m_config.sheet(), m_grid->rows(), 1)) {
        // On failure nothing is opened.
        msg::message(spreadsheet::failureText(), this);
        return;
    }
    // The file is opened only if the user accepts the completion question.
    if (msg::question(spreadsheet::doneText(), this))
        TMisc::Open(path);
}

void ExportDialog::cmdGuidaClick() { TfrmGuida::showHelp(this, m_config.helpTitle, m_config.helpText); }

// Closing counts as a rejection of the dialog.
void ExportDialog::cmdEsciClick() { reject(); }
