#include "components/tab_header.h"

#include "platform/ui/widget_colors.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QPushButton>

TabHeader TabHeader::make(QWidget* parent, int height, const QString& name, const QString& leftName,
                          std::function<void()> leftAction, const QString& rightName,
                                        std::function<void()> rightAction, const QString& indicatorName)
{
    TabHeader header;
    header.view = new QWidget(parent);
    header.view->setObjectName(name);
    header.view->setFixedHeight(height);
    platform::ui::setBackgroundColor(header.view, UIColorExt::dodgerBlueColor());
    auto* buttons = new QHBoxLayout(header.view);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    const auto tab = [&header, buttons](const QString& buttonName, std::function<void()> action) {
        auto* button = new QPushButton(header.view);
        button->setObjectName(buttonName);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        buttons->addWidget(button, 1);
        QObject::connect(button, &QPushButton::clicked, button, std::move(action));
        return button;
    };
    header.leftButton = tab(leftName, std::move(leftAction));
    header.rightButton = tab(rightName, std::move(rightAction));
    header.indicator = new QWidget(header.view);
    header.indicator->setObjectName(indicatorName);
    platform::ui::setBackgroundColor(header.indicator, Qt::white);
    return header;
}

void TabHeader::placeIndicator(QWidget* indicator, int leading, int width, int barHeight, int thickness)
{
    if (!indicator)
        return;
    indicator->setGeometry(leading, barHeight - thickness, width, thickness);
    indicator->raise();
}
