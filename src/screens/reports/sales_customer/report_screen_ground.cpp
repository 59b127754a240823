#include "screens/reports/sales_customer/report_screen_ground.h"

#include "components/base_screen_view.h"
#include "components/base_view.h"
#include "components/kit_styles.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kIconSize = 24;

}  // namespace

ReportScreenGround ReportScreenGround::build(QWidget* screen, const QString& viewName, int extraBarHeight)
{
    ReportScreenGround ground;
    auto* root = new QVBoxLayout(screen);
    root->setContentsMargins(0, 0, 0, 0);
    ground.view = BaseView::create<BaseScreenView>(screen);
    ground.view->setObjectName(viewName);
    root->addWidget(ground.view);
    ground.column = new QVBoxLayout(ground.view);
    ground.column->setContentsMargins(0, 0, 0, 0);
    ground.column->setSpacing(0);

    ground.topPadding = int(Helpers::getTopPadding());
    ground.topBar = new QWidget(ground.view);
    ground.topBar->setObjectName(QStringLiteral("topBar"));
    ground.topBar->setFixedHeight(ground.topPadding + kBarHeight + extraBarHeight);
    platform::ui::setBackgroundColor(ground.topBar, UIColorExt::navyBlueColor());
    ground.bar = new QHBoxLayout(ground.topBar);
    ground.bar->setContentsMargins(kPaddingSmall, ground.topPadding, kPaddingSmall, 0);
    ground.bar->setSpacing(kPaddingSmall);
    ground.column->addWidget(ground.topBar);
    return ground;
}

QPushButton* ReportScreenGround::barButton(QWidget* parent, const QString& name, const QString& image)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(UIImageExt::imageNamedWithColor(image, Qt::white));
    button->setIconSize(QSize(kIconSize, kIconSize));
    KitStyles::iconButton(button);
    return button;
}
