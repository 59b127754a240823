/*
 * Builds a fixed table of rows once and edits a private copy of one document line in it. The side
 * and the maximum have to be set before the line and the locks after it, because showing the line
 * checks its quantity against the first two and the locks look at the texts it filled in. A
 * quantity change recomputes flags, and those flags drive colours, row visibility and row heights
 * together. A tax may arrive later from the view model, and Done waits for it. The result leaves
 * as a posted answer, after which the editor closes.
 */
#include "screens/ctdetail/product/ct_product_detail_view_controller.h"

#include "components/error_presentation.h"
#include "components/form_bar_buttons.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/text_field_subtitle_cell.h"
#include "components/ui_util.h"
#include "components/uitextview_ext.h"
#include "models/product.h"
#include "models/select_type.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/transaction_util.h"
#include "models/unit.h"
#include "platform/error.h"
#include "platform/localization.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/text_field.h"
#include "platform/ui/widget_colors.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "session/company.h"
#include "session/user.h"
#include "utils/amount_format.h"
#include "utils/amount_input.h"
#include "utils/constants_layout.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

// Shared by formatted() and the discount text written by Done, so that quantity, price and
// discount are cut to the same precision.
constexpr int kDecimals = 6;

using platform::localized;

// The app format with at most six decimals and none forced: 1500 -> "1.500", 0.5 -> "0,5".
QString formatted(double number)
{
    return NSStringExt::formattedWithoutCurrencyInLekoraFormatWithNumber(number, kDecimals, 0);
}

// "<name> <rate with two decimals>%", as the tax row shows a tax.
QString taxText(const TransTax& tax)
{
    // Both values go into one arg call, so a tax name that itself contains "%2" is not filled in a
    // second time. QString::number writes a dot whatever the locale: a rate of 7.5 reads "7.50%".
    return QStringLiteral("%1 %2%").arg(tax.name, QString::number(tax.rate, 'f', 2));
}

// A label of a row, found by its name.
LKLabel* newLabel(QWidget* row, const LKLabelStyle& style, const QString& name, const QString& text = QString())
{
    auto* label = new LKLabel(row, style);
    label->setObjectName(name);
    label->setText(text);
    return label;
}

} // namespace

// The line starts as an empty TransItem instead of null, so the quantity checks can run before a
// form has given its own line. build() comes last because it already uses the members set up here.
CTProductDetailViewController::CTProductDetailViewController(QWidget* parent)
    : BaseCTDetailViewController(parent), viewModel_(std::make_unique<CTProductViewModel>()),
      tempItem_(std::make_shared<TransItem>())
{
    build();
}

CTProductDetailViewController::~CTProductDetailViewController() = default;

void CTProductDetailViewController::setViewModel(std::unique_ptr<CTProductViewModel> viewModel)
{
    // A null view model is ignored, which keeps viewModel_ usable without a check in
    // getDefaultTax. The previous one is destroyed here, so the exchange belongs before the line
    // is shown, when no tax fetch has been started on it.
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

// --- Building
// --------------------------------------------------------------------------------

TableViewCell* CTProductDetailViewController::newRow(const QString& name)
{
    auto* row = new TableViewCell;
    row->setObjectName(name);
    platform::ui::setBackgroundColor(row, Qt::white);
    // The position in rows_ is the row's identity: rows_.at(RowDiscount) and cellForRowAtIndexPath
    // look rows up by the Row enum. Rows must therefore be created in enum order; cellQtyError,
    // for instance, is made third and lands at index 2, which is RowQtyError.
    rows_.append(row);
    return row;
}

// Gives the field its look and number-only entry. What may be typed, and what follows a change, is
// added by installNumberRule once all the rows exist.
platform::ui::TextField* CTProductDetailViewController::newNumberField(const QString& name, QWidget* row)
{
    auto* field = new platform::ui::TextField(row);
    field->setObjectName(name);
    KitStyles::clearField(field);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setFont(UIFontExt::customRegularFont(kFieldFontSize));
    EntryField::setNumberOnly(field, true);
    platform::ui::setTextColor(field, UIColorExt::defaultDetailTextColor());
    return field;
}

void CTProductDetailViewController::build()
{
    setTitle(localized("TransactionCreate-ProductDetail"));
    const LKLabelStyle title = LKLabelStyle::forSizeCode(3, LabelWeight::Regular, UIColorExt::darkGreyColor());
    const LKLabelStyle detail =
        LKLabelStyle::forSizeCode(3, LabelWeight::Regular, UIColorExt::defaultDetailTextColor());
    // The one-line rows share this layout, so their titles and values line up at the same margins.
    // The description row has a vertical box of its own, since it needs padding above and below.
    const auto line = [](QWidget* row) {
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(kPadding, 0, kPadding, 0);
        layout->setSpacing(kPaddingSmall);
        return layout;
    };

    TableViewCell* product = newRow(QStringLiteral("cellProduct"));
    QHBoxLayout* productLine = line(product);
    lblProductName_ = newLabel(product, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor()),
                               QStringLiteral("lblProductName"));
    btnChangeProduct_ = new QPushButton(localized("Common-Change"), product);
    btnChangeProduct_->setObjectName(QStringLiteral("btnChangeProduct"));
    KitStyles::flatButton(btnChangeProduct_, {UIColorExt::dodgerBlueColor(), {}, {}, {}});
    connect(btnChangeProduct_, &QPushButton::clicked, this, [this] { btnChangeDidClick(); });
    // The stretch of 1 gives the name the spare width and keeps the Change button at the right
    // edge.
    productLine->addWidget(lblProductName_, 1);
    productLine->addWidget(btnChangeProduct_);

    TableViewCell* quantity = newRow(QStringLiteral("cellQuantity"));
    QHBoxLayout* quantityLine = line(quantity);
    lblQtyTitle_ = newLabel(quantity, title, QStringLiteral("lblQtyTitle"), localized("TransactionCreate-Quantity"));
    txtQTY_ = newNumberField(QStringLiteral("txtQTY"), quantity);
    lblUnit_ = newLabel(quantity, detail, QStringLiteral("lblUnit"));
    quantityLine->addWidget(lblQtyTitle_);
    quantityLine->addWidget(txtQTY_, 1);
    quantityLine->addWidget(lblUnit_);

    // This row is built even when stock suffices. It is opened and closed through its visibility
    // and height, so the indexes of the rows below it never shift.
    TableViewCell* qtyError = newRow(QStringLiteral("cellQtyError"));
    QHBoxLayout* errorLine = line(qtyError);
    lblQtyError_ = newLabel(qtyError, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::systemRedColor()),
                            QStringLiteral("lblQtyError"), localized("TransactionCreate-StockNotEnough"));
    errorLine->addWidget(lblQtyError_, 1);

    TableViewCell* qtyRemaining = newRow(QStringLiteral("cellQtyRemaining"));
    QHBoxLayout* remainingLine = line(qtyRemaining);
    lblQtyRemaining_ =
        newLabel(qtyRemaining, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()),
                 QStringLiteral("lblQtyRemaining"));
    remainingLine->addWidget(lblQtyRemaining_, 1);

    TableViewCell* unitPrice = newRow(QStringLiteral("cellUnitPrice"));
    QHBoxLayout* priceLine = line(unitPrice);
    lblUnitPriceTitle_ =
        newLabel(unitPrice, title, QStringLiteral("lblUnitPriceTitle"), localized("TransactionCreate-UnitPrice"));
    txtUnitPrice_ = newNumberField(QStringLiteral("txtUnitPrice"), unitPrice);
    priceLine->addWidget(lblUnitPriceTitle_);
    priceLine->addWidget(txtUnitPrice_, 1);

    TableViewCell* discount = newRow(QStringLiteral("cellDiscount"));
    QHBoxLayout* discountLine = line(discount);
    lblDiscountTitle_ =
        newLabel(discount, title, QStringLiteral("lblDiscountTitle"), localized("TransactionDetail-Discount"));
    txtDiscount_ = newNumberField(QStringLiteral("txtDiscount"), discount);
    txtDiscount_->setPlaceholderText(localized("TransactionCreate-DiscountPlaceholder"));
    lblDiscountPercent_ = newLabel(discount, detail, QStringLiteral("lblDiscountPercent"), QStringLiteral("%"));
    discountLine->addWidget(lblDiscountTitle_);
    discountLine->addWidget(txtDiscount_, 1);
    discountLine->addWidget(lblDiscountPercent_);

    // The tax row is another kind of cell and does not come from newRow, so it has to be appended
    // to rows_ by hand. It must happen between the discount and the description to match RowTax.
    cellTax_ = new platform::ui::DetailTableViewCell(nullptr, UIUtil::detailCellStyle());
    cellTax_->setObjectName(QStringLiteral("cellTax"));
    cellTax_->textLabel()->setText(localized("TransactionDetail-Tax"));
    cellTax_->detailTextLabel()->setObjectName(QStringLiteral("lblTaxDetail"));
    cellTax_->setAccessoryType(platform::ui::DetailTableViewCell::AccessoryType::DisclosureIndicator);
    rows_.append(cellTax_);

    TableViewCell* description = newRow(QStringLiteral("cellDescription"));
    auto* descriptionBox = new QVBoxLayout(description);
    descriptionBox->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    txtDescription_ = new QPlainTextEdit(description);
    txtDescription_->setObjectName(QStringLiteral("txtDescription"));
    KitStyles::clearField(txtDescription_);
    UITextViewExt::setPlaceholder(txtDescription_, localized("ProductDetail-Description"));
    descriptionBox->addWidget(txtDescription_);

    cellDelete_ = newRow(QStringLiteral("cellDelete"));
    QHBoxLayout* removeLine = line(cellDelete_);
    lblRemove_ = newLabel(
        cellDelete_, LKLabelStyle::forSizeCode(3, LabelWeight::Regular, UIColorExt::systemRedColor(), Qt::AlignCenter),
        QStringLiteral("lblRemove"), localized("Common-Remove"));
    removeLine->addWidget(lblRemove_, 1);

    // The rules come after the last row because the quantity's callback runs qtyDidChange, which
    // reaches lblQtyRemaining_ and rows_ by index. The quantity gets no upper limit here: too
    // large a value can be typed, and Done decides whether to refuse it. The discount is a
    // percentage and stops at 100.
    installNumberRule(txtQTY_, false, std::nullopt);
    installNumberRule(txtUnitPrice_, true, std::nullopt);
    installNumberRule(txtDiscount_, true, 100.0);
    txtQTY_->setText(QStringLiteral("1"));
    // The discount row follows the company's switch for the form's side (set again with the type).
    rows_.at(RowDiscount)->setVisible(isDiscountRowShown());
    FormBarButtons::install(this, localized("Common-Done"), [this] { btnDoneDidClick(); });
    // The table gets its source and delegate last, when rows_ holds an entry for each index below
    // RowCount.
    tableView()->setDataSource(this);
    tableView()->setDelegate(this);
}

// Attaches the typing rules to a field and the work that follows a change: the font is fitted for
// any of the fields, and the stock and maximum checks run for the quantity alone.
void CTProductDetailViewController::installNumberRule(platform::ui::TextField* field, bool grouping,
                                                      std::optional<double> maximum)
{
    AmountInput::Options options;
    options.grouping = grouping;
    // The limit is a function that outlives this call, so it captures `maximum` by value. Without
    // a maximum the option is left as it was constructed.
    if (maximum)
        options.maxValue = [maximum] { return maximum; };
    AmountInput::install(field, options, [this, field](const QString&) {
        fitFont(field);
        if (field == txtQTY_)
            qtyDidChange();
    });
    // Return ends the editing of the field and does not submit the line; that takes the Done
    // button.
    connect(field, &QLineEdit::returnPressed, field, &QWidget::clearFocus);
}

void CTProductDetailViewController::fitFont(platform::ui::TextField* field)
{
    EntryField::shrinkFontToFit(field, kFieldFontSize, nullptr, kFitMargin);
}

// --- Inputs
// ----------------------------------------------------------------------------------

void CTProductDetailViewController::setTransactionCreateType(qint64 type)
{
    // The type selects which company switch governs the discount row, so its visibility and its
    // height are refreshed together. Hiding the row without the reload would leave a 44 high gap.
    // The stock check also depends on the type but is not rerun here; it follows when the line is
    // shown.
    type_ = type;
    rows_.at(RowDiscount)->setVisible(isDiscountRowShown());
    tableView()->reloadData();
}

void CTProductDetailViewController::setMaximumProductQty(double maxQty, const QString& exceedWarningMessage,
                                                         bool preventSave)
{
    // These values are just stored; the remaining text and the exceed flag take them up at the
    // next qtyDidChange. With preventSave false a quantity above the maximum is noted in the flag,
    // yet Done still accepts it.
    maxQty_ = maxQty;
    exceedWarningMessage_ = exceedWarningMessage;
    isPreventSaveOnExceedRemainingQty_ = preventSave;
}

void CTProductDetailViewController::setProductDetailWithTransItem(const std::shared_ptr<TransItem>& item)
{
    // A null item becomes an empty line, so tempItem_ is never null afterwards. The new object
    // also marks the change of line: getDefaultTax compares this pointer to drop an answer that
    // was asked for an earlier one.
    tempItem_ = item ? item->copy() : std::make_shared<TransItem>();
    lblProductName_->setText(tempItem_->itemName);
    txtUnitPrice_->setText(formatted(tempItem_->rate));
    txtQTY_->setText(tempItem_->QTYString);
    lblUnit_->setText(tempItem_->unit ? tempItem_->unit->name : QString());
    txtDiscount_->setText(tempItem_->discountStr);
    // Taken from the line itself and not from the field later on, so that Done can still tell a
    // locked line that came without a discount.
    isDiscountNone_ = tempItem_->discountStr.isEmpty();
    // A tax with a name can be shown at once. One with an identifier but no name, say ID 7, is
    // fetched, and the cell stays empty until the answer. One with neither, say ID 0, is dropped,
    // so that it is not handed back as a tax.
    if (tempItem_->tax && !tempItem_->tax->name.isEmpty()) {
        showTax();
    } else {
        cellTax_->detailTextLabel()->clear();
        if (!tempItem_->tax || tempItem_->tax->ID < 1)
            tempItem_->tax.reset();
        else
            getDefaultTax();
    }
    for (platform::ui::TextField* field : {txtQTY_, txtUnitPrice_, txtDiscount_})
        fitFont(field);
    // Called directly and not left to the field: the new quantity may read the same as the old
    // one, in which case the text does not change, while the stock and the unit belong to another
    // line.
    qtyDidChange();
    txtDescription_->setPlainText(tempItem_->desc);
}

// Applies the form's locks. It reads the discount and tax texts to decide what an empty locked
// field shows, so it has to run after the line has filled them in.
void CTProductDetailViewController::setDisableQuantity(bool quantity, bool price, bool discount, bool tax, bool remove)
{
    isPriceDisable_ = price;
    UIUtil::setTextFieldProperties(txtUnitPrice_, price);

    // The percent sign goes away just when the discount is both locked and empty, as it would
    // otherwise stand behind no number. An unlocked empty field keeps it, ready for typing.
    lblDiscountPercent_->setVisible(!(discount && txtDiscount_->text().isEmpty()));
    UIUtil::setTextFieldProperties(txtDiscount_, discount, localized("Common-None"));
    isDiscountDisabled_ = discount;

    cellTax_->setSelectionStyle(tax ? platform::ui::DetailTableViewCell::SelectionStyle::None
                                    : platform::ui::DetailTableViewCell::SelectionStyle::Default);
    platform::ui::setTextColor(cellTax_->detailTextLabel(),
                               tax ? UIColorExt::darkTextColor() : UIColorExt::defaultDetailTextColor());
    cellTax_->setAccessoryType(tax ? platform::ui::DetailTableViewCell::AccessoryType::None
                                   : platform::ui::DetailTableViewCell::AccessoryType::DisclosureIndicator);
    // A locked row without a tax says so in words. A tax fetch that is still running replaces this
    // text through showTax when it succeeds.
    if (tax && cellTax_->detailTextLabel()->text().isEmpty())
        cellTax_->detailTextLabel()->setText(localized("Common-None"));
    isTaxDisable_ = tax;

    // A locked quantity cannot be corrected by the user, so the shortage warning is cleared and
    // its row closed. From then on isQtyDisable_ keeps qtyDidChange from raising it again. Passing
    // false leaves the quantity as it is.
    if (quantity) {
        isQtyDisable_ = true;
        UIUtil::setTextFieldProperties(txtQTY_, true);
        isStockNotEnough_ = false;
        refreshQuantityLook();
        tableView()->reloadData();
    }
    setDeleteVisible(!remove);
}

void CTProductDetailViewController::setDeleteVisible(bool visible)
{
    // The flag, the cell's visibility and the row's height have to agree. heightForRowAtIndexPath
    // and the tap handler read the flag, so it is set before the reload.
    isRemoveShown_ = visible;
    cellDelete_->setVisible(visible);
    tableView()->reloadData();
}

void CTProductDetailViewController::applySettings(const CTProductLineSettings& settings)
{
    setTransactionCreateType(settings.type);
    setMaximumProductQty(settings.maxQty, settings.exceedWarningMessage, settings.preventSaveOnExceed);
}

void CTProductDetailViewController::applyLocks(const CTProductLineSettings& settings)
{
    setDisableQuantity(settings.lockQuantity, settings.lockPrice, settings.lockDiscount, settings.lockTax,
                       settings.hideRemove);
}

// Gathers what applySettings and applyLocks have set, so that the editor of a changed product can
// be given the same. A new field in CTProductLineSettings must be read back here too, or it falls
// to its default on a product change. hideRemove is the opposite of the flag kept here.
CTProductLineSettings CTProductDetailViewController::settings() const
{
    CTProductLineSettings settings;
    settings.type = type_;
    settings.maxQty = maxQty_;
    settings.exceedWarningMessage = exceedWarningMessage_;
    settings.preventSaveOnExceed = isPreventSaveOnExceedRemainingQty_;
    settings.lockQuantity = isQtyDisable_;
    settings.lockPrice = isPriceDisable_;
    settings.lockDiscount = isDiscountDisabled_;
    settings.lockTax = isTaxDisable_;
    settings.hideRemove = !isRemoveShown_;
    return settings;
}

// Worked out anew at each call from the selected company. Without a user or a company the row
// stays hidden. Type 1 asks the purchase switch and any other type the sales one.
bool CTProductDetailViewController::isDiscountRowShown() const
{
    const std::shared_ptr<User> user = User::defaultUser();
    const std::shared_ptr<Company> company = user ? user->selectedCompany : nullptr;
    if (!company)
        return false;
    // Each side of the business has its own switch for discounts per line.
    return type_ == 1 ? company->discountLinesPurchase : company->discountLinesSale;
}

// --- Quantity and tax
// ------------------------------------------------------------------------

void CTProductDetailViewController::qtyDidChange()
{
    // Two separate checks hang on the typed number. With a maximum of 10, typing 12 sets
    // isQtyExceedRemaining_ and typing 10 does not. With 5 in stock, 6 is a shortage and 5 is not.
    const double quantity = AmountInput::read(txtQTY_->text());
    isQtyExceedRemaining_ = quantity > maxQty_;
    // Stock matters when goods go out, so the shortage is checked for sales (type 0) of a product
    // whose inventory is tracked, and not once the quantity is locked.
    if (type_ == 0 && tempItem_ && tempItem_->isTrackInventory && !isQtyDisable_)
        isStockNotEnough_ = quantity > tempItem_->currentProductStock;
    // The labels and row visibility are settled before the table asks for heights, as both follow
    // isStockNotEnough_.
    refreshQuantityLook();
    reloadTableWithAnimation();
}

// Brings the remaining text, the quantity's colour and the two extra rows in line with the current
// flags, without computing the flags itself. The remainder is the maximum less the typed quantity:
// 10 less 4 leaves 6, and 10 less 12 gives -2.
void CTProductDetailViewController::refreshQuantityLook()
{
    const QString unit = tempItem_ && tempItem_->unit ? tempItem_->unit->name : QString();
    QString remaining =
        platform::localized("SalesCreate-RemainingQty")
            .arg(NSStringExt::formattedWithoutCurrencyWithNumber(maxQty_ - AmountInput::read(txtQTY_->text()), 2),
                 unit);
    if (type_ == 0)
        remaining += QLatin1Char('\n') + localized("SalesCreate-ExceedAllowedQty");
    lblQtyRemaining_->setText(remaining);
    // A locked field keeps the look the lock gave it; colouring it here would make it appear
    // editable again.
    if (!isQtyDisable_)
        platform::ui::setTextColor(txtQTY_, isStockNotEnough_ ? UIColorExt::systemRedColor()
                                                              : UIColorExt::defaultDetailTextColor());
    // heightForRowAtIndexPath reads the same two flags. A row shown at height 0, or hidden at full
    // height, would result if one side changed alone.
    rows_.at(RowQtyError)->setVisible(isStockNotEnough_);
    rows_.at(RowQtyRemaining)->setVisible(shouldShowQtyRemainingInfo_);
}

// The rows move to their new heights over the table's row animation: the stock-shortage row opens
// and closes as the quantity changes.
void CTProductDetailViewController::reloadTableWithAnimation()
{
    tableView()->reloadRowHeightsWithAnimation();
}

void CTProductDetailViewController::showTax()
{
    cellTax_->detailTextLabel()->setText(tempItem_ && tempItem_->tax ? taxText(*tempItem_->tax) : QString());
}

void CTProductDetailViewController::getDefaultTax()
{
    // The retry after a failure comes back here, and by then the user may have chosen no tax,
    // which leaves nothing to fetch.
    if (!tempItem_ || !tempItem_->tax)
        return;
    // The callback holds the line it was asked for. That keeps the object alive until the answer
    // and lets it be compared with the line shown by then.
    const std::shared_ptr<TransItem> item = tempItem_;
    viewModel_->getTaxDetailForID(item->tax->ID,
                                  platform::ui::guarded(this, [this, item](const std::shared_ptr<TransTax>& tax,
                                                                           const CTProductViewModel::Error& error) {
                                      if (error) {
                                          showTaxFailure(*error);
                                          return;
                                      }
                                      // An answer without a name would leave the line as
                                      // unfinished as before, and one for a replaced line would
                                      // put its tax on the wrong product, so both are dropped.
                                      if (!tax || tax->name.isEmpty() || item != tempItem_)
                                          return;
                                      item->tax = tax;
                                      showTax();
                                  }));
}

// A time-out, no connection or a lost one offers to fetch the tax again; anything else is told
// on a toast. The line keeps its tax identifier, so Done waits until a fetch succeeds.
void CTProductDetailViewController::showTaxFailure(const platform::Error& error)
{
    showErrorMessage(error, platform::ui::guarded(this, [this] { getDefaultTax(); }), ErrorPresentation::retryAlert());
}

void CTProductDetailViewController::openTaxPicker()
{
    SelectResourceOptions options;
    options.searchable = true;
    options.header = false;
    options.showNone = true;
    options.noneText = localized("Common-None");
    // 0 stands for a line without a tax.
    options.selectedID = tempItem_ && tempItem_->tax ? tempItem_->tax->ID : 0;
    TableSelectViewControllerDelegate answers;
    answers.didSelectResource = platform::ui::guarded(this, [this](TableSelectViewController*, const PickerItem& item) {
        // An item of another kind yields null here and leaves the line's tax as it was.
        if (const std::shared_ptr<TransTax> tax = item.as<TransTax>()) {
            tempItem_->tax = tax;
            showTax();
        }
    });
    answers.didSelectNoneResource = platform::ui::guarded(this, [this](TableSelectViewController*) {
        // Resetting the tax also ends the wait in Done, which holds the line back just as long as
        // it has a tax with an identifier and no name.
        tempItem_->tax.reset();
        cellTax_->detailTextLabel()->clear();
    });
    Router::gotoSelectResource(this, SelectTypeTaxDetail, options, answers);
}

// --- Table
// -----------------------------------------------------------------------------------

int CTProductDetailViewController::numberOfRowsInSection(TableView*, int)
{
    // The count is fixed; closed rows stay in the table with a height of 0.
    return RowCount;
}

TableViewCell* CTProductDetailViewController::cellForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    // QList::value returns a null cell for an index outside the list, where at() would assert.
    return rows_.value(indexPath.row);
}

// The rows that come and go take their height from the flag or switch that also sets their
// visibility. The shortage row, for instance, is 30 high while isStockNotEnough_ holds and 0
// otherwise.
int CTProductDetailViewController::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    switch (indexPath.row) {
    case RowQtyError:
        return isStockNotEnough_ ? kQtyErrorHeight : 0;
    case RowQtyRemaining:
        return shouldShowQtyRemainingInfo_ ? kQtyRemainingHeight : 0;
    case RowDiscount:
        return isDiscountRowShown() ? kRowHeight : 0;
    case RowDescription:
        return kDescriptionHeight;
    case RowRemove:
        return isRemoveShown_ ? kRowHeight : 0;
    default:
        return kRowHeight;
    }
}

void CTProductDetailViewController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // The highlight is taken off first, whichever row was tapped, so it does not linger on rows
    // that do nothing or on the tax row after its picker closes.
    tableView->deselectRowAtIndexPath(indexPath);
    if (indexPath.row == RowTax && !isTaxDisable_)
        openTaxPicker();
    else if (indexPath.row == RowRemove && isRemoveShown_)
        removeLine();
}

// --- Answers
// ---------------------------------------------------------------------------------

void CTProductDetailViewController::removeLine()
{
    // The empty QVariant under the item key is what tells the form to remove the line; Done posts
    // under the same key with a line in it. The answer goes out before the editor closes.
    postAnswer(kNotificationSubmitCTProductDetail, {{NotificationKey::kItem, QVariant()}});
    closeToForm();
}

// Checks first and writes afterwards: tempItem_ is untouched until the maximum, the tax, the
// quantity and the price have all passed, so a refused Done leaves the line as it was and the user
// can go on typing.
void CTProductDetailViewController::btnDoneDidClick()
{
    if (!tempItem_)
        return;
    // The field is read again here, so the decision rests on what it holds now. With a maximum of
    // 10 that prevents saving, 10 passes and 10.5 is refused with the form's own message.
    if (AmountInput::read(txtQTY_->text()) > maxQty_ && isPreventSaveOnExceedRemainingQty_) {
        showFailedNotificationWithMessage(exceedWarningMessage_);
        return;
    }
    // An identifier without a name means the tax fetch has not succeeded yet. Posting now would
    // give the form a tax it cannot show.
    if (tempItem_->tax && tempItem_->tax->ID > 0 && tempItem_->tax->name.isEmpty()) {
        showFailedNotificationWithMessage(localized("TransactionCreate-WaitTax"));
        return;
    }
    const QString quantity = AmountInput::stripped(txtQTY_->text(), QString());
    const QString price = AmountInput::stripped(txtUnitPrice_->text(), QString());
    // For a locked line that came without a discount the field is not read at all, so whatever it
    // displays for none cannot end up as a value.
    const QString discount =
        isDiscountNone_ && isDiscountDisabled_ ? QString() : AmountInput::stripped(txtDiscount_->text(), QString());
    // The test is for an empty text, not for a value of zero.
    if (quantity.isEmpty()) {
        showWarningAlertWithMessage(localized("TransactionCreate-EnterQuantity"));
        return;
    }
    if (price.isEmpty()) {
        showWarningAlertWithMessage(localized("TransactionCreate-EnterUnitPrice"));
        return;
    }
    tempItem_->desc = txtDescription_->toPlainText();
    // Numbers are read from the stripped texts, and the texts kept beside them are then rewritten
    // from the numbers, so that the two agree. A rate of 1500.5 is stored with the text "1.500,5".
    tempItem_->QTY = AmountInput::read(quantity);
    tempItem_->QTYString = formatted(tempItem_->QTY);
    tempItem_->rate = AmountInput::read(price);
    tempItem_->rateStr = formatted(tempItem_->rate);
    tempItem_->discount = discount.isEmpty() ? 0.0 : AmountInput::read(discount);
    tempItem_->discountStr =
        NSStringExt::formattedWithoutCurrencyInLekoraFormatWithNumber(tempItem_->discount, kDecimals, 0, discount);
    // The line is posted as the shared pointer itself and not as a further copy, so whoever
    // receives it shares this object.
    postAnswer(kNotificationSubmitCTProductDetail, {{NotificationKey::kItem, QVariant::fromValue(tempItem_)}});
    closeToForm();
}

// --- Changing the product
// --------------------------------------------------------------------

void CTProductDetailViewController::btnChangeDidClick()
{
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    const QList<platform::ui::ViewController*> stack = navigation->viewControllers();
    // indexOf gives -1 when this editor is not in the stack and 0 when it is at the bottom.
    // Neither has a controller beneath it, so the test for above 0 must come before at - 1 is
    // used.
    const qsizetype at = stack.indexOf(this);
    // If the product list lies directly beneath, going back to it is enough to choose again.
    // Opening another picker would pile a second list on the first.
    if (at > 0 && qobject_cast<CTProductListViewController*>(stack.at(at - 1))) {
        navigation->popViewController(true);
        return;
    }
    // The picker of this form's side, so that the new line is priced for it.
    Router::gotoProductLinePicker(this, std::nullopt, type_);
}

// The new line is made from the product alone, for this form's side. Quantity, price and
// description typed in this editor are not carried over, and tempItem_ stays as it is. A null
// product changes nothing.
void CTProductDetailViewController::productDidSelect(const std::shared_ptr<Product>& product)
{
    if (product)
        navigateToProductDetail(TransactionUtil::transactionItemWithProduct(*product, type_));
}

void CTProductDetailViewController::navigateToProductDetail(const std::shared_ptr<TransItem>& item)
{
    // The new line keeps this form's side, maximum and locks, and answers the same form.
    Router::gotoProductLineEditor(this, item, settings(), answerTarget());
}
