#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/weak_delegate.h"

#include <QPointer>

#include <memory>

class Contact;
class LKLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TRXCreateNormal;

namespace platform::ui {
class Sheet;
}

// The opener of the document contact sheet, told of the edited contact once the sheet is gone.
class SelectEditPersonControllerDelegate {
public:
    virtual ~SelectEditPersonControllerDelegate() = default;
    virtual void savePerson(const std::shared_ptr<Contact>& contact) = 0;
};
Q_DECLARE_INTERFACE(SelectEditPersonControllerDelegate, "SelectEditPersonControllerDelegate")

// The document contact sheet: a panel that slides up over the entry form (or the person picker)
// with the document's contact for adjusting its display name, its e-mail address or addresses
// and its billing address. Select checks every address of the e-mail field and a name that is not
// blank, writes the trimmed values into the very contact it was given, slides out, and once it is
// gone hands that contact to its delegate. Cancel and a drag of 240 points down close it and tell
// nobody. A draft converted from an order or a quote locks the name, and, when the draft itself is
// an order, the e-mail; `isDisableName` locks the name too. The address box grows with its text
// from 30 to 88 points; once the address has been edited the panel no longer follows drags. While
// it is on screen the app's keyboard manager keeps the focused field 150 points clear, no toolbar.
class SelectEditPersonController : public BaseViewController {
    Q_OBJECT
public:
    // The panel at rest: its bottom edge 10 points below the screen's bottom edge.
    static constexpr int kRestConstant = -10;
    static constexpr int kCloseMs = 500;
    static constexpr int kSelectOutMs = 200;
    static constexpr int kDragCloseMs = 200;
    static constexpr int kAddressSettleMs = 200;
    static constexpr int kKeyboardDistance = 150;

    explicit SelectEditPersonController(QWidget* parent = nullptr);
    ~SelectEditPersonController() override;

    // Inputs, set before the sheet loads.
    SelectEditPersonControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(SelectEditPersonControllerDelegate* delegate) { delegate_ = delegate; }
    void setContact(const std::shared_ptr<Contact>& contact) { contact_ = contact; }
    std::shared_ptr<Contact> contact() const { return contact_; }
    void setContactType(qint64 contactType) { contactType_ = contactType; }
    qint64 contactType() const { return contactType_; }
    void setCreateTransaction(const std::shared_ptr<TRXCreateNormal>& draft) { createTransaction_ = draft; }
    void setIsDisableName(bool isDisableName) { isDisableName_ = isDisableName; }

    QWidget* vCancel() const;
    QWidget* vMain() const;
    LKLabel* lblTitle() const { return lblTitle_; }
    QPushButton* btnSelect() const { return btnSelect_; }
    QToolButton* btnClose() const { return btnClose_; }
    LKLabel* lblName() const { return lblName_; }
    QLineEdit* txtName() const { return txtName_; }
    QToolButton* btnClearName() const { return btnClearName_; }
    LKLabel* lblEmail() const { return lblEmail_; }
    QLineEdit* txtEmail() const { return txtEmail_; }
    QToolButton* btnClearEmail() const { return btnClearEmail_; }
    LKLabel* lblBillingAddress() const { return lblBillingAddress_; }
    QPlainTextEdit* tvBillingAddress() const { return tvBillingAddress_; }
    QToolButton* btnClearBillingAddress() const { return btnClearBillingAddress_; }
    // The panel's bottom edge relative to the screen's bottom edge (negative: below it).
    double constraintBottomOfMainView() const;
    double constraintHeightOfBilling() const { return constraintHeightOfBilling_; }
    bool isPanGestureEnabled() const;

    void selectAction();
    void closeAction();
    void clearNameAction();
    void clearEmailAction();
    void clearBillingAction();
    // A drag of the panel by `translation` points (positive downwards); `ended` when lifted.
    void panGestureAction(double translation, bool ended);
    // Every address of the e-mail field well formed (an empty field passes).
    bool isValidEmail() const;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void build();
    void localization();
    void setupUI();
    void nameEditingChanged();
    void emailEditingChanged();
    void textViewDidChange();
    void closeView(int ms);
    void calculateHeight(const QString& text, bool animation);

    platform::ui::WeakDelegate<SelectEditPersonControllerDelegate> delegate_;
    std::shared_ptr<Contact> contact_;
    qint64 contactType_ = 1;
    std::shared_ptr<TRXCreateNormal> createTransaction_;
    bool isDisableName_ = false;

    platform::ui::Sheet* sheet_ = nullptr;
    LKLabel* lblTitle_ = nullptr;
    QToolButton* btnClose_ = nullptr;
    QPushButton* btnSelect_ = nullptr;
    LKLabel* lblName_ = nullptr;
    QLineEdit* txtName_ = nullptr;
    QToolButton* btnClearName_ = nullptr;
    LKLabel* lblEmail_ = nullptr;
    QLineEdit* txtEmail_ = nullptr;
    QToolButton* btnClearEmail_ = nullptr;
    LKLabel* lblBillingAddress_ = nullptr;
    QPlainTextEdit* tvBillingAddress_ = nullptr;
    QToolButton* btnClearBillingAddress_ = nullptr;
    double constraintHeightOfBilling_ = 30;
};
