#pragma once

#include "components/base_view_controller.h"
#include "components/lk_bottom_sheet.h"
#include "screens/company/company_controller_delegate.h"
#include "screens/company/transaction_settings_tags.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class BaseScreenView;
class BorderedTextView;
class Company;
class CompanyViewModel;
class LKLabel;
class MaterialTextField;
class QPushButton;
class QScrollArea;
class Term;
class TableSelectViewController;
struct PickerItem;
namespace platform::ui {
class ImageView;
}

// The company's document defaults (storyboard "Setting", identifier "CompanyTransactionController"):
// for sales the preferred invoice term, the shipping-fee account, the invoice and delivery-slip
// messages, four switches and the refusal to sell without stock; for purchases the preferred
// term, the shipping-fee account, the purchase-order message and four switches.
//
// The screen edits a detached copy of the stored selected company and sends the whole copy on
// Save. Sections follow the user's roles; a user without the edit right sees every row grey and
// can neither change, pick nor save. Switches that existing documents fix (the company's "has_..."
// flags) are locked: a locked switch that is on shows "Selected-Disable", one that is off
// "UnSelected", both with a grey caption. The first change enables Save for good; leaving after a
// change asks first.
class CompanyTransactionController : public BaseViewController,
                                     public LKBottomSheetDataSource,
                                     public LKBottomSheetDelegate {
    Q_OBJECT
public:
    explicit CompanyTransactionController(QWidget* parent = nullptr);
    ~CompanyTransactionController() override;

    // A test hands a fake before the screen loads.
    void setViewModel(std::unique_ptr<CompanyViewModel> viewModel);
    // The opener, told of a save when it adopts CompanyControllerDelegate.
    QObject* delegateObject() const { return delegate_; }
    void setDelegateObject(QObject* delegate) { delegate_ = delegate; }

    // What the screen holds: the copy it edits, whether anything changed, the sheet's terms.
    const std::shared_ptr<Company>& cloneCompany() const { return cloneCompany_; }
    bool isNewData() const { return isNewData_; }
    const QList<std::shared_ptr<Term>>& termList() const { return termList_; }
    LKBottomSheet* bottomSheet() const { return bottomSheet_; }
    qint64 sheetTag() const { return sheetTag_; }
    // The distance of the save bar from the bottom: the bottom inset, or the keyboard's height
    // while it shows.
    int constraintBottomSaveView() const { return constraintBottomSaveView_; }

    // The row actions (also reached by tapping the rows).
    void salesTermAction();
    void salesPurchaseTermAction();
    void salesShippingAction();
    void salesPurchaseShipping();
    void saveAction();
    void backAction();

    // LKBottomSheetDataSource, LKBottomSheetDelegate
    qint64 numberOfItemsInBottomSheet(LKBottomSheet* sheet) override;
    QString bottomSheetNameOfItemAtRow(LKBottomSheet* sheet, qint64 row) override;
    void bottomSheetDidSelectAtRow(LKBottomSheet* sheet, qint64 row) override;
    // The account picker's choice (a resource that is no account changes nothing).
    void tableSelectViewControllerDidSelectResource(TableSelectViewController* picker, const PickerItem& resource);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    // One switch row: caption, check image and the button whose checked state is the value.
    struct SwitchRow {
        QWidget* container = nullptr;
        LKLabel* caption = nullptr;
        platform::ui::ImageView* image = nullptr;
        QPushButton* button = nullptr;
    };

    void build();
    QWidget* buildSales(QWidget* parent);
    QWidget* buildPurchases(QWidget* parent);
    SwitchRow makeSwitchRow(QWidget* parent, const QString& caption, const QString& image, const QString& button);
    void setupData();
    void localization();
    void setupUI();
    void getTermList();
    void disableView();

    void setSwitch(const SwitchRow& row, bool on);
    void toggle(const SwitchRow& row);
    void lockSwitch(const SwitchRow& row);
    // False when the user may not pick (no edit right) and nothing opened.
    bool openTermSheet(TransactionSettingsTermTag tag);
    void gotoAccountPage(TransactionSettingsShippingAccountTag tag);
    void enableSave(bool enabled);
    void setEnableSave();
    void updateDataBeforeSave();
    void updateCompanyDetail();
    void keyboardWillShow(const QVariantMap& userInfo);
    void keyboardWillHide();
    void setConstraintBottomSaveView(int distance);
    void endEditing();
    void leave();

    QPointer<QObject> delegate_;
    bool isNewData_ = false;
    bool loaded_ = false;
    std::shared_ptr<Company> cloneCompany_;
    std::unique_ptr<CompanyViewModel> companyVM_;
    QList<std::shared_ptr<Term>> termList_;
    QPointer<LKBottomSheet> bottomSheet_;
    qint64 sheetTag_ = TransactionSettingsTermTagSales;  // the last opener's TransactionSettingsTermTag
    int constraintBottomSaveView_ = 0;

    BaseScreenView* vMain_ = nullptr;
    QScrollArea* scrollview_ = nullptr;
    LKLabel* lblTransaction_ = nullptr;
    QWidget* stackview_ = nullptr;
    QWidget* vSales_ = nullptr;
    LKLabel* lblSalesTransaction_ = nullptr;
    MaterialTextField* txtSalesTerm_ = nullptr;
    QPushButton* btnSalesTerm_ = nullptr;
    MaterialTextField* txtSalesShipping_ = nullptr;
    QPushButton* btnSalesShipping_ = nullptr;
    LKLabel* lblSalesMessage_ = nullptr;
    BorderedTextView* txtSalesMessage_ = nullptr;
    LKLabel* lblSalesDeliverySlipMessage_ = nullptr;
    BorderedTextView* txtSalesDeliverySlipMessage_ = nullptr;
    SwitchRow salesShippingInfo_;
    SwitchRow salesDiscountPerLine_;
    SwitchRow discount_;
    SwitchRow deposit_;
    QWidget* vDisableSell_ = nullptr;
    SwitchRow disableSell_;
    QWidget* vPurchases_ = nullptr;
    LKLabel* lblPurchaseTransaction_ = nullptr;
    MaterialTextField* txtPurchaseTerm_ = nullptr;
    QPushButton* btnPurchaseTerm_ = nullptr;
    MaterialTextField* txtPurchaseShipping_ = nullptr;
    QPushButton* btnPurchaseShipping_ = nullptr;
    LKLabel* lblPurchaseOrderMessage_ = nullptr;
    BorderedTextView* txtPurchaseOrderMessage_ = nullptr;
    SwitchRow purchaseShippingInfo_;
    SwitchRow purchaseDiscountPerLine_;
    SwitchRow purchaseDiscount_;
    SwitchRow purchaseDeposit_;
    QWidget* vContainSave_ = nullptr;
    QWidget* vSaveBottom_ = nullptr;
    QPushButton* btnSave_ = nullptr;
};
