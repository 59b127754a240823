/*
 * Builds a menu row in code and fills it with a report's title and optional picture.
 * initialization() creates the widgets once, and configure() writes into them, so it must run
 * first. Each configure() call settles both the title and the picture's visibility, so a refilled
 * row shows nothing of its earlier picture.
 */
#include "screens/reports/cells/report_table_cell.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_color.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kImageSide = 24;
constexpr int kArrowSide = 14;

}  // namespace

ReportTableCell::ReportTableCell(QWidget* parent) : BaseTableViewCell(parent) {}

void ReportTableCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(kPadding, kPaddingSmall + 4, kPadding, kPaddingSmall + 4);
    row->setSpacing(kPaddingSmall);
    cellImage_ = new QLabel(this);
    cellImage_->setObjectName(QStringLiteral("cellImage"));
    cellImage_->setFixedSize(kImageSide, kImageSide);
    // A hidden widget takes no room in the box layout, so a row without a picture starts its title
    // at the left padding.
    cellImage_->hide();
    titleLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::darkGreyColor()));
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    // The disclosure arrow: the left arrow turned to point onwards.
    auto* arrow = new QLabel(this);
    arrow->setObjectName(QStringLiteral("accessoryView"));
    arrow->setFixedSize(kArrowSide, kArrowSide);
    const QPixmap left = UIImageExt::imageNamedWithColor(QStringLiteral("ArrowLeft"), UIColorExt::mediumGreyColor())
                             .pixmap(kArrowSide, kArrowSide);
    // Only the horizontal flip is on; the detour through QImage is needed because QPixmap has no
    // mirrored().
    arrow->setPixmap(QPixmap::fromImage(left.toImage().mirrored(true, false)));
    row->addWidget(cellImage_);
    // The stretch gives the title all the spare width and so keeps the arrow at the right edge.
    row->addWidget(titleLabel_, 1);
    row->addWidget(arrow);
    column->addLayout(row);
    auto* line = new QWidget(this);
    line->setFixedHeight(1);
    platform::ui::setBackgroundColor(line, Constants::Color::borderColor());
    column->addWidget(line);
}

void ReportTableCell::configure(const QString& title, const QString& imagePath)
{
    titleLabel_->setText(title);
    if (imagePath.isEmpty()) {
        cellImage_->hide();
        return;
    }
    cellImage_->setPixmap(UIImageExt::imageNamed(imagePath).pixmap(kImageSide, kImageSide));
    cellImage_->show();
}
