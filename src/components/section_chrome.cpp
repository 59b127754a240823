#include "components/section_chrome.h"

#include "components/default_header.h"
#include "components/loading_footer.h"

namespace SectionChrome {

QWidget* header(const QString& title)
{
    auto* view = BaseView::create<DefaultHeader>();
    view->configureHeaderTitle(title);
    return view;
}

QWidget* lastSectionFooter(bool endOfPage)
{
    auto* footer = BaseView::create<LoadingFooter>();
    footer->setObjectName(QStringLiteral("loadingFooter"));
    if (endOfPage)
        footer->showEndOfPageFooter();
    return footer;
}

}  // namespace SectionChrome
