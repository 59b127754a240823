/*
 * Makes the list and overview pages by storyboard identifier and reaches them afterwards only
 * through a dynamic_cast to the page interface. A page of another kind, or a null one, fails the
 * cast, so the queries give false or 0 and the actions do nothing. The rest of the code dresses
 * the floating creation button and its menu items, so that the sections share one look.
 */
#include "screens/sales/section_pages.h"

#include "platform/ui/floating_action_button.h"
#include "platform/ui/view_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/section_page.h"
#include "screens/transaction/transaction_storyboard.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QVariant>

namespace {

constexpr int kCreationButtonSize = 64;
constexpr int kCreationItemImageSize = 24;

platform::ui::ViewController* make(const QString& identifier)
{
    return Router::instantiate(TransactionStoryboard::kName, identifier);
}

}  // namespace

namespace SectionPages {

platform::ui::ViewController* makeListPage(qint64 transactionType)
{
    platform::ui::ViewController* page = make(TransactionStoryboard::kTransactionListController);
    // A null page fails the cast as well, so it skips the setup and is returned as null.
    if (auto* list = dynamic_cast<SectionListPage*>(page))
        list->setTransactionType(transactionType);
    return page;
}

platform::ui::ViewController* makeOverviewPage(qint64 overviewType)
{
    platform::ui::ViewController* page = make(TransactionStoryboard::kTransactionOverviewController);
    if (auto* overview = dynamic_cast<SectionOverviewPage*>(page))
        overview->setOverviewType(overviewType);
    return page;
}

bool isListPage(const platform::ui::ViewController* page)
{
    return dynamic_cast<const SectionListPage*>(page) != nullptr;
}

bool isOverviewPage(const platform::ui::ViewController* page)
{
    return dynamic_cast<const SectionOverviewPage*>(page) != nullptr;
}

qint64 listType(const platform::ui::ViewController* page)
{
    const auto* list = dynamic_cast<const SectionListPage*>(page);
    // A 0 can also be the type a list page itself reports, so isListPage is the test for the kind
    // of page.
    return list ? list->transactionType() : 0;
}

bool isLoadedPage(const platform::ui::ViewController* page)
{
    const auto* list = dynamic_cast<const SectionListPage*>(page);
    return list && list->isLoadedPage();
}

void clearSearch(platform::ui::ViewController* page)
{
    // Only lists react here and only overviews react to reloadApi, so a caller can run either over
    // a mixed set of pages without sorting them first.
    if (auto* list = dynamic_cast<SectionListPage*>(page))
        list->clearSearch();
}

void reloadApi(platform::ui::ViewController* page)
{
    if (auto* overview = dynamic_cast<SectionOverviewPage*>(page))
        overview->reloadApi();
}

}  // namespace SectionPages

namespace SectionPages {

platform::ui::FloatingActionButton* makeCreationButton(QWidget* parent, bool sticky)
{
    auto* button = new platform::ui::FloatingActionButton(parent);
    button->setObjectName(QStringLiteral("btnAction"));
    button->setSize(kCreationButtonSize);
    button->setButtonColor(UIColorExt::dodgerBlueColor());
    button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("ic-overview-add-white")));
    QColor overlay = UIColorExt::navyBlueColor();
    // The alpha is changed on a local copy, so the shared navy keeps its own opacity.
    overlay.setAlphaF(0.7f);
    button->setOverlayColor(overlay);
    button->setSticky(sticky);
    button->setRotationDegrees(0);
    return button;
}

void showCreationMenuOpen(platform::ui::FloatingActionButton* button, bool open)
{
    // Both pictures are white icons on the same button colour, and a null button is let through.
    if (button)
        button->setButtonImage(UIImageExt::imageNamed(open ? QStringLiteral("ic-overview-close-white")
                                                           : QStringLiteral("ic-overview-add-white")));
}

platform::ui::FloatingActionButtonItem* makeCreationItem(const QString& title, const QString& image,
                                                         const QFont& font, const QColor& color)
{
    // The item is made without a parent, so the caller has to pass it to an owner or delete it.
    auto* item = new platform::ui::FloatingActionButtonItem;
    item->setIconName(image);
    item->setTitleFont(font);
    item->setTitleColor(color);
    item->setIconSize(QSize(kCreationItemImageSize, kCreationItemImageSize));
    item->setTitleShadowColor(Qt::transparent);
    item->setTitle(title);
    // The picture is loaded by the same name that setIconName stored, so the two must change
    // together.
    item->setIcon(UIImageExt::imageNamed(image));
    return item;
}

}  // namespace SectionPages
