#pragma once

#include "platform/ui/view_controller.h"

#include <QColor>
#include <QPointer>

#include <functional>
#include <vector>

namespace platform::ui {

// The side-menu container: a root screen filling it and a left screen (the menu) that slides in
// over the root from the left edge. The menu shows and hides animated or at once, with a
// completion; it can be disabled (then it neither shows nor follows a drag); a drag from the left
// edge pulls it out and a drag or tap on the uncovered root puts it away. Just before it shows,
// `kWillShowLeftViewNotification` is posted with the container as its object. There is no right
// view.
class SideMenuContainer : public ViewController {
    Q_OBJECT
public:
    static inline const QString kWillShowLeftViewNotification = QStringLiteral("SideMenuContainerWillShowLeftView");
    static constexpr int kAnimationMs = 250;
    static constexpr int kEdgeWidth = 20;  // the strip along the left edge that a drag starts from

    // The one look the container has: the menu slides above the root.
    enum class LeftViewPresentationStyle { SlideAbove = 0 };

    explicit SideMenuContainer(ViewController* rootViewController, QWidget* parent = nullptr);

    // The container that shows `widget` (the nearest one above it), or null.
    static SideMenuContainer* containerOf(const QWidget* widget);

    ViewController* rootViewController() const { return root_; }
    ViewController* leftViewController() const { return left_; }
    void setLeftViewController(ViewController* controller);

    LeftViewPresentationStyle leftViewPresentationStyle() const { return style_; }
    void setLeftViewPresentationStyle(LeftViewPresentationStyle style) { style_ = style; }
    // Laid over the root while the menu shows (clear: the root is not dimmed).
    QColor rootViewCoverColorForLeftView() const { return coverColor_; }
    void setRootViewCoverColorForLeftView(const QColor& color);
    double leftViewWidth() const { return leftViewWidth_; }
    void setLeftViewWidth(double width);
    bool isRightViewEnabled() const { return false; }
    void setRightViewDisabled(bool disabled) { Q_UNUSED(disabled); }

    bool isLeftViewEnabled() const { return leftEnabled_; }
    void setLeftViewEnabled(bool enabled);
    void setLeftViewDisabled(bool disabled) { setLeftViewEnabled(!disabled); }
    bool isLeftViewVisible() const { return leftShown_; }

    // Every completion runs once: when the menu comes to rest on that side, also when a newer call
    // to the same side took over the slide; at once when a newer call turns the menu back.
    void showLeftViewAnimated(bool animated, std::function<void()> completion = {});
    void hideLeftViewAnimated(bool animated, std::function<void()> completion = {});

    QWidget* leftPanel() const { return panel_; }

protected:
    ViewController* childForAppearance() const override { return root_; }
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int panelWidth() const;
    void placePanel(int x);
    void slidePanel(bool show, bool animated, std::function<void()> completion);
    void updateCatchers();

    QPointer<ViewController> root_;
    QPointer<ViewController> left_;
    QWidget* panel_ = nullptr;
    QWidget* cover_ = nullptr;  // over the root while the menu shows: tap or drag to hide
    QWidget* edge_ = nullptr;   // the left-edge strip a drag starts from
    LeftViewPresentationStyle style_ = LeftViewPresentationStyle::SlideAbove;
    QColor coverColor_ = Qt::transparent;
    double leftViewWidth_ = 250;
    bool leftEnabled_ = true;
    bool leftShown_ = false;
    bool dragging_ = false;
    int dragStartX_ = 0;
    int panelStartX_ = 0;
    // The completions of the slide under way, run once it ends.
    std::vector<std::function<void()>> waiting_;
};

}  // namespace platform::ui
