/*
 * Builds two small widgets for lists, a separator and an end-of-list footer, each returned already
 * named, sized and styled.
 */
#include "screens/inbox/cells/inbox_list_parts.h"

#include "components/loading_footer.h"
#include "platform/ui/layer.h"
#include "utils/uicolor_ext.h"

namespace InboxListParts {

QWidget* separatorLine(QWidget* parent, const QString& name)
{
    auto* line = new QWidget(parent);
    line->setObjectName(name);
    line->setFixedHeight(1);
    platform::ui::Layer::of(line)->setBackgroundColor(UIColorExt::sidemenuSeparatorColor());
    return line;
}

// No parent is passed here, so the caller has to place the footer or delete it.
LoadingFooter* endOfListFooter()
{
    auto* footer = BaseView::create<LoadingFooter>();
    footer->setObjectName(QStringLiteral("loadingFooter"));
    footer->setFixedHeight(50);
    footer->showEndOfPageFooter();
    return footer;
}

}  // namespace InboxListParts
