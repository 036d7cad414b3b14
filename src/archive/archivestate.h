#pragma once
#include <QLabel>
#include <QString>

#include <functional>
#include <optional>

// Which file an archive window edits and where it is in it. The window owns
// one; its labels (lblPosizione, lblFile, the year label) show it and are
// never read to learn it.
struct ArchiveState {
    QString file;                  // full path of the record file
    QString year;                  // four digits for a yearly archive; empty for a master file
    std::optional<int> position;   // 1-based record on screen; none for a new, unsaved record
    std::optional<int> count;      // records in the file when it was last opened
};

// The bold position label. Writing a text into it (as a recall does with
// lblPosizione) sets the window's position; the window itself shows its
// state through display().
class PositionLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // A number n sets position n, anything else a new record.
    void setText(const QString &text);
    void clear() { setText(QString()); }
    // The window's state as text.
    void display(std::optional<int> position);
    void onWrite(std::function<void(std::optional<int>)> handler) { m_onWrite = std::move(handler); }

private:
    std::function<void(std::optional<int>)> m_onWrite;
};
