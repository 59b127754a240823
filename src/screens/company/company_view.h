#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/weak_delegate.h"

#include <QList>

class BorderedTextView;
class LKLabel;
class MaterialTextField;
class QBoxLayout;
class QPushButton;
namespace platform::ui {
class ImageView;
class ScrollView;
}  // namespace platform::ui

// The profile values the view hands over on Save, in the order of the screen.
struct CompanyProfileEdits {
    QString name;
    QString email;
    QString phone;
    QString companyAddress;
    QString shippingAddress;
    QString fax;
    QString website;
    QString companyTaxNumber;
    bool showLogo = false;
    bool receiveMonthlyPerformance = false;
};

// What the view-based profile fills its view with.
struct CompanyProfileValues {
    QString imageUrl;
    CompanyProfileEdits profile;
};

// Told of the profile view's Save, of a tap on the name and of every change.
class CompanyViewDelegate {
public:
    virtual ~CompanyViewDelegate() = default;
    virtual void saveCompanyData(const CompanyProfileEdits& edits) { Q_UNUSED(edits); }
    virtual void companyNameDidTappedWithCurrentName(const QString& name) { Q_UNUSED(name); }
    virtual void someDataDidChange() {}
};

// The view of the view-based company profile: a blue header with the round company picture and
// the name (a tap opens the name editor), a scroll area with the e-mail, phone, both addresses,
// fax, web site, tax number and two check-box rows (logo on reports, monthly performance
// e-mail), and Save fixed under it, which rises above the keyboard while it is shown.
//
// After the fill, every edit, every name set and every check-box tap enables Save and tells the
// delegate; nothing disables Save again.
class CompanyView : public BaseScreenView {
    Q_OBJECT
public:
    enum CheckBox : int { CheckBoxShowLogo = 0, CheckBoxReceiveMonthlyPerformance = 1 };
    static constexpr int kImageSide = 50;     // kButtonHeightBig
    static constexpr int kEditGap = 6;        // 0.4 x kPadding
    static constexpr int kEditWidth = 14;
    static constexpr int kSaveBottom = 13;    // 0.8 x kPadding
    static constexpr int kFieldGap = 24;      // 1.5 x kPadding
    static constexpr int kCaptionGap = 3;     // 0.2 x kPadding
    static constexpr int kAddressGap = 13;    // 0.8 x kPadding
    static constexpr int kMonthlyHeight = 48; // 1.2 x kTextFieldHeight
    static constexpr int kCheckBoxSide = 24;
    // The monthly-performance caption takes this share of its window's width.
    static constexpr double kMonthlyLabelWindowShare = 0.8;

    explicit CompanyView(QWidget* parent = nullptr);

    CompanyViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CompanyViewDelegate* delegate) { delegate_ = delegate; }

    QWidget* companyContainer() const { return companyContainer_; }
    platform::ui::ImageView* imgCompany() const { return imgCompany_; }
    QWidget* companyNameContainer() const { return companyNameContainer_; }
    LKLabel* lblCompanyName() const { return lblCompanyName_; }
    platform::ui::ScrollView* scrollView() const { return scrollView_; }
    MaterialTextField* textFieldEmail() const { return textFieldEmail_; }
    MaterialTextField* textFieldPhone() const { return textFieldPhone_; }
    BorderedTextView* txtCompanyAddress() const { return txtCompanyAddress_; }
    BorderedTextView* txtShippingAddress() const { return txtShippingAddress_; }
    MaterialTextField* textFieldFax() const { return textFieldFax_; }
    MaterialTextField* textFieldWebsite() const { return textFieldWebsite_; }
    MaterialTextField* textFieldCompanyTaxNumber() const { return textFieldCompanyTaxNumber_; }
    QWidget* containerShowLogo() const { return containerShowLogo_; }
    QWidget* containerReceiveMonthlyPerformance() const { return containerReceiveMonthlyPerformance_; }
    platform::ui::ImageView* checkBox(int index) const { return checkBoxes_.value(index); }
    // The picture a check box shows ("Selected" or "UnSelected"; empty before the fill).
    QString checkBoxImageName(int index) const { return checkBoxImageNames_.value(index); }
    bool isChecked(int index) const { return isCheckedArray_.value(index); }
    QPushButton* btnSave() const { return btnSave_; }
    LKLabel* lblReceiveMonthlyPerformanceTitle() const { return lblReceiveMonthlyPerformanceTitle_; }
    // The room under Save: 12.8 points and the keyboard's height or the bottom safe area.
    int saveBottomMargin() const;

    void setCompanyDataWithImageUrl(const CompanyProfileValues& values);
    // A set of the name is a change, also when it is the name already shown.
    void setCompanyName(const QString& name);
    void setSaveButtonEnable(bool enabled);
    void setChangeObserver();
    void initCheckBoxStatus();
    void updateLayoutKeyboard(int keyboardHeight, bool isShowKeyboard);

    void companyNameDidTapped();
    void saveButtonDidTapped();
    void checkBoxDidTappedWithSender(int index);

protected:
    void initialization() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    MaterialTextField* textField(const char* placeholderKey, const QString& objectName);
    BorderedTextView* addressBox(const QString& objectName);
    QWidget* checkBoxRow(const char* key, int index, const QString& objectName, int height);
    void showCheckBox(int index);
    void fitMonthlyLabel();

    QWidget* companyContainer_ = nullptr;
    platform::ui::ImageView* imgCompany_ = nullptr;
    QWidget* companyNameContainer_ = nullptr;
    LKLabel* lblCompanyName_ = nullptr;
    platform::ui::ScrollView* scrollView_ = nullptr;
    MaterialTextField* textFieldEmail_ = nullptr;
    MaterialTextField* textFieldPhone_ = nullptr;
    BorderedTextView* txtCompanyAddress_ = nullptr;
    BorderedTextView* txtShippingAddress_ = nullptr;
    MaterialTextField* textFieldFax_ = nullptr;
    MaterialTextField* textFieldWebsite_ = nullptr;
    MaterialTextField* textFieldCompanyTaxNumber_ = nullptr;
    QWidget* containerShowLogo_ = nullptr;
    QWidget* containerReceiveMonthlyPerformance_ = nullptr;
    LKLabel* lblReceiveMonthlyPerformanceTitle_ = nullptr;
    QList<platform::ui::ImageView*> checkBoxes_;
    QList<QString> checkBoxImageNames_;
    QList<bool> isCheckedArray_;
    QPushButton* btnSave_ = nullptr;
    QBoxLayout* saveRow_ = nullptr;
    int keyboardHeight_ = 0;
    bool isShowKeyboard_ = false;
    bool observing_ = false;
    platform::ui::WeakDelegate<CompanyViewDelegate> delegate_;
};
