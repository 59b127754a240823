#include "screens/sales/section_pages.h"

#include "platform/ui/view_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/transaction_storyboard.h"

#include <QMetaObject>
#include <QVariant>

namespace {

const char* const kListController = "TransactionListController";
const char* const kOverviewController = "TransactionOverviewController";

platform::ui::ViewController* make(const char* identifier, const char* property, qint64 value)
{
    platform::ui::ViewController* page =
        Router::instantiate(TransactionStoryboard::kName, QString::fromLatin1(identifier));
    if (page)
        page->setProperty(property, value);
    return page;
}

}  // namespace

namespace SectionPages {

platform::ui::ViewController* makeListPage(qint64 transactionType)
{
    return make(kListController, "transactionType", transactionType);
}

platform::ui::ViewController* makeOverviewPage(qint64 overviewType)
{
    return make(kOverviewController, "overviewType", overviewType);
}

bool isListPage(const platform::ui::ViewController* page)
{
    return page && page->storyboardIdentifier() == QLatin1String(kListController);
}

bool isOverviewPage(const platform::ui::ViewController* page)
{
    return page && page->storyboardIdentifier() == QLatin1String(kOverviewController);
}

qint64 listType(const platform::ui::ViewController* page)
{
    return isListPage(page) ? page->property("transactionType").toLongLong() : 0;
}

bool isLoadedPage(const platform::ui::ViewController* page)
{
    return isListPage(page) && page->property("isLoadedPage").toBool();
}

void clearSearch(platform::ui::ViewController* page)
{
    if (isListPage(page))
        QMetaObject::invokeMethod(page, "clearSearch");
}

void reloadApi(platform::ui::ViewController* page)
{
    if (isOverviewPage(page))
        QMetaObject::invokeMethod(page, "reloadApi");
}

}  // namespace SectionPages
