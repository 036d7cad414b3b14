#pragma once
#include "archive/export/exportgrid.h"
#include "archive/export/spreadsheet.h"
#include "platform/art.h"
#include "platform/modal.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

#include <vector>

// The rows of an export grid for a QTableView: a thin model over
// exportgrid::Table, which reads the cells shown from the file and keeps
// what is typed into editable columns.
class ExportGrid : public QAbstractTableModel {
    Q_OBJECT
public:
    ExportGrid(const rec::Layout &layout, std::vector<exportgrid::Column> columns, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Builds the rows (see exportgrid::Table::build).
    exportgrid::Fill build(const QString &path, int designRows, const exportgrid::Table::Select &select = {},
                           int sortColumn = -1);
    void clear(int designRows);
    const exportgrid::Table &table() const { return m_table; }
    QString cell(int row, int column) const { return m_table.cell(row, column); }
    QStringList row(int row) const { return m_table.row(row); }

private:
    exportgrid::Table m_table;
};

// The export window every archive shares: a grid of the records (built when
// the window is shown, or when the window says so), "Esporta" writing the
// grid to the export's file in the program folder after a question and
// offering to open it, help and close, with hints in panInfo. A window is
// its configuration plus the file it reads:
//
//   class TfrmExpCorsi : public ExportDialog {
//   public:
//       explicit TfrmExpCorsi(QWidget *owner = nullptr) : ExportDialog(owner, exportConfig()) {
//           setObjectName("TfrmExpCorsi");
//       }
//   protected:
//       QString archivePath() const override { return <the year file>; }
//   };
//
// exportConfig() fills Config: caption, file and sheet names, the layout,
// the columns (exportgrid::Column: fields, widths, editable cells, number,
// date and time cells, grid headers), help; `select` and `sortColumn` for the grids that
// show part of the file or sort it; `designRows` (10, or 0 where an empty
// file shows no rows); `buildOnShow` false for grids built by a button of
// their own (call buildGrid() from it).
//
// Export: the question, then the grid streamed to the file through the
// verified writer; a grid whose file could not be read whole is never
// exported ("il file di archivio non risulta accessibile"), and a failed
// write says so and leaves the previous file whole.
class ExportDialog : public QDialog {
    Q_OBJECT
public:
    struct Config {
        QString caption;
        QString fileName;  // in the program folder
        QString sheetName;
        const rec::Layout *layout = nullptr;
        std::vector<exportgrid::Column> columns;
        QString helpTitle;
        QStringList helpText;
        // Empty rows shown (and exported) while the file holds no record.
        int designRows = 10;
        // The records the grid shows; null: every record.
        exportgrid::Table::Select select;
        // The column (index into columns) the rows are ordered by; -1: file order.
        int sortColumn = -1;
        // False: the window builds the grid itself (buildGrid()).
        bool buildOnShow = true;
    };

    // The help of an export window: its own opening paragraph, then how the
    // file is written and kept, the same in every export.
    static QStringList helpWith(const QString &opening);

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
    // The spreadsheet's file, sheet name and header cells.
    spreadsheet::Sheet sheet() const;

    // Fills the grid from archivePath() with the configured selection and
    // order; failures are silent (an export from the grid is refused).
    exportgrid::Fill buildGrid();

public slots:
    // Builds the grid unless the window builds it itself.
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
