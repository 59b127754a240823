#pragma once

#include "components/tour_overlay_controller.h"
#include "screens/tour/cells/new_tour_feature_collection_cell.h"

#include <QList>
#include <QPointer>
#include <QScrollArea>

class QHBoxLayout;
namespace platform::ui {
class PageControl;
}

// The carousel of the feature chooser: the cards side by side in a row that scrolls sideways, a
// page at a time. A swipe, slow or flicked, carries the row one page on in its direction from the
// page it started on (page k standing at k times the page width, the last page at the end of the
// row, which is shorter than whole pages); `endedScrolling` is told when the row has come to rest
// after a drag.
class TourFeatureCarousel : public QScrollArea {
    Q_OBJECT
public:
    explicit TourFeatureCarousel(QWidget* parent = nullptr);

    // The horizontal content offset.
    int contentOffsetX() const;
    void setContentOffsetX(int x);
    // The cards in order; the carousel owns them.
    QList<NewTourFeatureCollectionCell*> cells() const { return cells_; }
    void setCells(const QList<NewTourFeatureCollectionCell*>& cells);
    // Pages are `width` points wide.
    void setPageWidth(int width);
    // The room around the row of cards and between two cards.
    void setSectionInset(const QMargins& inset);
    void setLineSpacing(int spacing);
    // Whether a drag is under way or the row is still going to its page.
    bool isMoving() const { return dragged_ || settling_; }
    // Where page `page` stands: its multiple of the page width, the last page at the row's end.
    int offsetOfPage(int page) const;

    static constexpr int kPageMs = 300;

Q_SIGNALS:
    void endedScrolling();

private:
    void scrollerStateChanged(int state);
    // The row goes one page on from where the drag started, in the drag's direction.
    void settle();

    int pageWidth_ = 0;
    int dragStart_ = 0;
    bool dragged_ = false;
    bool settling_ = false;
    QWidget* row_;
    QHBoxLayout* rowLayout_;
    QList<NewTourFeatureCollectionCell*> cells_;
};

// The chooser of the features' tours that the dashboard presents: one card per tour the user may
// still take, in the order sales quote, sales by customer report, sales approval, expenses. A
// card's main button dismisses the chooser without animation and then tells the delegate
// `featureDidSelect`; its close button removes the card and marks that tour closed for the run,
// and closing the last card dismisses the chooser (with animation), telling nobody.
class TourFeatureController : public TourOverlayController, public NewTourFeatureCollectionCellDelegate {
    Q_OBJECT
public:
    static constexpr int kSnapMs = 300;
    static constexpr int kMiddleCardShift = 48;

    explicit TourFeatureController(QWidget* parent = nullptr);

    // The opener when it adopts TourFeatureControllerDelegate; held weakly.
    QObject* delegate() const { return delegate_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }

    TourFeatureCarousel* collectionView() const { return collectionView_; }
    platform::ui::PageControl* pageControl() const { return pageControl_; }
    const QList<qint64>& arrTourType() const { return arrTourType_; }

    // The size of the card at `index`, W being the screen's width: W - 32 for the first, W - 16
    // for the last of several, W - 48 for the others; 456 high.
    QSize sizeForItemAt(int index) const;
    // The rest of the carousel's answers: one section of the cards, a loaded card for each
    // position of the list (an empty one outside it), no room around the section or between cards.
    int numberOfSections() const { return 1; }
    int numberOfItemsInSection(int section) const { return section == 0 ? int(arrTourType_.size()) : 0; }
    NewTourFeatureCollectionCell* cellForItemAt(int index);
    QMargins insetForSectionAt(int section) const
    {
        Q_UNUSED(section);
        return QMargins();
    }
    int minimumLineSpacingForSectionAt(int section) const
    {
        Q_UNUSED(section);
        return 0;
    }
    int minimumInteritemSpacingForSectionAt(int section) const
    {
        Q_UNUSED(section);
        return 0;
    }
    // A drag came to rest: counts the page (part of a page counts as the next) and shifts a middle
    // card so that both neighbours peek in.
    virtual void scrollViewDidEndDecelerating();

    void featureAction(qint64 type) override;
    void closeAction(qint64 type) override;

protected:
    void viewDidLoad() override;
    bool event(QEvent* event) override;
    // What the twins do differently: the card they make, how a closed card leaves the list, how
    // the chooser goes when no card is left, and what the delegate hears of a choice (made after
    // the dismissal, when the chooser may be gone).
    virtual NewTourFeatureCollectionCell* makeCard();
    virtual void removeClosed(qint64 type) { arrTourType_.removeAll(type); }
    virtual void endWithoutCards() { dismissViewController(true); }
    virtual std::function<void()> answerOfChoice(qint64 type) const;

private:
    void build();
    void setupData();
    void updatePageControl();
    void reloadData();
    // The cards are made once the chooser is on screen (it slides in from below the window), at
    // the turn after it was shown or moved.
    void makeCardsOnScreen();
    bool onScreen() const;

    QPointer<QObject> delegate_;
    bool cardsWanted_ = false;

protected:
    QList<qint64> arrTourType_;

private:
    TourFeatureCarousel* collectionView_ = nullptr;
    platform::ui::PageControl* pageControl_ = nullptr;
};

