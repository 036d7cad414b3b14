#pragma once
#include "archive/store/recordlayout.h"
#include "dialogs/numbering.h"

#include <QString>

#include <optional>

class QWidget;

// The number a new record of a numbered archive (subscriptions, quotes,
// receipts) proposes: the record count of its file and the numbering
// settings, each failure shown to the user over `owner`. Windows differ in
// which of the two they read first, so which failure shows when both fail.
namespace nextnumber {

enum class Order { FileFirst, SettingsFirst };

// A window's numbering: the settings read for its last proposal, which its
// hidden labels lblInizio and lblSolare show.
class Numbering {
public:
    Numbering(numbering::Document doc, Order order, numbering::Settings shown)
        : m_doc(doc), m_order(order), m_settings(std::move(shown)) {}

    // The number of a new record of `file`; nullopt once a failure has been
    // reported. The settings change only with a proposal.
    std::optional<QString> propose(QWidget *owner, const QString &file, const rec::Layout &layout);
    // A blank start reads "1".
    const numbering::Settings &settings() const { return m_settings; }
    // The records the last proposal counted.
    qint64 counted() const { return m_counted; }
    // What the last proposal's settings give for a file of `count` records.
    QString numberAt(qint64 count) const;

private:
    numbering::Document m_doc;
    Order m_order;
    numbering::Settings m_settings;
    qint64 m_counted = 0;
};

}  // namespace nextnumber
