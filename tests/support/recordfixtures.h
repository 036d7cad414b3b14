#pragma once
#include "archive/store/recordfile.h"
#include "archive/store/recordlayout.h"
#include "platform/environment.h"

#include <QHash>
#include <QString>
#include <QTest>
#include <initializer_list>
#include <vector>

// Fixture records of any record type, written through the program's own
// record file and codec, so a test states only the fields that matter:
//
//   fixtures::append<rec::TSchedaIscritto>("Iscritti.vlm", {
//       {{"Tesserato", "Rossi Mario"}, {"CodFisc", "RSSMRA80A01H501U"}},
//       {{"Tesserato", "Bianchi Anna"}, {"Annullata", "Sì"}},
//   });
//
// Field names are checked while compiling; the fields a record does not
// name are empty (a flag too: neither "Sì" nor "No").
namespace fixtures {

template <class R>
struct Value {
    rec::FieldOf<R> field;
    QString text;
};

template <class R>
using Fields = std::initializer_list<Value<R>>;

// The record a list of values describes.
template <class R>
rec::Record record(Fields<R> values) {
    rec::Record r(R::layout());
    for (const Value<R> &v : values)
        r.setText(v.field.index, v.text);
    return r;
}

// Appends the records to the file at `path` (created if missing); false
// when it cannot be written.
bool appendTo(const QString &path, const std::vector<rec::Record> &records);

// Appends the records to `name` in the program folder.
inline void append(const QString &name, const std::vector<rec::Record> &records) {
    QVERIFY2(appendTo(progdir::file(name), records), qPrintable(name));
}

template <class R>
void append(const QString &name, std::initializer_list<Fields<R>> records) {
    std::vector<rec::Record> out;
    for (Fields<R> values : records)
        out.push_back(record<R>(values));
    append(name, out);
}

// The stored text of a field of record `record` (0-based) in the bytes of
// a file: its bytes up to the terminator, untrimmed.
template <class R>
QByteArray stored(const QByteArray &file, int record, const char *field) {
    const rec::Field &f = R::layout().field(R::layout().indexOf(QLatin1String(field)));
    const QByteArray bytes = file.mid(qsizetype(record) * R::size() + f.offset, f.bytes());
    const qsizetype end = bytes.indexOf('\0');
    return end < 0 ? bytes : bytes.left(end);
}

}  // namespace fixtures

// The same with field names known only when the test runs (tables of
// cases): each record given as field name -> text. False when a name is
// not a field of the layout or the file cannot be written.
bool appendRecords(const QString &path, const rec::Layout &layout, const std::vector<QHash<QString, QString>> &records);
