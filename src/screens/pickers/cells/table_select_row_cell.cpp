/*
 * Builds a two-line row with a check mark and repaints it from the values given to configure().
 * The labels and the mark, picture included, are made once in initialization(), so configure()
 * must come after it and changes just texts, colours and visibility. It sets each of these in both
 * directions, so a row used again carries nothing over.
 */
#include "screens/pickers/cells/table_select_row_cell.h"

#include "components/lk_label.h"
#include "platform/ui/image_view.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Changes one role in a copy of the label's palette, so its other colours stay as they were.
void setTextColor(QWidget* label, const QColor& color)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}

}  // namespace

TableSelectRowCell::TableSelectRowCell(QWidget* parent) : BaseTableViewCell(parent) {}

void TableSelectRowCell::initialization()
{
    BaseTableViewCell::initialization();
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(kPadding, kPaddingSmall + 2, kPadding, kPaddingSmall + 2);
    line->setSpacing(kPaddingSmall);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    textLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::darkGreyColor()));
    textLabel_->setObjectName(QStringLiteral("textLabel"));
    detailTextLabel_ =
        new LKLabel(this, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::defaultDetailTextColor()));
    detailTextLabel_->setObjectName(QStringLiteral("detailTextLabel"));
    texts->addWidget(textLabel_);
    texts->addWidget(detailTextLabel_);
    accessory_ = new platform::ui::ImageView(this);
    accessory_->setObjectName(QStringLiteral("accessory"));
    accessory_->setFixedSize(20, 20);
    accessory_->setContentMode(platform::ui::ImageView::ContentMode::ScaleAspectFit);
    accessory_->setImage(UIImageExt::imageNamedWithColor(QStringLiteral("Checked"), UIColorExt::dodgerBlueColor()));
    line->addLayout(texts, 1);
    line->addWidget(accessory_, 0, Qt::AlignVCenter);
}

void TableSelectRowCell::configure(const QString& title, const QString& subtitle, bool checked, bool highlight)
{
    textLabel_->setText(title);
    detailTextLabel_->setText(subtitle);
    // A hidden widget takes no room in the layout, so without a subtitle the title has the text
    // column to itself.
    detailTextLabel_->setVisible(!subtitle.isEmpty());
    // Both branches set a colour; otherwise a row once highlighted would stay blue when reused for
    // a plain entry.
    setTextColor(textLabel_, highlight ? UIColorExt::dodgerBlueColor() : UIColorExt::darkGreyColor());
    setTextColor(detailTextLabel_, highlight ? UIColorExt::greyTextColor() : UIColorExt::defaultDetailTextColor());
    checked_ = checked;
    // Hiding the mark also gives its width back to the texts.
    accessory_->setVisible(checked);
}
