#pragma once

#include "models/title_content_object.h"
#include "platform/ui/weak_delegate.h"
#include "screens/other_info/cells/transaction_create_header_view_ui.h"

#include <memory>

class QPushButton;

// Told when the header of an expandable section is tapped, with the section's own description
// and its index.
class HeaderExpandViewDelegate {
public:
    virtual ~HeaderExpandViewDelegate() = default;
    virtual void expandWithSection(const std::shared_ptr<HeaderObject>& header, qint64 section) = 0;
};

// The header of an expandable section of the other-info sub-forms: the section's name and the
// collapse (expanded) or expand (collapsed) icon; a tap tells the delegate, which flips the
// section. It holds the section's own description, so a tap always flips what is shown.
class HeaderExpandView : public TransactionCreateHeaderViewUI {
    Q_OBJECT
public:
    explicit HeaderExpandView(QWidget* parent = nullptr);

    LKLabel* titleLabel() const { return lblTitle(); }
    platform::ui::ImageView* expandIcon() const { return imgIcon(); }
    QPushButton* expandButton() const { return btnExpand(); }

    qint64 section = 0;
    HeaderExpandViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(HeaderExpandViewDelegate* delegate) { delegate_ = delegate; }
    const std::shared_ptr<HeaderObject>& currentHeader() const { return currentHeader_; }

    // Shows the header's name and state; the expand button is selected while it is expanded.
    void loadData(const std::shared_ptr<HeaderObject>& header);

private:
    std::shared_ptr<HeaderObject> currentHeader_;
    platform::ui::WeakDelegate<HeaderExpandViewDelegate> delegate_;
};
