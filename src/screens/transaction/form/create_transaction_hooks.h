#pragma once

#include "models/trans_more_amount_object.h"

#include <QList>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

class Account;
class Contact;
class PaymentMethod;
class Term;
class TRXCreateNormal;
class TransItem;
class Warehouse;
struct OtherInforObject;

namespace platform::ui {
class ViewController;
}

// Where the entry form's pickers, editors and pages come from. The areas that build them install
// an opener at start; the form calls it with the screen to present over, what the picker starts
// from, and a callback that receives the chosen value (the form guards it: an answer after the
// form is gone does nothing). An opener that is not installed opens nothing, and the form stays
// as it was.
struct CreateTransactionHooks {
    using Screen = platform::ui::ViewController;
    template <class T>
    using Chosen = std::function<void(const T&)>;

    // The searchable contact list of a ContactType (1 customer, 2 vendor).
    std::function<void(Screen* form, qint64 contactType, Chosen<std::shared_ptr<Contact>> onChosen)> contactList;
    // The contact edit sheet of a converted draft or a paid purchase invoice; `isDisableName` locks
    // the name.
    std::function<void(Screen* form, const std::shared_ptr<Contact>& contact, qint64 contactType, bool isDisableName,
                       Chosen<std::shared_ptr<Contact>> onSaved)>
        contactEdit;
    // The company's terms, `selected` shown as chosen.
    std::function<void(Screen* form, const std::shared_ptr<Term>& selected, Chosen<std::shared_ptr<Term>> onChosen)>
        term;
    // The accounts of a SelectType (the form passes 1: cash and bank), `selectedID` shown as chosen.
    std::function<void(Screen* form, qint64 selectType, qint64 selectedID, Chosen<std::shared_ptr<Account>> onChosen)>
        account;
    // The company's payment methods, `selected` shown as chosen.
    std::function<void(Screen* form, const std::shared_ptr<PaymentMethod>& selected,
                       Chosen<std::shared_ptr<PaymentMethod>> onChosen)>
        paymentMethod;

    // An extra-amount editor works on its own copy of the row and answers the edited row, or a
    // removal (`isRemoved` true, the row then not read).
    using AmountAnswer = std::function<void(const std::optional<TransMoreAmountObject>& row, bool isRemoved)>;
    using AmountEditor = std::function<void(Screen* form, const TransMoreAmountObject& row, AmountAnswer answer)>;
    AmountEditor discount;
    AmountEditor deposit;
    AmountEditor withholding;
    // The amount of a payment.
    std::function<void(Screen* form, double amount, Chosen<double> onChosen)> paymentAmount;
    // The choice of an extra amount to add (a TransactionOverviewType, a TransactionVariantType);
    // answers the chosen field's title, one of the texts of "TransactionDetail-Deposit",
    // "TransactionDetail-Discount" and "TransactionDetail-Withholding".
    std::function<void(Screen* form, qint64 overviewType, qint64 variantType, bool isConvertFromOrder,
                       Chosen<QString> onChosen)>
        otherField;

    // The line picker for the draft: answers the picked line and the warehouse chosen in it (none
    // or an unnamed one for no warehouse), once it has closed.
    using LinePicked =
        std::function<void(const std::shared_ptr<TransItem>& line, const std::shared_ptr<Warehouse>& warehouse)>;
    std::function<void(Screen* form, const std::shared_ptr<TRXCreateNormal>& draft, LinePicked onPicked)> products;
    // The line editor of the form's kind (the expense-line editor for an expense) on the lines it
    // is given: answers the saved list and its warehouse (none: keep the draft's) when the user
    // saves; closing it answers nothing.
    using LinesSaved = std::function<void(const QList<std::shared_ptr<TransItem>>& lines,
                                          const std::shared_ptr<Warehouse>& warehouse)>;
    std::function<void(Screen* form, const QList<std::shared_ptr<TransItem>>& lines, LinesSaved onSaved)> editLines;
    // The warehouse picker (a none row for no warehouse): answers the warehouse or none.
    std::function<void(Screen* form, const std::shared_ptr<Warehouse>& selected, Chosen<std::shared_ptr<Warehouse>> onChosen)>
        warehouse;
    // The other-info page, pushed over the form, working on a copy of the draft's other info:
    // answers the edited record and whether the page was left with its back button.
    std::function<void(Screen* form, const OtherInforObject& info,
                       std::function<void(const OtherInforObject& info, bool isBack)> onSave)>
        otherInfo;
    // The satisfaction prompt of a feature (CSATType), with the form as its delegate: answers
    // false when none could be opened. The form counts the use and asks whether it is due first.
    std::function<bool(Screen* form, qint64 csatType)> satisfaction;

    // The openers in use.
    static CreateTransactionHooks& shared();
};
