/*
 * Draws one line of a document by building four alternative bodies up front and showing the one
 * that fits the data. A product load picks its body from the description and from the tax, through
 * taxText(), and takes the stock warning from isHasStock(); an expense load uses the fourth body.
 * The owner sets the public display options before loading, because a load reads them and does not
 * watch them for later changes. The row reports nothing back and leaves the item untouched.
 */
#include "screens/transaction/table/cells/product_item_table_view_cell.h"

#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "platform/localization.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/table/cells/table_cell_parts.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using TableCellParts::label;

namespace {

// A text that takes no room while it is empty.
void setFoldingText(LKLabel* label, const QString& text)
{
    // A hidden widget gives up both its height and its spacing in a Qt layout, so an empty text
    // leaves no gap between the lines around it.
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

QString stockWarning()
{
    return platform::localized("TransactionCreate-StockNotEnough");
}

}  // namespace

ProductItemTableViewCell::ProductItemTableViewCell(QWidget* parent) : BaseTableViewCell(parent) {}

// The column is filled from top to bottom: name and price, the four bodies, a small gap, then the
// separator. Some labels exist once per body, since a widget can have only one parent; a load
// therefore writes the same text to several of them.
void ProductItemTableViewCell::initialization()
{
    BaseTableViewCell::initialization();
    platform::ui::setBackgroundColor(this, QColor(Qt::white));

    const auto nameStyle = LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkTextColor());
    const auto detailStyle = LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::greyTextColor());
    const auto warningStyle = LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::systemRedColor());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPaddingSmall + kPaddingTiny, kPadding, 0);
    column->setSpacing(kPaddingTiny);

    auto* top = new QHBoxLayout;
    top->setSpacing(kPaddingSmall);
    productNameLabel = label(this, "productNameLabel", nameStyle);
    priceLabel = label(this, "priceLabel",
                       LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkTextColor(),
                                                 Qt::AlignRight | Qt::AlignTop));
    // The name has the stretch and may wrap, while the price stays on one line and keeps the width
    // it needs.
    priceLabel->setWordWrap(false);
    top->addWidget(productNameLabel, 1);
    top->addWidget(priceLabel, 0, Qt::AlignTop);
    column->addLayout(top);

    // Creates an empty body with its own vertical layout and appends it to the column. The next
    // helper reaches that layout through view->layout(), so a body has to be made here before
    // labels are added to it.
    auto body = [&](const char* name) {
        auto* view = new QWidget(this);
        view->setObjectName(QLatin1String(name));
        auto* lines = new QVBoxLayout(view);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(kPaddingTiny);
        column->addWidget(view);
        return view;
    };
    auto add = [&](QWidget* view, const char* name, const LKLabelStyle& st) {
        LKLabel* l = label(view, name, st);
        view->layout()->addWidget(l);
        return l;
    };

    viewExistDescription = body("viewExistDescription");
    moreInfoLabel = add(viewExistDescription, "moreInfoLabel", detailStyle);
    taxLabel = add(viewExistDescription, "taxLabel", detailStyle);
    descriptionLabel = add(viewExistDescription, "descriptionLabel", detailStyle);
    stockNotEnoughHasDescription = add(viewExistDescription, "stockNotEnoughHasDescription", warningStyle);

    viewNoDescription = body("viewNoDescription");
    moreInfoLabel2 = add(viewNoDescription, "moreInfoLabel2", detailStyle);
    taxLabel2 = add(viewNoDescription, "taxLabel2", detailStyle);
    // The warning exists in each product body under a different name; loadData() must address the
    // one that belongs to the body it shows.
    stockNotEnoughTitleLabel = add(viewNoDescription, "stockNotEnoughTitleLabel", warningStyle);

    viewNoDescriptionTax = body("viewNoDescriptionTax");
    moreInfoLabel3 = add(viewNoDescriptionTax, "moreInfoLabel3", detailStyle);
    stockNotEnoughHasDescription2 = add(viewNoDescriptionTax, "stockNotEnoughHasDescription2", warningStyle);

    expensesView = body("expensesView");
    descriptionExpensesLabel = add(expensesView, "descriptionExpensesLabel", detailStyle);
    taxExpensesLabel = add(expensesView, "taxExpensesLabel", detailStyle);

    // No body is visible until a load chooses one, so a row that was built but not loaded shows
    // none of them.
    for (QWidget* view : {viewExistDescription, viewNoDescription, viewNoDescriptionTax, expensesView})
        view->hide();
    column->addSpacing(kPaddingSmall);

    lineView = new QWidget(this);
    lineView->setObjectName(QStringLiteral("lineView"));
    lineView->setFixedHeight(1);
    platform::ui::setBackgroundColor(lineView, UIColorExt::rowLineColor());
    column->addWidget(lineView);
}

// A tax named VAT with rateStr "10" gives "VAT 10%". A tax that has a name but an ID of 0 returns
// the name alone and reports false through isNamedTax. The flag pointer may be null, as in
// loadExpenseData().
QString ProductItemTableViewCell::taxText(const TransItem& item, bool* isNamedTax)
{
    const bool named = item.tax && item.tax->ID > 0 && !item.tax->name.isEmpty();
    if (isNamedTax)
        *isNamedTax = named;
    // The three texts are filled in by a single arg() call, so a percent sign followed by a digit
    // inside a tax name is not taken for a placeholder.
    if (named)
        return QStringLiteral("%1 %2%3").arg(item.tax->name, item.tax->rateStr, QStringLiteral("%"));
    // A null name is turned into an empty string.
    return item.tax && !item.tax->name.isNull() ? item.tax->name : QStringLiteral("");
}

bool ProductItemTableViewCell::isHasStock(const TransItem& item, qint64 variantType) const
{
    if (isFromPurchase)
        return true;
    // Equal amounts are still in stock: with a stock of 5, a quantity of 5 passes and 6 brings the
    // warning.
    if (item.isTrackInventory && variantType != TransactionVariantTypeQuote)
        return !(item.QTY > item.currentProductStock);
    return true;
}

void ProductItemTableViewCell::loadData(const std::shared_ptr<TransItem>& item, bool isShowLine, qint64 variantType)
{
    // Has to come before the first label is used, because the labels are null until
    // initialization() has run.
    runInitialization();
    // A null item is drawn as a default-constructed line, so the reused row does not keep the
    // texts of its previous item.
    const TransItem line = item ? *item : TransItem();
    productNameLabel->setText(line.itemName);
    bool namedTax = false;
    const QString tax = taxText(line, &namedTax);
    setFoldingText(taxLabel, tax);
    // Set without folding: this label's body is shown only for a named tax, whose text is never
    // empty. The description label can do the same, as its body needs a description.
    taxLabel2->setText(tax);
    descriptionLabel->setText(line.desc);
    viewNoDescription->hide();
    viewExistDescription->hide();
    viewNoDescriptionTax->hide();

    const bool inStock = isHasStock(line, variantType);
    // The warnings are cleared in all three bodies first, so that one left by an earlier item
    // cannot reappear when its body is shown again.
    stockNotEnoughTitleLabel->hide();
    stockNotEnoughTitleLabel->setText(stockWarning());
    setFoldingText(stockNotEnoughHasDescription, QStringLiteral(""));
    setFoldingText(stockNotEnoughHasDescription2, QStringLiteral(""));
    // The description decides before the tax. A line with both uses the first body, which also has
    // a tax label; without a description, a tax that is missing or not named leads to the last
    // body, which has no tax label.
    if (!line.desc.isEmpty()) {
        viewExistDescription->show();
        setFoldingText(stockNotEnoughHasDescription, inStock ? QStringLiteral("") : stockWarning());
    } else if (namedTax) {
        viewNoDescription->show();
        stockNotEnoughTitleLabel->setVisible(!inStock);
    } else {
        viewNoDescriptionTax->show();
        setFoldingText(stockNotEnoughHasDescription2, inStock ? QStringLiteral("") : stockWarning());
    }

    // The same detail text goes to all three bodies, so it is right whichever was chosen above.
    const QString detail = line.detailShort(isShowDetail, currency);
    moreInfoLabel->setText(detail);
    moreInfoLabel2->setText(detail);
    moreInfoLabel3->setText(detail);
    priceLabel->setText(line.formattedSubtotal());
    lineView->setVisible(isShowLine);
}

void ProductItemTableViewCell::loadExpenseData(const std::shared_ptr<TransItem>& item, bool isShowLine)
{
    runInitialization();
    const TransItem line = item ? *item : TransItem();
    productNameLabel->setText(line.itemName);
    // The amount text held by the line is preferred; the formatted number is used only when that
    // text is empty.
    priceLabel->setText(!line.amountStr.isEmpty() ? line.amountStr : line.formattedAmount());
    viewNoDescription->hide();
    viewExistDescription->hide();
    viewNoDescriptionTax->hide();
    // This body needs no variants, because its two labels fold away separately: a line with a tax
    // and no description shows just the tax.
    expensesView->show();
    setFoldingText(descriptionExpensesLabel, line.desc);
    setFoldingText(taxExpensesLabel, taxText(line));
    lineView->setVisible(isShowLine);
}
