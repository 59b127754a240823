// The entry form's defaults, other-info rows, stock refresh, validation and save.
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/rows/product_other_field_cell.h"
#include "screens/transaction/form/create_transaction_header_cell.h"

#include "components/base_screen_view.h"
#include "components/kit_styles.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/other_infor_object.h"
#include "models/payment_method.h"
#include "models/product.h"
#include "models/term.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/transaction_tag.h"
#include "models/trx_create_normal.h"
#include "models/warehouse.h"
#include "models/warehouse_inventory.h"
#include "platform/date_formatter.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/animation.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/company/company_view_model.h"
#include "screens/contact/contact_view_model.h"
#include "screens/expenses/expenses_controller.h"
#include "screens/transaction/form/create_transaction_hooks.h"
#include "screens/transaction/form/create_transaction_views.h"
#include "screens/transaction/form/create_transaction_view_model.h"
#include "session/company.h"
#include "session/user.h"
#include "session/user_default_util.h"
#include "utils/constants_date_format.h"
#include "utils/nsdictionary_ext.h"
#include "utils/string_ext.h"

#include <QHash>
#include <QPointer>

#include <cmath>

namespace {

// How long a tour's scroll of the table takes, as a system scroll does.
constexpr int kTourScrollMs = 300;

// Puts line under value with a line break between them, so "Via: X" and "No: 5" become two lines
// of one text. An empty line adds nothing, not even the break. setupListOtherInfo uses it to stack
// the shipping facts in a single row.
QString appendLine(const QString& value, const QString& line)
{
    return line.isEmpty() ? value : value + QStringLiteral("\n") + line;
}

// The payment kinds settle an existing document, so they skip the term defaults, the contact rows
// and the item checks that the other kinds go through.
bool isPayment(qint64 type)
{
    return type == TransactionTypeReceivePayment || type == TransactionTypePurchasePayment;
}

// True for both the sales and the purchase side, so a purchase invoice satisfies this test and
// isPurchase alike. Where both are tested, the order of the tests matters.
bool isInvoice(qint64 type)
{
    return type == TransactionTypeSalesInvoice || type == TransactionTypePurchaseInvoice;
}

bool isOrder(qint64 type)
{
    return type == TransactionTypeSalesOrder || type == TransactionTypePurchaseOrder;
}

// A purchase payment is not counted here; it falls under isPayment.
bool isPurchase(qint64 type)
{
    return type == TransactionTypePurchaseInvoice || type == TransactionTypePurchaseOrder;
}

// Null when there is no default user or when that user has no company selected. Callers must test
// the result before they read a preference from it.
std::shared_ptr<Company> selectedCompany()
{
    const auto user = User::defaultUser();
    return user ? user->selectedCompany : nullptr;
}

// Gives one entry per attachment in list order, with 0 for a null one, so the result is as long as
// the input. saveOtherInfo compares two such lists: going from 5, 7 to 5, or to 7, 5, counts as a
// difference.
QList<qint64> attachmentIDs(const QList<std::shared_ptr<TransAttachment>>& attachments)
{
    QList<qint64> ids;
    for (const auto& attachment : attachments)
        ids.append(attachment ? attachment->ID : 0);
    return ids;
}

}  // namespace

// --- Defaults ---

void CreateTransactionController::applyTermDays(const std::shared_ptr<Term>& term)
{
    // The header cell reads this flag to decide whether the due date can be tapped. It has to be
    // set before the test below, which leaves a custom term's due date alone because the user
    // picks that one by hand.
    transaction_->isTermCustom = term->isCustom();
    // The due date counts from the transaction date, not from today: 10 March with a term of 30
    // days gives 9 April. A term without a day count leaves the due date as it was.
    if (!transaction_->isTermCustom && term->longetivity)
        transaction_->dueDate = transaction_->transactionDate.addDays(*term->longetivity);
}

// Fills the term and message from the company's preferences and sends no request. createdSuccess
// calls it, followed by getTermNotDefault, to prepare the next blank draft.
void CreateTransactionController::getTermDefault()
{
    TRXCreateNormal& draft = *transaction_;
    const qint64 type = draft.type;
    // An edited or converted document brings its own term and message, and defaults would
    // overwrite them. Payments have no term to fill.
    if (isEdit() || draft.isConvertFrom() || isPayment(type))
        return;
    const auto company = selectedCompany();
    if (!company)
        return;
    if (type == TransactionTypeSalesInvoice || type == TransactionTypeSalesOrder || type == TransactionTypeSalesQuote) {
        if (company->preferredInvoiceTerm) {
            // The draft gets a copy because getTermNotDefault may later write a day count into
            // draft.term; without the copy that write would land in the company's own preference.
            draft.term = company->preferredInvoiceTerm->copy();
            applyTermDays(draft.term);
        }
        // A null preference is stored as an empty, non-null string. setupListOtherInfo then finds
        // it empty and adds no message row.
        draft.message = company->defaultInvoiceMessage.isNull() ? QStringLiteral("") : company->defaultInvoiceMessage;
    } else if (isPurchase(type)) {
        // Unlike on the sales side, the preferred purchase term must also have a day count.
        // Without one the draft is left with no term here, and getTermNotDefault looks for the
        // same term by name once the list is loaded.
        if (company->preferredPurchaseTerm && company->preferredPurchaseTerm->longetivity) {
            draft.term = company->preferredPurchaseTerm->copy();
            applyTermDays(draft.term);
        }
        draft.message =
            company->defaultPurchaseOrderMessage.isNull() ? QStringLiteral("") : company->defaultPurchaseOrderMessage;
    }
}

// Settles the term against termList_, trying three things in order: complete the term the draft
// already has, match the company's preferred purchase term by name, then take a 30 day term. It
// does nothing until getTermApi has filled the list, so calling it early is harmless.
void CreateTransactionController::getTermNotDefault()
{
    if (termList_.isEmpty())
        return;
    TRXCreateNormal& draft = *transaction_;
    // A term with a nonzero ID counts as chosen and is not replaced. At most its missing day count
    // is filled in from the listed term with the same ID, and the due date is then worked out
    // again.
    if (draft.term && draft.term->ID != 0) {
        if (draft.term->longetivity)
            return;
        for (const auto& listed : termList_) {
            if (listed && listed->ID == draft.term->ID) {
                draft.term->longetivity = listed->longetivity;
                applyTermDays(listed);
                return;
            }
        }
        // The chosen term is not in the list, so it stays as it is. Falling through would swap the
        // user's term for a default one.
        return;
    }
    const auto company = selectedCompany();
    if (isPurchase(draft.type) && company && company->preferredPurchaseTerm) {
        auto& localization = platform::Localization::shared();
        // Both names pass through the localization table before they are compared, so a preference
        // and a listed term match when they read the same to the user, even if their IDs differ.
        // With no match the search goes on to the 30 day term.
        const QString preferred = localization.localized(company->preferredPurchaseTerm->name);
        for (const auto& listed : termList_) {
            if (listed && localization.localized(listed->name) == preferred) {
                // The draft shares this object with termList_, as it does in the 30 day case
                // below; no copy is made.
                draft.term = listed;
                applyTermDays(listed);
                return;
            }
        }
    }
    // Takes the first listed term of exactly 30 days. From terms of 15, 30 and 60 days it picks
    // the second and moves the due date to 30 days after the transaction date. If none has 30
    // days, the draft's term is left untouched.
    for (const auto& listed : termList_) {
        if (listed && listed->longetivity && *listed->longetivity == 30) {
            draft.term = listed;
            applyTermDays(listed);
            return;
        }
    }
}

// Each request below switches the indicator on when it starts and off when its reply arrives. The
// reply switches it off before it starts the next request, so the next one's indicator is not
// cleared by the previous reply.
void CreateTransactionController::setRequestVisible(bool visible)
{
    vMain_->setActivityIndicatorVisible(visible);
}

// Starts only the first request of a chain that depends on the kind; each reply handler then
// starts the next one. An invoice runs deposit account, withholding account, terms, leaving out
// the first two when they are inactive. An expense runs withholding account, terms, payment
// method. When adding a step, change both this method and the reply handlers.
void CreateTransactionController::callDefaultApi()
{
    const TRXCreateNormal& draft = *transaction_;
    const qint64 type = draft.type;
    const bool noMethod = !draft.paymentMethod || draft.paymentMethod->ID == 0;
    const bool noWithholdingAccount = !draft.withholdingTrans || !draft.withholdingTrans->account;
    if (isInvoice(type)) {
        if (draft.isActiveDeposite)
            getDepositAccountApi();
        else if (draft.isActiveWithholding)
            getWithholdingAccountApi();
        else
            getTermApi();
    } else if (isOrder(type)) {
        // Orders have no withholding step, so the deposit reply goes straight on to the terms.
        if (draft.isActiveDeposite)
            getDepositAccountApi();
        else
            getTermApi();
    } else if (type == TransactionTypeSalesQuote) {
        getTermApi();
    } else if (type == TransactionTypeExpense) {
        getWithholdingAccountApi();
    } else if (type == TransactionTypeReceivePayment) {
        // A received payment asks only for what it lacks, beginning with the first gap. If it
        // already has a deposit account, a method and a withholding account, no request is sent.
        if (!draft.depositAccount)
            getDepositAccountApi();
        else if (noMethod)
            getPaymentMethodApi();
        else if (noWithholdingAccount)
            getWithholdingAccountApi();
    } else if (type == TransactionTypePurchasePayment) {
        // The same idea for a purchase payment, which has no deposit step.
        if (noMethod)
            getPaymentMethodApi();
        else if (noWithholdingAccount)
            getWithholdingAccountApi();
    }
    // Draws the form at once with what the draft already holds. The reply handlers redraw the
    // header section when their data comes in.
    reloadAll();
}

// Fetches cash accounts, uses the first as the default deposit account and then moves the chain
// on.
void CreateTransactionController::getDepositAccountApi()
{
    setRequestVisible(true);
    contactVM_->getAccount(
        AccountTypeCash, AccountPriorityCashBank, 1, QStringLiteral(""),
        platform::ui::guarded(this, [this](const std::optional<QList<std::shared_ptr<Account>>>& accounts,
                                           const ContactViewModel::Error&) {
            setRequestVisible(false);
            // The draft is looked up again when the reply comes instead of being captured with the
            // request, because createdSuccess can replace transaction_ in between.
            TRXCreateNormal& draft = *transaction_;
            const qint64 type = draft.type;
            // A failed or empty reply only skips the defaults. The choice of the next request
            // stands outside this block, so one failure does not stop the rest of the chain.
            if (accounts && !accounts->isEmpty() && accounts->first()) {
                const auto first = accounts->first();
                if (!draft.depositTrans)
                    draft.depositTrans = TransMoreAmountObject(ValueDataType::value);
                // The default replaces the account as long as no deposit amount is entered. With
                // an amount of 50 and an account already chosen, the choice is kept; with an
                // amount of 50 and no account, the default fills the gap.
                if (draft.depositTrans->amount == 0 || !draft.depositTrans->account)
                    draft.depositTrans->account = first;
                if (isPayment(type))
                    draft.depositAccount = first;
                depositAccountDefault_ = first;
                reloadTable(SectionHeader);
            }
            // Picks the next request by kind. Expenses, quotes and purchase payments match no
            // branch here, so the chain would end for them.
            if (isInvoice(type)) {
                if (draft.isActiveWithholding)
                    getWithholdingAccountApi();
                else
                    getTermApi();
            } else if (isOrder(type)) {
                getTermApi();
            } else if (type == TransactionTypeReceivePayment) {
                if (!draft.paymentMethod || draft.paymentMethod->ID == 0)
                    getPaymentMethodApi();
                else if (!draft.withholdingTrans || !draft.withholdingTrans->account)
                    getWithholdingAccountApi();
            }
        }));
}

// Fetches the first general account and uses it for two things: the withholding row, under the
// same rule as the deposit account, and the account an expense or payment is paid from.
void CreateTransactionController::getWithholdingAccountApi()
{
    setRequestVisible(true);
    contactVM_->getAccount(
        AccountTypeAccount, AccountPriorityAll, 1, QStringLiteral(""),
        platform::ui::guarded(this, [this](const std::optional<QList<std::shared_ptr<Account>>>& accounts,
                                           const ContactViewModel::Error&) {
            setRequestVisible(false);
            TRXCreateNormal& draft = *transaction_;
            if (accounts && !accounts->isEmpty() && accounts->first()) {
                const auto first = accounts->first();
                if (!draft.withholdingTrans)
                    draft.withholdingTrans = TransMoreAmountObject(ValueDataType::value);
                if (draft.withholdingTrans->amount == 0 || !draft.withholdingTrans->account)
                    draft.withholdingTrans->account = first;
                // Only an empty pay-from account is filled, so one chosen by the user or read from
                // a stored document survives a late reply.
                if (!draft.payFromAccount)
                    draft.payFromAccount = first;
                // Kept outside the draft so that createdSuccess can give it to the next expense
                // without another request.
                withholdingAccountDefault_ = first;
                reloadTable(SectionHeader);
            }
            // Payments stop here, because this is the last step of their chain. Going on for them
            // would ask for terms they do not use.
            if (isInvoice(draft.type) || draft.type == TransactionTypeExpense)
                getTermApi();
        }));
}

// Loads the terms, lets getTermNotDefault settle the draft's term, and for an expense goes on to
// the payment methods. For the other kinds this is the last step.
void CreateTransactionController::getTermApi()
{
    setRequestVisible(true);
    companyVM_->getTerm(0, QStringLiteral(""),
                        platform::ui::guarded(this, [this](const std::optional<QList<std::shared_ptr<Term>>>& terms,
                                                           qint64, const std::optional<platform::Error>&) {
                            setRequestVisible(false);
                            if (terms) {
                                termList_ = *terms;
                                // Null entries are dropped here, before the list is kept and
                                // searched.
                                termList_.removeAll(nullptr);
                                // Must follow the assignment of termList_, which it searches, and
                                // come before the header redraw, which shows the term and due date
                                // it sets.
                                getTermNotDefault();
                                reloadTable(SectionHeader);
                            }
                            if (transaction_->type == TransactionTypeExpense)
                                getPaymentMethodApi();
                        }));
}

// Loads the payment methods and offers the first one. It is the last step for an expense and a
// middle step for a payment.
void CreateTransactionController::getPaymentMethodApi()
{
    setRequestVisible(true);
    companyVM_->getPaymentMethod(
        0, QStringLiteral(""),
        platform::ui::guarded(this, [this](const std::optional<QList<std::shared_ptr<PaymentMethod>>>& methods, qint64,
                                           const std::optional<platform::Error>&) {
            setRequestVisible(false);
            TRXCreateNormal& draft = *transaction_;
            if (methods && !methods->isEmpty() && methods->first()) {
                // A method already in the draft is kept, while the default below is remembered
                // either way, for createdSuccess to reuse.
                if (!draft.paymentMethod)
                    draft.paymentMethod = methods->first();
                paymentMethodDefault_ = methods->first();
                reloadTable(SectionHeader);
            }
            // Asks for the withholding account only while it is missing. That request does not
            // come back here for a payment, so the two cannot call each other in a loop.
            if (isPayment(draft.type) && (!draft.withholdingTrans || !draft.withholdingTrans->account))
                getWithholdingAccountApi();
        }));
}

// --- Other information ---

void CreateTransactionController::gotoOtherInfo()
{
    const auto& open = CreateTransactionHooks::shared().otherInfo;
    if (!open)
        return;
    open(this, OtherInforObject(*transaction_),
         platform::ui::guarded(this, [this](const OtherInforObject& info, bool isBack) { saveOtherInfo(info, isBack); }));
}

void CreateTransactionController::saveOtherInfo(const OtherInforObject& info, bool isBack)
{
    // Must be read before saveFrom, which can replace the draft's attachments. Taken afterwards,
    // the comparison would find no difference.
    const QList<qint64> attachmentsBefore = attachmentIDs(transaction_->attachments);
    transaction_->saveFrom(info, isBack);
    // Saving the page is a change. Leaving it by its back button keeps what the form knew of
    // earlier changes; the attachments it still hands back are a change when they differ.
    if (!isBack || attachmentIDs(transaction_->attachments) != attachmentsBefore)
        markChanged();
    // The rows are rebuilt from the updated draft before the reload, which would otherwise draw
    // the old ones.
    setupListOtherInfo();
    reloadAll();
}

// Rebuilds the rows from nothing, in the order they are shown. Each row appears only when its
// field has text, and payments get just the rows from getListOtherInfoNormal. Call it again after
// any change to the fields it reads, since the rows hold copies of the text.
void CreateTransactionController::setupListOtherInfo()
{
    listOtherInfo_.clear();
    const TRXCreateNormal& draft = *transaction_;
    if (!isPayment(draft.type)) {
        // Addresses and shipping details are listed only once a contact is chosen. The billing
        // address comes from the contact, the shipping address from the draft.
        if (draft.person && draft.person->ID >= 1) {
            if (!draft.person->billingAddress.isEmpty()) {
                listOtherInfo_.append({StringExt::capitalizingFirstLetter(platform::localized("ContactDetail-BillingAddress", "Contact")),
                                       draft.person->billingAddress, HeaderInfoType::billingAddress});
            }
            if (!draft.shippingAddress.isEmpty()) {
                listOtherInfo_.append({StringExt::capitalizingFirstLetter(platform::localized("ContactDetail-ShippingAddress", "Contact")),
                                       draft.shippingAddress, HeaderInfoType::shippingAddress});
            }
            // Date, carrier and tracking number are folded into one row. When all three are
            // missing the text stays empty, and the row is left out even though the shipping
            // switch is on.
            if (draft.isShipped) {
                QString shipping;
                if (draft.shippingDate.isValid()) {
                    shipping = StringExt::capitalizingFirstLetter(platform::localized("TransactionDetail-ShippingDate", "Transaction")) +
                               QStringLiteral(": ") +
                               platform::DateFormatter(kDateFormat2, QStringLiteral("en_US_POSIX"))
                                   .stringFromDate(draft.shippingDate);
                }
                if (!draft.shipVia.isEmpty()) {
                    shipping = appendLine(shipping, StringExt::capitalizingFirstLetter(platform::localized("TransactionDetail-ShippingVia", "Transaction")) +
                                                        QStringLiteral(": ") + draft.shipVia);
                }
                if (!draft.trackingNo.isEmpty()) {
                    shipping =
                        appendLine(shipping, StringExt::capitalizingFirstLetter(platform::localized("TransactionDetail-TrackingNumber", "Transaction")) +
                                                 QStringLiteral(": ") + draft.trackingNo);
                }
                if (!shipping.isEmpty())
                    listOtherInfo_.append({platform::localized("shipping_details", "Transaction"), shipping, HeaderInfoType::shipGroup});
            }
        }
        if (!draft.message.isEmpty())
            listOtherInfo_.append({platform::localized("TransactionDetail-Message", "Transaction"), draft.message,
                                   HeaderInfoType::message});
        if (!draft.customerRefNumber.isEmpty())
            listOtherInfo_.append({StringExt::capitalizingFirstLetter(platform::localized("sale-CustomerRefNo", "Transaction")), draft.customerRefNumber,
                                   HeaderInfoType::customer});
    }
    getListOtherInfoNormal();
}

// Memo, tags and attachments: every kind.
void CreateTransactionController::getListOtherInfoNormal()
{
    const TRXCreateNormal& draft = *transaction_;
    if (!draft.memo.isEmpty())
        listOtherInfo_.append({platform::localized("TransactionDetail-Memo", "Transaction"), draft.memo, HeaderInfoType::message});
    // The tags and attachments rows draw the draft's own lists; they carry no text.
    if (!draft.tags.isEmpty())
        listOtherInfo_.append({platform::localized("TransactionDetail-Tags", "Transaction"), QStringLiteral(""),
                               HeaderInfoType::tags});
    if (!draft.attachments.isEmpty())
        listOtherInfo_.append({QStringLiteral("Attachment"), QStringLiteral(""), HeaderInfoType::attachment});
}

// --- Stock of the lines ---

void CreateTransactionController::updateSelectedProductsStockApi()
{
    TRXCreateNormal& draft = *transaction_;
    if (draft.items.isEmpty())
        return;
    const qint64 type = draft.type;
    if (type == TransactionTypeSalesQuote || type == TransactionTypeExpense || isPurchase(type))
        return;
    // A warehouse without a name counts as none and is cleared from the draft as well, so that the
    // request and the draft agree.
    std::shared_ptr<Warehouse> warehouse;
    if (draft.warehouse && !draft.warehouse->name.isEmpty())
        warehouse = draft.warehouse;
    else
        draft.warehouse.reset();
    // The key picks which warehouse's figure is read from each product; -1 stands for no warehouse
    // chosen. It is captured with the request, so the reply is read for the warehouse that was
    // asked about even if the draft's has changed since.
    const qint64 key = warehouse ? NSDictionaryExt::integerReading(warehouse->ID) : -1;
    viewModel_->updateProductsStock(
        draft.items, warehouse,
        platform::ui::guarded(this, [this, key](const QList<std::shared_ptr<Product>>& products,
                                                const TransactionViewModel::Error&) {
            {
                const QHash<qint64, double> stock = Product::stockInWarehouse(products, key);
                // Runs over the lines the draft has when the reply arrives. A line whose product
                // is not in the reply keeps its earlier figure instead of dropping to zero.
                for (const auto& item : transaction_->items) {
                    if (item && stock.contains(item->itemID))
                        item->currentProductStock = stock.value(item->itemID);
                }
            }
            reloadTable(SectionLines);
        }));
}

// --- Validation and save ---

bool CreateTransactionController::isValidBeforeSave()
{
    const TRXCreateNormal& draft = *transaction_;
    const qint64 type = draft.type;
    if (isPayment(type)) {
        // A payment pays one document; one that names none (a stored payment read without its
        // paid document) is not sent.
        if (draft.transactionToPayID <= 0) {
            showFailedNotificationWithMessage(platform::localized("Invoice can't be blank", "Transaction"));
            return false;
        }
        return true;
    }
    // An expense may be saved without a beneficiary. For the other kinds a contact with ID 0
    // counts as missing, and the message names a customer or a vendor to match the side.
    if (type != TransactionTypeExpense && (!draft.person || draft.person->ID == 0)) {
        if (type == TransactionTypeSalesInvoice || type == TransactionTypeSalesOrder ||
            type == TransactionTypeSalesQuote)
            showFailedNotificationWithMessage(platform::localized("Customer can't be blank", "Transaction"));
        else if (isPurchase(type))
            showFailedNotificationWithMessage(platform::localized("Vendor can't be blank", "Transaction"));
        return false;
    }
    if (draft.items.isEmpty()) {
        showFailedNotificationWithMessage(platform::localized("Items list can't be empty", "Transaction"));
        return false;
    }
    const qint64 termID = draft.term ? draft.term->ID : 0;
    // A term is required except for an expense that is paid at once. Turning on pay later makes it
    // required for an expense too, since the due date then matters.
    if (termID == 0 && !(type == TransactionTypeExpense && !draft.isPayLater)) {
        showFailedNotificationWithMessage(platform::localized("Term can't be blank", "Transaction"));
        return false;
    }
    return true;
}

// Offers the ways to save. A converted document gets only the plain create action; other drafts
// can also be saved with a new blank form to follow. Saving and sending is left out for expenses,
// purchase invoices and purchase orders.
void CreateTransactionController::confirmCreateTransaction()
{
    const qint64 type = transaction_->type;
    auto* sheet = new platform::ui::AlertController(QString(), QString(),
                                                    platform::Screen::main().isTablet()
                                                        ? platform::ui::AlertController::Style::Alert
                                                        : platform::ui::AlertController::Style::ActionSheet,
                                                    KitStyles::alert());
    sheet->setObjectName(QStringLiteral("confirmCreateTransaction"));
    // Builds the handler of one action. The mode has to be stored before the request starts,
    // because createdSuccess reads it back through createType() to decide what happens after the
    // save.
    const auto saveAs = [this](CreateTransactionType mode) {
        return platform::ui::guarded(this, [this, mode] {
            setCreateType(mode);
            callCreateApi();
        });
    };
    using Action = platform::ui::AlertAction;
    if (!transaction_->isConvertFrom()) {
        sheet->addAction({platform::localized("create_new", "Transaction"), Action::Style::Default, saveAs(CreateTransactionType::new_)});
        if (!isPurchase(type) && type != TransactionTypeExpense)
            sheet->addAction({platform::localized("create_send", "Transaction"), Action::Style::Default,
                              saveAs(CreateTransactionType::send)});
    }
    QString create;
    switch (type) {
    case TransactionTypeSalesOrder:
        create = platform::localized("SalesCreate-Order", "Transaction");
        break;
    case TransactionTypeExpense:
        create = platform::localized("Create expenses", "Expenses");
        break;
    case TransactionTypePurchaseInvoice:
        create = platform::localized("PurchaseCreate-Invoice", "Payment");
        break;
    case TransactionTypePurchaseOrder:
        create = platform::localized("PurchaseCreate-Order", "Payment");
        break;
    case TransactionTypeSalesQuote:
        create = platform::localized("SalesCreate-Quote", "Transaction");
        break;
    // Sales invoices have no case of their own and take their label from here.
    default:
        create = platform::localized("SalesCreate-Invoice", "Transaction");
        break;
    }
    sheet->addAction({StringExt::capitalizingFirstLetter(create), Action::Style::Default, saveAs(CreateTransactionType::normal)});
    sheet->addAction({platform::localized("Common-Cancel", "Common"), Action::Style::Cancel, {}});
    presentViewController(sheet, true);
}

// Runs after a successful save. An edit reports to the opener and leaves the form; a new document
// goes through the satisfaction prompt first and reaches createdSuccess either directly or when
// the prompt closes.
void CreateTransactionController::onSuccessUpdateTransaction(const std::shared_ptr<TransInvoice>& document, bool isEdit)
{
    // closeCSATScreen receives no document, so the saved one is kept here for it.
    tempDataCreated_ = document;
    if (!isEdit) {
        showMessageSuccess(false);
        checkCSAT(document);
        return;
    }
    showMessageSuccess(true);
    if (auto* opener = delegate())
        opener->onSuccess(document, true, false, false);
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

// Picks the text by the draft's type, so it has to run before createdSuccess puts a fresh draft in
// place. The rows give the type, the created key, the updated key and the table. A null result
// shows no notification.
void CreateTransactionController::showMessageSuccess(bool isEdit)
{
    isSaveSuccessfully_ = true;
    const QString message = CreateTransactionViews::kindText(
        {
            {TransactionTypeSalesInvoice, "SalesInvoice-Created", "SalesInvoice-Updated", "Transaction"},
            {TransactionTypeSalesOrder, "SalesOrder-Created", "SalesOrder-Updated", "Transaction"},
            {TransactionTypeSalesQuote, "SalesQuote-Created", "SalesQuote-Updated", "Transaction"},
            {TransactionTypePurchaseInvoice, "PurchaseInvoice-Created", "PurchaseInvoice-Updated", "Payment"},
            {TransactionTypePurchaseOrder, "PurchaseOrder-Created", "PurchaseOrder-Updated", "Payment"},
            {TransactionTypeExpense, "Expenses-Created", "Expenses-Updated", "Expenses"},
            {TransactionTypeReceivePayment, "ReceivePayment-Created", "ReceivePayment-Updated", "Payment"},
            {TransactionTypePurchasePayment, "PurchasePayment-Created", "PurchasePayment-Updated", "Payment"},
        },
        transaction_->type, isEdit);
    if (!message.isNull())
        showSuccessNotificationWithMessage(message);
}

// Decides whether the prompt comes between the save and the end of the form. Only quotes and
// expenses can trigger it.
void CreateTransactionController::checkCSAT(const std::shared_ptr<TransInvoice>& document)
{
    const qint64 type = document ? document->type : 0;
    if (type == TransactionTypeSalesQuote) {
        // The count goes up before the checks and on each created quote, whether or not a prompt
        // follows. openCSAT stands last in the condition because it shows the prompt, which must
        // happen only when both checks have passed.
        UserDefaultUtil::updateCountCSAT(CSATTypeSalesQuote);
        if (UserDefaultUtil::isCheckCSATSalesQuote() && UserDefaultUtil::checkCSATFirebase()
            && openCSAT(CSATTypeSalesQuote))
            return;
    } else if (type == TransactionTypeExpense) {
        UserDefaultUtil::updateCountCSAT(CSATTypeExpenses);
        if (UserDefaultUtil::isCheckCSATExpenses() && UserDefaultUtil::checkCSATFirebase()
            && openCSAT(CSATTypeExpenses))
            return;
    }
    createdSuccess(document);
}

// True means the prompt was shown and createdSuccess must wait for closeCSATScreen. With no hook
// set the result is false and the save finishes straight away.
bool CreateTransactionController::openCSAT(qint64 csatType)
{
    const auto& prompt = CreateTransactionHooks::shared().satisfaction;
    return prompt && prompt(this, csatType);
}

void CreateTransactionController::closeCSATScreen(bool)
{
    createdSuccess(tempDataCreated_);
}

// Finishes a new document according to the chosen mode: either the form stays open with a blank
// draft of the same kind, or the opener is told and the form closes.
void CreateTransactionController::createdSuccess(const std::shared_ptr<TransInvoice>& document)
{
    if (createType() == CreateTransactionType::new_) {
        auto fresh = std::make_shared<TRXCreateNormal>();
        fresh->type = document ? document->type : transaction_->type;
        // The draft must be swapped before the calls below, since they work on transaction_. fresh
        // and transaction_ are the same object from here on.
        transaction_ = fresh;
        setupData();
        getTermDefault();
        getTermNotDefault();
        // The request chain is not run again for the next draft, so an expense gets the defaults
        // remembered from the earlier replies. Either may be null if its request brought nothing.
        if (fresh->type == TransactionTypeExpense) {
            fresh->paymentMethod = paymentMethodDefault_;
            fresh->payFromAccount = withholdingAccountDefault_;
        }
        // Comes after getTermDefault, which sets the message that one of these rows shows.
        setupListOtherInfo();
        // Filling in defaults is not an edit by the user, so the change mark is cleared once they
        // are all in place.
        setValueChanged(false);
        platform::MainQueue::after(0, this, [this] { reloadAll(); });
        return;
    }
    const bool send = createType() == CreateTransactionType::send;
    // The last two arguments are opposites: saving and sending passes true, false and a plain save
    // passes false, true. The second is false because the document is new; the edit path passes
    // true there.
    if (auto* opener = delegate())
        opener->onSuccess(document, false, send, !send);
    if (auto* navigation = navigationController())
        navigation->popViewController(false);
}

// --- Guided tours ---

double CreateTransactionController::getTableContentSizeHeight()
{
    return tableView()->contentSize().height();
}

void CreateTransactionController::scrollTableViewTo(double offset)
{
    // The guarded pointer becomes null if the table is destroyed during the animation, and the
    // step function then does nothing.
    QPointer<platform::ui::TableView> table = tableView();
    const int start = table->contentOffset().y();
    const int target = int(std::lround(offset));
    // Moves from the present offset to the target as t runs from 0 to 1. From 100 to 400, t = 0.5
    // gives 250. Each step is worked out from the start, so rounding errors do not add up.
    platform::ui::Animation::animate(table, "contentOffset", kTourScrollMs, [table, start, target](double t) {
        if (table)
            table->setContentOffset(QPoint(0, start + int(std::lround((target - start) * t))));
    });
}

double CreateTransactionController::getContentSizeHeight()
{
    return getTableContentSizeHeight();
}

void CreateTransactionController::scrollTableTo(double offset)
{
    scrollTableViewTo(offset);
}

double CreateTransactionController::getContentSizeHeightTourExpense()
{
    return getTableContentSizeHeight();
}

void CreateTransactionController::scrollTableView(double offset)
{
    scrollTableViewTo(offset);
}

// Finds the widget a tour step points at, or null when it is not there at the moment. The bar is
// answered before the table is needed because it stands outside it.
QWidget* CreateTransactionController::tourPart(TourPart part) const
{
    platform::ui::TableView* table = tableView();
    if (part == TourPart::FormBar)
        return vNavigation_;
    if (!table)
        return nullptr;
    auto* header = qobject_cast<CreateTransactionHeaderCell*>(
        table->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, SectionHeader)));
    auto* lines = table->findChild<ProductOtherFieldCell*>();
    switch (part) {
    case TourPart::FormHeader:
        return header;
    case TourPart::FormPerson:
        if (!header)
            return nullptr;
        // isHidden tells whether the box itself was hidden, whatever its parents' state, so the
        // right one of the two person boxes is found even while the form is not on screen.
        return header->vEmptyPerson && !header->vEmptyPerson->isHidden() ? header->vEmptyPerson : header->vPerson;
    case TourPart::FormFirstLine:
        return lines ? lines->vSelectProduct : nullptr;
    case TourPart::FormTotals:
        return lines ? lines->vSubTotal : nullptr;
    case TourPart::FormOtherInfo:
        return table->footerViewForSection(SectionOtherInfo);
    default:
        return nullptr;
    }
}

// Works out where a part lies in the table's content and passes that to tourScrollRangeShowing.
// Only the other-info footer and the totals have a place worked out here; for other parts the
// rectangle stays empty.
std::optional<std::pair<int, int>> CreateTransactionController::tourPartScrollRange(TourPart part) const
{
    platform::ui::TableView* table = tableView();
    if (!table)
        return std::nullopt;
    // Where the part stands in the table's content.
    QRect place;
    if (part == TourPart::FormOtherInfo) {
        place = table->rectForFooterInSection(SectionOtherInfo);
    } else if (part == TourPart::FormTotals) {
        auto* lines = table->findChild<ProductOtherFieldCell*>();
        const platform::ui::IndexPath row = lines ? table->indexPathForCell(lines) : platform::ui::IndexPath();
        const QRect cell = lines ? table->rectForRowAtIndexPath(row) : QRect();
        // Without a lines cell the rectangle is empty, so this test also keeps the null pointer
        // from being used. A cell at (0, 900) with its subtotal at (16, 120) inside it puts the
        // place at (16, 1020).
        if (!cell.isEmpty() && lines->vSubTotal)
            place = QRect(cell.topLeft() + lines->vSubTotal->mapTo(lines, QPoint(0, 0)), lines->vSubTotal->size());
    }
    return tourScrollRangeShowing(table, place);
}

// Leaves the form during the expense tour. The flag is set on the expenses screen before the pop,
// so it is already in place when that screen appears again.
void CreateTransactionController::backStepTourExpenes()
{
    auto* navigation = navigationController();
    if (!navigation)
        return;
    // The expenses section below learns that the tour came back from its second step.
    for (platform::ui::ViewController* screen : navigation->viewControllers()) {
        if (auto* expenses = qobject_cast<ExpensesController*>(screen))
            expenses->setIsBackTourFromStep2(true);
    }
    navigation->popViewController(true);
}

void CreateTransactionController::backStep()
{
    backStepTourExpenes();
}
