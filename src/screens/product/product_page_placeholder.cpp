/*
 * Fills a whole page with one empty view made from the picture name and title given to the
 * constructor. The constructor just stores them, and viewDidLoad() builds the view.
 */
#include "screens/product/product_page_placeholder.h"

#include "components/base_screen_view.h"
#include "platform/localization.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QVBoxLayout>

ProductPagePlaceholder::ProductPagePlaceholder(const QString& imageName, const QString& title, QWidget* parent)
    : BaseViewController(parent), imageName_(imageName), title_(title)
{
}

void ProductPagePlaceholder::viewDidLoad()
{
    // Until this has run, mainView() returns null.
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    // Without margins the main view, and its background colour with it, reaches the edges of the
    // page.
    layout->setContentsMargins(0, 0, 0, 0);
    mainView_ = BaseView::create<BaseScreenView>(this);
    mainView_->setObjectName(QStringLiteral("mainView"));
    platform::ui::setBackgroundColor(mainView_, UIColorExt::pageGroundColor());
    layout->addWidget(mainView_);
    mainView_->showEmptyViewWithImage(UIImageExt::imageNamedWithColor(imageName_, UIColorExt::lightGreyColor()), title_,
                                      platform::localized("EmptyTitle-General"), QString(), {},
                                      platform::ui::fillParent());
}
