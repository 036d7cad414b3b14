#pragma once
#include "archive/recordlayout.h"

#include <QHash>
#include <QString>

#include <vector>

// Appends records, each given as field name -> text, to the record file at
// `path` (created when missing). False when a field name is unknown or the
// file cannot be written.
bool appendRecords(const QString &path, const rec::Layout &layout, const std::vector<QHash<QString, QString>> &records);
