#pragma once

#include "platform/ui/table_view.h"
#include "screens/ctdetail/base_ct_detail_view_controller.h"
#include "screens/ctdetail/contact/ct_contact_list_view_controller.h"

#include <memory>

class Contact;
class CTContactNameCell;
class KitRowCell;
class LKLabel;
class QPlainTextEdit;
class QPushButton;
class TextFieldSubtitleCell;
class TextViewCell;
namespace platform::ui {
class TextField;
}

// The contact editor of an entry form: the document's contact (customer, vendor, payee or payer)
// by name with the button that changes it, its e-mail and billing address to edit, and a Remove
// row. It works on a copy: the form's contact changes only through the answer.
//
// Done answers the form with kNotificationSubmitCTContactDetail ({"Contact": the edited copy})
// and, when the user picked another contact here that has a named default term and the form is no
// expense form, then with kNotificationSubmitCTTerm ({"Term": that term}); Remove answers
// {"Contact": null}. Either closes the editor; Back answers nothing.
//
// What shows follows the form's kind (TransactionCreateType): sales and purchase forms show the
// e-mail and the billing address, the expense form the billing address only, the bank forms
// neither (their values still travel unchanged with Done).
class CTContactDetailViewController : public BaseCTDetailViewController,
                                      public platform::ui::TableViewDataSource,
                                      public platform::ui::TableViewDelegate,
                                      public CTContactListViewControllerDelegate {
    Q_OBJECT
public:
    static constexpr int kBillingAddressHeight = 143;
    enum Section { kSectionContact = 0, kSectionRemove = 1 };
    enum ContactRow { kRowName = 0, kRowEmail = 1, kRowBillingAddress = 2 };

    explicit CTContactDetailViewController(QWidget* parent = nullptr);
    ~CTContactDetailViewController() override;

    // The opening form's kind: 0 sales, 1 purchase, 2 expense, 3 bank withdrawal, 4 bank deposit.
    void setTransactionCreateType(qint64 type) { type_ = type; }
    qint64 transactionCreateType() const { return type_; }
    // Which contacts the change button offers (SelectType 15, 16 or 17).
    void setContactSelectType(qint64 selectType) { selectType_ = selectType; }
    qint64 contactSelectType() const { return selectType_; }
    // Hides the change button, makes the e-mail and the billing address read-only and hides the
    // Remove row, each by its own flag. A read-only empty e-mail reads "Common-None".
    void setDisableChangePerson(bool person, bool email, bool billingAddress, bool remove);
    void setPersonChangable(bool changable);
    // Shows a copy of `contact`: its name, e-mail and billing address.
    void setContactDetailWithContact(const std::shared_ptr<Contact>& contact);
    // Takes the typed e-mail and billing address into the copy (never the "None" text).
    void setContactDetailForContact();

    void btnDoneDidClick();
    void btnChangeContactDidClick();
    void btnRemoveDidClick();

    // CTContactListViewControllerDelegate: the picker's contact is shown.
    void contactDidSelect(const std::shared_ptr<Contact>& contact) override;

    std::shared_ptr<Contact> tempContact() const { return tempContact_; }
    bool isNewCustomer() const { return isNewCustomer_; }
    LKLabel* lblName() const;
    QPushButton* btnChangeContact() const;
    LKLabel* lblTitleEmail() const;
    platform::ui::TextField* txtEmail() const;
    QPlainTextEdit* txtBillingAddress() const;
    KitRowCell* cellRemove() const { return cellRemove_; }

    // TableViewDataSource / TableViewDelegate.
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;
    void viewDidLoad() override;

private:
    QString titleForHeaderInSection(int section) const;

    std::shared_ptr<Contact> tempContact_;
    qint64 type_ = 0;
    qint64 selectType_ = 0;
    bool isNewCustomer_ = false;
    bool isEmailDisabled_ = false;
    bool isEmailNone_ = false;
    bool isRemoveHidden_ = false;

    CTContactNameCell* cellName_ = nullptr;
    TextFieldSubtitleCell* cellEmail_ = nullptr;
    TextViewCell* cellBillingAddress_ = nullptr;
    KitRowCell* cellRemove_ = nullptr;
};
