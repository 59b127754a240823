/*
 * Builds a white strip with one centred flat button and turns its click into a call on the
 * delegate, passing the `type` string its owner has set.
 */
#include "view_screens/quotation/button_footer_view.h"

#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QPushButton>
#include <QVBoxLayout>

ButtonFooterView::ButtonFooterView(QWidget* parent) : BaseView(parent) {}

void ButtonFooterView::initialization()
{
    BaseView::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, 0, kPadding, kPaddingSmall);
    titleButton = new QPushButton(this);
    titleButton->setObjectName(QStringLiteral("titleButton"));
    titleButton->setFlat(true);
    titleButton->setCursor(Qt::PointingHandCursor);
    titleButton->setFont(UIFontExt::smallBoldFont());
    titleButton->setMinimumHeight(kButtonHeightTiny);
    platform::ui::setTextColor(titleButton, UIColorExt::dodgerBlueColor());
    connect(titleButton, &QPushButton::clicked, this, [this] { buttonAction(); });
    column->addWidget(titleButton, 0, Qt::AlignCenter);
}

void ButtonFooterView::buttonAction()
{
    // Delegate and `type` are both looked up at the moment of the click, so either can be set or
    // changed after set-up; with no delegate the click does nothing.
    if (auto* target = delegate_.get())
        target->click(type);
}
