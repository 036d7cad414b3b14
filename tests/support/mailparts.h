#pragma once
#include <QString>
#include <QStringList>

// A "mailto:" target as a mail program reads it: the recipients (the
// address part split at its literal commas, then decoded), the decoded
// subject and body, and the names of every other field of the query
// (cc, bcc, to ...), which a target built by the program never has.
struct MailParts {
    bool valid = false;  // a well-formed "mailto:" URL
    QStringList recipients;
    QString subject;
    QString body;
    QStringList otherFields;
};

MailParts decodeMailto(const QString &target);
