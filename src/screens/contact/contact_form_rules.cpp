/*
 * Decides whether an edited contact may be saved and fills in its accounts and texts. A form runs
 * saveProblem first, shows the text behind messageKey if something is wrong, and otherwise calls
 * prepareForSending with the same e-mail rule, so that what was checked is what goes out. The
 * functions keep no state; they read or change the contact they are given.
 */
#include "screens/contact/contact_form_rules.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/select_type.h"
#include "screens/contact/contact_form_table.h"

namespace {

// An empty number is fine because the field is optional. Every character counts, not just digits:
// 5 are refused, 6 and 13 pass, 14 are refused.
bool isBadNumber(const QString& number)
{
    return !number.isEmpty() &&
           (number.size() < ContactFormRules::kMinNumberLength || number.size() > ContactFormRules::kMaxNumberLength);
}

// A missing account reads as 0, so the caller's "<= 0" test covers both no account and one without
// a positive ID.
qint64 idOf(const std::shared_ptr<Account>& account)
{
    return account ? account->ID : 0;
}

}  // namespace

namespace ContactFormRules {

ContactSaveProblem saveProblem(const Contact& contact, const ContactEmail::FieldRule& emailRule)
{
    if (contact.displayName.isEmpty())
        return ContactSaveProblem::BlankName;
    if (!ContactEmail::isValidField(contact.email, emailRule))
        return ContactSaveProblem::IncorrectEmail;
    if (isBadNumber(contact.phone))
        return ContactSaveProblem::IncorrectPhone;
    if (isBadNumber(contact.dodive))
        return ContactSaveProblem::IncorrectDodive;
    const qint64 receivable = idOf(contact.accountReceivable);
    const qint64 payable = idOf(contact.accountPayable);
    if (receivable <= 0)
        return ContactSaveProblem::BlankReceivable;
    if (payable <= 0)
        return ContactSaveProblem::BlankPayable;
    // Compared only once both IDs are positive; earlier, two missing accounts would match as 0 and
    // 0 and be reported as the same account.
    if (receivable == payable)
        return ContactSaveProblem::SameAccount;
    return ContactSaveProblem::None;
}

const char* messageKey(ContactSaveProblem problem)
{
    switch (problem) {
    case ContactSaveProblem::IncorrectEmail:
        return "ContactCreate-IncorrectEmail";
    case ContactSaveProblem::IncorrectPhone:
        return "ContactCreate-IncorrectPhone";
    case ContactSaveProblem::IncorrectDodive:
        return "ContactCreate-IncorrectDodive";
    case ContactSaveProblem::BlankReceivable:
        return "ContactCreate-BlankReceivable";
    case ContactSaveProblem::BlankPayable:
        return "ContactCreate-BlankPayable";
    case ContactSaveProblem::SameAccount:
        return "ContactCreate-SameAccount";
    case ContactSaveProblem::None:
    case ContactSaveProblem::BlankName:
        break;
    }
    return nullptr;
}

void prepareForSending(Contact& contact, const ContactEmail::FieldRule& emailRule)
{
    for (QString* text : {&contact.displayName, &contact.email, &contact.phone, &contact.dodive}) {
        // Only a null text is replaced; one that is merely empty is left alone.
        if (text->isNull())
            *text = QStringLiteral("");
    }
    // Under a single-address rule sentField returns the text untouched, so a null e-mail has to be
    // replaced by the loop above.
    contact.email = ContactEmail::sentField(contact.email, emailRule);
}

qint64 accountSelectType(int tag)
{
    switch (tag) {
    case ContactCreateCellAccountReceivable:
        return SelectTypeAccountReceivable;
    case ContactCreateCellAccountPayable:
        return SelectTypeAccountPayable;
    default:
        return SelectTypeAccountAll;
    }
}

bool pickAccount(Contact& contact, qint64 tag, const std::shared_ptr<Account>& account)
{
    // A null choice leaves the account already on the row in place.
    if (!account)
        return false;
    if (tag == ContactCreateCellAccountReceivable)
        contact.accountReceivable = account;
    else if (tag == ContactCreateCellAccountPayable)
        contact.accountPayable = account;
    else
        return false;
    return true;
}

void applyDefaultAccounts(Contact& contact, const std::shared_ptr<Account>& receivable,
                          const std::shared_ptr<Account>& payable)
{
    // A default may itself be null; the row then stays unset and saveProblem still reports it as
    // blank.
    if (!contact.accountReceivable)
        contact.accountReceivable = receivable;
    if (!contact.accountPayable)
        contact.accountPayable = payable;
}

}  // namespace ContactFormRules
