#pragma once

#include "platform/ui/view_controller.h"
#include "platform/ui/weak_delegate.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointer>

#include <functional>

namespace platform::ui {

class PageViewController;

// The pages around a page; unanswered: none.
class PageViewControllerDataSource {
public:
    virtual ~PageViewControllerDataSource() = default;
    virtual ViewController* pageViewControllerViewControllerBefore(PageViewController* pager, ViewController* page)
    {
        Q_UNUSED(pager);
        Q_UNUSED(page);
        return nullptr;
    }
    virtual ViewController* pageViewControllerViewControllerAfter(PageViewController* pager, ViewController* page)
    {
        Q_UNUSED(pager);
        Q_UNUSED(page);
        return nullptr;
    }
};

// Told when a swipe has ended, whether it turned the page (`completed`) or went back.
class PageViewControllerDelegate {
public:
    virtual ~PageViewControllerDelegate() = default;
    virtual void pageViewControllerDidFinishAnimating(PageViewController* pager, bool finished,
                                                      const QList<ViewController*>& previousViewControllers,
                                                      bool completed)
    {
        Q_UNUSED(pager);
        Q_UNUSED(finished);
        Q_UNUSED(previousViewControllers);
        Q_UNUSED(completed);
    }
};

// A horizontal pager of screens, one at a time: a swipe turns to the page the data source gives
// after (leftwards) or before (rightwards) the one shown, sliding; a program shows a page with
// `setViewControllers`, sliding in the given direction or at once. Only swipes tell the delegate.
// The pages stay their owners' (the pager never deletes a page while its owner lives).
class PageViewController : public ViewController {
    Q_OBJECT
public:
    enum class NavigationDirection { Forward, Reverse };
    static constexpr int kSlideMs = 300;
    // A swipe that moves less than this (or a quarter of the width) springs back.
    static constexpr int kTurnDistance = 60;

    explicit PageViewController(QWidget* parent = nullptr);

    void setDataSource(PageViewControllerDataSource* dataSource) { dataSource_ = dataSource; }
    void setDelegate(PageViewControllerDelegate* delegate) { delegate_ = delegate; }

    // The page shown (one at most).
    QList<ViewController*> viewControllers() const;
    void setViewControllers(ViewController* page, NavigationDirection direction, bool animated,
                            std::function<void(bool)> completion = {});

Q_SIGNALS:
    // While the user swipes (and while the page then settles or turns): how far the page the
    // swipe started on has moved, in page widths; negative towards the page after it.
    void swipeOffsetChanged(double offset);

protected:
    ViewController* childForAppearance() const override { return current_; }
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void adopt(ViewController* page);
    void placeDrag(int dx);
    void finishTurn(ViewController* from, ViewController* to, int direction, bool animated, bool byUser,
                    std::function<void(bool)> completion);

    WeakDelegate<PageViewControllerDataSource> dataSource_;
    WeakDelegate<PageViewControllerDelegate> delegate_;
    QPointer<ViewController> current_;
    QPointer<ViewController> neighbour_;  // the page that a drag uncovers
    bool dragging_ = false;
    bool turning_ = false;
    QPoint pressAt_;
    int dragDx_ = 0;
};

// The page `step` places after `page` in `pages` (by identity; a negative step goes before);
// null when `page` is not there or the step leaves the list (pages do not wrap around).
ViewController* neighbourPage(const QList<ViewController*>& pages, ViewController* page, int step);

// How a page control looks.
struct PageControlStyle {
    QColor pageIndicatorTintColor = QColor(0xBC, 0xBE, 0xC0);
    QColor currentPageIndicatorTintColor = QColor(0x57, 0xC1, 0xE8);
    int dotSize = 8;
    int spacing = 10;
};

// A row of dots, one per page, the current one filled in its own colour.
class PageControl : public QWidget {
    Q_OBJECT
public:
    using Style = PageControlStyle;

    explicit PageControl(QWidget* parent = nullptr, const Style& st = {});

    int numberOfPages() const { return pages_; }
    void setNumberOfPages(int pages);
    int currentPage() const { return current_; }
    void setCurrentPage(int page);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style st_;
    int pages_ = 0;
    int current_ = 0;
};

}  // namespace platform::ui
