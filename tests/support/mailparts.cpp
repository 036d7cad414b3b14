/*
 * Splits a mailto target into recipients, subject, body and any other query keys.
 */
#include "mailparts.h"

#include <QUrl>
#include <QUrlQuery>

MailParts decodeMailto(const QString &target) {
    MailParts parts;
    // Strict parsing rejects a malformed target, which returns parts with valid false and every
    // list empty.
    const QUrl url(target, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("mailto"))
        return parts;
    parts.valid = true;
    // The path is split while still encoded so an encoded comma stays inside one address; a%2Cb,c
    // gives two recipients, a,b and c.
    for (const QString &r : url.path(QUrl::FullyEncoded).split(QLatin1Char(','), Qt::SkipEmptyParts))
        parts.recipients << QUrl::fromPercentEncoding(r.toUtf8());
    const QUrlQuery query(url);
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == QLatin1String("subject"))
            parts.subject = value;
        else if (key == QLatin1String("body"))
            parts.body = value;
        else
            parts.otherFields << key;
    }
    return parts;
}
