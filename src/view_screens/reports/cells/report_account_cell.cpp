/*
 * Shows a name and an amount on one line, with two ways to colour them: faded by depth, or by
 * whether the name can be tapped. Both configure methods call runInitialization() first, because
 * the labels are null until initialization() has created them.
 */
#include "view_screens/reports/cells/report_account_cell.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "screens/reports/detail/cells/report_detail_cells.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "view_screens/reports/cells/report_text_label.h"

#include <QHBoxLayout>

#include <algorithm>

ReportAccountCell::ReportAccountCell(QWidget* parent) : BaseTableViewCell(parent) {}

void ReportAccountCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPaddingTiny, kPadding, kPaddingTiny);
    row->setSpacing(kPaddingSmall);
    const auto rowStyle = [](Qt::Alignment alignment) {
        return LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::captionGreyColor(), alignment);
    };
    lblName_ = new ReportTextLabel(this, rowStyle(Qt::AlignLeft | Qt::AlignVCenter));
    lblName_->setObjectName(QStringLiteral("lblName"));
    lblValue_ = new ReportTextLabel(this, rowStyle(Qt::AlignRight | Qt::AlignVCenter));
    lblValue_->setObjectName(QStringLiteral("lblValue"));
    lblValue_->setWordWrap(false);
    // The name alone has a stretch factor, so it takes the width the amount leaves over.
    row->addWidget(lblName_, 1);
    row->addWidget(lblValue_);
}

// The depth is limited to -1 to 1000 while still 64 bits wide, so the cast to int cannot overflow
// and the prefix stays bounded: 5,000,000,000 becomes 1000 and -7 becomes -1.
void ReportAccountCell::configureCellWithName(const QString& name, const QString& value, qint64 indent)
{
    runInitialization();
    // The prefix and the fading are the ones of the older report table's account rows, in the
    // toolkit's dark grey.
    const int depth = int(std::clamp<qint64>(indent, -1, 1000));
    QColor color = UIColorExt::captionGreyColor();
    color.setAlphaF(float(ReportDetailTableCell::alphaOfIndent(depth)));
    platform::ui::setTextColor(lblName_, color);
    platform::ui::setTextColor(lblValue_, color);
    lblName_->setText(ReportDetailTableCell::indentPrefix(depth) + name);
    lblValue_->setText(value);
}

void ReportAccountCell::configureCellWithNameAndClickable(const QString& name, const QString& value, bool clickable)
{
    runInitialization();
    platform::ui::setTextColor(lblName_, clickable ? UIColorExt::dodgerBlueColor() : UIColorExt::captionGreyColor());
    // The amount's colour is set although it does not depend on clickable: a row last shown at
    // some depth would otherwise keep its faded amount.
    platform::ui::setTextColor(lblValue_, UIColorExt::captionGreyColor());
    lblName_->setText(name);
    lblValue_->setText(value);
}
