#pragma once

#include "components/base_view_controller.h"
#include "screens/company/company_name_controller.h"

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
class QVBoxLayout;
namespace platform {
struct Notification;
}
namespace platform::ui {
class ImageView;
class ScrollView;
}  // namespace platform::ui

// The profile of the company the user works in: the name (through the name editor), e-mail,
// phone, both addresses, fax, web site, tax number, and the switches for the logo on reports and
// the monthly performance e-mail; the logo and the tax-inclusive setting are shown, not changed.
//
// The form edits a detached copy of the stored company; Save checks the e-mail and sends the whole
// copy through the view model, which stores the answer, then tells the delegate and closes. Any
// change (a field left, an address typed in, a new name, a switch toggled) enables Save for good
// and makes Back ask before discarding. Pull-to-refresh reads the company again into the form.
class CompanyController : public BaseViewController, public CompanyNameControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CompanyNameControllerDelegate)
public:
    // The save bar's lift while a keyboard shows whose height is not told.
    static constexpr int kDefaultKeyboardHeight = 240;
    static constexpr int kTooltipFadeMs = 500;
    static constexpr int kLogoSide = 80;

    explicit CompanyController(QWidget* parent = nullptr);
    ~CompanyController() override;

    void setViewModel(std::unique_ptr<CompanyViewModel> viewModel);
    QObject* delegateObject() const { return delegate_; }
    void setDelegateObject(QObject* delegate) { delegate_ = delegate; }

    // Actions.
    void editAction();
    void dismissButtonTouchUpInside();
    void tooltipButtonAction();
    void showLogoAction();
    void receiveMonthlyAction();
    void saveAction();
    void backAction();
    void keyboardWillShow(const platform::Notification& notification);
    void keyboardWillHide(const platform::Notification& notification);

    // CompanyNameControllerDelegate
    void updateCompanyName(const QString& name) override;

    // State, for the opener and for tests.
    bool isNewData() const { return isNewData_; }
    const Company* cloneCompany() const { return cloneCompany_.get(); }
    int constraintBottomButton() const { return constraintBottomButton_; }
    // The pictures the logo and the switches show, by image name.
    QString logoPlaceholderName() const;
    QString showLogoImageName() const { return showLogoImageName_; }
    QString receiveMonthlyImageName() const { return receiveMonthlyImageName_; }
    QString taxInclusiveImageName() const { return taxInclusiveImageName_; }

    BaseScreenView* vMain() const { return vMain_; }
    platform::ui::ScrollView* scrollView() const { return scrollView_; }
    LKLabel* lblUserName() const { return lblUserName_; }
    MaterialTextField* txtEmail() const { return txtEmail_; }
    BorderedTextView* txtCompanyAddress() const { return txtCompanyAddress_; }
    QPushButton* btnShowLogo() const { return btnShowLogo_; }
    QPushButton* btnReceiveMonthly() const { return btnReceiveMonthly_; }
    QPushButton* btnSave() const { return btnSave_; }
    QWidget* tooltipView() const { return tooltipView_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* buildHeader();
    QWidget* buildSwitchRow(const QString& name, LKLabel*& label, platform::ui::ImageView*& image,
                            QPushButton*& button);
    QWidget* buildTaxInclusiveRow();
    void setupData();
    void localization();
    void setupUI();
    void getCompanyDetail();
    bool isValidData();
    void updateCompanyDetail();
    void enableSave(bool enabled);
    void setEnableSave();
    void setView(QWidget* view, bool hidden);
    void textFieldDidEndEditing();
    void textViewDidChange();
    void setSwitchImage(platform::ui::ImageView* image, QString& name, bool on);
    void applyBottomButton(int constant);
    void endEditing();

    std::unique_ptr<CompanyViewModel> companyVM_;
    QPointer<QObject> delegate_;
    bool isNewData_ = false;
    std::shared_ptr<Company> cloneCompany_;
    int constraintBottomButton_ = 0;
    QString showLogoImageName_;
    QString receiveMonthlyImageName_;
    QString taxInclusiveImageName_;

    BaseScreenView* vMain_ = nullptr;
    platform::ui::ScrollView* scrollView_ = nullptr;
    platform::ui::ImageView* imgPhoto_ = nullptr;
    LKLabel* lblUserName_ = nullptr;
    QPushButton* btnEdit_ = nullptr;
    MaterialTextField* txtEmail_ = nullptr;
    MaterialTextField* txtPhone_ = nullptr;
    LKLabel* lblCompanyAddressTitle_ = nullptr;
    BorderedTextView* txtCompanyAddress_ = nullptr;
    LKLabel* lblShippingAddress_ = nullptr;
    BorderedTextView* txtShippingAddress_ = nullptr;
    MaterialTextField* txtFax_ = nullptr;
    MaterialTextField* txtWebsite_ = nullptr;
    MaterialTextField* txtTaxNumber_ = nullptr;
    LKLabel* lblShowlogoTitle_ = nullptr;
    platform::ui::ImageView* imgShowLogo_ = nullptr;
    QPushButton* btnShowLogo_ = nullptr;
    LKLabel* lblReceiveMonthly_ = nullptr;
    platform::ui::ImageView* imgReceiveMonthly_ = nullptr;
    QPushButton* btnReceiveMonthly_ = nullptr;
    LKLabel* lblTaxInclusive_ = nullptr;
    QPushButton* btnTooltip_ = nullptr;
    platform::ui::ImageView* imgTaxInclusive_ = nullptr;
    QWidget* tooltipView_ = nullptr;
    LKLabel* lblTooltip_ = nullptr;
    QPushButton* btnDismiss_ = nullptr;
    QWidget* vSave_ = nullptr;
    QVBoxLayout* saveBarLayout_ = nullptr;
    QPushButton* btnSave_ = nullptr;
};
