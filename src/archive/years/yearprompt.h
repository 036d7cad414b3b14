#pragma once
#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

// The year box of the year menus, the chart windows, the deadlines start
// page and the quote import, read the one way.
namespace yearprompt {

// The year in `box` (yearentry::check); otherwise the four-digit warning
// over `owner`, the focus back on the box, and nullopt.
std::optional<QString> ask(QLineEdit *box, QWidget *owner);

}  // namespace yearprompt
