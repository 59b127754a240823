/*
 * Cleans an e-mail field in two ways: one strips every space, the other trims around each address.
 * Each check works on the same cleaned text that its partner function returns for storing or
 * sending, so the two must keep sharing that step.
 */
#include "screens/contact/contact_email.h"

#include <QStringList>

namespace ContactEmail {

namespace {

// An empty list passes, so a caller that needs an address tests for that itself.
bool allValid(const QStringList& addresses, AddressCheck isValidAddress)
{
    for (const QString& address : addresses) {
        if (!isValidAddress(address))
            return false;
    }
    return true;
}

QStringList sentAddresses(const QString& text)
{
    QStringList addresses;
    for (const QString& piece : text.split(QLatin1Char(','))) {
        const QString address = piece.trimmed();
        if (!address.isEmpty())
            addresses.append(address);
    }
    return addresses;
}

}  // namespace

QString checkedEmailList(const QString& text)
{
    QString joined = text;
    // Only the space character goes; a tab stays in and reaches the address check.
    joined.remove(QLatin1Char(' '));
    return joined;
}

bool isValidEmailList(const QString& text)
{
    return allValid(checkedEmailList(text).split(QLatin1Char(','), Qt::SkipEmptyParts), StringExt::isValidEmail);
}

QString sentEmailList(const QString& text)
{
    const QStringList addresses = sentAddresses(text);
    // No address is the empty text, never none: the field goes out as "".
    return addresses.isEmpty() ? QStringLiteral("") : addresses.join(QLatin1Char(','));
}

bool isValidSentEmailList(const QString& text, AddressCheck isValidAddress)
{
    if (text.isEmpty())
        return true;
    const QStringList addresses = sentAddresses(text);
    // The empty test is needed because " , " leaves no pieces, which allValid alone would accept.
    return !addresses.isEmpty() && allValid(addresses, isValidAddress);
}

bool isValidField(const QString& text, const FieldRule& rule)
{
    if (rule.severalAddresses)
        return isValidSentEmailList(text, rule.isValidAddress);
    return text.isEmpty() || rule.isValidAddress(text);
}

QString sentField(const QString& text, const FieldRule& rule)
{
    return rule.severalAddresses ? sentEmailList(text) : text;
}

}  // namespace ContactEmail
