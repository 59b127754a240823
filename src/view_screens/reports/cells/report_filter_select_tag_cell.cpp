/*
 * Lays out a tag row once, in the constructor, and afterwards changes only its text and selection
 * image. Each configuration sets both, so a reused row keeps nothing of the tag it showed before.
 */
#include "view_screens/reports/cells/report_filter_select_tag_cell.h"

#include "components/lk_label.h"
#include "platform/ui/image_view.h"
#include "utils/uiimage_ext.h"

#include <QBoxLayout>

namespace {

constexpr int kImageSide = 20;

}  // namespace

ReportFilterSelectTagCell::ReportFilterSelectTagCell(QWidget* parent) : KitRowCell(parent)
{
    const KitCellStyle style;
    QBoxLayout* row = rowLayout(this, style, QBoxLayout::LeftToRight);
    textLabel_ = LKLabel::initWithLabelSize(3, style.titleColor);
    textLabel_->setObjectName(QStringLiteral("textLabel"));
    textLabel_->setWordWrap(true);
    // The stretch gives the title all the width the fixed image leaves, and a longer title wraps
    // there, growing the row past its 44-point minimum.
    row->addWidget(textLabel_, 1);
    imgSelected_ = new platform::ui::ImageView(QIcon(), platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imgSelected_->setObjectName(QStringLiteral("imgSelected"));
    imgSelected_->setFixedSize(kImageSide, kImageSide);
    row->addWidget(imgSelected_, 0, Qt::AlignVCenter);
    setMinimumHeight(44);
}

void ReportFilterSelectTagCell::configureCellWithTitle(const QString& title, bool isSelected)
{
    textLabel_->setText(title);
    // The name is stored because selectedImageName() reports the state from it.
    imageName_ = isSelected ? QStringLiteral("Selected") : QStringLiteral("UnSelected");
    imgSelected_->setImage(UIImageExt::imageNamed(imageName_));
}
