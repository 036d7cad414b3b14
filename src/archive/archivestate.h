#pragma once
#include "archive/archivestore.h"

#include <QLabel>
#include <QString>

#include <functional>
#include <optional>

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
