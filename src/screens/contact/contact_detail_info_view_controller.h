#pragma once

#include "screens/contact/contact_detail_page.h"
#include "platform/ui/weak_delegate.h"

class LKLabel;
namespace platform::ui {
class ScrollView;
}

// What the details page of a contact asks of its owner.
class ContactDetailInfoViewControllerDelegate {
public:
    virtual ~ContactDetailInfoViewControllerDelegate() = default;
    virtual void clickOnPhone() = 0;
    virtual void clickOnEmailAddress() = 0;
    virtual void refreshDetailsData() = 0;
};

// The details page of the contact detail screen: a read-only sheet of one customer's or vendor's
// name, company, mobile number, e-mail, tax number, phone, fax, addresses, account mapping and
// default term. It holds no record and sends nothing: the detail screen hands it plain texts after
// each load. An empty value shows a placeholder ("-", or "not available" in the mobile and e-mail
// boxes, which then take no taps); a tap on a filled box asks the owner to call or to write, and
// a pull on the page asks it to reload.
class ContactDetailInfoViewController : public ContactDetailPage {
    Q_OBJECT
public:
    static constexpr int kContentBottomRoom = 100;

    explicit ContactDetailInfoViewController(QWidget* parent = nullptr);

    void setDelegate(ContactDetailInfoViewControllerDelegate* delegate) { delegate_ = delegate; }

    // The twelve texts, in this order: display name, company, mobile number, e-mail, tax number,
    // phone, fax, shipping address, billing address, receivable account, payable account, term.
    void setupDetailWithDisplayName(const QString& displayName, const QString& companyName, const QString& dodive,
                                    const QString& email, const QString& taxNumber, const QString& phone,
                                    const QString& fax, const QString& shippingAddress, const QString& billingAddress,
                                    const QString& accountReceivable, const QString& accountPayable,
                                    const QString& defaultTerm);
    // Shows or hides the shipping-address block (vendors have none).
    void setCompanyAddressVisible(bool isVisible);

    QWidget* containerDodiveNumber() const { return containerDodiveNumber_; }
    QWidget* containerEmail() const { return containerEmail_; }
    QWidget* containerShippingAddress() const { return containerShippingAddress_; }
    QWidget* defaultTermView() const { return defaultTermView_; }
    // Whether a tap on the box reaches the owner.
    bool isDodiveNumberTappable() const;
    bool isEmailTappable() const;

protected:
    void viewDidLoad() override;

private:
    void build();
    void dodiveNumberDidClick();
    void emailDidClick();

    platform::ui::WeakDelegate<ContactDetailInfoViewControllerDelegate> delegate_;
    QWidget* defaultTermView_ = nullptr;
    LKLabel* lblContactName_ = nullptr;
    LKLabel* lblCompanyName_ = nullptr;
    LKLabel* lblDodiveNumber_ = nullptr;
    LKLabel* lblEmail_ = nullptr;
    LKLabel* lblTaxNumberTitle_ = nullptr;
    LKLabel* lblTaxNumber_ = nullptr;
    LKLabel* lblPhoneNumberTitle_ = nullptr;
    LKLabel* lblPhoneNumber_ = nullptr;
    LKLabel* lblFaxNumberTitle_ = nullptr;
    LKLabel* lblFaxNumber_ = nullptr;
    QWidget* containerDodiveNumber_ = nullptr;
    QWidget* containerEmail_ = nullptr;
    QWidget* containerShippingAddress_ = nullptr;
    LKLabel* lblCompanyAddressTitle_ = nullptr;
    LKLabel* lblCompanyAddress_ = nullptr;
    LKLabel* lblBillingAddressTitle_ = nullptr;
    LKLabel* lblBillingAddress_ = nullptr;
    LKLabel* lblAccountMappingTitle_ = nullptr;
    LKLabel* lblAccountReceivableTitle_ = nullptr;
    LKLabel* lblAccountReceivable_ = nullptr;
    LKLabel* lblAccountPayableTitle_ = nullptr;
    LKLabel* lblAccountPayable_ = nullptr;
    LKLabel* lblDefaultTermTitle_ = nullptr;
    LKLabel* lblDefaultTerm_ = nullptr;
};
