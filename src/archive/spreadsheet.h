#pragma once
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <vector>

// The spreadsheet file every export writes: one HTML table with the
// spreadsheet application's XML header comments, in Windows-1252, with no
// line break anywhere.
namespace spreadsheet {

struct Column {
    QString header;
    int width;
};

// What one export writes: its file in the program folder, its sheet name
// and its header cells.
struct Sheet {
    QString fileName;
    QString name;
    std::vector<Column> columns;
};

// A row of cell texts. Cells are trimmed and written as HTML text.
using Row = QStringList;

// Appends the Windows-1252 bytes of a cell text: trimmed, with "&", "<" and
// ">" as entities and any character the code page cannot hold as a numeric
// reference, so every text reads back exactly as it was typed.
void appendCell(QByteArray &out, const QString &text);

// Writes the whole document. Each row gives the cells of the sheet's
// columns starting at `firstCell` (the cells before it, such as a grid's
// running number, are not exported); missing cells are empty.
// False when the device refuses a write.
bool write(QIODevice &out, const Sheet &sheet, const std::vector<Row> &rows, int firstCell = 0);
QByteArray document(const Sheet &sheet, const std::vector<Row> &rows, int firstCell = 0);

// Writes the file at `path` under a temporary name and puts it in place only
// once it is complete: on any failure the previous file (or whatever else
// holds that name) is left exactly as it was, and false is returned.
bool save(const QString &path, const Sheet &sheet, const std::vector<Row> &rows, int firstCell = 0);

// The three messages every export shows.
QString askText();
QString doneText();
QString failureText();

}  // namespace spreadsheet
