#pragma once

#include <QCryptographicHash>
#include <QString>
#include <QStringList>

// The stand-in's request log keeps no secret header value: the session token, the key header and
// cookies are kept only as present.

// Whether a header (by its name, in any case) carries a secret.
inline bool sandboxIsSecretHeader(const QString& name)
{
    static const QStringList secret{"authorization", "proxy-authorization", "apikey", "x-api-key",
                                    "x-consumer-id", "cookie", "set-cookie"};
    return secret.contains(name.toLower());
}

// A secret header's value as logged: "[redacted 1a2b3c4d]", the first bytes of the value's SHA-256,
// so that a test can tell which value came without the log holding it; the scheme of an
// "Authorization" stays ("Bearer [redacted ...]"), and an empty value or a bare "Bearer" stays.
inline QString sandboxRedactedHeader(const QString& value)
{
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty() || trimmed.compare(QLatin1String("Bearer"), Qt::CaseInsensitive) == 0)
        return value;
    const QByteArray digest = QCryptographicHash::hash(trimmed.toUtf8(), QCryptographicHash::Sha256);
    const QString mark = QStringLiteral("[redacted %1]").arg(QString::fromLatin1(digest.left(4).toHex()));
    const qsizetype space = trimmed.indexOf(QLatin1Char(' '));
    return space > 0 ? trimmed.left(space + 1) + mark : mark;
}
