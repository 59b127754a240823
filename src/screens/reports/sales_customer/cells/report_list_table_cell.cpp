#include "screens/reports/sales_customer/cells/report_list_table_cell.h"

#include "components/lk_label.h"
#include "models/report_customer_data.h"
#include "platform/localization.h"
#include "platform/ui/widget_colors.h"
#include "services/helper.h"
#include "utils/constants_color.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QGridLayout>
#include <QVBoxLayout>

ReportListTableCell::ReportListTableCell(QWidget* parent) : BaseTableViewCell(parent) {}

void ReportListTableCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(kPadding, kPaddingSmall + 4, kPadding, kPaddingSmall + 4);
    grid->setHorizontalSpacing(kPaddingSmall);
    grid->setVerticalSpacing(2);
    customerNameLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkTextColor()));
    customerNameLabel_->setObjectName(QStringLiteral("customerNameLabel"));
    totalTitleLabel_ = new LKLabel(
        this, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::greyTextColor(), Qt::AlignRight));
    totalTitleLabel_->setObjectName(QStringLiteral("totalTitleLabel"));
    totalTitleLabel_->setText(platform::localized("SalesByCustomer-Total", "Reports"));
    numberTransactionLabel_ =
        new LKLabel(this, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::greyTextColor()));
    numberTransactionLabel_->setObjectName(QStringLiteral("numberTransactionLabel"));
    subtotalLabel_ = new LKLabel(
        this, LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkTextColor(), Qt::AlignRight));
    subtotalLabel_->setObjectName(QStringLiteral("subtotalLabel"));
    grid->addWidget(customerNameLabel_, 0, 0);
    grid->addWidget(totalTitleLabel_, 0, 1);
    grid->addWidget(numberTransactionLabel_, 1, 0);
    grid->addWidget(subtotalLabel_, 1, 1);
    grid->setColumnStretch(0, 1);
    column->addLayout(grid);

    auto* line = new QWidget(this);
    line->setObjectName(QStringLiteral("lineView"));
    line->setFixedHeight(1);
    platform::ui::setBackgroundColor(line, Constants::Color::borderColor());
    column->addWidget(line);
}

QString ReportListTableCell::transactionCountText(qint64 count)
{
    if (Helper::isEnglishLanguage())
        return count == 1 ? QStringLiteral("1 Transaction") : QString::number(count) + QStringLiteral(" Transactions");
    return QString::number(count) + QLatin1Char(' ') + platform::localized("Transaction", "Reports");
}

void ReportListTableCell::loadData(const std::shared_ptr<ReportCustomerData>& customer)
{
    customerNameLabel_->setText(customer ? customer->name : QString());
    subtotalLabel_->setText(customer ? customer->subtotal : QString());
    numberTransactionLabel_->setText(transactionCountText(customer ? customer->transactionCount : 0));
}
