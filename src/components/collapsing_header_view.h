#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

namespace platform::ui {
class ScrollView;
}

// A block above a list that slides up under a fixed bar as the list scrolls and comes back when
// the list returns to its top. The block keeps its own height H; its offset K runs from 0 (shown
// whole) to -H (hidden), and the view is H + K tall, so the list below gains the room the block
// gives up. The screen forwards its list's scroll steps and flick ends.
class CollapsingHeaderView : public QWidget {
    Q_OBJECT
public:
    // Past this many points of offset the screen shows the block's title in its bar.
    static constexpr int kTitleThreshold = 24;
    // The queued reading of the list's offset after a flick, in milliseconds.
    static constexpr int kSettleMs = 20;

    explicit CollapsingHeaderView(QWidget* parent = nullptr);

    // The block; the view takes it.
    void setContentView(QWidget* view);
    QWidget* contentView() const { return content_; }

    // H: the block's height at the view's width.
    int blockHeight() const;
    // K, and setting it (the view takes H + K of room at once, without animation).
    int offset() const { return offset_; }
    void setOffset(int offset);
    // The list's offset at the previous step.
    int currentOffsetY() const { return currentOffsetY_; }
    void setCurrentOffsetY(int y) { currentOffsetY_ = y; }
    // A list whose content is no taller than this never moves the block.
    void setStillContentHeight(int height) { stillContentHeight_ = height; }
    int stillContentHeight() const { return stillContentHeight_; }

    // Whether the bar shows the block's title: the block is pushed up by more than kTitleThreshold.
    bool isTitleShown() const { return offset_ < -kTitleThreshold; }

    // One scroll step of `list`: the block follows the list point for point while the list is
    // within one block height of its top, goes fully up as soon as a step would carry it past
    // -H, and never moves for a short list.
    void listDidScroll(platform::ui::ScrollView* list);
    // A flick came to rest: a block partly hidden (or any block, at the very top) opens whole;
    // one hidden to within 2 points stays hidden. The list's offset is read again shortly after.
    void listDidEndDecelerating(platform::ui::ScrollView* list);

    // The rules themselves, free of widgets: the new K after a step from `previousY` to `y` (H
    // the block's height, C the list's content height); the K a flick ending at `y` snaps to,
    // or none.
    static int offsetAfterScroll(int offset, int blockHeight, int previousY, int y, int contentHeight,
                                 int stillContentHeight);
    static std::optional<int> offsetAfterFlick(int offset, int blockHeight, int y);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    void offsetChanged(int offset);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int blockHeightAt(int width) const;
    void placeContent();

    QPointer<QWidget> content_;
    int offset_ = 0;
    int currentOffsetY_ = 0;
    int stillContentHeight_ = 0;
};
