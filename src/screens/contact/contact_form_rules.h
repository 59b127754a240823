#pragma once

#include "screens/contact/contact_email.h"

#include <QtGlobal>

#include <memory>

class Account;
class Contact;

// The first thing a save of a contact form finds wrong, in the order both forms check.
enum class ContactSaveProblem {
    None,
    BlankName,
    IncorrectEmail,
    IncorrectPhone,
    IncorrectDodive,
    BlankReceivable,
    BlankPayable,
    SameAccount,
};

// The rules of the contact forms on the contact being edited, written once for both forms: the
// save check and what a passing contact sends, the account picker of a row and where its choice
// goes, and the company's default accounts that fill only what is still unset. The texts are
// each form's own.
namespace ContactFormRules {

// The shortest and longest phone and mobile numbers the forms take, in characters.
constexpr qsizetype kMinNumberLength = 6;
constexpr qsizetype kMaxNumberLength = 13;

// The first failed check: a name, an e-mail field that passes the form's own `emailRule` when
// given, a phone and then a mobile number of 6 to 13 characters when given, a receivable and a
// payable account, and two different ones.
ContactSaveProblem saveProblem(const Contact& contact, const ContactEmail::FieldRule& emailRule);
// The message key of a problem ("ContactCreate-IncorrectEmail" and so on); null for None and for
// BlankName, whose message each form words with the contact's kind.
const char* messageKey(ContactSaveProblem problem);
// A contact that passed: the name, e-mail and numbers never typed are sent as empty texts, and the
// e-mail field as `emailRule` sends it.
void prepareForSending(Contact& contact, const ContactEmail::FieldRule& emailRule);

// The account picker's select type of an account row's tag.
qint64 accountSelectType(int tag);
// The picked account lands on the row of the picker's tag; false when it lands nowhere.
bool pickAccount(Contact& contact, qint64 tag, const std::shared_ptr<Account>& account);
// The company's default accounts, each taken only where the contact has none yet.
void applyDefaultAccounts(Contact& contact, const std::shared_ptr<Account>& receivable,
                          const std::shared_ptr<Account>& payable);

}  // namespace ContactFormRules
