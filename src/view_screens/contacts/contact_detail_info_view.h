#pragma once

#include "components/base_scroll_screen_view.h"
#include "platform/ui/weak_delegate.h"

class LKLabel;

// Told of taps on the mobile number and the e-mail of a contact's info page.
class ContactDetailInfoViewDelegate {
public:
    virtual ~ContactDetailInfoViewDelegate() = default;
    virtual void contactDidClickEmail() = 0;
    virtual void contactDidClickDodiveNumber() = 0;
};

// The info page of the contact detail: the display name and company, the mobile number and the
// e-mail in bordered boxes that take taps, the tax number, phone and fax, the shipping-address
// block (which a vendor's page collapses), the billing address, the receivable and payable
// accounts of the account mapping and the default term. An empty value shows "-"; an empty
// mobile number or e-mail shows "Common-NotAvailable" in light grey and its box takes no taps.
// Pull to refresh asks the scroll delegate.
class ContactDetailInfoView : public BaseScrollScreenView {
    Q_OBJECT
public:
    static constexpr int kDefaultTermHeight = 52;  // the default-term row's height while it shows (51.5 on the design's grid)

    explicit ContactDetailInfoView(QWidget* parent = nullptr);

    ContactDetailInfoViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ContactDetailInfoViewDelegate* delegate) { delegate_ = delegate; }

    // Thirteen texts; the opening balance is taken and shown nowhere.
    void setupDetailWithDisplayName(const QString& displayName, const QString& associateCompany, const QString& dodive,
                                    const QString& email, const QString& taxNumber, const QString& phone,
                                    const QString& fax, const QString& companyAddress, const QString& billingAddress,
                                    const QString& accountReceivable, const QString& accountPayable,
                                    const QString& defaultTerm, const QString& openingBalance);
    // Collapses the shipping-address block to nothing, or shows it again at its own height.
    void setCompanyAddressVisible(bool visible);
    bool isCompanyAddressCollapsed() const { return addressCollapsed_; }
    // Shows the default-term row at kDefaultTermHeight, or folds it to nothing.
    void setDefaultTermVisible(bool visible);

    // What a tap on either box does.
    void dodiveNumberDidClick();
    void emailDidClick();

    bool isDodiveNumberTappable() const;
    bool isEmailTappable() const;

    LKLabel* lblContactName = nullptr;
    LKLabel* lblCompanyName = nullptr;
    QWidget* containerDodiveNumber = nullptr;
    LKLabel* lblDodiveNumber = nullptr;
    QWidget* containerEmail = nullptr;
    LKLabel* lblEmail = nullptr;
    LKLabel* lblTaxNumberTitle = nullptr;
    LKLabel* lblTaxNumber = nullptr;
    LKLabel* lblPhoneNumberTitle = nullptr;
    LKLabel* lblPhoneNumber = nullptr;
    LKLabel* lblFaxNumberTitle = nullptr;
    LKLabel* lblFaxNumber = nullptr;
    QWidget* containerShippingAddress = nullptr;
    LKLabel* lblCompanyAddressTitle = nullptr;
    LKLabel* lblCompanyAddress = nullptr;
    LKLabel* lblBillingAddressTitle = nullptr;
    LKLabel* lblBillingAddress = nullptr;
    LKLabel* lblAccountMappingTitle = nullptr;
    LKLabel* lblAccountReceivableTitle = nullptr;
    LKLabel* lblAccountReceivable = nullptr;
    LKLabel* lblAccountPayableTitle = nullptr;
    LKLabel* lblAccountPayable = nullptr;
    QWidget* containerDefaultTerm = nullptr;
    LKLabel* lblDefaultTermTitle = nullptr;
    LKLabel* lblDefaultTerm = nullptr;

protected:
    void initialization() override;

private:
    void build();

    platform::ui::WeakDelegate<ContactDetailInfoViewDelegate> delegate_;
    bool addressCollapsed_ = false;
};
