/*
 * Builds the purchase form as a table of long-lived cells, each placed with closures for its
 * height, its preparation and its tap. The closures ask the data source and delegate at the moment
 * they run, so visibility, locks and error marks follow current answers without rebuilding the
 * table. The setters mostly just write text into the cells, and since some rows take their height
 * from that text, the table has to be reloaded for a new height to show. The amount rows get their
 * rules from amountRow, which lets setTaxAfterDiscount reorder them and keep their behaviour. The
 * cells exist only after initialization has run, so it must come before any setter.
 */
#include "screens/transaction/fieldlist/create_purchase_view.h"

#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "components/ui_util.h"
#include "platform/localization.h"
#include "platform/ui/animation.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/fieldlist/cells/field_error_mark.h"
#include "screens/transaction/form/cells/ct_attachment_table_cell.h"
#include "screens/transaction/form/cells/ct_item_cell.h"
#include "screens/transaction/form/cells/ct_tax_cell.h"
#include "utils/localized_text.h"
#include "utils/uicolor_ext.h"

#include <QLayout>

using platform::ui::DetailTableViewCell;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

// Start text of the tappable amount rows until a setter replaces it. It is fixed text and does not
// pass through any amount formatting.
const char* const kZero = "0,00";

// A row shown only while its text says something keeps its place but goes fully transparent.
void setOpaqueWhenFilled(DetailTableViewCell* cell, const QString& value)
{
    cell->detailTextLabel()->setText(value);
    // Only empty text hides the row: "" gives opacity 0.0, while "0,00" counts as filled and gives
    // 1.0. A caller that wants a zero amount out of sight must pass an empty string.
    platform::ui::Animation::setOpacity(cell, value.isEmpty() ? 0.0 : 1.0);
}

// A two-line row (the deliveries, the tax): as tall as its name lines, which change with every refresh.
int heightOfListRow(QWidget* cell)
{
    // Qt may still hold the layout's size from before the labels changed. Activating the layout
    // first makes sizeHint count the current lines.
    cell->layout()->activate();
    return cell->sizeHint().height();
}

}  // namespace

// These default answers let a data source override only the questions it has data for; an index it
// does not handle gives empty text.
QString CreatePurchaseViewDataSource::titleOfItemAtIndex(qint64)
{
    return QString();
}

QString CreatePurchaseViewDataSource::subtotalOfItemAtIndex(qint64)
{
    return QString();
}

QString CreatePurchaseViewDataSource::detailOfItemAtIndex(qint64)
{
    return QString();
}

QString CreatePurchaseViewDataSource::taxOfItemAtIndex(qint64)
{
    return QString();
}

bool CreatePurchaseViewDataSource::isStockNotEnoughForItemAtIndex(qint64)
{
    return false;
}

QString CreatePurchaseViewDataSource::titleOfAdditionalInfoAtIndex(qint64)
{
    return QString();
}

QString CreatePurchaseViewDataSource::titleOfAddOthersFieldAtIndex(qint64)
{
    return QString();
}

// Empty bodies let a delegate leave out the messages it has no use for; such a tap or date then
// has no effect.
void CreatePurchaseViewDelegate::createPurchaseDidSelectInvoiceDate(const QDateTime&) {}
void CreatePurchaseViewDelegate::createPurchaseDidSelectDueDate(const QDateTime&) {}
void CreatePurchaseViewDelegate::createPurchaseDidSelectItemAtIndex(qint64) {}
void CreatePurchaseViewDelegate::createPurchaseDidDeleteItemAtIndex(qint64) {}
void CreatePurchaseViewDelegate::createPurchaseDidSelectAddOthersFieldAtIndex(qint64) {}
void CreatePurchaseViewDelegate::createPurchaseDidSelectAdditionalInfoAtIndex(qint64) {}

CreatePurchaseView::CreatePurchaseView(QWidget* parent) : GroupedFormTable(parent) {}

CreatePurchaseView::~CreatePurchaseView() = default;

// The base is set up first because build works through the base's table helpers. The constructor
// creates no cells, so the cell members are not usable before this call.
void CreatePurchaseView::initialization()
{
    GroupedFormTable::initialization();
    build();
}

// Sections and rows appear in the order they are opened and placed. setTaxAfterDiscount reaches
// the amounts, the fourth section opened here, through kSectionAmount, so a section added before
// it means changing that constant too.
void CreatePurchaseView::build()
{
    Settings settings;
    settings.numberRowHeight = kNumberRowHeight;
    settings.lineRowHeight = kItemRowHeight;
    settings.estimatedRowHeight = TableView::kDefaultEstimatedRowHeight;
    // The same cell object the table shows, under the same rules: marks and locks first.
    settings.prepareBeforeHeight = true;
    buildTable(settings);

    // Looked up at every use rather than stored once, so a data source set or replaced after build
    // is still the one that answers.
    auto source = [this] { return dataSource(); };
    // Without a delegate the message is dropped. The message runs before tell returns, which is
    // why callers below can capture an index or a date from the enclosing call.
    auto tell = [this](auto message) {
        if (CreatePurchaseViewDelegate* d = delegate())
            message(d);
    };
    // A row whose visibility no data source answers shows.
    auto shownBy = [source](auto rule) {
        // With no data source the row shows; with one, the rule decides. For example, a source
        // that answers false to isSupportedWarehouse hides the warehouse row.
        return heightWhen([source, rule] { return !source() || rule(source()); });
    };
    // Like shownBy, but for rows that measure themselves: a shown row gets height(), a hidden one
    // 0. The height function is not run for a hidden row.
    auto shownUnder = [source](auto rule, std::function<int()> height) {
        return [source, rule, height = std::move(height)] { return !source() || rule(source()) ? height() : 0; };
    };

    // Number.
    openSection(text("TransactionDetail-TransactionNumber"));
    place(makeNumberRow("cellTransactionNumber", TextBinding::told(this, &CreatePurchaseViewDelegate::createPurchaseDidChangeInvoiceNumber)));

    // Vendor, origin, deliveries and dates.
    openSection(text("PurchaseCreate-VendorInvoiceInfo"));
    // The arguments of place are the cell, its height rule, a preparation step and the tap action,
    // with {} for none. The preparation step reads cellVendor_ through this, because the member is
    // assigned only after place has returned.
    cellVendor_ = place(
        makeValueRow("cellVendor", text("Contact-Vendor"), QString(), true), {},
        [this, source] {
            // The answer is passed on whether true or false, so the mark follows the data source
            // each time the row is prepared rather than being set once.
            setErrorMark(cellVendor_, source() && source()->shouldShowErrorVendor(), FieldErrorMark::kPurchaseTag);
        },
        [tell] { tell([](auto* d) { d->createPurchaseDidSelectVendor(); }); });
    cellConvertNumber_ =
        place(makeValueRow("cellConvertNumber", text("TransactionCreate-SalesOrderNo")),
              shownBy([](CreatePurchaseViewDataSource* s) { return s->shouldShowConvertTransactionNumber(); }));
    platform::ui::setTextColor(cellConvertNumber_->detailTextLabel(), Qt::black);
    // The row has no tap action, so it gives no selection highlight either.
    cellConvertNumber_->setSelectionStyle(DetailTableViewCell::SelectionStyle::None);
    // This cell is created directly rather than by one of the row helpers, so its name and
    // adoptRow are handled here, before it is placed. It starts with no lines;
    // setDeliveryOriginWithListOfDeliveryTransactionNumber fills it.
    cellDeliveryList_ = BaseTableViewCell::create<CTTaxCell>();
    cellDeliveryList_->setObjectName(QStringLiteral("cellDeliveryList"));
    adoptRow(cellDeliveryList_);
    cellDeliveryList_->setTitle(text("TransactionCreate-Deliveries"));
    cellDeliveryList_->configureCellWithValue(QString(), {}, {});
    place(cellDeliveryList_,
          shownUnder([](CreatePurchaseViewDataSource* s) { return s->shouldShowDeliveryTransactionNumberList(); },
                     [this] { return heightOfListRow(cellDeliveryList_); }));
    // The date is asked for at the tap, so the picker opens on the current value, or with no date
    // when there is no data source or the source has none.
    place(makeDateRow("cellTransactionDate"), {}, {}, [this, source, tell] {
        presentDatePicker(datePickerInvoiceDate_, "datePickerInvoiceDate",
                          source() ? source()->dateOfTransaction() : std::nullopt, [tell](const QDateTime& date) {
                              tell([&date](auto* d) { d->createPurchaseDidSelectInvoiceDate(date); });
                          });
    });
    place(makeDueDateRow(), {}, {}, [this] { showDueDatePopover(); });

    // Warehouse and the add-line row.
    openSection(text("TransactionCreate-Items"), 1);
    // One test serves both the look of the row and its tap, so a row drawn as disabled also sends
    // no message. Both ask again each time, so a lock can come and go while the form is open.
    const auto warehouseLocked = [source] { return source() && source()->shouldDisableWarehouse(); };
    cellWarehouse_ = place(
        makeValueRow("cellWarehouse", text("TransactionDetail-Warehouse"), QString(), true),
        shownBy([](CreatePurchaseViewDataSource* s) { return s->isSupportedWarehouse(); }),
        [this, warehouseLocked] { UIUtil::setCellViewPropertiesIsDisable(cellWarehouse_, warehouseLocked()); },
        [tell, warehouseLocked] {
            if (!warehouseLocked())
                tell([](auto* d) { d->createPurchaseDidSelectWarehouse(); });
        });
    place(
        makeAddItemRow("cellAddItem", text("TransactionCreate-AddItems")),
        shownBy([](CreatePurchaseViewDataSource* s) { return s->shouldShowAddItem(); }),
        [this, source] {
            setErrorMark(cellAddItem(), source() && source()->shouldShowErrorAddItem(), FieldErrorMark::kPurchaseTag);
        },
        [tell] { tell([](auto* d) { d->createPurchaseDidSelectAddItem(); }); });
    // The line functions are, in order: the count, the filling of a cell, the tap, the deletion
    // and whether deletion is allowed. Without a data source the count is 0.
    setLines({[source] { return source() ? source()->numberOfItems() : 0; },
              [source](CTItemCell* cell, qint64 index) {
                  // Used without a null check: a cell is filled only for a counted line, and there
                  // are none without a data source.
                  CreatePurchaseViewDataSource* s = source();
                  cell->configureCellWithTitle(s->titleOfItemAtIndex(index), s->detailOfItemAtIndex(index),
                                               s->subtotalOfItemAtIndex(index), s->taxOfItemAtIndex(index));
                  cell->setNotEnoughStock(s->isStockNotEnoughForItemAtIndex(index));
              },
              [tell](qint64 index) { tell([index](auto* d) { d->createPurchaseDidSelectItemAtIndex(index); }); },
              // The view removes nothing itself: the form deletes the line and refreshes.
              [tell](qint64 index) { tell([index](auto* d) { d->createPurchaseDidDeleteItemAtIndex(index); }); },
              // A list that takes no new line deletes none either.
              [source] { return !(source() && !source()->shouldShowAddItem()); }});

    // Amounts: each row's rule is amountRow's (which knows a row by its member, set first), and the
    // tax order's change of places reuses it.
    openSection(text("Amount-Other"), -1, false, Cells::AmountOther);
    // Passes the cell through amountRow, so the rule set while building is the same one used when
    // the rows are reordered later.
    auto placeAmount = [this](auto* cell) {
        placeRow(amountRow(cell));
        return cell;
    };
    // The blue title marks a row that reacts to a tap. The tap itself is not set here but comes
    // from the cell's branch in amountRow.
    auto tappableAmount = [this](const char* name, const char* key) {
        DetailTableViewCell* cell = makeValueRow(name, text(key), QString::fromLatin1(kZero));
        platform::ui::setTextColor(cell->textLabel(), UIColorExt::dodgerBlueColor());
        return cell;
    };
    // The rows start in the tax-after-discount order: subtotal, discount per line, discount, tax.
    // setTaxAfterDiscount relies on the subtotal being first and those three following it
    // directly, so a new row must not be put among them.
    placeAmount(makeSubtotalRow());
    // The assignment inside the argument is done before placeAmount runs. If the member were set
    // afterwards, amountRow would not recognise the cell and would return a row without its rule
    // or tap.
    placeAmount(cellDiscountPerLine_ = makeAmountRow("cellDiscountPerLine", text("TransactionDetail-DiscountPerLine")));
    placeAmount(cellDiscount_ = tappableAmount("cellDiscount", "TransactionDetail-Discount"));
    placeAmount(makeTaxRow());
    placeAmount(cellShippingFee_ = tappableAmount("cellShippingFee", "TransactionDetail-ShippingFee"));
    placeAmount(makeTotalRow());
    placeAmount(makeWithholdingRow());
    placeAmount(cellDeposit_ = tappableAmount("cellDeposit", "TransactionDetail-Deposit"));
    placeAmount(cellAddField_ = tappableAmount("cellAddField", "TransactionCreate-AddOthers"));
    // This row offers an action and has no amount, so the zero from tappableAmount is cleared.
    cellAddField_->detailTextLabel()->setText(QString());
    platform::ui::setTextColor(cellAddField_->detailTextLabel(), UIColorExt::lightGreyColor());
    placeAmount(cellPaymentPaid_ = makeAmountRow("cellPaymentPaid", text("TransactionDetail-PaymentPaid")));
    placeAmount(makeBalanceDueRow());
    placeAmount(cellCreditMemo_ = makeAmountRow("cellCreditMemo", text("TransactionDetail-TotalCreditMemo")));

    // Additional information.
    openSection(text("TransactionDetail-AdditionalInfo"), -1, false, Cells::AdditionalInfo);
    // Visibility depends on the cell's own text, not on a data source: once the detail text is
    // empty the row collapses at the next height request.
    place(makeAddInfoRow(), heightWhen([this] { return !cellAddInfo()->detailTextLabel()->text().isEmpty(); }), {},
          [this] { showAddInfoPopover(); });
    // Needs both answers: shipping must be supported and its details wanted for this purchase. A
    // tap sends the same message as the shipping fee row, so both lead to one handler.
    cellShippingInfo_ = place(makeValueRow("cellShippingInfo", text("Options-ShippingInfo"), QString(), true),
                              shownBy([](CreatePurchaseViewDataSource* s) {
                                  return s->shouldShowShipppingAdditionalInfo() && s->isSupportedShipping();
                              }),
                              {}, [tell] { tell([](auto* d) { d->createPurchaseDidSelectShippingInfo(); }); });
    platform::ui::setTextColor(cellShippingInfo_->textLabel(), UIColorExt::dodgerBlueColor());
    // The message, memo and vendor reference rows are measured from their text by
    // subtitleRowHeight, and no data source question decides whether they show.
    cellMessage_ = place(makeSubtitleRow("cellMessage", text("TransactionDetail-Message")),
                         [this] { return subtitleRowHeight(cellMessage_); }, {},
                         [tell] { tell([](auto* d) { d->createPurchaseDidSelectMesssage(); }); });
    place(makeMemoRow(), [this] { return subtitleRowHeight(cellMemo()); }, {},
          [tell] { tell([](auto* d) { d->createPurchaseDidSelectMemo(); }); });
    cellVendorRefNo_ = place(makeSubtitleRow("cellVendorRefNo", text("TransactionDetail-VendorRefNumber")),
                             [this] { return subtitleRowHeight(cellVendorRefNo_); }, {},
                             [tell] { tell([](auto* d) { d->createPurchaseDidSelectVendorRefNumber(); }); });
    cellVendorRefNo_->detailLabel()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(makeTagRow(), heightWhen([this] { return !cellTag()->detailTextLabel()->text().isEmpty(); }), {},
          [tell] { tell([](auto* d) { d->createPurchaseDidSelectTags(); }); });
    place(makeAttachmentRow(), shownBy([](CreatePurchaseViewDataSource* s) { return s->shouldShowAttachmentInfo(); }));
    endSections();

    // The popovers are made after the rows that open them. This works because the rows refer to
    // them only when tapped, which cannot happen before build has finished.
    makeDueDatePopover([source] { return source() ? source()->dateOfDue() : std::nullopt; },
                       [tell](const QDateTime& date) {
                           tell([&date](auto* d) { d->createPurchaseDidSelectDueDate(date); });
                       },
                       [tell] { tell([](auto* d) { d->createPurchaseDidSelectTerms(); }); });
    // The index of an entry goes unchanged to the data source for its title and to the delegate
    // for the choice, so both must number the same list in the same way.
    popoverAddFieldAmountOthers_ = makePopover(
        "popoverAddFieldAmountOthers", true,
        {[source] { return source() ? source()->numberOfAddOthersField() : 0; },
         [source](qint64 index) { return source() ? source()->titleOfAddOthersFieldAtIndex(index) : QString(); },
         {},
         [tell](qint64 index) { tell([index](auto* d) { d->createPurchaseDidSelectAddOthersFieldAtIndex(index); }); }});
    makeAddInfoPopover(
        {[source] { return source() ? source()->numberOfAdditionalInfo() : 0; },
         [source](qint64 index) { return source() ? source()->titleOfAdditionalInfoAtIndex(index) : QString(); },
         {},
         [tell](qint64 index) { tell([index](auto* d) { d->createPurchaseDidSelectAdditionalInfoAtIndex(index); }); }});
}

// Finds the rule for an amount cell by comparing it with the members, and makes a new row
// description on each call. Both build and setTaxAfterDiscount use it, so a change to a row's
// height, lock or tap belongs here and then holds in either order.
GroupedFormTable::Row CreatePurchaseView::amountRow(TableViewCell* cell)
{
    auto source = [this] { return dataSource(); };
    auto tell = [this](auto message) {
        if (CreatePurchaseViewDelegate* d = delegate())
            message(d);
    };
    auto shownBy = [source](auto rule) {
        return heightWhen([source, rule] { return !source() || rule(source()); });
    };
    if (cell == cellDiscount_) {
        // A locked discount stays visible and keeps its amount, but the tap sends nothing. Hiding
        // the row is a separate question, isSupportedDiscount.
        const auto locked = [source] { return source() && source()->shouldDisableDiscount(); };
        return {cell, shownBy([](CreatePurchaseViewDataSource* s) { return s->isSupportedDiscount(); }),
                [this, locked] { UIUtil::setCellViewPropertiesIsDetail(cellDiscount_, locked()); },
                [tell, locked] {
                    if (!locked())
                        tell([](auto* d) { d->createPurchaseDidSelectDiscount(); });
                }};
    }
    if (cell == cellDiscountPerLine_)
        return {cell, shownBy([](CreatePurchaseViewDataSource* s) { return s->isSupportedDiscountPerLine(); })};
    // The tax row is as tall as its tax lines, so it uses the measured height where the other
    // amount rows use heightWhen.
    if (cell == cellTax())
        return {cell, [this, source] { return !source() || source()->shouldShowTax() ? heightOfListRow(cellTax()) : 0; }};
    if (cell == cellShippingFee_)
        return {cell, shownBy([](CreatePurchaseViewDataSource* s) { return s->isSupportedShipping(); }), {},
                [tell] { tell([](auto* d) { d->createPurchaseDidSelectShippingInfo(); }); }};
    if (cell == cellWithholding())
        return {cell, shownBy([](CreatePurchaseViewDataSource* s) { return s->shouldShowWithholding(); }), {},
                [tell] { tell([](auto* d) { d->createPurchaseDidSelectWithholding(); }); }};
    if (cell == cellDeposit_)
        return {cell,
                shownBy([](CreatePurchaseViewDataSource* s) { return s->shouldShowDeposit() && s->isSupportedDeposit(); }),
                {}, [tell] { tell([](auto* d) { d->createPurchaseDidSelectDeposit(); }); }};
    // The tap opens a popover instead of telling the delegate. The delegate hears only of the
    // entry chosen there, through createPurchaseDidSelectAddOthersFieldAtIndex.
    if (cell == cellAddField_)
        return {cell, shownBy([](CreatePurchaseViewDataSource* s) { return s->shouldShowAddOthersAction(); }), {},
                [this] { popoverAddFieldAmountOthers_->showPopoverFromView(cellAddField_->detailTextLabel()); }};
    if (cell == cellPaymentPaid_)
        return {cell, shownBy([](CreatePurchaseViewDataSource* s) { return s->shouldShowPaymentPaid(); })};
    // Both must hold: with a credit memo to show but overpayment not supported, the row stays
    // hidden.
    if (cell == cellCreditMemo_)
        return {cell, shownBy([](CreatePurchaseViewDataSource* s) {
                    return s->shouldShowCreditMemo() && s->isSupportedOverpayment();
                })};
    // Subtotal, total and balance due have no branch above and end here, with no visibility rule
    // and no tap.
    return {cell};
}

// --- Setters ---

void CreatePurchaseView::setVendor(const QString& vendor)
{
    // Only the text changes. The error mark goes by shouldShowErrorVendor, so it is brought up to
    // date when the row is next prepared.
    cellVendor_->detailTextLabel()->setText(vendor);
}

// The title replaces the sales order title given in build. Filling the row does not reveal it;
// shouldShowConvertTransactionNumber decides that.
void CreatePurchaseView::setConvertTitleAndConvertTransactionNumber(const QString& title, const QString& number)
{
    cellConvertNumber_->textLabel()->setText(title);
    cellConvertNumber_->detailTextLabel()->setText(number);
}

void CreatePurchaseView::setDeliveryOriginWithListOfDeliveryTransactionNumber(const QStringList& numbers)
{
    cellDeliveryList_->configureCellDetailName(numbers);
    // Qt layouts leave hidden widgets out of their size hint. The labels of each line are shown
    // explicitly so that heightOfListRow counts them all, and the row gets its new height when the
    // table next asks.
    for (const auto& [name, amount] : cellDeliveryList_->detailRows()) {
        name->show();
        amount->show();
    }
}

void CreatePurchaseView::setWarehouse(const QString& warehouse)
{
    cellWarehouse_->detailTextLabel()->setText(warehouse);
}

void CreatePurchaseView::setDiscount(const QString& discount)
{
    cellDiscount_->detailTextLabel()->setText(discount);
}

void CreatePurchaseView::setDiscountPerLine(const QString& discount)
{
    // An empty discount leaves a blank gap rather than closing the row, since the height depends
    // only on isSupportedDiscountPerLine. The document discount above is always drawn, even when
    // its text is empty.
    setOpaqueWhenFilled(cellDiscountPerLine_, discount);
}

// Moves the tax row to the other side of the two discount rows. With true the section reads
// subtotal, discount per line, discount, tax; with false it reads subtotal, tax, discount per
// line, discount. The rows after these keep their places.
void CreatePurchaseView::setTaxAfterDiscount(bool isTaxAfterDiscount)
{
    QList<TableViewCell*> order = cellAmountOtherList();
    const QList<TableViewCell*> middle = isTaxAfterDiscount
                                             ? QList<TableViewCell*>{cellDiscountPerLine_, cellDiscount_, cellTax()}
                                             : QList<TableViewCell*>{cellTax(), cellDiscountPerLine_, cellDiscount_};
    // Index 0 is the subtotal, so the three cells go to places 1 to 3. With false, i = 0 puts the
    // tax at 1, i = 1 the discount per line at 2 and i = 2 the discount at 3. Those places hold
    // the same three cells in either order, so no row is lost or doubled.
    for (int i = 0; i < middle.size(); ++i)
        order[i + 1] = middle.at(i);
    // order is a local copy, so the table changes only through this assignment. Making the rows
    // again through amountRow gives each cell its own height rule and tap in its new place.
    sections()[kSectionAmount].rows = rowsOf(order, [this](TableViewCell* cell) { return amountRow(cell); });
    reloadData();
}

void CreatePurchaseView::setShippingInfo(const QString& shippingFee)
{
    // This text goes to the fee row among the amounts. The shipping row under additional
    // information is filled by setShippingDate.
    cellShippingFee_->detailTextLabel()->setText(shippingFee);
}

void CreatePurchaseView::setMessage(const QString& message)
{
    // The row's height is measured from this text, so the table must be reloaded before a longer
    // or shorter message fits. The same goes for setVendorRefNo.
    cellMessage_->detailLabel()->setText(message);
}

void CreatePurchaseView::setVendorRefNo(const QString& refNo)
{
    cellVendorRefNo_->detailLabel()->setText(refNo);
}

void CreatePurchaseView::setWithholding(const QString& withholding)
{
    setOpaqueWhenFilled(cellWithholding(), withholding);
}

void CreatePurchaseView::setDeposit(const QString& deposit)
{
    // Two conditions act separately here: the data source decides whether the row takes up space,
    // and the text decides whether it can be seen. Withholding works the same way.
    setOpaqueWhenFilled(cellDeposit_, deposit);
}

void CreatePurchaseView::setAddAmountOthersDetail(const QString& detail)
{
    cellAddField_->detailTextLabel()->setText(detail);
}

// The caller supplies the title too, replacing the one from build. Whether the row shows is still
// up to shouldShowPaymentPaid, whatever the amount.
void CreatePurchaseView::setPaymentPaidTitleAndPaymentPaidAmount(const QString& title, const QString& amount)
{
    cellPaymentPaid_->textLabel()->setText(title);
    cellPaymentPaid_->detailTextLabel()->setText(amount);
}

void CreatePurchaseView::setCreditMemo(const QString& creditMemo)
{
    cellCreditMemo_->detailTextLabel()->setText(creditMemo);
}

void CreatePurchaseView::setShippingDate(const QString& shippingDate)
{
    cellShippingInfo_->detailTextLabel()->setText(shippingDate);
}
