#pragma once

#include "components/base_view.h"
#include "components/lk_empty_view.h"
#include "platform/ui/placement.h"

#include <QIcon>
#include <QPointer>

#include <functional>

namespace platform::ui {
class ActivityIndicator;
}

// The root view of a view-based screen. Besides its content it shows the screen's loading state
// (a spinner over an optional veil) and its empty state (no data, no result, no connection or a
// custom one), each made when shown, in front of the content, and released when hidden.
//
// Where the spinner, the veil and the empty view sit is a placement (default: the whole view).
// Subclasses that place them elsewhere override the last setActivityIndicatorVisible overload
// (bring the others in with `using BaseScreenView::setActivityIndicatorVisible;`).
class BaseScreenView : public BaseView {
    Q_OBJECT
public:
    explicit BaseScreenView(QWidget* parent = nullptr);

    QWidget* overlay() const { return overlay_; }
    platform::ui::ActivityIndicator* activityIndicator() const;
    LKEmptyView* emptyView() const { return emptyView_; }

    // The hook in which subclasses set every localised text (call it again once late labels exist).
    virtual void setupLocalization() {}

    // Loading state. Every call first hides the empty view. Showing makes the veil (white, or
    // black at 70 % when transparent) and the spinner if they are missing, keeping existing ones
    // as they are, and fades the spinner in over a second; hiding removes both at once.
    void setActivityIndicatorVisible(bool visible);
    void setActivityIndicatorVisible(bool visible, bool withOverlay);
    void setActivityIndicatorVisible(bool visible, bool withOverlay, bool transparent);
    virtual void setActivityIndicatorVisible(bool visible, bool withOverlay, bool transparent,
                                             const platform::ui::Placement& placement);

    // Empty states with the app's pictures and texts.
    void showEmptyDataView();
    void showEmptyDataView(const platform::ui::Placement& placement);
    // Over `view` (the screen view or a view inside it); nothing for no view.
    void showEmptyDataInView(QWidget* view);
    // Both no-result states also close an open keyboard in the view.
    void showNoResultFoundView();
    void showNoResultFoundView(const platform::ui::Placement& placement);
    // `handler` repeats the request that failed; it runs when the user taps "try again".
    void showNoConnectionViewWithActionHandler(std::function<void()> handler);
    virtual void showNoConnectionViewWithActionHandler(std::function<void()> handler,
                                                       const platform::ui::Placement& placement);
    // The error view over `placement`: the failure picture, `message` (or the general failure
    // text for none) and a "Common-Retry" button whose tap runs `handler`. It replaces any empty
    // state on show (object name "errorView").
    virtual void showErrorViewWithMessage(const QString& message, std::function<void()> handler,
                                          const platform::ui::Placement& placement);

    // A custom empty state; an empty action title shows no button. An empty view that is already
    // shown keeps its picture width and button: hide it first to switch presets.
    void showEmptyViewWithImage(const QIcon& image, const QString& title, const QString& detail,
                                const QString& actionTitle, std::function<void()> handler,
                                const platform::ui::Placement& placement);
    // The same with a picture twice as wide.
    void showBigEmptyViewWithImage(const QIcon& image, const QString& title, const QString& detail,
                                   const QString& actionTitle, std::function<void()> handler,
                                   const platform::ui::Placement& placement);
    void showEmptyViewInView(QWidget* view, const QIcon& image, const QString& title, const QString& detail,
                             const QString& actionTitle, std::function<void()> handler);
    void hideEmptyView();

    // The labels a screen view gives an empty view it makes: the title in the 20-point and the
    // detail in the 17-point regular face, both in the toolkit's dark grey, centred.
    static void styleEmptyViewLabels(LKEmptyView* view);

protected:
    void initialization() override;

    // The spinner's steps, for subclasses that place the veil and the spinner apart or leave the
    // empty view in place: show makes what is missing (the veil over `overlayPlacement`, the
    // spinner centred in `spinnerArea`) and fades the spinner in; hide removes the spinner and,
    // with `withOverlay`, the veil.
    void showSpinner(bool withOverlay, bool transparent, const platform::ui::Placement& overlayPlacement,
                     const platform::ui::Placement& spinnerArea);
    void hideSpinner(bool withOverlay);
    // An empty state without action over `placement`, laid again whenever `reference` (a view
    // the placement is measured from) moves or changes size.
    void showEmptyViewFollowing(QWidget* reference, const QIcon& image, const QString& title, const QString& detail,
                                const platform::ui::Placement& placement);
    // Closes an open keyboard: a field inside the view gives up its focus.
    void endEditing();

private:
    void showEmptyView(int imageWidth, const QIcon& image, const QString& title, const QString& detail,
                       const QString& actionTitle, std::function<void()> handler,
                       const platform::ui::Placement& placement, QWidget* reference);

    QPointer<QWidget> overlay_;
    QPointer<platform::ui::ActivityIndicator> activityIndicator_;
    QPointer<LKEmptyView> emptyView_;
};
