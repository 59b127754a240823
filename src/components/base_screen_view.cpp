/*
 * Gives a screen its loading spinner and its empty, no-connection and error states, laid over the
 * screen as child widgets. The short overloads fill in defaults and end in showSpinner,
 * hideSpinner or showEmptyView, which do the work. The overlay, the spinner and the empty view are
 * each held in a field that is null while there is none, and a widget already there is used again.
 * Switching the spinner on or off also removes the empty state, so a screen that has finished
 * loading hides the spinner first and shows its empty state after.
 */
#include "components/base_screen_view.h"

#include "components/error_presentation.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/animation.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

namespace {

constexpr int kSpinnerFadeMs = 1000;
// The spinner is drawn half as large again as a plain one.
constexpr double kSpinnerScale = 1.5;

}  // namespace

BaseScreenView::BaseScreenView(QWidget* parent) : BaseView(parent) {}

platform::ui::ActivityIndicator* BaseScreenView::activityIndicator() const
{
    return activityIndicator_;
}

void BaseScreenView::initialization()
{
    BaseView::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    setupLocalization();
}

void BaseScreenView::setActivityIndicatorVisible(bool visible)
{
    setActivityIndicatorVisible(visible, true);
}

void BaseScreenView::setActivityIndicatorVisible(bool visible, bool withOverlay)
{
    setActivityIndicatorVisible(visible, withOverlay, false);
}

void BaseScreenView::setActivityIndicatorVisible(bool visible, bool withOverlay, bool transparent)
{
    setActivityIndicatorVisible(visible, withOverlay, transparent, platform::ui::fillParent());
}

void BaseScreenView::setActivityIndicatorVisible(bool visible, bool withOverlay, bool transparent,
                                                 const platform::ui::Placement& placement)
{
    // Runs for hiding as well as for showing: an empty state put up just before the spinner is
    // switched off would disappear here.
    hideEmptyView();
    // Overlay and spinner get the same placement, so the spinner sits in the middle of the area
    // the overlay covers.
    if (visible)
        showSpinner(withOverlay, transparent, placement, placement);
    else
        hideSpinner(true);
}

void BaseScreenView::showSpinner(bool withOverlay, bool transparent, const platform::ui::Placement& overlayPlacement,
                                 const platform::ui::Placement& spinnerArea)
{
    // An overlay that is already up keeps its colour and placement; the arguments count only when
    // it is built. The same holds for the spinner below. The overlay is made first, so a spinner
    // built in the same call is stacked above it.
    if (withOverlay && !overlay_) {
        overlay_ = new QWidget(this);
        overlay_->setObjectName(QStringLiteral("overlay"));
        platform::ui::setBackgroundColor(overlay_, transparent ? UIColorExt::darkBlackOverlayColor() : QColor(Qt::white));
        platform::ui::pin(overlay_, overlayPlacement);
        overlay_->show();
    }
    if (!activityIndicator_) {
        platform::ui::ActivityIndicatorStyle style;
        style.color = transparent ? QColor(Qt::white) : UIColorExt::mediumGreyColor();
        // The cast drops the fraction: a diameter of 21 would become 31.5 and then 31.
        style.diameter = static_cast<int>(style.diameter * kSpinnerScale);
        activityIndicator_ = new platform::ui::ActivityIndicator(this, style);
        activityIndicator_->setObjectName(QStringLiteral("activityIndicator"));
        platform::ui::pin(activityIndicator_, platform::ui::centred(spinnerArea, activityIndicator_->sizeHint()));
    }
    // Starting from zero lets the fade begin invisible; a repeated call on a spinner already shown
    // fades it in again from the start.
    platform::ui::Animation::setOpacity(activityIndicator_, 0.0);
    activityIndicator_->startAnimating();
    platform::ui::Animation::fade(activityIndicator_, 1.0, kSpinnerFadeMs);
}

void BaseScreenView::hideSpinner(bool withOverlay)
{
    // Deleting null does nothing, so hiding twice is harmless. showSpinner tests these fields to
    // decide whether to build, so they must read as null once their widgets are gone.
    delete activityIndicator_.data();
    if (withOverlay)
        delete overlay_.data();
}

void BaseScreenView::showEmptyDataView()
{
    showEmptyDataView(platform::ui::fillParent());
}

void BaseScreenView::showEmptyDataView(const platform::ui::Placement& placement)
{
    showEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("NoResultFound")), platform::localized("EmptyTitle-General"), QString(),
                           QString(), {}, placement);
}

// The empty view is still a child of this screen; the given view only says where it is placed.
void BaseScreenView::showEmptyDataInView(QWidget* view)
{
    showEmptyViewInView(view, UIImageExt::imageNamed(QStringLiteral("NoResultFound")), platform::localized("EmptyTitle-General"),
                        QString(), QString(), {});
}

void BaseScreenView::showNoResultFoundView()
{
    showNoResultFoundView(platform::ui::fillParent());
}

void BaseScreenView::showNoResultFoundView(const platform::ui::Placement& placement)
{
    // A search field inside the screen gives up its focus, which the other empty states here do
    // not ask for.
    endEditing();
    showEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("NoResultFound")), platform::localized("NoResult-Title"),
                           platform::localized("NoResult-Detail"), QString(), {}, placement);
}

void BaseScreenView::showNoConnectionViewWithActionHandler(std::function<void()> handler)
{
    showNoConnectionViewWithActionHandler(std::move(handler), platform::ui::fillParent());
}

void BaseScreenView::showNoConnectionViewWithActionHandler(std::function<void()> handler,
                                                           const platform::ui::Placement& placement)
{
    showBigEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("NoConnection")), platform::localized("NoConnection-Title"),
                              platform::localized("NoConnection-Detail"), platform::localized("Common-TryAgain"), std::move(handler), placement);
}

void BaseScreenView::showErrorViewWithMessage(const QString& message, std::function<void()> handler,
                                              const platform::ui::Placement& placement)
{
    // A shown empty state keeps its own button: this one always offers the retry.
    hideEmptyView();
    // The message takes the title's place and the detail stays empty. With the old view gone,
    // showEmptyView builds a new one and so accepts this handler.
    showBigEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("Failed")), ErrorPresentation::messageOf(message),
                              QString(), platform::localized("Common-Retry"), std::move(handler), placement);
    if (emptyView_)
        emptyView_->setObjectName(QStringLiteral("errorView"));
}

void BaseScreenView::showEmptyViewWithImage(const QIcon& image, const QString& title, const QString& detail,
                                            const QString& actionTitle, std::function<void()> handler,
                                            const platform::ui::Placement& placement)
{
    showEmptyView(kEmptyImageWidth, image, title, detail, actionTitle, std::move(handler), placement, nullptr);
}

void BaseScreenView::showBigEmptyViewWithImage(const QIcon& image, const QString& title, const QString& detail,
                                               const QString& actionTitle, std::function<void()> handler,
                                               const platform::ui::Placement& placement)
{
    showEmptyView(kEmptyImageWidthBig, image, title, detail, actionTitle, std::move(handler), placement, nullptr);
}

// Without an action title no button is set up, so this form takes no handler.
void BaseScreenView::showEmptyViewFollowing(QWidget* reference, const QIcon& image, const QString& title,
                                            const QString& detail, const platform::ui::Placement& placement)
{
    showEmptyView(kEmptyImageWidth, image, title, detail, QString(), {}, placement, reference);
}

void BaseScreenView::showEmptyViewInView(QWidget* view, const QIcon& image, const QString& title, const QString& detail,
                                         const QString& actionTitle, std::function<void()> handler)
{
    // A null view leaves everything as it is, including an empty state already shown.
    if (!view)
        return;
    showEmptyView(kEmptyImageWidth, image, title, detail, actionTitle, std::move(handler),
                  platform::ui::fillWidget(view), view);
}

void BaseScreenView::styleEmptyViewLabels(LKEmptyView* view)
{
    view->textLabel()->applyStyle(
        {UIFontExt::customRegularFont(kEmptyTitleSize), UIColorExt::captionGreyColor(), Qt::AlignCenter});
    view->detailTextLabel()->applyStyle(
        {UIFontExt::customRegularFont(kEmptyDetailSize), UIColorExt::captionGreyColor(), Qt::AlignCenter});
}

void BaseScreenView::showEmptyView(int imageWidth, const QIcon& image, const QString& title, const QString& detail,
                                   const QString& actionTitle, std::function<void()> handler,
                                   const platform::ui::Placement& placement, QWidget* reference)
{
    // Image width, label styles, button title and handler are set only when the view is built. If
    // one is already up, a new handler is dropped and the old button stays; call hideEmptyView
    // first when the button has to change.
    if (!emptyView_) {
        emptyView_ = BaseView::create<LKEmptyView>(this);
        emptyView_->setImageViewWidth(imageWidth);
        styleEmptyViewLabels(emptyView_);
        // A handler passed with an empty action title is ignored, since there is no button to run
        // it.
        if (!actionTitle.isEmpty())
            emptyView_->setActionTitle(actionTitle, std::move(handler));
        emptyView_->show();
    }
    // Image, texts and placement are renewed on each call, so a screen can go from one message to
    // another without building a new view.
    emptyView_->configureEmptyViewWithImage(image, title, detail);
    platform::ui::pin(emptyView_, placement, reference);
}

void BaseScreenView::endEditing()
{
    // An open keyboard closes: a field inside the view gives up its focus.
    if (QWidget* focused = focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
}

void BaseScreenView::hideEmptyView()
{
    // The view goes at once but is deleted later: a retry handler that runs from the view's own
    // button hides it on its way to showing the spinner.
    if (LKEmptyView* shown = emptyView_.data()) {
        // Cleared before the deferred deletion, so a show that follows at once builds a new view
        // instead of filling one about to be deleted.
        emptyView_ = nullptr;
        shown->hide();
        // Deletion waits for the event loop, after the button's own signal handling has returned;
        // deleting at once would destroy the button while its code is still running.
        shown->deleteLater();
    }
}
