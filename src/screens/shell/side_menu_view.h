#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

#include <QIcon>
#include <QList>

#include <optional>

class LKLabel;
class MenuHeaderArrowView;
class QScrollArea;

namespace platform::ui {
class ImageView;
}

// What the table-style side menu asks its owner. Every question may go unanswered (nothing): the
// view then shows no groups, no rows, an empty title, no icon and no active row.
class SideMenuViewDataSource {
public:
    virtual ~SideMenuViewDataSource() = default;
    virtual std::optional<qint64> numberOfMenuGroups() { return std::nullopt; }
    virtual std::optional<qint64> numberOfRowInMenuGroupIndex(qint64 group)
    {
        Q_UNUSED(group);
        return std::nullopt;
    }
    virtual std::optional<QString> titleOfMenuAtIndexPath(const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(indexPath);
        return std::nullopt;
    }
    virtual std::optional<QIcon> iconOfMenuAtIndexPath(const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(indexPath);
        return std::nullopt;
    }
    virtual std::optional<bool> isActiveMenuAtIndexPath(const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(indexPath);
        return std::nullopt;
    }
};

// What the table-style side menu tells its owner. Each answers whether the owner took it; an
// owner that does not override one leaves the tap without effect.
class SideMenuViewDelegate {
public:
    virtual ~SideMenuViewDelegate() = default;
    virtual bool companyDidClick() { return false; }
    virtual bool optionDidClick() { return false; }
    virtual bool menuDidClickAtIndexPath(const platform::ui::IndexPath& indexPath)
    {
        Q_UNUSED(indexPath);
        return false;
    }
};

// A self-contained side-menu panel: a header (settings control, round company logo, company name
// with its drop-down arrow, user name) above the menu groups, in one scroll view on the menu's
// navy. The table grows to its content. The owner pushes the texts and the logo in, answers for
// the rows and decides what a tap does.
class SideMenuView : public BaseScreenView,
                     public platform::ui::TableViewDataSource,
                     public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kGroupHeaderHeight = 22;
    static constexpr int kLogoSize = 70;
    static constexpr int kGearSize = 20;
    static constexpr int kGearArea = 60;
    static constexpr int kArrowSize = 11;
    static constexpr int kTableBottom = 32;
    static constexpr int kArrowTurnMs = 200;

    explicit SideMenuView(QWidget* parent = nullptr);
    ~SideMenuView() override;

    SideMenuViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(SideMenuViewDataSource* dataSource) { dataSource_ = dataSource; }
    SideMenuViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(SideMenuViewDelegate* delegate) { delegate_ = delegate; }

    void setSelectedCompany(const QString& name);
    void setUser(const QString& name);
    void setCompanyImageURL(const QString& url);
    // Forgets the cached row counts, reloads the table, scrolls back to the top and lays out again.
    void reloadData();
    // Turns the arrow back upright at once.
    void shouldAdjustView();

    // The header's top spacing: 9.6 points on a screen whose longer side is 812, 32 otherwise.
    static double headerTopSpacing();
    int heightTblMenu() const;
    const QList<qint64>& tempMenuCount() const { return tempMenuCount_; }

    QScrollArea* scrollView() const { return scrollView_; }
    QWidget* containerHeader() const { return containerHeader_; }
    QWidget* containerOptionGear() const { return containerOptionGear_; }
    platform::ui::ImageView* imgOptionGear() const { return imgOptionGear_; }
    platform::ui::ImageView* imgProfile() const { return imgProfile_; }
    QWidget* containerCompany() const { return containerCompany_; }
    LKLabel* lblCompanyName() const { return lblCompanyName_; }
    MenuHeaderArrowView* imgCompanyDropdown() const { return imgCompanyDropdown_; }
    LKLabel* lblUserName() const { return lblUserName_; }
    platform::ui::TableView* tblMenu() const { return tblMenu_; }

    // TableViewDataSource / TableViewDelegate
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void countGroups();
    void fillGroupCounts();
    qint64 rowCount(int group);
    void companyAction();
    void optionAction();

    platform::ui::WeakDelegate<SideMenuViewDataSource> dataSource_;
    platform::ui::WeakDelegate<SideMenuViewDelegate> delegate_;
    QScrollArea* scrollView_ = nullptr;
    QWidget* containerHeader_ = nullptr;
    QWidget* containerOptionGear_ = nullptr;
    platform::ui::ImageView* imgOptionGear_ = nullptr;
    platform::ui::ImageView* imgProfile_ = nullptr;
    QWidget* containerCompany_ = nullptr;
    LKLabel* lblCompanyName_ = nullptr;
    MenuHeaderArrowView* imgCompanyDropdown_ = nullptr;
    LKLabel* lblUserName_ = nullptr;
    platform::ui::TableView* tblMenu_ = nullptr;
    QList<qint64> tempMenuCount_;
};
