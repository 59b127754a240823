#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/weak_delegate.h"

class LKLabel;
class WarehouseDetailCell;
namespace platform::ui {
class ScrollView;
}

// Told that the user pulled the warehouse detail down to refresh it.
class WarehouseDetailInfoViewDelegate {
public:
    virtual ~WarehouseDetailInfoViewDelegate() = default;
    virtual void warehouseDetailShouldRefresh() {}
};

// The page of the warehouse detail: the warehouse's card (name, the code in its box, collapsed
// without a code, and the address and description under their captions, "-" for an empty one)
// in a scroll view with pull to refresh. The content is always a little taller than the page,
// so a short page can still be pulled down.
class WarehouseDetailInfoView : public BaseScreenView {
    Q_OBJECT
public:
    static constexpr int kPullRoom = 30;

    explicit WarehouseDetailInfoView(QWidget* parent = nullptr);

    WarehouseDetailInfoViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(WarehouseDetailInfoViewDelegate* delegate) { delegate_ = delegate; }

    platform::ui::ScrollView* scrollView() const { return scrollView_; }
    LKLabel* lblName() const;
    QWidget* containerCode() const;
    LKLabel* lblCode() const;
    LKLabel* lblAddressTitle() const;
    LKLabel* lblAddress() const;
    LKLabel* lblDescriptionTitle() const;
    LKLabel* lblDescription() const;

    void setupDetailWithName(const QString& name, const QString& code, const QString& address,
                             const QString& description);
    // Stops the pull-to-refresh spinner.
    void stopRefreshing();

protected:
    void initialization() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    platform::ui::WeakDelegate<WarehouseDetailInfoViewDelegate> delegate_;
    platform::ui::ScrollView* scrollView_ = nullptr;
    QWidget* content_ = nullptr;
    WarehouseDetailCell* card_ = nullptr;
};
