/*
 * Builds the header and the empty state that product screens share. makeHeader comes first, and
 * the two add functions then append to its lines layout, so the order of calls is the order on
 * screen. The widgets are owned by their Qt parents; the pointers handed back are for filling and
 * hiding them.
 */
#include "screens/product/product_screen_parts.h"

#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ProductScreenParts {

// The header is a child of the parent but not yet in a layout, so the caller has to add it to its
// own.
Header makeHeader(QWidget* parent)
{
    Header made;
    made.header = new QWidget(parent);
    made.header->setObjectName(QStringLiteral("vHeader"));
    platform::ui::setBackgroundColor(made.header, Qt::white);
    made.lines = new QVBoxLayout(made.header);
    made.lines->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    // No common spacing, because each added piece brings its own gap.
    made.lines->setSpacing(0);
    made.lblName = new LKLabel(made.header, LKLabelStyle::forSizeCode(4, LabelWeight::Bold, UIColorExt::darkGreyColor()));
    made.lblName->setObjectName(QStringLiteral("lblName"));
    made.lblName->setWordWrap(true);
    made.lines->addWidget(made.lblName);
    return made;
}

// The new label comes back through the reference for its text, and the returned box is what a
// caller hides or collapses.
QWidget* addHeaderLine(const Header& header, const char* boxName, LKLabel*& label, const char* labelName)
{
    auto* box = new QWidget(header.header);
    box->setObjectName(QLatin1String(boxName));
    auto* line = new QVBoxLayout(box);
    // The gap above the line is the box's own margin, so it vanishes with the box. As layout
    // spacing it would remain under a collapsed line.
    line->setContentsMargins(0, kPaddingTiny, 0, 0);
    label = new LKLabel(box, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    label->setObjectName(QLatin1String(labelName));
    line->addWidget(label);
    header.lines->addWidget(box);
    return box;
}

// Has no box around it, so unlike a header line it cannot be hidden as one widget.
void addHeaderFigure(const Header& header, LKLabel*& title, const char* titleName, LKLabel*& value,
                     const char* valueName)
{
    header.lines->addSpacing(kPaddingSmall);
    auto* figure = new QHBoxLayout;
    title = new LKLabel(header.header, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    title->setObjectName(QLatin1String(titleName));
    value = new LKLabel(header.header,
                        LKLabelStyle::forSizeCode(2, LabelWeight::Bold, UIColorExt::darkGreyColor(), Qt::AlignRight));
    value->setObjectName(QLatin1String(valueName));
    // Equal stretch gives the caption and the value half the width each.
    figure->addWidget(title, 1);
    figure->addWidget(value, 1);
    header.lines->addLayout(figure);
}

// The view must exist, as it is used without a check.
void setupNoDataView(LKEmptyView* view)
{
    constexpr int kPictureWidth = 100;
    view->configureEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("NoResultFound")),
                                      platform::localized("No Data Available", "Common"), QString());
    view->textLabel()->applyStyle(
        {UIFontExt::customRegularFont(kEmptyTitleSize), UIColorExt::captionGreyColor(), std::nullopt});
    view->setImageViewWidth(kPictureWidth);
}

}  // namespace ProductScreenParts
