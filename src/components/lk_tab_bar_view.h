#pragma once

#include "components/base_view.h"
#include "platform/ui/weak_delegate.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

class LKButton;
class LKTabBarView;
class QScrollArea;

// The tabs of a tab bar: how many and their titles. Unanswered: no tabs, untitled tabs.
class LKTabBarViewDataSource {
public:
    virtual ~LKTabBarViewDataSource() = default;
    virtual qint64 numberOfItemsAtLKTabBarView(LKTabBarView* tabBar)
    {
        Q_UNUSED(tabBar);
        return 0;
    }
    virtual QString titleOfItemAtIndex(LKTabBarView* tabBar, qint64 index)
    {
        Q_UNUSED(tabBar);
        Q_UNUSED(index);
        return QString();
    }
};

// Told when the user taps a tab (also the one already selected).
class LKTabBarViewDelegate {
public:
    virtual ~LKTabBarViewDelegate() = default;
    virtual void didSelectAtIndex(LKTabBarView* tabBar, qint64 index)
    {
        Q_UNUSED(tabBar);
        Q_UNUSED(index);
    }
};

// How a tab bar looks. `backgroundColor` fills the tabs and the strips of the tabs that are not
// selected; the bar's own ground (seen only where no tab is) is `groundColor`.
struct LKTabBarViewStyle {
    QColor textColor;           // titles of the tabs that are not selected: white at 70 %
    QColor selectedTextColor;   // title of the selected tab: white
    QColor separatorColor;      // the strip under the selected tab: white
    QColor backgroundColor;     // the tabs: dodgerBlueColor
    QColor groundColor;         // the scrolling ground behind the tabs: the palette's blue
    int stripHeight = 4;
    int scrollMs = 300;         // scrolling a tapped tab into view

    LKTabBarViewStyle();
};

// A horizontal strip of text tabs over a swipe pager, with a 4-point strip under every tab that
// is white under the selected one. Tabs that fit side by side on the screen share the screen's
// width equally; otherwise each is as wide as its title plus 16 points a side and the bar
// scrolls. The owner sets the data source and delegate, calls setup(), and turns the bar with
// selectItemAtIndex() when its pager moves.
class LKTabBarView : public BaseView {
    Q_OBJECT
public:
    explicit LKTabBarView(QWidget* parent = nullptr, const LKTabBarViewStyle& style = LKTabBarViewStyle());

    const LKTabBarViewStyle& tabBarStyle() const { return style_; }
    // New colours reach the tabs built by the next setup() (and the colours of the next pass).
    void setTabBarStyle(const LKTabBarViewStyle& style) { style_ = style; }

    LKTabBarViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(LKTabBarViewDataSource* dataSource) { dataSource_ = dataSource; }
    LKTabBarViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(LKTabBarViewDelegate* delegate) { delegate_ = delegate; }

    qint64 selectedIndex() const { return selectedIndex_; }
    const QList<LKButton*>& buttons() const { return buttons_; }
    const QList<QWidget*>& separators() const { return separators_; }
    QScrollArea* scrollView() const { return scrollView_; }

    // Builds the tabs anew from the data source; the selection stays as it was. They are
    // placed and coloured by the next layout pass.
    void setup();
    // Selects a tab from code and scrolls it into view; the delegate is not told. An index
    // outside the tabs selects nothing on screen.
    void selectItemAtIndex(qint64 index);
    // The tab button's frame in the scrolling content; empty outside the tabs.
    QRect getButtonFrameAt(qint64 index) const;
    // Masks `view` with its current bounds, the top corners rounded by 4 points; without
    // `isCreateLayer` the mask is empty (nothing of the view shows).
    static void roundCorners(QWidget* view, bool isCreateLayer);
    // Whether the tabs, each its title plus 32 points, fit side by side on the screen.
    bool hasSameWidth() const;

    // Places and colours the tabs now (the layout pass asked for by a selection).
    void updateConstraints();

    QSize sizeHint() const override;

protected:
    void initialization() override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void itemDidSelect(qint64 index);
    void select(qint64 index);
    void setNeedsUpdateConstraints();
    double titleWidth(const LKButton* button) const;

    LKTabBarViewStyle style_;
    platform::ui::WeakDelegate<LKTabBarViewDataSource> dataSource_;
    platform::ui::WeakDelegate<LKTabBarViewDelegate> delegate_;
    qint64 selectedIndex_ = 0;
    QList<LKButton*> buttons_;
    QList<QWidget*> separators_;
    QScrollArea* scrollView_ = nullptr;
    QWidget* content_ = nullptr;
    bool layoutPending_ = false;
};

// The selection mark of the paging tab menus of the newer section containers: a white bar with
// 4-point rounded corners, whatever colour the menu asks for. The menu sizes and places it.
class CustomIndicatorView : public QWidget {
    Q_OBJECT
public:
    explicit CustomIndicatorView(QWidget* parent = nullptr);

    static constexpr int kCornerRadius = 4;

    // Takes the menu's layout pass: the bar's frame; the colour stays white.
    void apply(const QRect& frame);

protected:
    void paintEvent(QPaintEvent* event) override;
};
