#pragma once
#include "archive/store/record.h"
#include "archive/store/recordview.h"

#include <QByteArray>

// A record as the list and export passes see it: its stored bytes, looked at
// in place.
struct StoredRecord {
    explicit StoredRecord(const rec::Record &record)
        : bytes(record.encode()), view(record.layout(), bytes.constData()) {}
    StoredRecord(const StoredRecord &) = delete;
    StoredRecord &operator=(const StoredRecord &) = delete;

    QByteArray bytes;
    rec::View view;
};
