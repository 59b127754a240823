#include "screens/sales/section_pages.h"

#include "platform/ui/floating_action_button.h"
#include "platform/ui/view_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/transaction_storyboard.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QMetaObject>
#include <QVariant>

namespace {

const char* const kListController = "TransactionListController";
const char* const kOverviewController = "TransactionOverviewController";
constexpr int kCreationButtonSize = 64;
constexpr int kCreationItemImageSize = 24;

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

namespace SectionPages {

platform::ui::FloatingActionButton* makeCreationButton(QWidget* parent, bool sticky)
{
    auto* button = new platform::ui::FloatingActionButton(parent);
    button->setObjectName(QStringLiteral("btnAction"));
    button->setSize(kCreationButtonSize);
    button->setButtonColor(UIColorExt::colorWithHexString(QStringLiteral("009BDE")));
    button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("ic-overview-add-white")));
    QColor overlay = UIColorExt::navyBlueColor();
    overlay.setAlphaF(0.7f);
    button->setOverlayColor(overlay);
    button->setSticky(sticky);
    button->setRotationDegrees(0);
    return button;
}

void showCreationMenuOpen(platform::ui::FloatingActionButton* button, bool open)
{
    if (button)
        button->setButtonImage(UIImageExt::imageNamed(open ? QStringLiteral("ic-overview-close-white")
                                                           : QStringLiteral("ic-overview-add-white")));
}

platform::ui::FloatingActionButtonItem* makeCreationItem(const QString& title, const QString& image,
                                                         const QFont& font, const QColor& color)
{
    auto* item = new platform::ui::FloatingActionButtonItem;
    item->setProperty("imageName", image);
    item->setTitleFont(font);
    item->setTitleColor(color);
    item->setIconSize(QSize(kCreationItemImageSize, kCreationItemImageSize));
    item->setTitleShadowColor(Qt::transparent);
    item->setTitle(title);
    item->setIcon(UIImageExt::imageNamed(image));
    return item;
}

}  // namespace SectionPages
