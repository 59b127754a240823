#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/weak_delegate.h"

class LKLabel;
class QToolButton;

// Told that the account card should close.
class ReportAccountDetailViewDelegate {
public:
    virtual ~ReportAccountDetailViewDelegate() = default;
    virtual void accountDetailShouldDismiss() = 0;
};

// The card with one account's code and name over a dimmed screen. The close button, or a tap
// anywhere (the card included), asks the delegate to close it. An account without a code shows
// the information title and no field titles, the name still under it.
class ReportAccountDetailView : public BaseScreenView {
    Q_OBJECT
public:
    explicit ReportAccountDetailView(QWidget* parent = nullptr);

    QWidget* containerView() const { return containerView_; }
    LKLabel* lblTitle() const { return lblTitle_; }
    LKLabel* lblAccountCodeTitle() const { return lblAccountCodeTitle_; }
    LKLabel* lblAccountCode() const { return lblAccountCode_; }
    LKLabel* lblAccountNameTitle() const { return lblAccountNameTitle_; }
    LKLabel* lblAccountName() const { return lblAccountName_; }
    QToolButton* btnClose() const { return btnClose_; }

    ReportAccountDetailViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ReportAccountDetailViewDelegate* delegate) { delegate_ = delegate; }

    void setAccountDetailWithCode(const QString& code, const QString& name);
    void dismissView();

protected:
    void initialization() override;

private:
    QWidget* containerView_ = nullptr;
    LKLabel* lblTitle_ = nullptr;
    LKLabel* lblAccountCodeTitle_ = nullptr;
    LKLabel* lblAccountCode_ = nullptr;
    LKLabel* lblAccountNameTitle_ = nullptr;
    LKLabel* lblAccountName_ = nullptr;
    QToolButton* btnClose_ = nullptr;
    platform::ui::WeakDelegate<ReportAccountDetailViewDelegate> delegate_;
};
