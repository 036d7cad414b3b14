#pragma once
#include "archive/record.h"
#include "archive/spreadsheet.h"
#include "platform/art.h"
#include "platform/modal.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

#include <functional>
#include <optional>
#include <vector>

// One column of an export grid and of the spreadsheet written from it.
struct ExportColumn {
    QString header;       // the spreadsheet's header cell; the grid's too unless gridHeader is set
    int width;            // the spreadsheet's column width
    QStringList fields;   // the record fields read; the cell is their texts joined by single blanks
    bool editable = false;  // typed cells go to the spreadsheet, never to the data file
    // A cell computed from the record (which holds `fields`) instead of the join.
    std::function<QString(const rec::Record &)> value = {};
    QString gridHeader = {};
    int gridWidth = 0;    // 0: the spreadsheet width
};

// The rows of an export grid: cell 0 is the running number "N.", then one
// cell per column. Filled in one call; editable columns take typed text.
class ExportGrid : public QAbstractTableModel {
    Q_OBJECT
public:
    ExportGrid(QStringList headers, std::vector<bool> editable, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setRows(std::vector<spreadsheet::Row> rows);
    // `count` rows of empty cells (the grid as designed).
    void setEmptyRows(int count);
    const std::vector<spreadsheet::Row> &rows() const { return m_rows; }
    QString cell(int row, int column) const;

private:
    QStringList m_headers;
    std::vector<bool> m_editable;
    std::vector<spreadsheet::Row> m_rows;
};

// The export window every archive shares: a grid of the records (built when
// the window is shown), "Esporta" writing the grid to the export's file in
// the program folder after a question and offering to open it, help and
// close, with hints in panInfo. A window gives its configuration and the
// file it reads; grids that select or sort override FormShow and fill the
// grid themselves (readRows with a selection, then grid()->setRows).
class ExportDialog : public QDialog {
    Q_OBJECT
public:
    struct Config {
        QString caption;
        QString fileName;  // in the program folder
        QString sheetName;
        const rec::Layout *layout = nullptr;
        std::vector<ExportColumn> columns;
        QString helpTitle;
        QStringList helpText;
        // Empty rows shown (and exported) while the file holds no record.
        int designRows = 10;

        // The spreadsheet's file, sheet name and header cells.
        spreadsheet::Sheet sheet() const;
    };

    QTableView *grdRecords;
    QToolButton *cmdEsporta, *cmdGuida, *cmdEsci;
    QLabel *panInfo;

    // The calling pattern of every export button: a new window owned by
    // the caller, shown modally, destroyed after.
    template <class T>
    static void run(QWidget *owner) {
        T window(owner);
        modal::exec(&window);
    }

    ExportGrid *grid() const { return m_grid; }
    const Config &config() const { return m_config; }
    // Program folder + the export's file name.
    QString exportPath() const;

    // One sequential pass over a record file, decoding only the columns'
    // fields: a row per selected record in file order, numbered from 1.
    // nullopt when the file holds no record or cannot be read at all; on a
    // later failure, the rows read so far.
    using Select = std::function<bool(const rec::Record &)>;
    static std::optional<std::vector<spreadsheet::Row>> readRows(const QString &path, const rec::Layout &layout,
                                                                 const std::vector<ExportColumn> &columns,
                                                                 const Select &select = {});

public slots:
    // Fills the grid from archivePath(); failures end the filling silently.
    virtual void FormShow();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    ExportDialog(QWidget *owner, Config config);
    // Full path of the record file the grid shows.
    virtual QString archivePath() const = 0;

private:
    QToolButton *addButton(const char *name, const QString &caption, art::Icon picture, const QString &hint,
                           void (ExportDialog::*handler)());

    Config m_config;
    ExportGrid *m_grid;
};
