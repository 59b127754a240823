#pragma once

#include <QString>

#include <memory>

class Account;

namespace AccountLabel {

// The text of an account row: the account's long name ("(1-10001) Cash"), or the "Select account"
// prompt when there is no account or the account has neither a number nor a name (a long name
// would then be a bare "() ").
QString textOrPrompt(const std::shared_ptr<Account>& account);

}  // namespace AccountLabel
