/*
 * Assembles the deposit form's table and connects its rows to a data source and a delegate.
 * initialization() builds the sections once, in a fixed order, out of closures that look up the
 * source and delegate when they run, so both may be set or replaced later. Texts pushed in through
 * the setters land in the row labels, and some row heights are worked out from those same labels.
 * The setters use row pointers created during the build, so they may be called only after
 * initialization().
 */
#include "screens/cashbank/create_bank_deposit_view.h"

#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "platform/localization.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/image_view.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/form/cells/ct_attachment_table_cell.h"
#include "screens/transaction/form/cells/ct_item_cell.h"
#include "screens/transaction/form/cells/ct_tax_cell.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

using platform::ui::DetailTableViewCell;
using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

const QString kErrorMarkName = QStringLiteral("imgErrorAddItem");
// setErrorMark() and errorMarkOf() must be given the same tag, or errorMarkAddItem() would not
// find the mark that the add-account row shows.
constexpr int kErrorMarkTag = 999;
constexpr int kValueFontSize = 17;

// Keeps the "Cash&Bank" argument in one place for all the captions of this form.
QString text(const char* key)
{
    return platform::localized(key, "Cash&Bank");
}

}  // namespace

CreateBankDepositView::CreateBankDepositView(QWidget* parent) : GroupedFormTable(parent) {}

void CreateBankDepositView::initialization()
{
    // The base class goes first, as build() relies on its table and row helpers.
    GroupedFormTable::initialization();
    build();
}

void CreateBankDepositView::build()
{
    Settings settings;
    settings.numberRowHeight = kNumberRowHeight;
    settings.lineRowHeight = kItemRowHeight;
    settings.estimatedRowHeight = TableView::kDefaultEstimatedRowHeight;
    // The deposit form's rows stand on the blue-grey ground, and its delete button has its own name.
    settings.ground = UIColorExt::solitudeBlueColor();
    settings.deleteActionIdentifier = QStringLiteral("btnDeleteItem");
    // Has to come before the first openSection(), since the sections and rows below go into the
    // table made here.
    buildTable(settings);

    // Fetches the source at each call instead of capturing the pointer, so rows can be built
    // before one is set. Each user handles null with an empty text, a zero count or a false
    // condition.
    auto source = [this] { return dataSource(); };
    // Runs the message on the delegate held at that moment and drops it when there is none. The
    // generic parameter lets each row pass its own small lambda.
    auto tell = [this](auto message) {
        if (CreateBankDepositViewDelegate* d = delegate())
            message(d);
    };

    // The openSection() calls follow the order of the Section enum, and the place() calls the
    // order of the row enums. Moving one without the other would break code that addresses rows by
    // those numbers, such as the delete check against kSectionItems.
    openSection(text("TransactionDetail-TransactionNumber"));
    place(makeNumberRow("cellTransactionNumber", TextBinding::told(this, &CreateBankDepositViewDelegate::createDepositDidChangeTransactionNumber)));

    openSection(text("BankDepositCreate-PayerDepositInfo"));
    cellPayerName_ = place(makeValueRow("cellPayerName", text("BankDepositCreate-Payer"), QString(), true), {}, {},
                           [tell] { tell([](auto* d) { d->createDepositDidSelectPayer(); }); });
    place(makeDateRow("cellTransactionDate"), {}, {}, [this, source, tell] {
        // Read at the tap, so the picker is handed the current date, or an invalid QDateTime
        // without a source. The inner lambda can capture picked by reference because tell runs it
        // before returning.
        const QDateTime date = source() ? source()->dateOfTransaction() : QDateTime();
        presentTransactionDatePicker(date, [tell](const QDateTime& picked) {
            tell([&picked](auto* d) { d->createDepositDidSelectTransactionDate(picked); });
        });
    });
    cellDepositTo_ = place(makeValueRow("cellDepositTo", text("TransactionDetail-DepositTo"), QString(), true), {}, {},
                           [tell] { tell([](auto* d) { d->createDepositDidSelectDepositTo(); }); });

    openSection(text("BankDepositCreate-ReceiveFrom"), 0);
    place(
        makeAddItemRow("cellAddItem", text("BankWithdrawalCreate-AddAccount")), {},
        [this, source] {
            // The condition is asked each time this closure runs, so the mark follows the
            // controller's latest answer; without a source it is false.
            setErrorMark(cellAddItem(), source() && source()->shouldShowErrorAddItem(), kErrorMarkTag, kErrorMarkName);
        },
        [tell] { tell([](auto* d) { d->createDepositDidSelectAddItem(); }); });
    // Four closures serve the document lines: how many there are, how to fill one, what a tap does
    // and what a delete does. The index they receive counts lines from zero, not table rows.
    setLines({[source] { return source() ? source()->numberOfItems() : 0; },
              [source](CTItemCell* cell, qint64 index) {
                  CreateBankDepositViewDataSource* s = source();
                  cell->configureCellWithTitle(s ? s->titleOfItemAtIndex(index) : QString(),
                                               s ? s->detailOfItemAtIndex(index) : QString(),
                                               s ? s->subtotalOfItemAtIndex(index) : QString(),
                                               s ? s->taxOfItemAtIndex(index) : QString());
              },
              [tell](qint64 index) { tell([index](auto* d) { d->createDepositDidSelectItemAtIndex(index); }); },
              [tell](qint64 index) { tell([index](auto* d) { d->createDepositDidDeleteItemAtIndex(index); }); }});

    openSection(text("Amount-Other"), -1, false, Cells::AmountOther);
    place(makeSubtotalRow());
    // The tax row is always placed, and its height depends on the source's answer, so kRowTotal
    // stays 2 whether or not tax is shown.
    place(makeTaxRow(), heightWhen([source] { return source() && source()->shouldShowTax(); }));
    place(makeTotalRow());

    openSection(text("TransactionDetail-AdditionalInfo"), -1, false, Cells::AdditionalInfo);
    // Visibility hangs on the label's own text: an empty detail text folds the row away, and
    // filling it brings the row back when heights are next asked for. The tag row below works the
    // same way.
    place(makeAddInfoRow(), heightWhen([this] { return !cellAddInfo()->detailTextLabel()->text().isEmpty(); }), {},
          [this] { showAddInfoPopover(); });
    cellMemo_ = BaseTableViewCell::create<VerticalSubtitleCell>();
    cellMemo_->setObjectName(QStringLiteral("cellMemo"));
    cellMemo_->configureCellWithTitle(text("TransactionDetail-Memo"), QString());
    platform::ui::setTextColor(cellMemo_->lblTitle(), UIColorExt::dodgerBlueColor());
    platform::ui::setTextColor(cellMemo_->lblSubtitle(), UIColorExt::defaultDetailTextColor());
    cellMemo_->lblSubtitle()->setWordWrap(true);
    cellMemo_->lblSubtitle()->setFont(UIFontExt::customRegularFont(kValueFontSize));
    cellMemo_->fitVerticalRoom(kSubtitlePadding);
    // This row is created here and not by one of the make helpers, so it is handed to the table
    // explicitly before being placed.
    adoptRow(cellMemo_);
    // The height is computed from both labels, as the wrapped memo can take several lines.
    place(cellMemo_, [this] { return subtitleRowHeight(cellMemo_, cellMemo_->lblTitle(), cellMemo_->lblSubtitle()); }, {},
          [tell] { tell([](auto* d) { d->createDepositDidSelectMemo(); }); });
    place(makeTagRow(), heightWhen([this] { return !cellTag()->detailTextLabel()->text().isEmpty(); }), {},
          [tell] { tell([](auto* d) { d->createDepositDidSelectTags(); }); });
    place(makeAttachmentRow(), heightWhen([source] { return source() && source()->shouldShowAttachmentInfo(); }));
    endSections();

    // The same index fetches an entry's title and reports its choice, so the controller's list
    // must keep its order while the popover is open.
    makeAddInfoPopover(
        {[source] { return source() ? source()->numberOfAdditionalInfo() : 0; },
         [source](qint64 index) { return source() ? source()->titleOfAdditionalInfoAtIndex(index) : QString(); },
         {},
         [tell](qint64 index) { tell([index](auto* d) { d->createDepositDidSelectAdditionalInfoAtIndex(index); }); }});
}

platform::ui::ImageView* CreateBankDepositView::errorMarkAddItem() const
{
    return errorMarkOf(cellAddItem(), kErrorMarkTag);
}

void CreateBankDepositView::setPayerName(const QString& name)
{
    cellPayerName_->detailTextLabel()->setText(name);
}

void CreateBankDepositView::setDepositToName(const QString& name)
{
    cellDepositTo_->detailTextLabel()->setText(name);
}

void CreateBankDepositView::setMemo(const QString& memo)
{
    // The memo row's height closure reads this label, so the text set here also decides how tall
    // the row comes out.
    cellMemo_->lblSubtitle()->setText(memo);
}

void CreateBankDepositView::setTaxValue(const QString& value, const QStringList& detailNames,
                                        const QStringList& detailValues)
{
    setTaxValueAndTaxDetailNameAndTaxDetailValue(value, detailNames, detailValues);
}

bool CreateBankDepositView::canDeleteRowAtIndexPath(const IndexPath& indexPath)
{
    // Both tests matter: the items section also holds the add-account row, which is not a line and
    // must not be deletable.
    return indexPath.section == kSectionItems && isLineRow(indexPath);
}

void CreateBankDepositView::commitDeleteRowAtIndexPath(const IndexPath& indexPath)
{
    // Checked again here because lineIndexAt() has a meaning only for a line row.
    if (!canDeleteRowAtIndexPath(indexPath))
        return;
    // Sends the same message as the delete closure given to setLines(), so the controller handles
    // both ways of deleting alike. Nothing is removed here; the line goes once the source stops
    // reporting it.
    if (CreateBankDepositViewDelegate* d = delegate())
        d->createDepositDidDeleteItemAtIndex(lineIndexAt(indexPath));
}
