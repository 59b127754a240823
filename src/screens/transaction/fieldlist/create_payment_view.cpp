/*
 * Lays out the payment form once, a coloured band over a grouped table, and then acts as a relay
 * between its rows and the controller. build() makes the rows in order and gives them small
 * closures that ask the data source for titles, dates and visibility, or send a tap to the
 * delegate. Texts travel the other way through the setters, which write straight into the labels
 * and cells. Those widgets exist only after initialization() has run, so it must come before any
 * setter. Amounts pass through as text; nothing is parsed or added up here.
 */
#include "screens/transaction/fieldlist/create_payment_view.h"

#include "components/lk_label.h"
#include "components/lk_subtitle_cell.h"
#include "components/ui_util.h"
#include "platform/localization.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/text_field.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/form/cells/ct_attachment_table_cell.h"
#include "utils/constants_layout.h"
#include "utils/localized_text.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QGridLayout>
#include <QVBoxLayout>

using platform::ui::DetailTableViewCell;
using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

const char* const kZero = "0,00";
// The band's label sizes: 16 points for its texts, 12 for the total's caption, 18 for the total.
constexpr qint64 kBandTextSize = 2;
constexpr qint64 kBandCaptionSize = 0;
constexpr qint64 kBandTotalSize = 4;

}  // namespace

// The fallback title is empty, matching the fallback count of 0, so a data source that overrides
// the count should override this too or its entries have no text.
QString CreatePaymentViewDataSource::titleOfAdditionalInfoAtIndex(qint64)
{
    return QString();
}

// Empty bodies make these messages optional: a delegate overrides just the ones it handles, and
// the rest do nothing.
void CreatePaymentViewDelegate::createPaymentDidSelectPaymentDate(const QDateTime&) {}
void CreatePaymentViewDelegate::createPaymentDidChangePaidAmount(const QString&) {}
void CreatePaymentViewDelegate::createPaymentDidSelectAdditionalInfoAtIndex(qint64) {}

// No widgets are made here; the label and cell pointers stay null until initialization().
CreatePaymentView::CreatePaymentView(QWidget* parent) : GroupedFormTable(parent) {}

CreatePaymentView::~CreatePaymentView() = default;

void CreatePaymentView::initialization()
{
    // The base is set up before build(), which relies on its table and row helpers.
    GroupedFormTable::initialization();
    build();
}

// Fills a two-column grid: the even rows 0 to 8 hold the labels and the separator, the odd rows 1,
// 3, 5 and 7 hold fixed gaps. A new line in the band means renumbering the rows below it.
void CreatePaymentView::buildHeader(QLayout* column)
{
    containerHeader_ = new QWidget(this);
    containerHeader_->setObjectName(QStringLiteral("containerHeader"));
    platform::ui::setBackgroundColor(containerHeader_, UIColorExt::dodgerBlueColor());
    auto* band = new QGridLayout(containerHeader_);
    band->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    band->setHorizontalSpacing(kPadding);
    // The vertical gaps differ from row to row, so the grid adds none itself and spacer items set
    // each one.
    band->setVerticalSpacing(0);

    // Each label is a child of the band and carries its member's name as object name, so it can be
    // found by that name.
    auto label = [this](const char* name, const LKLabelStyle& style) {
        auto* created = new LKLabel(containerHeader_, style);
        created->setObjectName(QString::fromLatin1(name));
        return created;
    };
    const QColor white = Qt::white;
    lblTransactionInfo_ = label("lblTransactionInfo", LKLabelStyle::forSizeCode(kBandTextSize, LabelWeight::Regular, white));
    lblTransactionInfo_->setText(text("TransactionCreate-TransactionInfo"));
    lblTransactionToPayNo_ = label("lblTransactionToPayNo", LKLabelStyle::forSizeCode(kBandTextSize, LabelWeight::Regular,
                                                                                     white, Qt::AlignRight | Qt::AlignVCenter));
    separatorInfo_ = new QWidget(containerHeader_);
    separatorInfo_->setObjectName(QStringLiteral("separatorInfo"));
    separatorInfo_->setFixedHeight(1);
    platform::ui::setBackgroundColor(separatorInfo_, UIColorExt::detailBlueColor());
    lblCustomerName_ = label("lblCustomerName", LKLabelStyle::forSizeCode(kBandTextSize, LabelWeight::Regular, white));
    // The caption is in the separator's pale blue, a shade under the band's white texts.
    lblTotalPaymentTitle_ = label("lblTotalPaymentTitle",
                                  LKLabelStyle::forSizeCode(kBandCaptionSize, LabelWeight::Regular,
                                                            UIColorExt::detailBlueColor(), Qt::AlignRight | Qt::AlignVCenter));
    lblTotalPaymentTitle_->setText(text("TransactionCreate-TotalPayment"));
    lblTotalPayment_ = label("lblTotalPayment", LKLabelStyle::forSizeCode(kBandTotalSize, LabelWeight::Medium, white,
                                                                         Qt::AlignRight | Qt::AlignVCenter));

    band->addWidget(lblTransactionInfo_, 0, 0);
    band->addWidget(lblTransactionToPayNo_, 0, 1);
    band->addItem(new QSpacerItem(0, kPaddingSmall), 1, 0, 1, 2);
    band->addWidget(separatorInfo_, 2, 0, 1, 2);
    band->addItem(new QSpacerItem(0, kPaddingSmall), 3, 0, 1, 2);
    band->addWidget(lblCustomerName_, 4, 0, 1, 2);
    band->addItem(new QSpacerItem(0, kPaddingTiny), 5, 0, 1, 2);
    band->addWidget(lblTotalPaymentTitle_, 6, 0, 1, 2);
    band->addItem(new QSpacerItem(0, kPaddingTiny), 7, 0, 1, 2);
    band->addWidget(lblTotalPayment_, 8, 0, 1, 2);
    // All spare width goes to the second column, so the caption keeps its natural width and the
    // right-aligned number reaches the band's edge.
    band->setColumnStretch(0, 0);
    band->setColumnStretch(1, 1);
    column->addWidget(containerHeader_);
}

void CreatePaymentView::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The band goes into the column before the table does, which puts it on top.
    buildHeader(column);

    Settings settings;
    settings.numberRowHeight = kNumberRowHeight;
    settings.estimatedRowHeight = kNumberRowHeight;
    // The row is prepared first, so that its title follows the same answers as its height.
    settings.prepareBeforeHeight = true;
    buildTable(settings, column);

    // Both helpers look up the controller at each call instead of keeping a pointer, so it may be
    // set after the form is built or be gone later. With no delegate, a message is dropped.
    auto source = [this] { return dataSource(); };
    auto tell = [this](auto message) {
        if (CreatePaymentViewDelegate* d = delegate())
            message(d);
    };

    // From here the order of the calls is the layout: sections must open in the order of the
    // Section enum, and rows be placed in the order of InfoRow, AmountRow and AdditionalRow.
    // Moving a call without changing its enum makes the indexes point at other rows.
    openSection(text("TransactionDetail-TransactionNumber"));
    place(makeNumberRow("cellTransactionNumber", TextBinding::told(this, &CreatePaymentViewDelegate::createPaymentDidChangeInvoiceNumber)));

    openSection(text("TransactionCreate-TransactionInfo"));
    // The data source is asked for the date at every tap, so the picker is offered the
    // controller's current one. The inner closure may capture the date by reference because tell
    // runs it before returning.
    place(makeDateRow("cellPaymentDate", text("TransactionDetail-PaymentDate")), {}, {}, [this, source, tell] {
        presentDatePicker(datePickerPaymentDate_, "datePickerPaymentDate",
                          source() ? source()->dateOfPayment() : std::nullopt, [tell](const QDateTime& date) {
                              tell([&date](auto* d) { d->createPaymentDidSelectPaymentDate(date); });
                          });
    });
    // The row is made with an empty title, and its prepare step fills it from the data source, so
    // one row can serve as either account. The closure reads the member, not a local, because
    // place() returns the cell only after the closure has been made.
    cellDepositTo_ = place(
        makeValueRow("cellDepositTo", text("TransactionDetail-DepositTo"), QString(), true), {},
        [this, source] { cellDepositTo_->textLabel()->setText(source() ? source()->titleOfDepositTo() : QString()); },
        [tell] { tell([](auto* d) { d->createPaymentDidSelectDepositAccount(); }); });
    cellPaymentMethod_ =
        place(makeValueRow("cellPaymentMethod", text("TransactionDetail-PaymentMethod"), QString(), true), {}, {},
              [tell] { tell([](auto* d) { d->createPaymentDidSelectPaymentMethod(); }); });

    openSection(text("Amount-Other"), -1, false, Cells::AmountOther);
    place(makeBalanceDueRow());
    // This row is built by hand, not by a make helper, so it needs its own adoptRow() call before
    // it is placed. Having this view as its delegate is what brings its edits to the three text
    // field methods at the end.
    cellPaymentAmount_ = new TextFieldSubtitleCell;
    cellPaymentAmount_->setObjectName(QStringLiteral("cellPaymentAmount"));
    cellPaymentAmount_->configureCellWithTitle(text("PaymentCreate-PaymentAmount"), QString::fromLatin1(kZero), QString());
    cellPaymentAmount_->setNumberOnly(true, true);
    cellPaymentAmount_->setDelegate(this);
    adoptRow(cellPaymentAmount_);
    place(cellPaymentAmount_);
    place(makeWithholdingRow(), {}, {}, [tell] { tell([](auto* d) { d->createPaymentDidSelectWithholding(); }); });
    place(makeTotalRow());

    openSection(text("TransactionDetail-AdditionalInfo"), -1, false, Cells::AdditionalInfo);
    place(makeAddInfoRow(), {}, {}, [this] { showAddInfoPopover(); });
    place(makeMemoRow(), [this] { return subtitleRowHeight(cellMemo()); }, {},
          [tell] { tell([](auto* d) { d->createPaymentDidSelectMemo(); }); });
    // The row's own text decides its height: with no tags set it is collapsed and cannot be
    // tapped, so the first tag has to be added by another route, such as the add-information list.
    place(makeTagRow(), heightWhen([this] { return !cellTag()->detailTextLabel()->text().isEmpty(); }), {},
          [tell] { tell([](auto* d) { d->createPaymentDidSelectTags(); }); });
    // Without a data source the row is shown, the same answer as the data source's default. No tap
    // action is given here.
    place(makeAttachmentRow(), heightWhen([source] { return !source() || source()->shouldShowAttachmentInfo(); }));
    // Closes the list of sections, so further rows belong above this call.
    endSections();

    // The popover asks for its count and titles through these closures, so they follow the
    // controller's current list. The chosen index goes on unchanged, so the controller must read
    // it against the same list it gave the titles from.
    makeAddInfoPopover(
        {[source] { return source() ? source()->numberOfAdditionalInfo() : 0; },
         [source](qint64 index) { return source() ? source()->titleOfAdditionalInfoAtIndex(index) : QString(); },
         {},
         [tell](qint64 index) { tell([index](auto* d) { d->createPaymentDidSelectAdditionalInfoAtIndex(index); }); }});
}

// --- Setters ---

void CreatePaymentView::setTransactionToPayNumber(const QString& number)
{
    // The label is null before initialization(), and there is no check here; the same holds for
    // the setters below.
    lblTransactionToPayNo_->setText(number);
}

void CreatePaymentView::setCustomerName(const QString& name)
{
    lblCustomerName_->setText(name);
}

void CreatePaymentView::setTotalPayment(const QString& total)
{
    // Changes the band's total only. The total row in the table is set separately through
    // setTotalAmount(), so a new total needs both calls.
    lblTotalPayment_->setText(total);
}

void CreatePaymentView::setDepositAccountName(const QString& name)
{
    // Only the account's name is pushed in; the row's title is pulled from the data source when
    // the row is prepared.
    cellDepositTo_->detailTextLabel()->setText(name);
}

void CreatePaymentView::setPaymentMethodName(const QString& name)
{
    cellPaymentMethod_->detailTextLabel()->setText(name);
}

void CreatePaymentView::setPaymentAmount(const QString& amount)
{
    cellPaymentAmount_->setInput(amount);
}

// --- Fields, list and picker ---

void CreatePaymentView::textFieldSubtitleCellSubtitleDidChangeWithText(TextFieldSubtitleCell*, const QString& text)
{
    // The text is passed on as typed, at each change, so the controller must cope with empty or
    // half-typed amounts. The cell argument is ignored because build() sets this view as delegate
    // on the amount cell alone.
    if (CreatePaymentViewDelegate* d = delegate())
        d->createPaymentDidChangePaidAmount(text);
}

void CreatePaymentView::textFieldSubtitleCellDidFinishEditing(TextFieldSubtitleCell*)
{
    if (CreatePaymentViewDelegate* d = delegate())
        d->createPaymentDidFinishEditingPaymentAmount();
}

void CreatePaymentView::textFieldSubtitleCellDidStartEditing(TextFieldSubtitleCell*)
{
    if (CreatePaymentViewDelegate* d = delegate())
        d->createPaymentDidStartEditingPaymentAmount();
}
