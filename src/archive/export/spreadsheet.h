#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// The spreadsheet file every export writes: one HTML table with the
// spreadsheet application's XML header comments, in Windows-1252, with no
// line break anywhere. Data cells of text columns carry a class that the
// style block marks as text, so a spreadsheet keeps them as typed (phone
// numbers, postcodes and codes keep their leading zeros). A cell of a
// number, date or time column whose text is such a value carries it as the
// spreadsheet's own value besides the text, so sums, sorts and filters work
// whatever the reader's locale; any other text in such a column is a text
// cell like the rest.
namespace spreadsheet {

enum class Cell {
    Text,    // kept as typed
    Number,  // amounts, counts, measures: "12,50", "-3", "007"
    Date,    // "dd/mm/yyyy", from 1900 on
    Time,    // "hh:mm" or "h:mm"
};

struct Column {
    QString header;
    int width;
    Cell cell = Cell::Text;
};

// What one export writes: its file in the program folder, its sheet name
// and its header cells.
struct Sheet {
    QString fileName;
    QString name;
    std::vector<Column> columns;
};

// Takes the document's bytes as they are made; false when it refused some.
using Sink = std::function<bool(const char *data, qint64 size)>;

// How full chunks reach the sink: on the caller's thread, or on a thread of
// the stream's own while the caller makes the next chunk (for a sink that
// writes a file; the sink is then called from that thread).
enum class Delivery { Inline, Background };

// The document, streamed: the head and the header row first, then the rows
// cell by cell, then the end. Bytes go to the sink in chunks of about 1 MiB
// from the buffer they were made in (two buffers in turn when delivered in
// the background), never copied again.
class Stream {
public:
    Stream(const Sheet &sheet, Sink sink, Delivery delivery = Delivery::Inline);
    ~Stream();  // waits for a chunk still being written
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;

    void beginRow();
    // The next cell from stored Windows-1252 bytes: trimmed, with "&", "<"
    // and ">" as entities and control bytes (line breaks, NUL, ESC) as blanks.
    void cell(std::string_view bytes);
    // The next cell from a text (typed into a grid): trimmed, in the code
    // page, any character outside it as a numeric reference, so it reads
    // back exactly as typed; control characters as blanks.
    void cell(const QString &text);
    void endRow();
    // Writes the end of the table and hands over what is left; true when
    // the sink took every byte of the document.
    bool finish();

private:
    class Background;
    // The kind of the next cell's column; the column counts on.
    Cell nextKind();
    char *room(std::size_t bytes);
    void put(std::string_view bytes);
    void putText(const QString &text);
    void flushIfFull();

    std::vector<Cell> m_kinds;  // by column
    Sink m_sink;
    Delivery m_delivery;
    std::vector<char> m_buffer;
    std::vector<char> m_spare;  // being written while m_buffer fills
    // From the first full chunk on; gone before the buffers it writes from.
    std::unique_ptr<Background> m_background;
    std::size_t m_used = 0;
    std::size_t m_column = 0;
    bool m_ok = true;
};

// A row of cell texts (small exports and tests).
using Row = QStringList;

// The whole document of `rows` in memory. Each row gives the cells of the
// sheet's columns starting at `firstCell` (the cells before it, such as a
// grid's running number, are not exported); missing cells are empty.
QByteArray document(const Sheet &sheet, const std::vector<Row> &rows, int firstCell = 0);

// Writes the file at `path` through the verified writer (safefile): `rows`
// streams the rows and answers false when its source failed. The file is
// put in place only when it is complete and on the disk; otherwise the
// previous file (or whatever holds that name) stays exactly as it was.
enum class Outcome {
    Saved,
    SourceFailed,  // the rows could not be read: nothing written
    WriteFailed,   // the file could not be written: nothing replaced
};
Outcome save(const QString &path, const Sheet &sheet, const std::function<bool(Stream &)> &rows);
bool save(const QString &path, const Sheet &sheet, const std::vector<Row> &rows, int firstCell = 0);

// The three messages every export shows.
QString askText();
QString doneText();
QString failureText();

}  // namespace spreadsheet
