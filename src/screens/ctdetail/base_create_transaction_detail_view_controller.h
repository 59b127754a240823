#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/weak_delegate.h"

#include <QString>

class QToolButton;

// What a view-based line editor gives its base and hears from it.
class BaseCreateTransactionDetailViewControllerProtocol {
public:
    virtual ~BaseCreateTransactionDetailViewControllerProtocol() = default;
    // The navigation title.
    virtual QString createTransactionDetailTitle() = 0;
    // The Done button was tapped.
    virtual void createTransactionDetailDidPressDoneButton() = 0;
};

// The base of the view-based line editors: the title and a Done button ("btnDone") in the
// navigation bar, both asked of its protocol object when the screen loads.
class BaseCreateTransactionDetailViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit BaseCreateTransactionDetailViewController(QWidget* parent = nullptr);

    BaseCreateTransactionDetailViewControllerProtocol* protocol() const { return protocol_.get(); }
    void setProtocol(BaseCreateTransactionDetailViewControllerProtocol* protocol) { protocol_ = protocol; }
    QToolButton* btnDone() const { return btnDone_; }

    // Tells the protocol object; nothing else.
    void btnDoneDidClick();

protected:
    void viewDidLoad() override;

private:
    platform::ui::WeakDelegate<BaseCreateTransactionDetailViewControllerProtocol> protocol_;
    QToolButton* btnDone_ = nullptr;
};
