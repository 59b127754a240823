/*
 * Builds and fills a row that shows one document line: a name and an amount on top, and beneath
 * them one of four panels of smaller text. initialization creates the labels, the panels and the
 * separator, and has to run before a fill because the label pointers start out null. loadSales
 * picks among three panels by whether the line has a description or a tax text, while loadExpense
 * uses the fourth. Both hide the panels they don't use, so a row can be filled again for another
 * line. The static helpers work out tax text, stock cover and tax-inclusive figures from the item
 * alone.
 */
#include "screens/transaction/rows/transaction_detail_product_cell.h"

#include "components/lk_label.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/unit.h"
#include "platform/localization.h"
#include "platform/ui/widget_colors.h"
#include "utils/amount_format.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// isHasStock compares the document's variant with this value, so a line of such a document counts
// as covered whatever its quantity.
constexpr qint64 kVariantQuote = 2;

// The null test comes first because a line may have no tax object. A tax with ID 0, or with a rate
// of zero or less, adds nothing to the price.
bool hasRatedTax(const TransItem& item)
{
    return item.tax && item.tax->ID != 0 && item.tax->rate > 0;
}

// The multiplier from a net to a tax-inclusive price: a rate of 10 gives 1.1, and a line without a
// rated tax gives 1.0, so callers can multiply without checking.
double taxFactor(const TransItem& item)
{
    return hasRatedTax(item) ? 1.0 + item.tax->rate / 100.0 : 1.0;
}

// The labels are stacked from top to bottom in the order of the list, and they become children of
// the panel, so hiding the panel hides them all.
QWidget* panel(QWidget* parent, const char* name, std::initializer_list<QWidget*> labels)
{
    auto* view = new QWidget(parent);
    view->setObjectName(QLatin1String(name));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kPaddingTiny);
    for (QWidget* label : labels) {
        label->setParent(view);
        column->addWidget(label);
    }
    return view;
}

// A label that takes no room while it has no text.
void setCollapsingText(LKLabel* label, const QString& text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

}  // namespace

TransactionDetailProductCell::TransactionDetailProductCell(QWidget* parent) : BaseTableViewCell(parent) {}

void TransactionDetailProductCell::initialization()
{
    BaseTableViewCell::initialization();
    // Without this the widget would not paint the white window colour set in the palette below.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    const auto title = LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkGreyColor());
    const auto detail = LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::defaultDetailTextColor());
    const auto warning = LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::orangeredColor());
    auto label = [this](const char* name, const LKLabelStyle& st) {
        auto* l = new LKLabel(this, st);
        l->setObjectName(QLatin1String(name));
        return l;
    };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPaddingSmall + kPaddingTiny, kPadding, 0);
    column->setSpacing(kPaddingTiny);

    auto* top = new QHBoxLayout;
    top->setSpacing(kPaddingSmall);
    lblName = label("lblName", title);
    lblPrice = label("lblPrice", LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkGreyColor(),
                                                           Qt::AlignRight | Qt::AlignTop));
    lblPrice->setWordWrap(false);
    // The stretch of 1 gives the name the width that the amount leaves free.
    top->addWidget(lblName, 1);
    top->addWidget(lblPrice, 0, Qt::AlignTop);
    column->addLayout(top);

    lblMoreInfo = label("lblMoreInfo", detail);
    lblTax = label("lblTax", detail);
    lblDescription = label("lblDescription", detail);
    lblStockNotEnoughHasDescription1 = label("lblStockNotEnoughHasDescription1", warning);
    vExistDescription =
        panel(this, "vExistDescription", {lblMoreInfo, lblTax, lblDescription, lblStockNotEnoughHasDescription1});

    lblTaxExpenses = label("lblTaxExpenses", detail);
    lblDescriptionExpenses = label("lblDescriptionExpenses", detail);
    vExpenses = panel(this, "vExpenses", {lblTaxExpenses, lblDescriptionExpenses});

    lblMoreInfo2 = label("lblMoreInfo2", detail);
    lblTax2 = label("lblTax2", detail);
    lblStockNotEnoughTitle = label("lblStockNotEnoughTitle", warning);
    vNoDescription = panel(this, "vNoDescription", {lblMoreInfo2, lblTax2, lblStockNotEnoughTitle});

    lblMoreInfo3 = label("lblMoreInfo3", detail);
    lblStockNotEnoughHasDescription2 = label("lblStockNotEnoughHasDescription2", warning);
    vNoDescriptionTax = panel(this, "vNoDescriptionTax", {lblMoreInfo3, lblStockNotEnoughHasDescription2});

    // The panels share one column and start hidden. A hidden widget takes no room in the layout,
    // so the row is only as tall as the panel a fill shows.
    for (QWidget* p : {vExistDescription, vExpenses, vNoDescription, vNoDescriptionTax}) {
        p->hide();
        column->addWidget(p);
    }
    column->addSpacing(kPaddingSmall);

    vLine = new QWidget(this);
    vLine->setObjectName(QStringLiteral("vLine"));
    vLine->setFixedHeight(1);
    platform::ui::setBackgroundColor(vLine, UIColorExt::lightGreyColor());
    column->addWidget(vLine);
}

QString TransactionDetailProductCell::taxText(const TransItem& item)
{
    // The test is on the name, not the rate: a named tax of 0% still gets its text although
    // taxFactor leaves the price unchanged.
    if (!item.tax || item.tax->name.isEmpty())
        return QString(QLatin1String(""));
    // A name "VAT" with rateStr "10" gives "VAT 10%". Both values go into a single arg call, so a
    // "%2" inside a tax name is not taken for a placeholder.
    return QStringLiteral("%1 %2%").arg(item.tax->name, item.tax->rateStr);
}

bool TransactionDetailProductCell::isHasStock(const TransItem& item, qint64 variant, bool skip)
{
    // Purchases, untracked items and quotes pass before the stock figure is read. Otherwise a
    // quantity equal to the stock is still covered: 5 of 5 passes, 6 of 5 does not.
    if (skip || !item.isTrackInventory || variant == kVariantQuote)
        return true;
    // A comparison with an undefined stock counts as covered.
    return !(item.QTY > item.currentProductStock);
}

QString TransactionDetailProductCell::priceItemStr(const TransItem& item)
{
    // The discount is a percentage taken off before tax. For example, 2 pieces at 100 with a 10%
    // discount and a 10% tax give 2 * 100 * 0.9 * 1.1 = 198.
    const double amount = item.QTY * item.rate * (1.0 - item.discount / 100.0) * taxFactor(item);
    return NSStringExt::formattedWithCurrencyWithNumber(amount);
}

QString TransactionDetailProductCell::detailShort(const TransItem& item, bool withCurrency, const QString& currency)
{
    // The line's own summary, with the unit price the buyer pays.
    TransItem taxed = item;
    // Only the copy's rate is raised, for example from 100 to 110 with a 10% tax, so the caller's
    // item keeps its net price.
    taxed.rate = item.rate * taxFactor(item);
    return taxed.detailShort(withCurrency, currency);
}

void TransactionDetailProductCell::loadSales(const TransItem& item, bool showSeparator, qint64 variant,
                                             bool withCurrency, const QString& currency, bool isFromPurchase,
                                             bool taxInclusive)
{
    const QString tax = taxText(item);
    lblName->setText(item.itemName);
    lblTax->setText(tax);
    lblTax2->setText(tax);
    lblDescription->setText(item.desc);
    // Every panel is hidden before one is chosen, since the row may still show the panel of the
    // line it held before.
    vExistDescription->hide();
    vNoDescription->hide();
    vNoDescriptionTax->hide();
    vExpenses->hide();

    const bool covered = isHasStock(item, variant, isFromPurchase);
    const QString warning = platform::Localization::shared().localized(QStringLiteral("TransactionCreate-StockNotEnough"),
                                                                      QStringLiteral("Transaction"));
    lblStockNotEnoughTitle->setText(warning);
    lblStockNotEnoughTitle->hide();
    // The warnings are cleared here, so the branches below need to set only the one in the panel
    // they show.
    setCollapsingText(lblStockNotEnoughHasDescription1, QString());
    setCollapsingText(lblStockNotEnoughHasDescription2, QString());

    // The description decides first: a line with both a description and a tax uses this panel,
    // which has its own tax label. The tax label is hidden when there is no tax text, so it leaves
    // no gap.
    if (!item.desc.isEmpty()) {
        vExistDescription->show();
        lblTax->setVisible(!tax.isEmpty());
        setCollapsingText(lblStockNotEnoughHasDescription1, covered ? QString() : warning);
    } else if (!tax.isEmpty()) {
        vNoDescription->show();
        lblStockNotEnoughTitle->setVisible(!covered);
    } else {
        vNoDescriptionTax->show();
        setCollapsingText(lblStockNotEnoughHasDescription2, covered ? QString() : warning);
    }

    // The same flag chooses the summary here and the amount below, so the unit price and the line
    // total are both with tax or both without the tax added here.
    const QString summary =
        taxInclusive ? detailShort(item, withCurrency, currency) : item.detailShort(withCurrency, currency);
    // All three labels get the summary, whichever panel is showing, so the choice of panel above
    // doesn't matter here.
    lblMoreInfo->setText(summary);
    lblMoreInfo2->setText(summary);
    lblMoreInfo3->setText(summary);
    lblPrice->setText(taxInclusive ? priceItemStr(item) : item.formattedSubtotal());
    vLine->setVisible(showSeparator);
}

void TransactionDetailProductCell::loadExpense(const TransItem& item, bool showSeparator)
{
    lblName->setText(item.itemName);
    // A non-empty amountStr is shown exactly as it stands; the formatted amount is used only when
    // there is none.
    lblPrice->setText(!item.amountStr.isEmpty() ? item.amountStr : item.formattedAmount());
    vNoDescription->hide();
    vExistDescription->hide();
    vNoDescriptionTax->hide();
    vExpenses->show();
    // The tax and the description collapse separately, so an account line with neither shows just
    // its name and amount.
    setCollapsingText(lblTaxExpenses, taxText(item));
    setCollapsingText(lblDescriptionExpenses, item.desc);
    vLine->setVisible(showSeparator);
}
