#pragma once

#include "components/base_view.h"
#include "platform/ui/weak_delegate.h"

class QPushButton;

// Told which footer's button was tapped.
class ButtonFooterViewDelegate {
public:
    virtual ~ButtonFooterViewDelegate() = default;
    virtual void click(const QString& type) { Q_UNUSED(type); }
};

// The footer of a section of the quotation summary: one text button that reports the footer's
// type ("open" or "close") to its delegate.
class ButtonFooterView : public BaseView {
    Q_OBJECT
public:
    explicit ButtonFooterView(QWidget* parent = nullptr);

    QPushButton* titleButton = nullptr;
    QString type;

    ButtonFooterViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ButtonFooterViewDelegate* delegate) { delegate_ = delegate; }

    void buttonAction();

protected:
    void initialization() override;

private:
    platform::ui::WeakDelegate<ButtonFooterViewDelegate> delegate_;
};
