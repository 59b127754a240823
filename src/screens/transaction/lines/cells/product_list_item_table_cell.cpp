#include "screens/transaction/lines/cells/product_list_item_table_cell.h"
#include "models/enum_util.h"

#include "components/lk_label.h"
#include "models/account.h"
#include "models/product.h"
#include "models/unit.h"
#include "platform/localization.h"
#include "platform/ui/widget_colors.h"
#include "session/role_util.h"
#include "utils/constants_color.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

LKLabel* makeLabel(QWidget* parent, const QString& name, qint64 size, const QColor& color,
                   LabelWeight weight = LabelWeight::Regular)
{
    auto* label = new LKLabel(parent, LKLabelStyle::forSizeCode(size, weight, color));
    label->setObjectName(name);
    return label;
}

void colour(LKLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

}  // namespace

QWidget* makeLineRowSeparator(QWidget* parent, const QString& name)
{
    auto* line = new QWidget(parent);
    line->setObjectName(name);
    line->setFixedHeight(1);
    platform::ui::setBackgroundColor(line, Constants::Color::borderColor());
    return line;
}

ProductListItemTableCell::ProductListItemTableCell(QWidget* parent)
    : BaseTableViewCell(parent)
{
}

void ProductListItemTableCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPaddingSmall + kPaddingTiny, kPadding, 0);
    column->setSpacing(kPaddingTiny);

    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(kPaddingSmall);
    productNameLabel_ = makeLabel(this, QStringLiteral("productNameLabel"), 2, UIColorExt::darkTextColor(),
                                  LabelWeight::Medium);
    nameRow->addWidget(productNameLabel_, 1);
    lineHorizontalView_ = new QWidget(this);
    lineHorizontalView_->setObjectName(QStringLiteral("lineHorizontalView"));
    lineHorizontalView_->setFixedSize(1, 14);
    platform::ui::setBackgroundColor(lineHorizontalView_, UIColorExt::dividerGreyColor());
    nameRow->addWidget(lineHorizontalView_);
    productCodeLabel_ = makeLabel(this, QStringLiteral("productCodeLabel"), 1, UIColorExt::greyTextColor());
    nameRow->addWidget(productCodeLabel_);
    column->addLayout(nameRow);

    auto* prices = new QGridLayout;
    prices->setHorizontalSpacing(kPaddingTiny);
    prices->setVerticalSpacing(2);
    const QColor grey = UIColorExt::greyTextColor();
    const QColor dark = UIColorExt::darkTextColor();
    buyingTitleLabel_ = makeLabel(this, QStringLiteral("buyingTitleLabel"), 0, grey);
    buyingValueLabel_ = makeLabel(this, QStringLiteral("buyingValueLabel"), 0, dark);
    sellingTitleLabel_ = makeLabel(this, QStringLiteral("sellingTitleLabel"), 0, grey);
    sellingValueLabel_ = makeLabel(this, QStringLiteral("sellingValueLabel"), 0, dark);
    stockTitleLabel_ = makeLabel(this, QStringLiteral("stockTitleLabel"), 0, grey);
    stockValueLabel_ = makeLabel(this, QStringLiteral("stockValueLabel"), 0, dark);
    prices->addWidget(buyingTitleLabel_, 0, 0);
    prices->addWidget(buyingValueLabel_, 0, 1);
    prices->addWidget(sellingTitleLabel_, 1, 0);
    prices->addWidget(sellingValueLabel_, 1, 1);
    // The stock texts ("135 Box", "Out of Stock") stand on one line at their whole width; where
    // a row is short of room the prices beside them wrap instead.
    for (LKLabel* stock : {stockTitleLabel_, stockValueLabel_}) {
        stock->setWordWrap(false);
        stock->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    }
    prices->addWidget(stockTitleLabel_, 0, 2, Qt::AlignRight);
    prices->addWidget(stockValueLabel_, 1, 2, Qt::AlignRight);
    prices->setColumnStretch(1, 1);
    column->addLayout(prices);
    column->addSpacing(kPaddingSmall);
    lineBottomView_ = makeLineRowSeparator(this, QStringLiteral("lineBottomView"));
    column->addWidget(lineBottomView_);
    localization();
}

ProductListItemTableCell::Titles ProductListItemTableCell::Titles::picker()
{
    return {platform::localized("Buying Price", "Product"), platform::localized("Selling Price", "Product"),
            platform::localized("Stock", "Product"), platform::localized("Out of Stock", "Product")};
}

ProductListItemTableCell::Titles ProductListItemTableCell::Titles::classic()
{
    return {QStringLiteral("%1: ").arg(platform::localized(QStringLiteral("Product-BuyingPrice"))),
            QStringLiteral("%1: ").arg(platform::localized(QStringLiteral("Product-SellingPrice"))),
            platform::localized(QStringLiteral("Product-Stock")), platform::localized(QStringLiteral("Product-OutOfStock"))};
}

void ProductListItemTableCell::localization()
{
    buyingTitleLabel_->setText(titles_.buying);
    sellingTitleLabel_->setText(titles_.selling);
    stockTitleLabel_->setText(titles_.stock);
}

void ProductListItemTableCell::loadProduct(const Product& product, bool isShowLine)
{
    runInitialization();
    sellingTitleLabel_->setText(titles_.selling);
    productNameLabel_->setText(product.name);
    productCodeLabel_->setText(product.code);
    buyingValueLabel_->setText(product.buyingPriceStr);
    sellingValueLabel_->setText(product.sellingPriceStr);
    lineHorizontalView_->setVisible(!product.code.isEmpty());

    const bool normal = product.hasStock() || !product.isTrackInventory || variantType_ == TransactionVariantTypeQuote;
    if (normal) {
        colour(stockTitleLabel_, UIColorExt::greyTextColor());
        colour(stockValueLabel_, UIColorExt::darkTextColor());
        stockTitleLabel_->setText(titles_.stock);
    } else {
        colour(stockTitleLabel_, UIColorExt::systemRedColor());
        colour(stockValueLabel_, UIColorExt::systemRedColor());
        stockTitleLabel_->setText(titles_.outOfStock);
    }
    stockValueLabel_->setText(product.quantityStr + QLatin1Char(' ') + (product.unit ? product.unit->name : QString()));
    lineBottomView_->setVisible(isShowLine);

    if (!RoleUtil::isEligibleProductBuyInfoRead()) {
        buyingTitleLabel_->clear();
        buyingValueLabel_->clear();
    } else {
        buyingTitleLabel_->setText(titles_.buying);
    }
    if (!RoleUtil::isEligibleProductInventoryInfoRead()) {
        stockTitleLabel_->clear();
        stockValueLabel_->clear();
    }
    // A reused row takes its new texts' widths at once, not at the next turn of the event loop,
    // so nothing drawn or grabbed before then shows them cut to the earlier row's widths.
    if (QLayout* rows = layout())
        rows->activate();
}

ExpensesListItemTableCell::ExpensesListItemTableCell(QWidget* parent)
    : BaseTableViewCell(parent)
{
}

void ExpensesListItemTableCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPaddingSmall + kPaddingTiny, kPadding, 0);
    column->setSpacing(2);
    nameLabel_ = makeLabel(this, QStringLiteral("nameLabel"), 2, UIColorExt::darkTextColor());
    subNameLabel_ = makeLabel(this, QStringLiteral("subNameLabel"), 1, UIColorExt::greyTextColor());
    column->addWidget(nameLabel_);
    column->addWidget(subNameLabel_);
    column->addSpacing(kPaddingSmall);
    lineBottomView_ = makeLineRowSeparator(this, QStringLiteral("lineBottomView"));
    column->addWidget(lineBottomView_);
}

void ExpensesListItemTableCell::loadData(const Account& account, bool isShowLine)
{
    runInitialization();
    nameLabel_->setText(account.name);
    subNameLabel_->setText(account.number);
    lineBottomView_->setVisible(isShowLine);
}

ProductListSwiftTableViewCell::ProductListSwiftTableViewCell(QWidget* parent)
    : ProductListItemTableCell(parent)
{
    setTitles(Titles::picker());
}

ProductListTableViewCell::ProductListTableViewCell(QWidget* parent)
    : ProductListItemTableCell(parent)
{
    setTitles(Titles::classic());
}

ExpensesListItemTableViewCell::ExpensesListItemTableViewCell(QWidget* parent)
    : ExpensesListItemTableCell(parent)
{
}
