/*
 * Finds the area's existing view or builds and fills a new one, then pins and shows it either way.
 */
#include "components/no_access_view.h"

#include "components/base_screen_view.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/placement.h"

namespace NoAccessView {

LKEmptyView* showOver(QWidget* area)
{
    if (!area)
        return nullptr;
    // A view of the same name deeper inside the area belongs to a nested area and is not reused.
    auto* view = area->findChild<LKEmptyView*>(QStringLiteral("noAccessView"), Qt::FindDirectChildrenOnly);
    if (!view) {
        view = BaseView::create<LKEmptyView>(area);
        view->setObjectName(QStringLiteral("noAccessView"));
        // Drawn as the screen views' empty states are.
        BaseScreenView::styleEmptyViewLabels(view);
        view->configureEmptyViewWithImage(QIcon(), platform::localized(QStringLiteral("NoAccess-Title")),
                                          platform::localized(QStringLiteral("NoAccess-Detail")));
    }
    // Runs for a reused view too, so one that was hidden comes back.
    platform::ui::pin(view, platform::ui::fillParent());
    view->show();
    return view;
}

}  // namespace NoAccessView
