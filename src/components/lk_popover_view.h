#pragma once

#include "components/base_view.h"
#include "platform/ui/popover.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPointer>
#include <limits>
#include <memory>

class LKAlignedButton;
class LKPopoverView;
namespace platform::ui {
class ImageView;
}

// The rows of a drop-down list. Unanswered: no rows, empty titles, no check marks, no icons.
class LKPopoverViewDataSource {
public:
    virtual ~LKPopoverViewDataSource() = default;
    virtual qint64 numberOfItemsAtPopOverView(LKPopoverView* view)
    {
        Q_UNUSED(view);
        return 0;
    }
    virtual QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index)
    {
        Q_UNUSED(view);
        Q_UNUSED(index);
        return QString();
    }
    // Whether the row shows a check mark.
    virtual bool popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index)
    {
        Q_UNUSED(view);
        Q_UNUSED(index);
        return false;
    }
    virtual QIcon popoverViewIconOfItemAtIndex(LKPopoverView* view, qint64 index)
    {
        Q_UNUSED(view);
        Q_UNUSED(index);
        return QIcon();
    }
};

// Told which row was chosen. Unanswered: nobody is told.
class LKPopoverViewDelegate {
public:
    virtual ~LKPopoverViewDelegate() = default;
    virtual void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index)
    {
        Q_UNUSED(view);
        Q_UNUSED(index);
    }
};

// The drop-down and action list. Placed in a screen it is a text button (with an optional
// drop-down arrow) that opens its list in a popover; kept off screen it is only a menu that a
// controller opens at a view or a point. The rows (title, optional icon, optional check mark)
// come from the data source; the delegate hears the chosen row once the list has closed.
class LKPopoverView : public BaseView, public platform::ui::TableViewDataSource, public platform::ui::TableViewDelegate {
    Q_OBJECT

public:
    static constexpr double kDefaultTableWidth = 220;
    static constexpr int kRowHeight = 44;
    static constexpr int kMaxListHeight = 400;
    static constexpr double kCornerRadius = 5;
    static constexpr qint64 kNoSelection = std::numeric_limits<qint64>::max();

    explicit LKPopoverView(QWidget* parent = nullptr);
    ~LKPopoverView() override;

    LKAlignedButton* button() const { return button_; }
    platform::ui::ImageView* rightButtonImageView() const { return rightButtonImageView_; }
    // Null until the list is first shown.
    platform::ui::TableView* tableView() const { return tableView_.data(); }
    platform::ui::Popover* popover() const { return popover_.get(); }

    LKPopoverViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(LKPopoverViewDataSource* dataSource) { dataSource_ = dataSource; }
    LKPopoverViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(LKPopoverViewDelegate* delegate) { delegate_ = delegate; }

    void setTitle(const QString& title);
    QColor titleButtonColor() const { return titleButtonColor_; }
    void setTitleColor(const QColor& color);
    void setTitleAlignment(Qt::Alignment alignment);
    void setTitleFont(const QFont& font);
    void setDropdownImage(const QIcon& image);
    double tableWidth() const { return tableWidth_; }
    // Takes effect when the list is next built.
    void setTableWidth(double width) { tableWidth_ = width; }
    bool isDynamicContent() const { return isDynamicContent_; }
    // On: showing from a view rebuilds the list every time, so a changed count takes effect.
    void setIsDynamicContent(bool dynamic) { isDynamicContent_ = dynamic; }
    double estimatedWidth() const;
    qint64 tempSelectedIndex() const { return tempSelectedIndex_; }

    // Opens the list at the view's own button, upward when the view lies in the lower half.
    void showPopover();
    void showPopoverFromView(QWidget* anchor);
    void showPopoverFromViewWithPopoverType(QWidget* anchor, platform::ui::Popover::Direction type);
    // Opens the list at a point of the key window.
    void showPopoverFromPoint(const QPoint& point);
    void dismissPopOver();
    // Forgets the chosen row and the cached row count.
    void reloadData();

    // The list's answers.
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void initiateTableViewAndPopover();
    void cacheItemCount();
    void applyLayout();
    // Upward (0) when `view` lies in the lower half of the screen; downward otherwise.
    static platform::ui::Popover::Direction directionFor(const QWidget* view);

    bool isDynamicContent_ = false;
    platform::ui::WeakDelegate<LKPopoverViewDataSource> dataSource_;
    platform::ui::WeakDelegate<LKPopoverViewDelegate> delegate_;
    double tableWidth_ = kDefaultTableWidth;
    LKAlignedButton* button_ = nullptr;
    QColor titleButtonColor_;
    platform::ui::ImageView* rightButtonImageView_ = nullptr;
    QPointer<platform::ui::TableView> tableView_;
    std::unique_ptr<platform::ui::Popover> popover_;
    QIcon rightButtonImage_;
    qint64 tempSelectedIndex_ = kNoSelection;
    qint64 tempNumberOfItems_ = 0;
};
