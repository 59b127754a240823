#pragma once

#include "components/base_screen_view.h"
#include "components/lk_popover_view.h"
#include "components/text_field_subtitle_cell.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

#include <QString>

// What the table-style security settings tell their owner.
class SecurityViewDelegate {
public:
    virtual ~SecurityViewDelegate() = default;
    virtual void pinStateDidChange(bool on) = 0;
    virtual void touchIDStateDidChange(bool on) = 0;
    virtual void timeoutDidSelectAtIndex(qint64 index) = 0;
    virtual void changePinDidSelect() = 0;
};

// What the table-style security settings ask their owner: the time-out choices.
class SecurityViewDataSource {
public:
    virtual ~SecurityViewDataSource() = default;
    virtual qint64 numberOfTimeoutChoices() = 0;
    virtual QString titleOfTimeoutAtIndex(qint64 index) = 0;
    virtual bool isCurrentTimeoutAtIndex(qint64 index) = 0;
    virtual QString currentTimeoutTitle() = 0;
};

// The app lock's settings as rows of one table: the PIN switch, then (while the PIN is on) the
// time-out with its choice list, the change-PIN row and the Touch ID switch where the device's
// sensor can be used or is locked out. The rows show what the owner pushes in; taps go to the
// owner.
class SecurityView : public BaseScreenView,
                     public platform::ui::TableViewDataSource,
                     public platform::ui::TableViewDelegate,
                     public SwitchCellDelegate,
                     public LKPopoverViewDelegate,
                     public LKPopoverViewDataSource {
    Q_OBJECT
public:
    static constexpr int kTagPin = 0;
    static constexpr int kTagTouchID = 1;

    explicit SecurityView(QWidget* parent = nullptr);

    SecurityViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(SecurityViewDelegate* delegate) { delegate_ = delegate; }
    SecurityViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(SecurityViewDataSource* dataSource) { dataSource_ = dataSource; }

    platform::ui::TableView* tableView() const { return tableView_; }
    LKPopoverView* popoverTimeout() const { return popoverTimeout_; }
    bool isPinOn() const { return isPinOn_; }
    bool isTouchIDOn() const { return isTouchIDOn_; }

    void setPinSwitchOn(bool on);
    void setTouchIDSwitchOn(bool on);
    void reloadData();

    // TableViewDataSource / TableViewDelegate
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    // SwitchCellDelegate
    void switchCellDidChangeState(SwitchCell* cell, bool on) override;
    // The time-out choices
    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    bool popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index) override;
    QIcon popoverViewIconOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;

protected:
    void initialization() override;

private:
    platform::ui::WeakDelegate<SecurityViewDelegate> delegate_;
    platform::ui::WeakDelegate<SecurityViewDataSource> dataSource_;
    platform::ui::TableView* tableView_ = nullptr;
    LKPopoverView* popoverTimeout_ = nullptr;
    bool isPinOn_ = false;
    bool isTouchIDOn_ = false;
};
