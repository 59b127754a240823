/*
 * Builds the withdrawal form's table once and connects each row to the data source and the
 * delegate by callbacks. Heights, locks, marks, lines and popover entries are asked for through
 * those callbacks, while the payee, pay-from and payment-for texts wait in their cells until a
 * setter changes them. Taps and edits go out as delegate messages, and nothing here changes the
 * document. The controller therefore sets the texts first and reloads the table afterwards, so
 * that the callbacks run against the new state.
 */
#include "screens/cashbank/create_bank_withdrawal_view.h"

#include "components/ui_util.h"
#include "platform/localization.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/image_view.h"
#include "components/lk_subtitle_cell.h"
#include "screens/transaction/form/cells/ct_attachment_table_cell.h"
#include "screens/transaction/form/cells/ct_item_cell.h"
#include "screens/transaction/form/cells/ct_tax_cell.h"
#include "utils/localized_text.h"

using platform::ui::DetailTableViewCell;

namespace {

// The add-line row's marker: its own name, so that tests and the walk find it.
const char* const kErrorMarkerName = "errorMarker";
// The mark is set and looked up by this one tag, so build() and errorMarker() have to use the same
// value.
constexpr int kErrorMarkerTag = 999;

}  // namespace

// The defaults ignore the index: a data source that counts lines but does not override these shows
// them with blank texts.
QString CreateBankWithdrawalViewDataSource::titleOfItemAtIndex(qint64)
{
    return QString();
}

QString CreateBankWithdrawalViewDataSource::subtotalOfItemAtIndex(qint64)
{
    return QString();
}

QString CreateBankWithdrawalViewDataSource::detailOfItemAtIndex(qint64)
{
    return QString();
}

QString CreateBankWithdrawalViewDataSource::taxOfItemAtIndex(qint64)
{
    return QString();
}

// No choice counts as the current one unless the data source says so.
bool CreateBankWithdrawalViewDataSource::shouldSelectPaymentForAtIndex(qint64)
{
    return false;
}

QString CreateBankWithdrawalViewDataSource::titleOfPaymentForAtIndex(qint64)
{
    return QString();
}

QString CreateBankWithdrawalViewDataSource::titleOfAdditionalInfoAtIndex(qint64)
{
    return QString();
}

// Empty bodies let a controller override just the messages it handles; the others are dropped
// without effect.
void CreateBankWithdrawalViewDelegate::createWithdrawalDidSelectTransactionDate(const QDateTime&) {}
void CreateBankWithdrawalViewDelegate::createWithdrawalDidSelectPaymentForAtIndex(qint64) {}
void CreateBankWithdrawalViewDelegate::createWithdrawalDidSelectItemAtIndex(qint64) {}
void CreateBankWithdrawalViewDelegate::createWithdrawalDidDeleteItemAtIndex(qint64) {}
void CreateBankWithdrawalViewDelegate::createWithdrawalDidSelectAdditionalInfoAtIndex(qint64) {}

CreateBankWithdrawalView::CreateBankWithdrawalView(QWidget* parent) : GroupedFormTable(parent) {}

CreateBankWithdrawalView::~CreateBankWithdrawalView() = default;

// The base sets up first, because build() places its rows through the base's helpers. The cell and
// popover pointers are null until build() has run, so the setters must not be called earlier.
void CreateBankWithdrawalView::initialization()
{
    GroupedFormTable::initialization();
    build();
}

void CreateBankWithdrawalView::build()
{
    Settings settings;
    settings.numberRowHeight = kNumberRowHeight;
    settings.lineRowHeight = kItemRowHeight;
    buildTable(settings);

    // Asks for the data source at each use instead of keeping the pointer, so one set after the
    // table is built, as the controller does, still answers, and a missing one is seen as null.
    auto source = [this] { return dataSource(); };
    // Passes a message on to the delegate of the moment; without a delegate the message is
    // dropped.
    auto tell = [this](auto message) {
        if (CreateBankWithdrawalViewDelegate* d = delegate())
            message(d);
    };
    // Both locks are worked out anew at each call, so the look of a row and its tap follow the
    // same answer. Without a data source neither row is locked.
    const auto payeeLocked = [source] { return source() && source()->shouldDisablePayee(); };
    const auto paymentForLocked = [source] { return source() && source()->shouldDisablePaymentFor(); };

    openSection(text("TransactionDetail-TransactionNumber"));
    place(makeNumberRow("cellTransactionNumber", TextBinding::told(this, &CreateBankWithdrawalViewDelegate::createWithdrawalDidChangeTransactionNumber)));

    openSection(text("BankWithdrawalCreate-PayeeWithdrawalInfo"));
    // A hidden payee row gets height 0 but stays in the table, so the date row keeps index 1 as
    // InfoRow has it. The callbacks reach the cell through the member, which is assigned only once
    // place() has returned.
    cellPayeeName_ = place(
        makeValueRow("cellPayeeName", text("BankWithdrawalCreate-Payee"), QString(), true),
        [source] { return source() && !source()->shouldShowPayee() ? 0 : platform::ui::TableView::kAutomaticDimension; },
        [this, payeeLocked] { UIUtil::setCellViewPropertiesIsDisable(cellPayeeName_, payeeLocked()); },
        [tell, payeeLocked] {
            // The lock is asked again on the tap, so a locked payee sends no message however the
            // cell is drawn.
            if (!payeeLocked())
                tell([](auto* d) { d->createWithdrawalDidSelectPayee(); });
        });
    // The chosen date goes only to the delegate; the row shows it once the controller has stored
    // it and set the text again.
    place(makeDateRow("cellTransactionDate"), {}, {}, [this, source, tell] {
        presentTransactionDatePicker(source() ? source()->dateOfTransaction() : std::nullopt,
                                     [tell](const QDateTime& date) {
                                         tell([&date](auto* d) { d->createWithdrawalDidSelectTransactionDate(date); });
                                     });
    });
    cellPayFrom_ = place(makeValueRow("cellPayFrom", text("TransactionDetail-PayFrom"), QString(), true), {}, {},
                         [tell] { tell([](auto* d) { d->createWithdrawalDidSelectPayFrom(); }); });
    cellPaymentFor_ = place(
        makeValueRow("cellPaymentFor", text("BankWithdrawalCreate-PaymentFor"), QString(), true), {},
        [this, paymentForLocked] { UIUtil::setCellViewPropertiesIsDisable(cellPaymentFor_, paymentForLocked()); },
        [this, paymentForLocked] {
            // The popover is made further down, after the sections; the member is read on the tap,
            // when it is already set.
            if (!paymentForLocked())
                popoverPaymentFor_->showPopoverFromView(cellPaymentFor_->detailTextLabel());
        });

    openSection(text("Payment"), 0);
    // The title given here is only a start: the refresh callback replaces it with the data
    // source's, which changes with what the withdrawal pays for. The same callback passes the
    // error state as true or false, so the mark can go as well as come.
    place(
        makeAddItemRow("cellAddItem", text("ExpenseCreate-AddExpenses")), {},
        [this, source] {
            cellAddItem()->textLabel()->setText(source() ? source()->titleOfAddItem() : QString());
            setErrorMark(cellAddItem(), source() && source()->shouldShowErrorAddItem(), kErrorMarkerTag,
                         QString::fromLatin1(kErrorMarkerName));
        },
        [tell] { tell([](auto* d) { d->createWithdrawalDidSelectAddItem(); }); });
    // The count is 0 without a data source. The cell callback relies on that and uses the source
    // without a null test.
    setLines({[source] { return source() ? source()->numberOfItems() : 0; },
              [source](CTItemCell* cell, qint64 index) {
                  CreateBankWithdrawalViewDataSource* s = source();
                  cell->configureCellWithTitle(s->titleOfItemAtIndex(index), s->detailOfItemAtIndex(index),
                                               s->subtotalOfItemAtIndex(index), s->taxOfItemAtIndex(index));
              },
              [tell](qint64 index) { tell([index](auto* d) { d->createWithdrawalDidSelectItemAtIndex(index); }); },
              [tell](qint64 index) { tell([index](auto* d) { d->createWithdrawalDidDeleteItemAtIndex(index); }); }});

    // The sections open in the order of the Section enum, this one being kSectionAmount, 3. Moving
    // one means changing the enum too.
    openSection(text("Amount-Other"), -1, false, Cells::AmountOther);
    place(makeSubtotalRow());
    // Only the height depends on the tax: the row keeps its place, so the total stays at index 2
    // with or without taxes.
    place(makeTaxRow(), [this, source] { return taxRowHeight(source() && source()->shouldShowTax()); });
    place(makeTotalRow());
    place(makeWithholdingRow(), {}, {}, [tell] { tell([](auto* d) { d->createWithdrawalDidSelectWithholding(); }); });
    place(makeBalanceDueRow());

    openSection(text("TransactionDetail-AdditionalInfo"), -1, false, Cells::AdditionalInfo);
    place(makeAddInfoRow(), {}, {}, [this] { showAddInfoPopover(); });
    place(makeMemoRow(), [this] { return subtitleRowHeight(cellMemo()); }, {},
          [tell] { tell([](auto* d) { d->createWithdrawalDidSelectMemo(); }); });
    // The condition reads the text in the tag cell itself, not the data source, so that text has
    // to be set before the table asks for heights.
    place(makeTagRow(), heightWhen([this] { return !cellTag()->detailTextLabel()->text().isEmpty(); }), {},
          [tell] { tell([](auto* d) { d->createWithdrawalDidSelectTags(); }); });
    // No tap callback is given: the attachment cell has its own data source and delegate, which
    // the controller sets.
    place(makeAttachmentRow(), heightWhen([source] { return source() && source()->shouldShowAttachmentInfo(); }));
    endSections();

    // The callbacks give, in order, the number of choices, a choice's title, whether it is the
    // current one, and what picking it does.
    popoverPaymentFor_ = makePopover(
        "popoverPaymentFor", true,
        {[source] { return source() ? source()->numberOfPaymentFor() : 0; },
         [source](qint64 index) { return source() ? source()->titleOfPaymentForAtIndex(index) : QString(); },
         [source](qint64 index) { return source() && source()->shouldSelectPaymentForAtIndex(index); },
         [tell](qint64 index) { tell([index](auto* d) { d->createWithdrawalDidSelectPaymentForAtIndex(index); }); }});
    // The third callback is left empty because these entries open editors and none of them is a
    // current choice.
    makeAddInfoPopover(
        {[source] { return source() ? source()->numberOfAdditionalInfo() : 0; },
         [source](qint64 index) { return source() ? source()->titleOfAdditionalInfoAtIndex(index) : QString(); },
         {},
         [tell](qint64 index) { tell([index](auto* d) { d->createWithdrawalDidSelectAdditionalInfoAtIndex(index); }); }});
}

void CreateBankWithdrawalView::setPayeeName(const QString& name)
{
    cellPayeeName_->detailTextLabel()->setText(name);
}

void CreateBankWithdrawalView::setPayFromName(const QString& name)
{
    cellPayFrom_->detailTextLabel()->setText(name);
}

// Changes the text only; the row's lock and the popover's current choice still come from the data
// source.
void CreateBankWithdrawalView::setPaymentFor(const QString& paymentFor)
{
    cellPaymentFor_->detailTextLabel()->setText(paymentFor);
}

platform::ui::ImageView* CreateBankWithdrawalView::errorMarker() const
{
    return errorMarkOf(cellAddItem(), kErrorMarkerTag);
}
