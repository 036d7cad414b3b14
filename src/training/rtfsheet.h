#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// The RTF sheets of a course ("Scheda_Corso.rtf") and of a training sheet
// ("Scheda_Allenamento.rtf"): a title, the creation date, a rule and one
// bold label and one value paragraph per field, in Windows-1252.
namespace rtfsheet {

struct Sheet {
    QString fileName;
    QByteArray title;
    // Label pieces, in field order, as RTF source.
    std::vector<QByteArray> labels;
};

const Sheet &course();    // 17 fields
const Sheet &training();  // 30 fields

// A value as RTF source: trimmed, "\", "{" and "}" escaped, each line break
// (LF CR, CR LF, LF or CR) written as "\line " so memo lines stay apart,
// any other control character as a blank, other characters as their
// code-page byte ("?" where it has none).
QByteArray value(const QString &text);

// The whole document; `values` holds one text per label (missing ones are
// empty).
QByteArray document(const Sheet &sheet, const QStringList &values, const QDate &created);

}  // namespace rtfsheet
