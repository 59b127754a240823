/*
 * Routes a failed load to one of three displays: the view's no-connection state, the error view
 * built here, or the screen's own message. The first two need a view; the third takes every other
 * case.
 */
#include "components/page_failure.h"

#include "components/base_screen_view.h"
#include "components/base_view_controller.h"
#include "components/lk_empty_view.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "utils/uiimage_ext.h"

namespace PageFailure {

QString messageOf(const QString& message)
{
    // Blanks alone count as empty, but a message with text is returned untrimmed.
    if (!message.trimmed().isEmpty())
        return message;
    return platform::Localization::shared().localized(QStringLiteral("Common-SomethingWentWrong"));
}

// The handler is passed on as given, so a caller whose handler depends on a screen must guard it
// first, as show() does.
void showErrorView(BaseScreenView* view, const QString& message, std::function<void()> handler,
                   const platform::ui::Placement& placement)
{
    if (!view)
        return;
    // A shown empty state keeps its own button: this one always offers the retry.
    view->hideEmptyView();
    view->showBigEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("Failed")), messageOf(message), QString(),
                                    platform::Localization::shared().localized(QStringLiteral("Common-Retry")),
                                    std::move(handler), placement);
    // Looked up after the new view is shown, so the name goes to that one.
    if (LKEmptyView* shown = view->emptyView())
        shown->setObjectName(QStringLiteral("errorView"));
}

void show(BaseViewController* screen, BaseScreenView* view, platform::ui::PagedListState::EmptyView shown,
          const platform::Error& error, qint64 responseCode, std::function<void()> handler)
{
    using EmptyView = platform::ui::PagedListState::EmptyView;
    if (!screen)
        return;
    if (view && shown == EmptyView::NoConnection) {
        view->showNoConnectionViewWithActionHandler(platform::ui::guarded(screen, std::move(handler)));
        return;
    }
    if (view && shown == EmptyView::Error) {
        showErrorView(view, error.localizedDescription(), platform::ui::guarded(screen, std::move(handler)));
        return;
    }
    // Both branches above return once they have moved the handler, so it is still intact here.
    screen->showCorrespondingErrorMessageWithError(error, responseCode, std::move(handler));
}

}  // namespace PageFailure
