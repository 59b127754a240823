/*
 * Lays out the bank transfer form as three sections and connects its rows to a data source and a
 * delegate. The rows are built once, during initialization; taps and typing go out to the
 * delegate, while the date, the attachment row's visibility and the popover entries are asked for
 * when needed. The controller pushes texts in through the setters and then calls reloadData, which
 * settles the error mark before the table. Data source and delegate may both be null, and each use
 * checks for that.
 */
#include "screens/cashbank/create_bank_transfer_view.h"

#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "platform/localization.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/image_view.h"
#include "platform/ui/placement.h"
#include "screens/transaction/form/cells/ct_attachment_table_cell.h"
#include "utils/constants_layout.h"
#include "utils/uiimage_ext.h"

#include <QLabel>

using platform::ui::DetailTableViewCell;

namespace {

QString text(const char* key)
{
    return platform::localized(key, "Cash&Bank");
}

// The amount row's caption (17) and field (22) within its 44 points.
constexpr int kAmountRowMargin = 2;
// The sum leaves no slack: 2 above, 17 for the caption, 1 between, 22 for the field and 2 below
// make 44. Raising either constant makes the content taller than the row.
constexpr int kAmountRowSpacing = 1;

}  // namespace

// Builds nothing yet. The cell pointers stay null until initialization() runs build(), so the
// setters must not be called before that.
CreateBankTransferView::CreateBankTransferView(QWidget* parent) : GroupedFormTable(parent) {}

void CreateBankTransferView::initialization()
{
    GroupedFormTable::initialization();
    build();
}

void CreateBankTransferView::build()
{
    Settings settings;
    // The transfer form's number and amount rows are one text line each, and its table keeps its own name.
    settings.numberRowHeight = kTextAddNewField;
    settings.tableName = QStringLiteral("tbl");
    buildTable(settings);

    // Both helpers look the pointer up at each call and do not capture its value, because the
    // controller sets its data source and delegate only after the view has been created and built.
    auto source = [this] { return dataSource_.get(); };
    auto tell = [this](auto message) {
        if (CreateBankTransferViewDelegate* d = delegate_.get())
            message(d);
    };

    openSection(text("TransactionDetail-TransactionNumber"));
    place(makeNumberRow("cellTransactionNumber", TextBinding::told(this, &CreateBankTransferViewDelegate::createTransferDidChangeTransactionNumber)));

    openSection(text("BankTransferCreate-TransferInfo"));
    cellTransferFrom_ =
        place(makeValueRow("cellTransferFrom", text("TransactionDetail-TransferFrom"), QString(), true), {}, {},
              [tell] { tell([](auto* d) { d->createTransferDidSelectTransferFrom(); }); });
    cellDepositTo_ = place(makeValueRow("cellDepositTo", text("TransactionDetail-DepositTo"), QString(), true), {}, {},
                           [tell] { tell([](auto* d) { d->createTransferDidSelectDepositTo(); }); });
    // The amount row is one text line high: its caption closes up over its field to fit.
    KitCellStyle amountStyle;
    amountStyle.verticalMargin = kAmountRowMargin;
    amountStyle.spacing = kAmountRowSpacing;
    cellTransferAmount_ = BaseTableViewCell::create<TextFieldSubtitleCell>(nullptr, amountStyle);
    cellTransferAmount_->setObjectName(QStringLiteral("cellTransferAmount"));
    cellTransferAmount_->configureCellWithTitle(text("PaymentCreate-PaymentAmount"), QStringLiteral("0,00"), QString());
    cellTransferAmount_->setIdentifier(QStringLiteral("txtAmount"));
    cellTransferAmount_->setNumberOnly(true, true);
    // The amount cell is the only one given this view as its delegate here, so the three field
    // callbacks at the end do not check which cell is calling. Another cell sharing this delegate
    // would need such a check.
    cellTransferAmount_->setDelegate(this);
    adoptRow(cellTransferAmount_);
    place(cellTransferAmount_, fixedHeight(kTextAddNewField));
    place(makeDateRow("cellTransactionDate"), {}, {}, [this, source, tell] {
        // Read at the tap, so the picker opens on the draft's current date. Without a data source
        // it gets an invalid date.
        const QDateTime date = source() ? source()->dateOfTransaction() : QDateTime();
        // Capturing the picked date by reference works because tell runs its message at once,
        // before the reference can go stale.
        presentTransactionDatePicker(date, [tell](const QDateTime& picked) {
            tell([&picked](auto* d) { d->createTransferDidSelectTransactionDate(picked); });
        });
    });

    // The add-info row always; the memo and the tags once they have a detail; the attachments
    // once the draft has one. The transfer form leaves out the additional rows with nothing to show.
    openSection(text("TransactionDetail-AdditionalInfo"), -1, true, Cells::AdditionalInfo);
    place(makeAddInfoRow(), {}, {}, [this] { showAddInfoPopover(); });
    place(makeMemoRow(), [this] { return subtitleRowHeight(cellMemo()); }, {},
          [tell] { tell([](auto* d) { d->createTransferDidSelectMemo(); }); });
    // The condition looks at the cell's own text, so setTagDetail has to run before the reload
    // that settles the row's height. The attachment row below asks the data source instead.
    place(makeTagRow(), heightWhen([this] { return !cellTag()->detailTextLabel()->text().isEmpty(); }), {},
          [tell] { tell([](auto* d) { d->createTransferDidSelectTags(); }); });
    place(makeAttachmentRow(), heightWhen([source] { return source() && source()->shouldShowAttachmentInfo(); }));
    endSections();

    // The title and tap functions receive the same index, so the controller has to answer both
    // from one list in one order.
    makeAddInfoPopover(
        {[source] { return source() ? source()->numberOfAdditionalInfo() : 0; },
         [source](qint64 index) { return source() ? source()->titleOfAdditionalInfoAtIndex(index) : QString(); },
         {},
         [tell](qint64 index) { tell([index](auto* d) { d->createTransferDidSelectAdditionalInfoAtIndex(index); }); }});
}

// --- What the controller pushes in ---

void CreateBankTransferView::setTransferFrom(const QString& text)
{
    cellTransferFrom_->detailTextLabel()->setText(text);
}

void CreateBankTransferView::setDepositTo(const QString& text)
{
    cellDepositTo_->detailTextLabel()->setText(text);
}

void CreateBankTransferView::setTransferAmount(const QString& text)
{
    cellTransferAmount_->setInput(text);
}

void CreateBankTransferView::reloadData()
{
    // Comes with each reload, because the answer to shouldShowErrorDepositToAccount may have
    // changed since the last one.
    updateDepositToErrorMark();
    GroupedFormTable::reloadData();
}

// The deposit-to row's mark stands after its title rather than at the trailing edge.
void CreateBankTransferView::updateDepositToErrorMark()
{
    CreateBankTransferViewDataSource* source = dataSource_.get();
    const bool show = source && source->shouldShowErrorDepositToAccount();
    if (!show) {
        // Deleting the mark also sets the QPointer to null, so a later error creates a new one.
        // With no mark present, deleting null does nothing.
        delete depositToError_.data();
        return;
    }
    // Keeps the mark that is already there; otherwise each reload during an error would stack
    // another image on the row.
    if (depositToError_)
        return;
    // The row is the mark's parent and owns it. If the row is destroyed first, the QPointer turns
    // null by itself.
    depositToError_ = new platform::ui::ImageView(UIImageExt::imageNamed(QStringLiteral("Error-Form")),
                                                  platform::ui::ImageView::ContentMode::ScaleAspectFit, cellDepositTo_);
    depositToError_->setObjectName(QStringLiteral("depositToErrorMark"));
    QLabel* title = cellDepositTo_->textLabel();
    // 20 points square, centred on the row, kPaddingMedium after the title.
    platform::ui::pin(depositToError_, [title](const QWidget* parent) {
        const int left = kPadding + title->fontMetrics().horizontalAdvance(title->text()) + kPaddingMedium;
        return QRect(left, (parent->height() - 20) / 2, 20, 20);
    });
    // Qt keeps a child hidden when it is added to a parent already on screen, so it has to be
    // shown explicitly.
    depositToError_->show();
}

// --- Fields ---

void CreateBankTransferView::textFieldSubtitleCellSubtitleDidChangeWithText(TextFieldSubtitleCell*, const QString& text)
{
    // Passes the text on as typed; the controller turns it into a number.
    if (CreateBankTransferViewDelegate* delegate = delegate_.get())
        delegate->createTransferDidChangeTransferAmount(text);
}

void CreateBankTransferView::textFieldSubtitleCellDidStartEditing(TextFieldSubtitleCell*)
{
    // Start and finish work as a pair: the controller puts the editable form of the amount in the
    // field at the start and the display form back at the finish.
    if (CreateBankTransferViewDelegate* delegate = delegate_.get())
        delegate->createTransferDidStartEditingTransferAmount();
}

void CreateBankTransferView::textFieldSubtitleCellDidFinishEditing(TextFieldSubtitleCell*)
{
    if (CreateBankTransferViewDelegate* delegate = delegate_.get())
        delegate->createTransferDidFinishEditingTransferAmount();
}
