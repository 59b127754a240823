#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace platform::ui {

class NavigationController;
class Window;

// A screen: a widget with the lifecycle steps of the touch toolkit.
//
// viewDidLoad runs once, before the screen first appears. viewWillAppear / viewDidAppear and
// viewWillDisappear / viewDidDisappear run when a container (Window, NavigationController)
// shows or hides the screen: when it is pushed, popped, presented, dismissed, or when the
// window itself is shown or hidden.
class ViewController : public QWidget {
    Q_OBJECT
public:
    // How a presented screen covers the ones below: all of the window with the screens below put
    // away, or over them while they stay in view (alerts, sheets with a see-through veil).
    enum class ModalPresentationStyle { FullScreen, OverFullScreen };
    // How it comes and goes when animated: sliding up from the bottom edge, or fading in.
    enum class ModalTransitionStyle { CoverVertical, CrossDissolve };

    explicit ViewController(QWidget* parent = nullptr);
    ~ViewController() override;

    QString title() const { return title_; }
    void setTitle(const QString& title);

    // The widget shown at the right of the navigation bar while this screen is on top (owned by this screen).
    QWidget* rightBarWidget() const { return rightBarWidget_; }
    void setRightBarWidget(QWidget* widget);
    // The widget shown at the left of the navigation bar while this screen is on top, in place of
    // the back button (owned by this screen), also at the root of a stack: a form's close button.
    QWidget* leftBarWidget() const { return leftBarWidget_; }
    void setLeftBarWidget(QWidget* widget);

    // The widget the navigation bar shows in the title's place while this screen is on top (owned
    // by this screen); null: the title.
    QWidget* titleView() const { return titleView_; }
    void setTitleView(QWidget* widget);

    // The text of the back button that screens pushed over this one show; null: this screen's
    // title. A blank text shows the back arrow alone.
    QString backButtonTitle() const { return backButtonTitle_; }
    void setBackButtonTitle(const QString& title);

    QString storyboardIdentifier() const { return storyboardIdentifier_; }
    void setStoryboardIdentifier(const QString& identifier) { storyboardIdentifier_ = identifier; }

    NavigationController* navigationController() const;
    ViewController* presentedViewController() const { return presented_; }
    ViewController* presentingViewController() const { return presenting_; }

    ModalPresentationStyle modalPresentationStyle() const { return presentationStyle_; }
    void setModalPresentationStyle(ModalPresentationStyle style) { presentationStyle_ = style; }
    ModalTransitionStyle modalTransitionStyle() const { return transitionStyle_; }
    void setModalTransitionStyle(ModalTransitionStyle style) { transitionStyle_ = style; }
    // A see-through screen presented over full screen (a guided tour's overlay) may leave the
    // screens below it appeared: they stay in view and in charge under it, so they see it
    // neither come nor go (no viewWillDisappear when it comes, no viewWillAppear when it goes).
    bool leavesScreensBelowAppeared() const { return leavesBelowAppeared_; }
    void setLeavesScreensBelowAppeared(bool leaves) { leavesBelowAppeared_ = leaves; }

    // Presents `controller` over everything in this screen's window; `completion` runs once it is
    // in place (after the transition when animated).
    void presentViewController(ViewController* controller, bool animated = true, std::function<void()> completion = {});
    // Dismisses the screen this one presented; when it presented none, dismisses this screen.
    // `completion` runs once it is gone (at once when there was nothing to dismiss).
    void dismissViewController(bool animated = true, std::function<void()> completion = {});

    bool isViewLoaded() const { return viewLoaded_; }
    void loadViewIfNeeded();
    bool isAppeared() const { return appearance_ == Appearance::Appeared; }

    // Called by containers around a change of visibility.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();

    // Asked when the navigation bar's back button is tapped while this screen is on top: true
    // (the default) pops it; a screen that answers false has handled the tap itself.
    virtual bool navigationShouldPopOnBackButton() { return true; }

Q_SIGNALS:
    void titleChanged(const QString& title);
    void backButtonTitleChanged();
    void rightBarWidgetChanged();
    void leftBarWidgetChanged();
    void titleViewChanged();

protected:
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewWillDisappear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidDisappear(bool animated) { Q_UNUSED(animated); }

    // A container names the child that shares its appearance (the top of a navigation stack).
    virtual ViewController* childForAppearance() const { return nullptr; }

private:
    friend class NavigationController;
    friend class Window;

    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    QString title_;
    QString backButtonTitle_;
    QString storyboardIdentifier_;
    QPointer<QWidget> rightBarWidget_;
    QPointer<QWidget> leftBarWidget_;
    QPointer<QWidget> titleView_;
    QPointer<NavigationController> navigationController_;
    QPointer<ViewController> presented_;
    QPointer<ViewController> presenting_;
    ModalPresentationStyle presentationStyle_ = ModalPresentationStyle::FullScreen;
    ModalTransitionStyle transitionStyle_ = ModalTransitionStyle::CoverVertical;
    bool leavesBelowAppeared_ = false;
    bool viewLoaded_ = false;
    Appearance appearance_ = Appearance::Disappeared;
    bool transitionAnimated_ = false;
};

}  // namespace platform::ui
