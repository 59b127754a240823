#pragma once

#include "components/base_screen_view.h"
#include "components/base_table_view_cell.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

#include <memory>

class DefaultHeader;
class LKButton;
class LKLabel;
class NotificationIndexView;

namespace platform::ui {
class ImageView;
}

// What the view-based notification list shows. Unanswered: no sections or rows, empty texts,
// unread, not selected.
class NotificationIndexViewDataSource {
public:
    virtual ~NotificationIndexViewDataSource() = default;
    virtual int numberOfNotificationDistinctDate(NotificationIndexView*) { return 0; }
    virtual int numberOfNotificationInSection(NotificationIndexView*, int) { return 0; }
    virtual QString titleForHeaderInSection(NotificationIndexView*, int) { return QString(); }
    virtual QString titleOfNotificationAtIndexPath(NotificationIndexView*, const platform::ui::IndexPath&) { return QString(); }
    virtual QString bodyOfNotificationAtIndexPath(NotificationIndexView*, const platform::ui::IndexPath&) { return QString(); }
    virtual QString timeOfNotificationAtIndexPath(NotificationIndexView*, const platform::ui::IndexPath&) { return QString(); }
    // The notification was opened (read).
    virtual bool statusOfNotificationAtIndexPath(NotificationIndexView*, const platform::ui::IndexPath&) { return false; }
    virtual bool selectedStatusOfNotificationAtIndexPath(NotificationIndexView*, const platform::ui::IndexPath&)
    {
        return false;
    }
};

// Told about the taps on the view-based notification list. Unanswered: nothing more happens.
class NotificationIndexViewDelegate {
public:
    virtual ~NotificationIndexViewDelegate() = default;
    virtual void markAsReadButtonDidClick(NotificationIndexView*) {}
    virtual void deleteButtonDidClick(NotificationIndexView*) {}
    virtual void notificationDidSelectedOnEditModeAtIndexPath(NotificationIndexView*, const platform::ui::IndexPath&) {}
    virtual void notificationDidClickAtIndexPath(NotificationIndexView*, const platform::ui::IndexPath&) {}
};

// A row of the view-based list: title, body and time, the unread dot outside edit mode and the
// check box in edit mode.
class NotificationCell : public BaseTableViewCell {
    Q_OBJECT
public:
    static constexpr int kDotSize = 12;
    // A row of the default style shades while the table has it selected; one of style none keeps
    // the look its notification selection gives it.
    enum class SelectionStyle { None, Default };

    explicit NotificationCell(QWidget* parent = nullptr);

    bool isNotificationSelected() const { return isSelected_; }
    bool isEdit() const { return isEdit_; }
    QWidget* containerEdit() const { return containerEdit_; }
    platform::ui::ImageView* imageEdit() const { return imageEdit_; }
    QWidget* containerUnread() const { return containerUnread_; }
    LKLabel* lblTitle() const { return lblTitle_; }
    LKLabel* lblBody() const { return lblBody_; }
    LKLabel* lblTime() const { return lblTime_; }
    QString imageEditName() const { return imageEditName_; }
    bool isDotShown() const;

    void configureCellWithTitle(const QString& title, const QString& body, const QString& time, bool isOpened);
    void setEditMode(bool isEdit);
    void selectNotification();
    void setNotificationSelected(bool selected);
    SelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(SelectionStyle style);
    void setSelected(bool selected) override;

protected:
    void initialization() override;

private:
    void drawSelection();

    bool isSelected_ = false;
    bool isEdit_ = false;
    QWidget* containerEdit_ = nullptr;
    platform::ui::ImageView* imageEdit_ = nullptr;
    QWidget* containerUnread_ = nullptr;
    QWidget* dot_ = nullptr;
    LKLabel* lblTitle_ = nullptr;
    LKLabel* lblBody_ = nullptr;
    LKLabel* lblTime_ = nullptr;
    QString imageEditName_;
    SelectionStyle selectionStyle_ = SelectionStyle::Default;
};

// The view-based form of the stored-notification list, for a screen that hosts it: sections by
// day, an empty state over the list, and in edit mode a bar with mark-as-read and delete. It
// holds no data: counts, texts and states come from its data source, taps go to its delegate.
class NotificationIndexView : public BaseScreenView,
                              public platform::ui::TableViewDataSource,
                              public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kEstimatedRowHeight = 67;
    static constexpr int kFooterHeight = 60;
    static constexpr int kEditBarHeight = 65;  // 1.3 times the big button's height
    static constexpr double kEditButtonWidthShare = 0.47;  // of the bar's width, for each of its two buttons

    explicit NotificationIndexView(QWidget* parent = nullptr);

    NotificationIndexViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(NotificationIndexViewDataSource* dataSource) { dataSource_ = dataSource; }
    NotificationIndexViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(NotificationIndexViewDelegate* delegate) { delegate_ = delegate; }

    bool isEdit() const { return isEdit_; }
    platform::ui::TableView* tableView() const { return tableView_; }
    QWidget* containerEmpty() const { return containerEmpty_; }
    LKLabel* lblNotificationNo() const { return lblNotificationNo_; }
    LKLabel* lblNotificationShowUp() const { return lblNotificationShowUp_; }
    QWidget* containerEditAction() const { return containerEditAction_; }
    LKButton* btnMarkAsRead() const { return btnMarkAsRead_; }
    LKButton* btnDelete() const { return btnDelete_; }

    void setEmptyNotificationViewVisible(bool visible);
    void reloadData();
    void enterEditMode(bool isEdit);
    void enableEditAction(bool enabled);

    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The edit bar's two buttons: told to the delegate.
    void btnMarkAsReadDidClick();
    void btnDeleteDidClick();
    bool isLastSection(int section) const;
    // Whether the rows and headers, at the heights they lay out to, are taller than the room
    // above the edit bar.
    bool contentOverflows() const;
    void fill(NotificationCell* cell, const platform::ui::IndexPath& indexPath);

    bool isEdit_ = false;
    platform::ui::WeakDelegate<NotificationIndexViewDataSource> dataSource_;
    platform::ui::WeakDelegate<NotificationIndexViewDelegate> delegate_;
    platform::ui::TableView* tableView_ = nullptr;
    QWidget* containerEmpty_ = nullptr;
    LKLabel* lblNotificationNo_ = nullptr;
    LKLabel* lblNotificationShowUp_ = nullptr;
    QWidget* containerEditAction_ = nullptr;
    LKButton* btnMarkAsRead_ = nullptr;
    LKButton* btnDelete_ = nullptr;
    // Laid out off screen at the table's width to measure the rows and headers not yet shown.
    std::unique_ptr<NotificationCell> sizingCell_;
    std::unique_ptr<DefaultHeader> sizingHeader_;
};
