/*
 * Lays out one table row as number, name and balance, then refills the same three labels for each
 * account it is given. initialization() creates the labels, and the other methods use them without
 * a null check, so it has to run before either of them.
 */
#include "screens/reports/drill_down/cells/report_data_account_cell.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "screens/reports/cells/report_line_label.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>

ReportDataAccountCell::ReportDataAccountCell(QWidget* parent) : BaseTableViewCell(parent) {}

void ReportDataAccountCell::initialization()
{
    BaseTableViewCell::initialization();
    KitStyles::box(this, {.fillColor = Qt::white, .borderColor = UIColorExt::rowLineColor(), .bottomBorderOnly = true});
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, 0, kPadding, 0);
    row->setSpacing(kPaddingSmall);
    const LKLabelStyle link = LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::dodgerBlueColor());
    lblNumber_ = new LKLabel(this, link);
    lblNumber_->setObjectName(QStringLiteral("lblNumber"));
    lblNumber_->setWordWrap(false);
    // The name gives way to the number and the balance.
    lblName_ = new ReportLineLabel(this, link);
    lblName_->setObjectName(QStringLiteral("lblName"));
    lblBalance_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::darkGreyColor(),
                                                             Qt::AlignRight | Qt::AlignVCenter));
    lblBalance_->setObjectName(QStringLiteral("lblBalance"));
    lblBalance_->setWordWrap(false);
    row->addWidget(lblNumber_);
    // The stretch of 1 gives the name all the spare width and so keeps the balance at the right
    // edge.
    row->addWidget(lblName_, 1);
    row->addWidget(lblBalance_);
}

void ReportDataAccountCell::configureCellWithAccountNumber(const QString& number, const QString& name,
                                                           const QString& balance)
{
    lblNumber_->setText(number);
    // A hidden label takes no room in the layout, so without a number the name starts at the left
    // padding. The call also shows the label again when the next account has a number.
    lblNumber_->setVisible(!number.isEmpty());
    // The cast holds because initialization() stores a ReportLineLabel in lblName_, which is
    // declared as a plain QLabel. accountName() relies on the same type.
    static_cast<ReportLineLabel*>(lblName_)->setFullText(name);
    lblBalance_->setText(balance);
}

QString ReportDataAccountCell::accountName() const
{
    return static_cast<const ReportLineLabel*>(lblName_)->fullText();
}

