/*
 * Lays out the expense form once, in build(), as rows with small functions attached for height,
 * preparation and tap. Those functions run later and ask the data source for the current state
 * each time, so the layout is never rebuilt when the expense changes. Texts travel the other way,
 * through the setters into the row labels, and some heights depend on them. Taps, picked dates and
 * the pay later switch end as delegate messages. A change therefore shows fully only after the
 * texts are set and the table is reloaded.
 */
#include "screens/transaction/fieldlist/create_expense_view.h"

#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "components/ui_util.h"
#include "platform/localization.h"
#include "platform/ui/detail_table_view_cell.h"
#include "screens/transaction/fieldlist/cells/field_error_mark.h"
#include "screens/transaction/form/cells/ct_attachment_table_cell.h"
#include "screens/transaction/form/cells/ct_item_cell.h"
#include "screens/transaction/form/cells/ct_tax_cell.h"
#include "utils/localized_text.h"

using platform::ui::DetailTableViewCell;
using platform::ui::TableView;

QString CreateExpenseViewDataSource::titleOfAdditionalInfoAtIndex(qint64)
{
    return QString();
}

QString CreateExpenseViewDataSource::titleOfExpenseAtIndex(qint64)
{
    return QString();
}

QString CreateExpenseViewDataSource::subtotalOfExpenseAtIndex(qint64)
{
    return QString();
}

QString CreateExpenseViewDataSource::detailOfExpenseAtIndex(qint64)
{
    return QString();
}

QString CreateExpenseViewDataSource::taxOfExpenseAtIndex(qint64)
{
    return QString();
}

void CreateExpenseViewDelegate::createExpenseDidSelectItemAtIndex(qint64) {}
void CreateExpenseViewDelegate::createExpenseDidSelectAdditionalInfoAtIndex(qint64) {}
void CreateExpenseViewDelegate::createExpenseDidSelectTransactionDate(const QDateTime&) {}
void CreateExpenseViewDelegate::createExpenseDidSelectDueDate(const QDateTime&) {}
void CreateExpenseViewDelegate::createExpenseDidChangePayLaterState(bool) {}
void CreateExpenseViewDelegate::createExpenseDidDeleteItemAtIndex(qint64) {}

CreateExpenseView::CreateExpenseView(QWidget* parent) : GroupedFormTable(parent) {}

CreateExpenseView::~CreateExpenseView() = default;

void CreateExpenseView::initialization()
{
    // The base is set up first, since build() places its rows on the table the base provides.
    GroupedFormTable::initialization();
    build();
}

// The order of the sections and of the place() calls has to match the Section, InfoRow, AmountRow
// and AdditionalRow enums in the header: the fourth row placed in the info section, for example,
// is kRowDueDate = 3. Moving a row here means moving its enum value too.
void CreateExpenseView::build()
{
    Settings settings;
    settings.numberRowHeight = kFixedRowHeight;
    settings.lineRowHeight = kItemRowHeight;
    settings.estimatedRowHeight = kFixedRowHeight;
    // A fixed row is prepared first, so that its looks and marks follow the same answers as its height.
    settings.prepareBeforeHeight = true;
    buildTable(settings);

    // Looks the data source up on each call instead of capturing it, so one that is set, replaced
    // or cleared after build() is followed.
    auto source = [this] { return dataSource(); };
    // Sends a message only while a delegate is set. The generic parameter lets each caller pass
    // its own small lambda with the arguments it needs.
    auto tell = [this](auto message) {
        if (CreateExpenseViewDelegate* d = delegate())
            message(d);
    };
    // No data source: every optional row shows.
    auto unlessSource = [source](bool (CreateExpenseViewDataSource::*rule)()) {
        // Takes a pointer to one of the data source's yes/no questions and asks it each time the
        // height is needed. If shouldShowDueDate() turns false, for example, the next measuring
        // gives that row height 0.
        return heightWhen([source, rule] { return !source() || (source()->*rule)(); });
    };

    openSection(text("ExpenseCreate-ExpenseNumber"));
    place(makeNumberRow("cellExpenseNumber", TextBinding::told(this, &CreateExpenseViewDelegate::createExpenseDidChangeTransactionNumber)));

    openSection(text("ExpenseCreate-BeneficiaryExpenseInfo"));
    cellBeneficiary_ = place(
        makeValueRow("cellBeneficiary", text("ExpenseCreate-Beneficiary"), QString(), true),
        unlessSource(&CreateExpenseViewDataSource::shouldShowBeneficiary),
        [this, source] {
            // Without a data source the row keeps the looks it has.
            if (source())
                UIUtil::setCellViewPropertiesIsDisable(cellBeneficiary_, source()->shouldDisableBeneficiary());
        },
        [source, tell] {
            // The lock is asked again at the tap, so it does not rest on the row's looks alone.
            // Without a data source the tap does nothing, because the lock cannot be known.
            if (source() && !source()->shouldDisableBeneficiary())
                tell([](auto* d) { d->createExpenseDidSelectBeneficiary(); });
        });
    cellPayLater_ = new SwitchCell;
    cellPayLater_->setObjectName(QStringLiteral("cellPayLater"));
    cellPayLater_->setSwitchTitle(text("ExpenseCreate-PayLater"));
    // The switch reports through switchCellDidChangeState() and not through a tap function, so its
    // row is placed without one.
    cellPayLater_->setDelegate(this);
    adoptRow(cellPayLater_);
    place(cellPayLater_, fixedHeight(kFixedRowHeight), [this, source] {
        if (source())
            cellPayLater_->setSwitchDisable(source()->shouldDisablePayLaterSwitch());
    });
    place(makeDateRow("cellTransactionDate"), {}, {}, [this, source, tell] {
        // The date is read at the tap, so the picker opens on the date the expense has now.
        presentTransactionDatePicker(source() ? source()->dateOfTransaction() : std::nullopt,
                                     [tell](const QDateTime& date) {
                                         tell([&date](auto* d) { d->createExpenseDidSelectTransactionDate(date); });
                                     });
    });
    // The tap opens the popover made at the end of build(), which offers both a date and the
    // terms.
    place(makeDueDateRow(), unlessSource(&CreateExpenseViewDataSource::shouldShowDueDate), {},
          [this] { showDueDatePopover(); });
    cellPayFrom_ = place(
        makeValueRow("cellPayFrom", text("TransactionDetail-PayFrom"), QString(), true), {},
        [this, source] {
            if (source())
                UIUtil::setCellViewPropertiesIsDisable(cellPayFrom_, source()->shouldDisablePayFromAccount());
        },
        [source, tell] {
            // Same rule as for the beneficiary: a locked account, or a missing data source,
            // swallows the tap.
            if (source() && !source()->shouldDisablePayFromAccount())
                tell([](auto* d) { d->createExpenseDidSelectPayFromAccount(); });
        });
    cellPaymentMethod_ =
        place(makeValueRow("cellPaymentMethod", text("TransactionDetail-PaymentMethod"), QString(), true), {}, {},
              [tell] { tell([](auto* d) { d->createExpenseDidSelectPaymentMethod(); }); });

    openSection(text("ExpenseCreate-ExpenseAccount"), 0);
    place(
        makeAddItemRow("cellAddExpense", text("ExpenseCreate-AddExpenses")), {},
        [this, source] {
            // Runs at each preparation of the row, so a reload both adds the mark and takes it
            // away. Without a data source the condition is false and a mark left from before is
            // removed.
            setErrorMark(cellAddItem(), source() && source()->shouldShowErrorAddItem(), FieldErrorMark::kExpenseTag);
        },
        [tell] { tell([](auto* d) { d->createExpenseDidSelectAddExpense(); }); });
    // The lines are the one part of the table whose number varies. The four functions give the
    // count, fill a cell, handle a tap and handle a deletion, and the index they pass is the
    // line's position in the data source.
    setLines({[source] { return source() ? source()->numberOfExpenses() : 0; },
              [source](CTItemCell* cell, qint64 index) {
                  // Without a data source the count above is 0, so there is no line to fill.
                  CreateExpenseViewDataSource* s = source();
                  cell->configureCellWithTitle(s->titleOfExpenseAtIndex(index), s->detailOfExpenseAtIndex(index),
                                               s->subtotalOfExpenseAtIndex(index), s->taxOfExpenseAtIndex(index));
              },
              [tell](qint64 index) { tell([index](auto* d) { d->createExpenseDidSelectItemAtIndex(index); }); },
              [tell](qint64 index) { tell([index](auto* d) { d->createExpenseDidDeleteItemAtIndex(index); }); }});

    openSection(text("Amount-Other"), -1, false, Cells::AmountOther);
    place(makeSubtotalRow());
    place(makeTaxRow(), [this, source] { return taxRowHeight(!source() || source()->shouldShowTax()); });
    place(makeTotalRow());
    place(makeWithholdingRow(), {}, {}, [tell] { tell([](auto* d) { d->createExpenseDidSelectWithholding(); }); });
    cellPaymentPaid_ = place(makeAmountRow("cellPaymentPaid", text("TransactionDetail-PaymentPaid")),
                             unlessSource(&CreateExpenseViewDataSource::shouldShowPaymentPaid));
    place(makeBalanceDueRow());

    openSection(text("TransactionDetail-AdditionalInfo"), -1, false, Cells::AdditionalInfo);
    // The row shows while its value label has text; no data source is asked.
    place(makeAddInfoRow(), heightWhen([this] { return !cellAddInfo()->detailTextLabel()->text().isEmpty(); }), {},
          [this] { showAddInfoPopover(); });
    // This row has its own height function because its rule has three answers instead of yes or
    // no.
    cellBillingAddress_ = place(makeSubtitleRow("cellBillingAddress", text("ContactDetail-BillingAddress")),
                                [this] { return billingAddressHeight(); }, {},
                                [tell] { tell([](auto* d) { d->createExpenseDidSelectBillingAddress(); }); });
    // The memo collapses by its own text: an empty memo gives height 0.
    place(makeMemoRow(), [this] { return subtitleRowHeight(cellMemo()); }, {},
          [tell] { tell([](auto* d) { d->createExpenseDidSelectMemo(); }); });
    place(makeTagRow(), heightWhen([this] { return !cellTag()->detailTextLabel()->text().isEmpty(); }), {},
          [tell] { tell([](auto* d) { d->createExpenseDidSelectTags(); }); });
    place(makeAttachmentRow(), unlessSource(&CreateExpenseViewDataSource::shouldShowAttachmentInfo));
    endSections();

    // A picked date and the wish to choose terms leave by separate messages, since a date is final
    // while terms need a further picker.
    makeDueDatePopover([source] { return source() ? source()->dateOfDue() : std::nullopt; },
                       [tell](const QDateTime& date) {
                           tell([&date](auto* d) { d->createExpenseDidSelectDueDate(date); });
                       },
                       [tell] { tell([](auto* d) { d->createExpenseDidSelectTerms(); }); });
    // The index given for a title is the one sent back on a tap, so the data source's list has to
    // keep its order while the popover is open.
    makeAddInfoPopover(
        {[source] { return source() ? source()->numberOfAdditionalInfo() : 0; },
         [source](qint64 index) { return source() ? source()->titleOfAdditionalInfoAtIndex(index) : QString(); },
         {},
         [tell](qint64 index) { tell([index](auto* d) { d->createExpenseDidSelectAdditionalInfoAtIndex(index); }); }});
}

// No answer from the source leaves the decision to the text: empty gives 0, otherwise the measured
// height. An answer of false gives 0 even with a text. An answer of true never gives 0, because an
// empty text falls back to the automatic height.
int CreateExpenseView::billingAddressHeight()
{
    CreateExpenseViewDataSource* source = dataSource();
    const std::optional<bool> shown = source ? source->shouldShowBillingAddress() : std::nullopt;
    if (shown && !*shown)
        return 0;
    // Shown with an empty value it is as high as its title.
    const int height = subtitleRowHeight(cellBillingAddress_);
    return shown && height == 0 ? TableView::kAutomaticDimension : height;
}

// --- Setters ---

void CreateExpenseView::setBeneficiaryName(const QString& name)
{
    cellBeneficiary_->detailTextLabel()->setText(name);
}

void CreateExpenseView::setPayLater(bool payLater)
{
    cellPayLater_->setSwitchOn(payLater);
}

void CreateExpenseView::setPayFromName(const QString& name)
{
    cellPayFrom_->detailTextLabel()->setText(name);
}

void CreateExpenseView::setPaymentMethodName(const QString& name)
{
    cellPaymentMethod_->detailTextLabel()->setText(name);
}

void CreateExpenseView::setPaymentPaid(const QString& amount)
{
    cellPaymentPaid_->detailTextLabel()->setText(amount);
}

void CreateExpenseView::setBillingAddress(const QString& address)
{
    // The row's height is measured from this label, so the new text changes the height only when
    // the table measures again.
    cellBillingAddress_->detailLabel()->setText(address);
}

// --- Fields ---

void CreateExpenseView::switchCellDidChangeState(SwitchCell*, bool on)
{
    // The view makes itself delegate of cellPayLater_ in build(), so the sending cell is not
    // compared here.
    if (CreateExpenseViewDelegate* d = delegate())
        d->createExpenseDidChangePayLaterState(on);
}
