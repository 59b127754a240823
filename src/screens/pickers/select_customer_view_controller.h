#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/sheet.h"
#include "platform/ui/weak_delegate.h"
#include "screens/pickers/older_picker_delegates.h"

#include <functional>
#include <memory>

class Contact;
class LKLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QPushButton;

// The contact confirmation popup: a panel that slides up over a dimmed screen with the chosen
// customer's or vendor's name, e-mail and billing address for checking and correcting. Select
// writes the trimmed values into the same contact and, once the popup is gone, hands it to
// the delegate; closing it (or dragging it down 240 points) hands over nothing. A conversion
// locks the name, and for an order the e-mail too.
class SelectCustomerViewController : public BaseViewController {
    Q_OBJECT
public:
    static constexpr int kSelectOutMs = 200;
    static constexpr int kCloseMs = 500;
    static constexpr int kKeyboardDistance = 150;
    static constexpr int kAddressSettleMs = 200;

    explicit SelectCustomerViewController(QWidget* parent = nullptr);

    std::shared_ptr<Contact> contact;
    qint64 selectType = 16;
    bool isConvertFrom = false;
    qint64 currentTransaction = 0;  // the form's TransactionVariantType
    SelectCustomerViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(SelectCustomerViewControllerDelegate* delegate) { delegate_ = delegate; }

    QLineEdit* nameTextfield() const { return nameTextfield_; }
    QLineEdit* emailTextfield() const { return emailTextfield_; }
    QPlainTextEdit* billingAddressTextview() const { return billingAddressTextview_; }
    QToolButton* clearNameButton() const { return clearNameButton_; }
    QToolButton* clearEmailButton() const { return clearEmailButton_; }
    QToolButton* clearAddressButton() const { return clearAddressButton_; }
    QPushButton* selectButton() const { return selectButton_; }
    LKLabel* titleLabel() const { return titleLabel_; }
    // The panel's bottom edge above the screen's bottom edge, in points (-10 while shown).
    int constraintBotomOfMainView() const { return qRound(sheet_->offset()); }
    const platform::ui::SheetStyle& sheetStyle() const { return sheet_->sheetStyle(); }
    // The panel follows drags: not while the keyboard is up, nor after the address box has changed.
    bool isDragEnabled() const { return sheet_->isDragEnabled(); }
    int constraintHeightOfBillingAddress() const { return addressHeight_; }

    void selectAction();
    void closeAction();
    // The fields' changes and the clear buttons: a clear button empties its own field.
    void nameEditChangeAction();
    void emailEditChangeAction();
    void textViewDidChange();
    void clearTextAction(QToolButton* sender);
    // A drag of the panel by `translation` points (positive downwards).
    void panGestureView(double translation, bool ended);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidAppear(bool animated) override;

private:
    void checkButtonClear();
    void calculateHeightAndAnimation(bool animated);
    void closeView(int ms, std::function<void()> then = {});

    platform::ui::WeakDelegate<SelectCustomerViewControllerDelegate> delegate_;
    platform::ui::Sheet* sheet_ = nullptr;
    LKLabel* titleLabel_ = nullptr;
    QPushButton* selectButton_ = nullptr;
    QLineEdit* nameTextfield_ = nullptr;
    QToolButton* clearNameButton_ = nullptr;
    QLineEdit* emailTextfield_ = nullptr;
    QToolButton* clearEmailButton_ = nullptr;
    QPlainTextEdit* billingAddressTextview_ = nullptr;
    QToolButton* clearAddressButton_ = nullptr;
    int addressHeight_ = 30;
};
