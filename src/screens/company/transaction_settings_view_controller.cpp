#include "screens/company/transaction_settings_view_controller.h"

#include "components/form_bar_buttons.h"
#include "models/account.h"
#include "models/select_type.h"
#include "models/term.h"
#include "platform/error.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/company/company_form_parts.h"
#include "screens/company/company_web_requests.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "session/company.h"
#include "session/role_util.h"
#include "session/shipping_account.h"
#include "session/user.h"
#include "utils/nsdictionary_ext.h"


namespace {

template <class T>
std::shared_ptr<T> detached(const std::shared_ptr<T>& record)
{
    return record ? std::make_shared<T>(*record) : nullptr;
}

}  // namespace

TransactionSettingsViewController::TransactionSettingsViewController(QWidget* parent)
    : BaseViewController(parent), requests_(std::make_unique<CompanyWebRequests>())
{
    mView_ = BaseView::create<TransactionSettingsView>(this);
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    CompanyFormParts::installScreenView(this, mView_);
}

TransactionSettingsViewController::~TransactionSettingsViewController() = default;

TableSelectViewController* TransactionSettingsViewController::selectController() const
{
    return selectController_;
}

void TransactionSettingsViewController::setRequests(std::unique_ptr<CompanyWebRequests> requests)
{
    if (requests)
        requests_ = std::move(requests);
}

void TransactionSettingsViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    FormBarButtons::installBackArrow(this, [this] { backButtonDidTap(); });
    isNewData_ = false;
    const std::shared_ptr<User> user = User::defaultUser();
    setDetachedCompanyInfo(user ? user->selectedCompany : nullptr);
    setTransactionDataOfCompany();
    setCheckBoxDisableStatus();
    getTermList();
}

void TransactionSettingsViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    setTitle(platform::localized("Options-CompanySettings"));
    CompanyFormParts::setKeyboardManagerEnabled(true);
}

void TransactionSettingsViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    CompanyFormParts::setKeyboardManagerEnabled(false);
}

void TransactionSettingsViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    removeNavigationBarLogo();
}

void TransactionSettingsViewController::setDetachedCompanyInfo(const std::shared_ptr<Company>& company)
{
    currentCompany_ = company ? std::make_shared<Company>(*company) : std::make_shared<Company>();
    currentCompany_->preferredInvoiceTerm = detached(currentCompany_->preferredInvoiceTerm);
    currentCompany_->preferredPurchaseTerm = detached(currentCompany_->preferredPurchaseTerm);
    currentCompany_->salesShippingAccount = detached(currentCompany_->salesShippingAccount);
    currentCompany_->purchaseShippingAccount = detached(currentCompany_->purchaseShippingAccount);
}

QString TransactionSettingsViewController::shippingAccountName(const QString& number, const QString& name)
{
    return QStringLiteral("(%1) %2").arg(number, name);
}

void TransactionSettingsViewController::setTransactionDataOfCompany()
{
    const Company& company = *currentCompany_;
    const auto termName = [](const std::shared_ptr<Term>& term) { return term ? term->name : QString(); };
    const auto accountName = [](const std::shared_ptr<ShippingAccount>& account) {
        return account ? shippingAccountName(account->number, account->name) : QString();
    };
    TransactionSettingsValues values;
    values.salesTerm = termName(company.preferredInvoiceTerm);
    values.salesShipping = accountName(company.salesShippingAccount);
    values.salesDefaultMessage = company.defaultInvoiceMessage;
    values.salesDelivery = company.defaultDeliverySlipMessage;
    values.purchaseTerm = termName(company.preferredPurchaseTerm);
    values.purchaseShipping = accountName(company.purchaseShippingAccount);
    values.purchaseOrderMessage = company.defaultPurchaseOrderMessage;
    values.checks = {company.shippingSale,     company.discountLinesSale,     company.discountSale,
                     company.depositSale,      company.disableSellOnNoProduct, company.shippingPurchase,
                     company.discountLinesPurchase, company.discountPurchase, company.depositPurchase};
    values.salesShippingAccountChangeable = company.salesShippingAccountChangeable;
    values.purchaseShippingAccountChangeable = company.purchaseShippingAccountChangeable;
    mView_->setTransactionDataWithSalesTerm(values);

    mView_->setSalesSettingsVisible(RoleUtil::isEligibleOptionTransactionSalesRead());
    mView_->setPurchaseSettingsVisible(RoleUtil::isEligibleOptionTransactionPurchaseRead());
    canEdit_ = RoleUtil::isEligibleOptionTransactionEdit();
    mView_->setSaveButtonVisible(canEdit_);
    mView_->setEditable(canEdit_);
}

void TransactionSettingsViewController::setCheckBoxDisableStatus()
{
    const Company& company = *currentCompany_;
    mView_->disableCheckBox(company.hasSalesTransactionWithShipping, CheckBoxSalesShippingInfo);
    mView_->disableCheckBox(company.hasPurchaseTransactionWithShipping, CheckBoxPurchaseShippingInfo);
    mView_->disableCheckBox(company.hasSaleWithDiscountLines, CheckBoxSalesDiscountLine);
    mView_->disableCheckBox(company.hasPurchaseWithDiscountLines, CheckBoxPurchaseDiscountLine);
    mView_->disableCheckBox(company.hasSalesTransactionWithDiscount, CheckBoxSalesDiscount);
    mView_->disableCheckBox(company.hasPurchaseTransactionWithDiscount, CheckBoxPurchaseDiscount);
    mView_->disableCheckBox(company.hasSalesTransactionWithDeposit, company.depositSale, CheckBoxSalesDeposit);
    mView_->disableCheckBox(company.hasPurchaseTransactionWithDeposit, company.depositPurchase, CheckBoxPurchaseDeposit);
}

void TransactionSettingsViewController::getTermList()
{
    requests_->getCompanyTermListOnPage(
        0, QString(),
        platform::ui::guarded(this,
                              [this](const QJsonArray& terms) {
                                  termArray_ = terms;
                                  mView_->reloadTermData();
                              }),
        platform::ui::guarded(this, [this](const platform::Error& error, int code) {
            mView_->setActivityIndicatorVisible(false);
            showErrorMessage(error.withCode(code), [this] { getTermList(); });
        }));
}

qint64 TransactionSettingsViewController::numberOfTerms()
{
    return termArray_.size();
}

QString TransactionSettingsViewController::nameOfTermAtRow(qint64 row)
{
    if (row < 0 || row >= termArray_.size())
        return QString();
    return NSDictionaryExt::stringValueForKey(termArray_.at(row).toObject(), QStringLiteral("name")).toString();
}

void TransactionSettingsViewController::termDidSelectAtIndexWithTag(qint64 row, qint64 tag)
{
    if (!canEdit_ || row < 0 || row >= termArray_.size())
        return;
    const QJsonObject term = termArray_.at(row).toObject();
    std::shared_ptr<Term>& target = tag == TransactionSettingsTermTagSales ? currentCompany_->preferredInvoiceTerm
                                                                           : currentCompany_->preferredPurchaseTerm;
    // A company without a term of that kind gets a detached one, so that the pick is sent.
    if (!target)
        target = std::make_shared<Term>();
    target->ID = NSDictionaryExt::integerValueForKey(term, QStringLiteral("id"));
    target->name = NSDictionaryExt::stringValueForKey(term, QStringLiteral("name")).toString();
    mView_->setTermNameForTag(target->name, tag);
}

void TransactionSettingsViewController::shippingAccountDidTappedWithTag(qint64 tag)
{
    if (!canEdit_)
        return;
    selectController_ = CompanyFormParts::openShippingAccountPicker(
        this, tag, [this](TableSelectViewController* picker, const PickerItem& resource) {
            const auto account = resource.as<Account>();
            if (!picker || !account)
                return;
            accountDidSelect(picker->tag, account->ID, account->number, account->name);
        });
}

void TransactionSettingsViewController::accountDidSelect(qint64 tag, qint64 id, const QString& number,
                                                         const QString& name)
{
    std::shared_ptr<ShippingAccount>& target = tag == TransactionSettingsShippingAccountTagSales
                                                   ? currentCompany_->salesShippingAccount
                                                   : currentCompany_->purchaseShippingAccount;
    // A company without an account of that kind gets a detached one, so that the pick is sent.
    if (!target)
        target = std::make_shared<ShippingAccount>();
    target->ID = id;
    target->number = number;
    target->name = name;
    mView_->setShippingAccountNameForTag(shippingAccountName(number, name), tag);
}

void TransactionSettingsViewController::someDataDidChange()
{
    isNewData_ = true;
}

void TransactionSettingsViewController::saveCompanyTransactionData(const TransactionSettingsEdits& edits)
{
    if (!canEdit_)
        return;
    Company& company = *currentCompany_;
    company.defaultInvoiceMessage = edits.salesDefaultMessage;
    company.defaultDeliverySlipMessage = edits.salesDelivery;
    company.shippingSale = edits.checks[CheckBoxSalesShippingInfo];
    company.discountLinesSale = edits.checks[CheckBoxSalesDiscountLine];
    company.discountSale = edits.checks[CheckBoxSalesDiscount];
    company.depositSale = edits.checks[CheckBoxSalesDeposit];
    company.disableSellOnNoProduct = edits.checks[CheckBoxSalesDisable];
    company.defaultPurchaseOrderMessage = edits.purchaseOrderMessage;
    company.shippingPurchase = edits.checks[CheckBoxPurchaseShippingInfo];
    company.discountLinesPurchase = edits.checks[CheckBoxPurchaseDiscountLine];
    company.discountPurchase = edits.checks[CheckBoxPurchaseDiscount];
    company.depositPurchase = edits.checks[CheckBoxPurchaseDeposit];
    updateCompanyDetail();
}

void TransactionSettingsViewController::updateCompanyDetail()
{
    mView_->setActivityIndicatorVisible(true, true, true);
    requests_->updateCompanyDetailWithCompany(
        *currentCompany_,
        platform::ui::guarded(this,
                              [this](const std::shared_ptr<Company>&) {
                                  mView_->setActivityIndicatorVisible(false);
                                  if (TransactionSettingsViewControllerDelegate* target = delegate_.get())
                                      target->onTransactionSettingUpdated();
                                  if (platform::ui::NavigationController* navigation = navigationController())
                                      navigation->popViewController(true);
                              }),
        platform::ui::guarded(this, [this](const platform::Error& error, int code) {
            mView_->setActivityIndicatorVisible(false);
            showErrorMessage(error.withCode(code), [this] { updateCompanyDetail(); }, ErrorPresentation::banner());
        }));
}

void TransactionSettingsViewController::backButtonDidTap()
{
    CompanyFormParts::leaveAskingIfChanged(this, isNewData_);
}
