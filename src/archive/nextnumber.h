#pragma once
#include "archive/recordlayout.h"
#include "dialogs/numbering.h"

#include <QString>

#include <optional>

class QLabel;
class QWidget;

// The number a new record of a numbered archive (subscriptions, quotes,
// receipts) proposes: the record count of its file and the numbering
// settings, each failure shown to the user over `owner`. The settings' start
// number and year-suffix choice go into the window's hidden labels. Windows
// differ in which of the two they read first, so which failure shows when
// both fail.
namespace nextnumber {

enum class Order { FileFirst, SettingsFirst };

std::optional<QString> propose(QWidget *owner, const QString &file, const rec::Layout &layout,
                               numbering::Document doc, QLabel *inizio, QLabel *solare, Order order);

}  // namespace nextnumber
