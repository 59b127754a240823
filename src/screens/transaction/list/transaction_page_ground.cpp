#include "screens/transaction/list/transaction_page_ground.h"

#include "components/base_screen_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/widget_colors.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

namespace {

constexpr qint64 kPageBackground = 0xF3F4F7;
constexpr int kMinimumBottomInset = 16;

}  // namespace

TransactionPageGround TransactionPageGround::build(QWidget* screen)
{
    TransactionPageGround ground;
    auto* layout = new QVBoxLayout(screen);
    layout->setContentsMargins(0, 0, 0, 0);
    ground.vMain = BaseView::create<BaseScreenView>(screen);
    ground.vMain->setObjectName(QStringLiteral("vMain"));
    platform::ui::setBackgroundColor(ground.vMain, UIColorExt::colorWithHex(kPageBackground));
    layout->addWidget(ground.vMain);

    auto* column = new QVBoxLayout(ground.vMain);
    column->setContentsMargins(0, 0, 0, 0);
    ground.tableview = new platform::ui::TableView(ground.vMain);
    // The table reaches the bottom of the page; its last row scrolls into the room kept below the
    // rows: the bottom safe area, or 16 points without one.
    ground.tableview->setBottomContentInset(Helpers::bottomPaddingOr(kMinimumBottomInset));
    ground.tableview->setObjectName(QStringLiteral("tableview"));
    platform::ui::setBackgroundColor(ground.tableview->viewport(), UIColorExt::colorWithHex(kPageBackground));
    ground.tableview->setRowHeight(platform::ui::TableView::kAutomaticDimension);
    ground.tableview->setEstimatedRowHeight(platform::ui::TableView::kAutomaticDimension);
    column->addWidget(ground.tableview);
    return ground;
}
