/*
 * Builds the title band above an account group and the total band below it, each a single row of
 * bold labels on a coloured ground. The constructors create no labels; initialization() makes
 * them, so it has to run before a configure method, which writes straight through the label
 * pointers.
 */
#include "view_screens/reports/cells/report_detail_section_views.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>

ReportDetailHeader::ReportDetailHeader(QWidget* parent) : BaseView(parent) {}

void ReportDetailHeader::initialization()
{
    BaseView::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* row = new QHBoxLayout(this);
    // The zero bottom margin lets the title reach the band's lower edge, so a gap under it has to
    // come from whatever follows.
    row->setContentsMargins(kPadding, kPadding, kPadding, 0);
    lblHeaderTitle_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Bold, Qt::black));
    lblHeaderTitle_->setObjectName(QStringLiteral("lblHeaderTitle"));
    row->addWidget(lblHeaderTitle_);
}

void ReportDetailHeader::configureHeaderWithTitle(const QString& title)
{
    lblHeaderTitle_->setText(title);
}

ReportDetailFooter::ReportDetailFooter(QWidget* parent) : BaseView(parent) {}

void ReportDetailFooter::initialization()
{
    BaseView::initialization();
    platform::ui::setBackgroundColor(this, UIColorExt::blueColor());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    row->setSpacing(0);
    lblFooterTitle_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Bold, Qt::white));
    lblFooterTitle_->setObjectName(QStringLiteral("lblFooterTitle"));
    lblFooterValue_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Bold, Qt::white,
                                                                  Qt::AlignRight | Qt::AlignVCenter));
    lblFooterValue_->setObjectName(QStringLiteral("lblFooterValue"));
    // Equal stretch factors and no spacing put the boundary in the middle: an inner width of 300
    // gives 150 to the title and 150 to the right-aligned amount, as long as both texts fit.
    row->addWidget(lblFooterTitle_, 1);
    row->addWidget(lblFooterValue_, 1);
}

void ReportDetailFooter::configureFooterWithTitle(const QString& title, const QString& total)
{
    lblFooterTitle_->setText(title);
    lblFooterValue_->setText(total);
}
