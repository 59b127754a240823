/*
 * Gives an account row its text, or a localized prompt when there is nothing to name.
 */
#include "screens/transaction/account_label.h"

#include "models/account.h"
#include "platform/localization.h"

namespace AccountLabel {

QString textOrPrompt(const std::shared_ptr<Account>& account)
{
    // Trimmed, so blanks count as empty; a number or name alone is enough.
    if (account && !(account->number.trimmed().isEmpty() && account->name.trimmed().isEmpty()))
        return account->longName();
    return platform::Localization::shared().localized(QStringLiteral("Select-Account"), QStringLiteral("Common"));
}

}  // namespace AccountLabel
