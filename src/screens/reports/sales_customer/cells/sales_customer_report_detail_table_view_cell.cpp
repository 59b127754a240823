#include "screens/reports/sales_customer/cells/sales_customer_report_detail_table_view_cell.h"

#include "components/lk_label.h"
#include "models/report_transaction_sales_data.h"
#include "models/transaction_default_data.h"
#include "platform/localization.h"
#include "platform/ui/widget_colors.h"
#include "utils/amount_format.h"
#include "utils/constants_color.h"
#include "utils/constants_layout.h"
#include "utils/nsdictionary_ext.h"
#include "utils/uicolor_ext.h"

#include <QGridLayout>
#include <QJsonValue>
#include <QRegularExpression>
#include <QVBoxLayout>

SalesCustomerReportDetailTableViewCell::SalesCustomerReportDetailTableViewCell(QWidget* parent)
    : BaseTableViewCell(parent)
{
}

void SalesCustomerReportDetailTableViewCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(kPadding, kPaddingSmall + 4, kPadding, kPaddingSmall + 4);
    body->setSpacing(kPaddingSmall);
    auto* top = new QHBoxLayout;
    top->setSpacing(kPaddingSmall);
    nameLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkTextColor()));
    nameLabel_->setObjectName(QStringLiteral("nameLabel"));
    totalLabel_ = new LKLabel(
        this, LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkTextColor(), Qt::AlignRight | Qt::AlignTop));
    totalLabel_->setObjectName(QStringLiteral("totalLabel"));
    top->addWidget(nameLabel_, 1);
    top->addWidget(totalLabel_);
    body->addLayout(top);

    for (int i = 0; i < kShownLines; ++i) {
        lines_[size_t(i)] = makeLineBlock(i);
        body->addWidget(lines_[size_t(i)].view);
    }

    viewSeeDetail_ = new QWidget(this);
    viewSeeDetail_->setObjectName(QStringLiteral("viewSeeDetail"));
    auto* hint = new QHBoxLayout(viewSeeDetail_);
    hint->setContentsMargins(0, 0, 0, 0);
    seeDetailLabel_ = new LKLabel(viewSeeDetail_, LKLabelStyle::forSizeCode(0, LabelWeight::Medium, UIColorExt::blueColor()));
    seeDetailLabel_->setObjectName(QStringLiteral("seeDetailLabel"));
    seeDetailLabel_->setText(platform::localized("See details", "Product"));
    hint->addWidget(seeDetailLabel_);
    body->addWidget(viewSeeDetail_);
    column->addLayout(body);

    viewLine_ = new QWidget(this);
    viewLine_->setObjectName(QStringLiteral("viewLine"));
    viewLine_->setFixedHeight(1);
    platform::ui::setBackgroundColor(viewLine_, Constants::Color::borderColor());
    column->addWidget(viewLine_);
}

SalesCustomerReportDetailTableViewCell::LineBlock SalesCustomerReportDetailTableViewCell::makeLineBlock(int index)
{
    LineBlock block;
    const QString n = QString::number(index + 1);
    block.view = new QWidget(this);
    block.view->setObjectName(QStringLiteral("view") + n);
    auto* grid = new QGridLayout(block.view);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(kPaddingSmall);
    grid->setVerticalSpacing(2);
    const auto label = [&](const QString& name, qint64 size, const QColor& color, Qt::Alignment alignment) {
        auto* l = new LKLabel(block.view, LKLabelStyle::forSizeCode(size, LabelWeight::Regular, color, alignment));
        l->setObjectName(name);
        return l;
    };
    block.productNameLabel = label(QStringLiteral("productName%1Label").arg(n), 1, UIColorExt::darkTextColor(), Qt::AlignLeft);
    block.productPriceLabel =
        label(QStringLiteral("productPrice%1Label").arg(n), 1, UIColorExt::darkTextColor(), Qt::AlignRight | Qt::AlignTop);
    block.descriptionLabel = label(QStringLiteral("description%1Label").arg(n), 0, UIColorExt::greyTextColor(), Qt::AlignLeft);
    block.taxLabel = label(QStringLiteral("tax%1Label").arg(n), 0, UIColorExt::greyTextColor(), Qt::AlignLeft);
    grid->addWidget(block.productNameLabel, 0, 0);
    grid->addWidget(block.productPriceLabel, 0, 1);
    grid->addWidget(block.descriptionLabel, 1, 0, 1, 2);
    grid->addWidget(block.taxLabel, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    return block;
}

QString SalesCustomerReportDetailTableViewCell::amountText(const QString& amount)
{
    if (!amount.contains(QLatin1Char('(')))
        return amount;
    QString text = amount;
    text.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    return QLatin1Char('-') + text;
}

QString SalesCustomerReportDetailTableViewCell::quantityText(const TransactionDefaultData& line, QuantityReading reading)
{
    qint64 quantity = 0;
    if (reading == QuantityReading::LeadingWholePart) {
        quantity = NSDictionaryExt::integerReading(QJsonValue(line.quantity));
    } else {
        static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
        bool ok = false;
        quantity = whole.match(line.quantity).hasMatch() ? line.quantity.toLongLong(&ok) : 0;
        if (!ok)
            quantity = 0;
    }
    if (quantity <= 0)
        return QString();
    return line.quantity + QLatin1Char(' ') + line.unit + QStringLiteral(" x ") + line.unitPrice;
}

void SalesCustomerReportDetailTableViewCell::fillLine(const LineBlock& block, const TransactionDefaultData& line,
                                                      QuantityReading quantityReading)
{
    block.productNameLabel->setText(line.productName);
    block.productPriceLabel->setText(amountText(line.amount));
    block.descriptionLabel->setText(line.des);
    block.descriptionLabel->setVisible(!line.des.isEmpty());
    block.taxLabel->setText(quantityText(line, quantityReading));
    block.taxLabel->setVisible(!block.taxLabel->text().isEmpty());
}

QString SalesCustomerReportDetailTableViewCell::totalText(double total, TotalStyle style)
{
    if (style == TotalStyle::WebFigure)
        return NSStringExt::formattedWithoutCurrencyInLekoraWebFormatWithNumber(total, 2, 2);
    return DoubleExt::formatToString(total);
}

void SalesCustomerReportDetailTableViewCell::loadData(const std::shared_ptr<ReportTransactionSalesData>& transaction,
                                                      bool isLastInSection, TotalStyle totalStyle,
                                                      QuantityReading quantityReading)
{
    viewLine_->setVisible(!isLastInSection);
    nameLabel_->setText(transaction ? transaction->type + QStringLiteral(" #") + transaction->name : QString());
    totalLabel_->setText(totalText(transaction ? transaction->total() : 0.0, totalStyle));
    for (int i = 1; i < kShownLines; ++i)
        lines_[size_t(i)].view->hide();
    viewSeeDetail_->hide();
    if (!transaction)
        return;
    for (qsizetype position = 0; position < transaction->items().size(); ++position) {
        const auto& line = transaction->items()[position];
        if (!line)
            continue;
        if (position >= kShownLines) {
            viewSeeDetail_->show();
            continue;
        }
        lines_[size_t(position)].view->show();
        fillLine(lines_[size_t(position)], *line, quantityReading);
    }
    refreshLayout();
}
