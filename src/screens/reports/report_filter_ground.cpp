/*
 * Lays out the report filter screens and handles what happens when one is closed, submitted or
 * sent on to its tag list. A screen calls build for its scrolling column and foot, then fills them
 * with row, label and footButton; setupBar adds the title, the close button and the listener for
 * tag answers. Closing and submitting both go through dismiss, so the presented stack leaves in
 * one step. Results travel as notifications rather than through a delegate, and the filter goes
 * along by shared pointer, so the receiver gets the same object and not a copy.
 */
#include "screens/reports/report_filter_ground.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "models/report_filter.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/widget_colors.h"
#include "screens/reports/report_routes.h"
#include "utils/constants_color.h"
#include "utils/constants_layout.h"
#include "utils/constants_menu.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

ReportFilterGround ReportFilterGround::build(QWidget* screen)
{
    ReportFilterGround ground;
    platform::ui::setBackgroundColor(screen, UIColorExt::pageGroundColor());
    auto* main = new QVBoxLayout(screen);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    auto* scroll = new QScrollArea(screen);
    scroll->setObjectName(QStringLiteral("scrollView"));
    // Lets the scroll area fit the content to its viewport; with the horizontal bar off, content
    // left at its own width could be cut off or stop short of the edge.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ground.content = new QWidget;
    platform::ui::setBackgroundColor(ground.content, UIColorExt::pageGroundColor());
    ground.column = new QVBoxLayout(ground.content);
    ground.column->setContentsMargins(0, kPaddingSmall, 0, kPadding);
    ground.column->setSpacing(0);
    scroll->setWidget(ground.content);
    // The stretch of 1 gives the scroll area the spare height, so the foot keeps its own height at
    // the bottom of the screen.
    main->addWidget(scroll, 1);

    ground.foot = new QWidget(screen);
    ground.foot->setObjectName(QStringLiteral("containerButtons"));
    platform::ui::setBackgroundColor(ground.foot, Qt::white);
    ground.footLine = new QHBoxLayout(ground.foot);
    ground.footLine->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    ground.footLine->setSpacing(kPaddingSmall);
    main->addWidget(ground.foot);
    return ground;
}

QWidget* ReportFilterGround::row(QWidget* parent, const QString& name)
{
    auto* row = new QWidget(parent);
    row->setObjectName(name);
    KitStyles::box(row, {.fillColor = Qt::white, .borderColor = Constants::Color::borderColor(),
                         .bottomBorderOnly = true});
    return row;
}

LKLabel* ReportFilterGround::label(QWidget* parent, const QString& name, const QColor& color, qint64 sizeCode,
                                  Qt::Alignment alignment)
{
    auto* label = new LKLabel(parent, LKLabelStyle::forSizeCode(sizeCode, LabelWeight::Regular, color, alignment));
    label->setObjectName(name);
    return label;
}

QPushButton* ReportFilterGround::footButton(QWidget* parent, const QString& name, bool destructive,
                                            std::function<void()> action)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setMinimumHeight(kButtonHeightMedium);
    KitStyles::sheetAction(button, destructive);
    // The button is also the context object, so the connection and the moved-in action last as
    // long as the button does.
    QObject::connect(button, &QPushButton::clicked, button, std::move(action));
    return button;
}

void ReportFilterGround::dismiss(platform::ui::ViewController* screen, std::function<void()> completion)
{
    // The navigation controller is asked when there is one, because the stack is what was
    // presented; a screen without a stack dismisses itself.
    platform::ui::ViewController* presented = screen->navigationController();
    (presented ? presented : screen)->dismissViewController(true, std::move(completion));
}

// The completion holds the filter, not the screen, which is gone by then.
void ReportFilterGround::submit(platform::ui::ViewController* screen, const std::shared_ptr<ReportFilter>& filter)
{
    dismiss(screen, [filter] {
        // A null filter becomes an empty map instead of a null pointer, so a receiver must check
        // the variant's type before reading a filter from it.
        const QVariant value = filter ? QVariant::fromValue(filter) : QVariant(QVariantMap());
        platform::NotificationCenter::defaultCenter().post(kNotificationSubmitFilter, nullptr,
                                                           {{kKeyReportFilter, value}});
    });
}

void ReportFilterGround::openTagFilter(platform::ui::ViewController* screen, const std::shared_ptr<ReportFilter>& filter)
{
    platform::ui::NavigationController* navigation = screen ? screen->navigationController() : nullptr;
    // Without a stack there is nowhere to push, and without a filter nothing to edit, so the tap
    // does nothing.
    if (!navigation || !filter)
        return;
    if (platform::ui::ViewController* tags = ReportRoutes::makeReportTagFilter(filter))
        navigation->pushViewController(tags, true);
}

QToolButton* ReportFilterGround::setupBar(platform::ui::ViewController* screen, const QString& name,
                                          std::function<void(const platform::Notification&)> didFinishTags)
{
    screen->setTitle(QStringLiteral("%1 Filter").arg(name));
    QToolButton* close = KitStyles::barTextButton(QStringLiteral("btnClose"), platform::localized("Common-Close"));
    QObject::connect(close, &QToolButton::clicked, screen, [screen] { dismiss(screen); });
    // Close stands at the left of the bar, where the back button of a pushed screen would be.
    screen->setLeftBarWidget(close);
    auto& center = platform::NotificationCenter::defaultCenter();
    // Removing first keeps one registration per screen when the bar is set up again; otherwise one
    // answer could reach it twice.
    center.removeObserver(screen, kNotificationReportFilterTagFinish);
    center.addObserver(screen, kNotificationReportFilterTagFinish, std::move(didFinishTags));
    return close;
}
