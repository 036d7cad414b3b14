#pragma once
#include <QByteArray>
#include <QList>
#include <QStringList>

// The cells of each table row of an exported spreadsheet file (header row
// first), as written: bytes read as Latin-1, which is Windows-1252 for every
// letter the fixtures use, entities left as they are.
QList<QStringList> sheetRows(const QByteArray &file);
