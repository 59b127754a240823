/*
 * Builds one settings row as a column of a top line, the content row and two lower lines, then
 * refills it from a menu record. The constructor creates the widgets once; loadData() changes only
 * their text, pictures and visibility, so the same cell can be loaded again with another record.
 */
#include "screens/setting/cells/setting_item_cell.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/widget_colors.h"
#include "screens/setting/setting_objects.h"
#include "services/helper.h"
#include "utils/constants_language.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QWidget* makeLine(QWidget* parent, const QString& name)
{
    auto* line = new QWidget(parent);
    line->setObjectName(name);
    line->setFixedHeight(1);
    platform::ui::setBackgroundColor(line, UIColorExt::rowLineColor());
    return line;
}

}  // namespace

SettingItemCell::SettingItemCell(QWidget* parent) : platform::ui::TableViewCell(parent)
{
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    vLineTop_ = makeLine(this, QStringLiteral("vLineTop"));
    column->addWidget(vLineTop_);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(kPadding, kPaddingSmall + kPaddingTiny, kPadding, kPaddingSmall + kPaddingTiny);
    row->setSpacing(kPaddingSmall + kPaddingTiny);
    imgIcon_ = new platform::ui::ImageView(this, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imgIcon_->setObjectName(QStringLiteral("imgIcon"));
    imgIcon_->setFixedSize(kIconSide, kIconSide);
    row->addWidget(imgIcon_, 0, Qt::AlignVCenter);
    lblName_ = new LKLabel(this, LKLabelStyle::forSizeCode(3, LabelWeight::Regular, UIColorExt::darkTextColor()));
    lblName_->setObjectName(QStringLiteral("lblName"));
    lblName_->setWordWrap(true);
    // The stretch of 1 hands the title the spare width, and with word wrap on a long title grows
    // in height.
    row->addWidget(lblName_, 1);
    lblSubName_ = new LKLabel(this, LKLabelStyle::forSizeCode(3, LabelWeight::Regular, UIColorExt::greyTextColor(),
                                                              Qt::AlignRight | Qt::AlignVCenter));
    lblSubName_->setObjectName(QStringLiteral("lblSubName"));
    row->addWidget(lblSubName_);
    imgArrow_ = new platform::ui::ImageView(UIImageExt::imageNamed(QStringLiteral("Forward")),
                                            platform::ui::ImageView::ContentMode::ScaleAspectFit, this);
    imgArrow_->setObjectName(QStringLiteral("imgArrow"));
    imgArrow_->setFixedSize(kArrowSide, kArrowSide);
    row->addWidget(imgArrow_, 0, Qt::AlignVCenter);
    column->addLayout(row);

    // The centre line starts under the title, the outer lines run edge to edge.
    vLineCenter_ = makeLine(this, QStringLiteral("vLineCenter"));
    auto* centre = new QHBoxLayout;
    // The indent adds up the content row's left margin, icon width and spacing, so it must change
    // whenever one of those does.
    centre->setContentsMargins(kPadding + kIconSide + kPaddingSmall + kPaddingTiny, 0, 0, 0);
    centre->addWidget(vLineCenter_);
    column->addLayout(centre);
    vLineBottom_ = makeLine(this, QStringLiteral("vLineBottom"));
    column->addWidget(vLineBottom_);
}

void SettingItemCell::loadData(bool isFirst, bool isLast, int count, const SettingMenu& menu)
{
    const bool only = count == 1;
    // With count 1 the top and bottom lines show and the centre one hides. In a group of three,
    // the first row shows top and centre, the second only centre, the third only bottom. Should
    // isFirst and isLast both be set with another count, isFirst wins.
    vLineTop_->setVisible(only || isFirst);
    vLineBottom_->setVisible(only || (!isFirst && isLast));
    vLineCenter_->setVisible(!only && !(isLast && !isFirst));

    lblName_->setText(menu.title);
    iconName_ = menu.iconName;
    imgIcon_->setImage(UIImageExt::imageNamed(menu.iconName));
    // The trailing text and arrow go back to their defaults first, otherwise a cell that last held
    // the language row would keep its language name and hidden arrow.
    lblSubName_->setText(QString());
    imgArrow_->setVisible(true);

    // The row is recognised by its translated title, so the menu record must use the same
    // localized text. An empty title never matches, even if the translation is empty.
    const bool isLanguageRow =
        !menu.title.isEmpty() && menu.title == platform::localized("Options-Language", "Setting");
    if (isLanguageRow) {
        imgArrow_->setVisible(false);
        lblSubName_->setText(Helper::isEnglishLanguage() ? Constants::Language::kLanguageFullEN
                                                         : Constants::Language::kLanguageFullID);
    }
    // A new title may wrap to a different number of lines, so the layout is told that the size
    // hint may have changed.
    updateGeometry();
}
