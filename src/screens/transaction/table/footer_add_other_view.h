#pragma once

#include "components/base_view.h"
#include "platform/ui/weak_delegate.h"

class LKLabel;

// Asked by the footer to add another field; optional.
class FooterAddOtherViewDelegate {
public:
    virtual ~FooterAddOtherViewDelegate() = default;
    virtual void addOther() {}
};

// A footer of the table forms: a tappable title that asks its delegate to add another field.
// The screen that places it sets the title and the delegate.
class FooterAddOtherView : public BaseView {
    Q_OBJECT
public:
    explicit FooterAddOtherView(QWidget* parent = nullptr);

    LKLabel* titleLabel = nullptr;
    FooterAddOtherViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(FooterAddOtherViewDelegate* delegate) { delegate_ = delegate; }

    void clickAction();

protected:
    void initialization() override;

private:
    platform::ui::WeakDelegate<FooterAddOtherViewDelegate> delegate_;
};
