/*
 * Lays out a wrapping name and a tick above a one-pixel line, and fills them for one company at a
 * time. The constructor fixes the arrangement; loadData sets everything that differs between rows,
 * so loading a cell again leaves nothing of the previous company.
 */
#include "screens/company/cells/select_item_cell.h"

#include "components/lk_label.h"
#include "platform/ui/image_view.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

SelectItemCell::SelectItemCell(QWidget* parent) : platform::ui::TableViewCell(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(kPadding, kPaddingSmall + kPaddingTiny, kPadding, kPaddingSmall + kPaddingTiny);
    row->setSpacing(kPaddingSmall);
    lblName_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::darkTextColor()));
    lblName_->setObjectName(QStringLiteral("lblName"));
    lblName_->setWordWrap(true);
    imgCheck_ = new platform::ui::ImageView(this, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imgCheck_->setObjectName(QStringLiteral("imgCheck"));
    imgCheck_->setFixedSize(kTickSide, kTickSide);
    row->addWidget(lblName_, 1);
    row->addWidget(imgCheck_, 0, Qt::AlignVCenter);
    column->addLayout(row);
    vLine_ = new QWidget(this);
    vLine_->setObjectName(QStringLiteral("vLine"));
    vLine_->setFixedHeight(1);
    platform::ui::setBackgroundColor(vLine_, UIColorExt::rowLineColor());
    auto* lineRow = new QHBoxLayout;
    // With a left margin only, the line starts level with the name and runs to the right edge of
    // the cell.
    lineRow->setContentsMargins(kPadding, 0, 0, 0);
    lineRow->addWidget(vLine_);
    column->addLayout(lineRow);
}

void SelectItemCell::loadData(const QString& name, bool isActive, bool showsLine)
{
    lblName_->setText(name);
    checkImageName_ = isActive ? QStringLiteral("Checked") : QString();
    // An inactive row gets an empty icon while the image widget keeps its place, so a name wraps
    // at the same width with or without the tick.
    imgCheck_->setImage(isActive ? UIImageExt::imageNamed(checkImageName_) : QIcon());
    vLine_->setVisible(showsLine);
    // A new name may wrap onto a different number of lines, so the layout has to ask for the row's
    // height again.
    updateGeometry();
}
