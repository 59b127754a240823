/*
 * Builds the widgets shared by the contact sheets and works out how high their address box should
 * be. The builders create and place widgets but connect no signals, so each sheet wires up the
 * buttons it gets back. The height functions only calculate; the sheet applies the result.
 */
#include "screens/contact/contact_sheet_parts.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "utils/constants_font.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

namespace ContactSheetParts {

namespace {

constexpr double kEmptyAddressHeight = 30;
constexpr double kFullAddressHeight = 88;
constexpr double kAddressFontPoints = 16;

}  // namespace

QToolButton* clearButton(QWidget* parent, const char* name)
{
    // The button belongs to `parent`, which deletes it; callers must not.
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Close"), UIColorExt::defaultDetailTextColor()));
    button->setIconSize(QSize(14, 14));
    KitStyles::iconButton(button);
    return button;
}

void addHeader(QBoxLayout* column, QWidget* panel, QToolButton*& close, LKLabel*& title, QPushButton*& select)
{
    auto* header = new QHBoxLayout;
    close = new QToolButton(panel);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Close"), UIColorExt::darkGreyColor()));
    close->setIconSize(QSize(20, 20));
    KitStyles::iconButton(close);
    title = new LKLabel(panel, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor(), Qt::AlignCenter));
    select = new QPushButton(platform::localized("Common-Select", "Common"), panel);
    select->setFlat(true);
    KitStyles::flatButton(select, {.titleColor = UIColorExt::dodgerBlueColor()});
    // Only the title stretches, so it takes the width the two buttons leave. Its text is still
    // empty here and is the sheet's to set.
    header->addWidget(close);
    header->addWidget(title, 1);
    header->addWidget(select);
    column->addLayout(header);
}

LKLabel* addField(QBoxLayout* column, QWidget* panel, const QString& caption, QWidget* input, QToolButton* clear)
{
    auto* label = new LKLabel(panel, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::defaultDetailTextColor()));
    label->setText(caption);
    column->addWidget(label);
    auto* line = new QHBoxLayout;
    line->addWidget(input, 1);
    // Aligned to the top so that the button stays level with the first line when `input` grows
    // tall, as the address box does.
    line->addWidget(clear, 0, Qt::AlignTop);
    column->addLayout(line);
    return label;
}

double addressHeightForMeasuredText(double measured)
{
    // Both limits are exclusive: 19 gives 30, 20 gives 32, 50 gives 62, 76 gives 88, and 77 stays
    // at 88.
    if (measured < 20)
        return kEmptyAddressHeight;
    if (measured > 76)
        return kFullAddressHeight;
    return measured + 12;
}

double addressHeight(const QString& address, int width)
{
    // Answered without measuring, so an empty address needs neither the font nor a sensible
    // `width`.
    if (address.isEmpty())
        return kEmptyAddressHeight;
    const QFont font = UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, kAddressFontPoints);
    return addressHeightForMeasuredText(Helpers::findHeightForText(address, width, font));
}

}  // namespace ContactSheetParts
