/*
 * Edits a document's shipping data in a two-section table of fixed rows and answers with a
 * notification. The owner hands in the values before or after the view loads; members keep them,
 * and the cells, built once in viewDidLoad, are filled from them. From then on the text fields
 * hold what the user types and are read back on Done, while the date lives in shippingDate_ and
 * its label merely shows it. Done and Remove both end in answer, which posts the values and closes
 * the editor.
 */
#include "screens/ctdetail/shipping/ct_shipping_fee_view_controller.h"

#include "components/default_header.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/text_field_subtitle_cell.h"
#include "components/ui_util.h"
#include "components/uitextview_ext.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/text_field.h"
#include "platform/ui/widget_colors.h"
#include "screens/ctdetail/shipping/ct_title_field_cell.h"
#include "utils/amount_format.h"
#include "utils/constants_date_format.h"
#include "utils/date_ext.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"
#include "utils/string_ext.h"

#include <QPlainTextEdit>
#include <QToolButton>

using platform::ui::DetailTableViewCell;
using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

// Prepares a cell that is built once and reused for the life of the table. The viewport becomes
// its parent and so deletes it with the table, which is why the members are QPointers: they turn
// null then. The cell stays hidden so that it does not appear at the viewport's corner before the
// table places it.
template <class Cell>
Cell* hiddenRow(Cell* cell, TableView* table, const char* name)
{
    cell->setObjectName(QString::fromLatin1(name));
    cell->setParent(table->viewport());
    cell->hide();
    return cell;
}

}  // namespace

// Starting from the current time gives the date row and the picker a valid date even if the owner
// never hands one in.
CTShippingFeeViewController::CTShippingFeeViewController(QWidget* parent)
    : BaseCTDetailViewController(parent), shippingDate_(platform::Clock::now())
{
    setObjectName(QStringLiteral("CTShippingFeeViewController"));
}

CTShippingFeeViewController::~CTShippingFeeViewController() = default;

// The order matters: build makes the cells that showDetail and showAmountLock fill, and both
// return at once without them. Values set before loading were only stored and appear here for the
// first time.
void CTShippingFeeViewController::viewDidLoad()
{
    BaseCTDetailViewController::viewDidLoad();
    setTitle(platform::localized("Amount-Other"));
    build();
    showDetail();
    // Comes after showDetail, whose setInput writes the amount field's text and would replace the
    // "None" text of a locked, empty fee.
    showAmountLock();

    btnDone_ = KitStyles::barTextButton(QStringLiteral("btnDone"), platform::localized("Common-Done"));
    connect(btnDone_, &QToolButton::clicked, this, [this] { btnDoneDidClick(); });
    setRightBarWidget(btnDone_);

    // The table is connected last, when every cell it can ask for exists.
    tableView()->setDataSource(this);
    tableView()->setDelegate(this);
}

// Makes the cells of both sections with their captions and connections, but puts in no values;
// showDetail does that, so it can run again for new data. The object names let each field be found
// by name.
void CTShippingFeeViewController::build()
{
    TableView* table = tableView();

    cellAmount_ = hiddenRow(BaseTableViewCell::create<CTTitleFieldCell>(), table, "cellAmount");
    cellAmount_->lblTitle()->setObjectName(QStringLiteral("lblTitleAmount"));
    cellAmount_->txtField()->setObjectName(QStringLiteral("txtAmount"));
    cellAmount_->txtField()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cellAmount_->setNumberOnly(true, true);
    cellAmount_->setTitle(platform::localized("TransactionCreate-Amount"));

    cellSameAsBilling_ = hiddenRow(BaseTableViewCell::create<SwitchCell>(), table, "cellSameAsBilling");
    cellSameAsBilling_->lblTitle()->setObjectName(QStringLiteral("lblTitleSameAsBilling"));
    cellSameAsBilling_->switchPIN()->setObjectName(QStringLiteral("switchSameAsBilling"));
    cellSameAsBilling_->setSwitchTitle(platform::localized("TransactionCreate-SameAsBilling"));
    // Listens to clicked rather than toggled, because setChecked does not emit clicked. Setting
    // the switch from code thus need not run the handler, which would overwrite shippingAddress_
    // with the field's text.
    connect(cellSameAsBilling_->switchPIN(), &QAbstractButton::clicked, this,
            [this](bool on) { switchSameAsBillingDidChangeValue(on); });

    cellShippingAddress_ = hiddenRow(BaseTableViewCell::create<TextViewCell>(), table, "cellShippingAddress");
    // The cell's own placeholder label is hidden because the placeholder is set on the text view
    // itself below.
    cellShippingAddress_->lblPlaceholder()->hide();
    cellShippingAddress_->textView()->setObjectName(QStringLiteral("txtShippingAddress"));
    UITextViewExt::setPlaceholder(cellShippingAddress_->textView(), platform::localized("ContactDetail-ShippingAddress"));

    cellShippingDate_ = hiddenRow(UIUtil::createDetailCellWithIdentifier(
                                      QStringLiteral("cellShippingDate"),
                                      platform::localized("TransactionDetail-ShippingDate"), QString()),
                                  table, "cellShippingDate");
    cellShippingDate_->textLabel()->setObjectName(QStringLiteral("lblTitleShippingDate"));
    cellShippingDate_->detailTextLabel()->setObjectName(QStringLiteral("lblShippingDate"));
    cellShippingDate_->setAccessoryType(DetailTableViewCell::AccessoryType::DisclosureIndicator);

    cellShipVia_ = hiddenRow(BaseTableViewCell::create<CTTitleFieldCell>(), table, "cellShipVia");
    cellShipVia_->lblTitle()->setObjectName(QStringLiteral("lblTitleShipVia"));
    cellShipVia_->txtField()->setObjectName(QStringLiteral("txtShipVia"));
    cellShipVia_->setTitle(platform::localized("TransactionDetail-ShippingVia"));
    cellShipVia_->setPlaceholder(platform::localized("TransactionCreate-ShipViaExample"));

    cellTrackingNo_ = hiddenRow(BaseTableViewCell::create<CTTitleFieldCell>(), table, "cellTrackingNo");
    cellTrackingNo_->lblTitle()->setObjectName(QStringLiteral("lblTitleTrackingNo"));
    cellTrackingNo_->txtField()->setObjectName(QStringLiteral("txtTrackingNo"));
    cellTrackingNo_->setTitle(platform::localized("TransactionDetail-TrackingNumber"));
    cellTrackingNo_->setPlaceholder(platform::localized("TransactionCreate-TrackingNoExample"));

    cellDelete_ = hiddenRow(UIUtil::createDetailCellWithIdentifier(QStringLiteral("cellDelete"),
                                                                   platform::localized("Common-Remove"), QString()),
                            table, "cellDelete");
    cellDelete_->textLabel()->setObjectName(QStringLiteral("lblRemove"));
    cellDelete_->setAccessoryType(DetailTableViewCell::AccessoryType::None);
    platform::ui::setTextColor(cellDelete_->textLabel(), UIColorExt::systemRedColor());

    // Return ends editing without adding anything.
    for (CTTitleFieldCell* cell : {cellAmount_.data(), cellShipVia_.data(), cellTrackingNo_.data()})
        connect(cell->txtField(), &QLineEdit::returnPressed, cell->txtField(), &QWidget::clearFocus);
}

// Replaces all the stored values and shows them, so a call after loading also overwrites what the
// user has typed. Typing does not flow back into the amount, carrier and tracking members, so
// their getters return what was handed in here.
void CTShippingFeeViewController::setDetailWithShippingAmount(const QString& shippingAmount,
                                                              const QString& shippingAddress,
                                                              const QString& billingAddress,
                                                              const QDateTime& shippingDate, const QString& shipVia,
                                                              const QString& trackingNo)
{
    shippingAmount_ = shippingAmount;
    shippingAddress_ = shippingAddress;
    billingAddress_ = billingAddress;
    // An invalid date leaves the present one in place: the time of construction, or a date set
    // earlier.
    if (shippingDate.isValid())
        shippingDate_ = shippingDate;
    shipVia_ = shipVia;
    trackingNo_ = trackingNo;
    // Judged by the text, not by its value: "" counts as no fee, while "0" is a fee. Done relies
    // on this to tell a real amount from the "None" text.
    isShippingAmountNone_ = shippingAmount.isEmpty();
    showDetail();
}

// Works before loading too: the flags are stored, and viewDidLoad applies the lock. The table is
// reloaded only once the view is loaded, since hiding Remove changes its row count and header
// height.
void CTShippingFeeViewController::setDisableShippingAmount(bool disableAmount, bool hideRemove)
{
    isShippingAmountDisabled_ = disableAmount;
    isRemoveHidden_ = hideRemove;
    showAmountLock();
    if (isViewLoaded())
        tableView()->reloadData();
}

// Copies the members into the cells; before build there are none, and the values wait for
// viewDidLoad.
void CTShippingFeeViewController::showDetail()
{
    if (!cellAmount_)
        return;
    cellAmount_->setInput(shippingAmount_);
    cellShippingAddress_->setInput(shippingAddress_);
    cellShipVia_->setInput(shipVia_);
    cellTrackingNo_->setInput(trackingNo_);
    showDate();
    // Two equal addresses turn the switch on, but two empty ones do not, as there is no billing
    // address to share. The comparison is exact, so a trailing blank in one of them leaves the
    // switch off.
    const bool same = shippingAddress_ == billingAddress_ && !billingAddress_.isEmpty();
    cellSameAsBilling_->setSwitchOn(same);
}

void CTShippingFeeViewController::showDate()
{
    if (cellShippingDate_)
        cellShippingDate_->detailTextLabel()->setText(DateExt::formattedDate(shippingDate_, kDateFormat2));
}

void CTShippingFeeViewController::showAmountLock()
{
    if (!cellAmount_)
        return;
    UIUtil::setTextFieldProperties(cellAmount_->txtField(), isShippingAmountDisabled_,
                                   platform::localized("Common-None"));
}

// This and the accessors below return null until viewDidLoad has built the cells.
QLineEdit* CTShippingFeeViewController::txtAmount() const
{
    return cellAmount_ ? cellAmount_->txtField() : nullptr;
}

ToggleSwitch* CTShippingFeeViewController::switchSameAsBilling() const
{
    return cellSameAsBilling_ ? cellSameAsBilling_->switchPIN() : nullptr;
}

QPlainTextEdit* CTShippingFeeViewController::txtShippingAddress() const
{
    return cellShippingAddress_ ? cellShippingAddress_->textView() : nullptr;
}

QLineEdit* CTShippingFeeViewController::txtShipVia() const
{
    return cellShipVia_ ? cellShipVia_->txtField() : nullptr;
}

QLineEdit* CTShippingFeeViewController::txtTrackingNo() const
{
    return cellTrackingNo_ ? cellTrackingNo_->txtField() : nullptr;
}

QLabel* CTShippingFeeViewController::lblShippingDate() const
{
    return cellShippingDate_ ? cellShippingDate_->detailTextLabel() : nullptr;
}

// Swaps the address field between the user's text and the billing address. With "A" typed and
// billing "B", switching on saves "A" and shows "B", and switching off brings "A" back. It needs
// the built cells, since the field is used without a null check.
void CTShippingFeeViewController::switchSameAsBillingDidChangeValue(bool on)
{
    QPlainTextEdit* address = txtShippingAddress();
    if (on) {
        // Saved before setInput replaces the text, or the typed address would be lost.
        shippingAddress_ = address->toPlainText();
        cellShippingAddress_->setInput(billingAddress_);
    } else {
        cellShippingAddress_->setInput(shippingAddress_);
    }
    // While the switch is on the field cannot be edited, so it keeps matching the billing address.
    address->setReadOnly(on);
}

// Reads the fields as they stand, so with the switch on the billing address goes out as the
// shipping address. The date comes from the member because the label holds only formatted text.
// Blanks are trimmed from the amount and the address, but not from the carrier or the tracking
// number.
void CTShippingFeeViewController::btnDoneDidClick()
{
    QString amount = NSStringExt::parsableStringFromLekoraFormattedString(StringExt::trimmingBlanks(txtAmount()->text()));
    // A locked field without a fee shows the "None" text, which is no fee.
    if (isShippingAmountNone_ && isShippingAmountDisabled_)
        amount.clear();
    // clear() leaves a null string; the literal turns it into an empty, non-null one, the same
    // value that Remove sends.
    answer({{NotificationKey::kAmount, amount.isEmpty() ? QStringLiteral("") : amount},
            {NotificationKey::kShippingAddress, StringExt::trimmingBlanks(txtShippingAddress()->toPlainText())},
            {NotificationKey::kShippingDate, shippingDate_.isValid() ? QVariant(shippingDate_) : QVariant()},
            {NotificationKey::kShipVia, txtShipVia()->text()},
            {NotificationKey::kTrackingNo, txtTrackingNo()->text()}});
}

// The common exit of Done and Remove: the answer is posted first, then the editor closes.
void CTShippingFeeViewController::answer(const QVariantMap& userInfo)
{
    postAnswer(kNotificationSubmitCTShippingFee, userInfo);
    closeEditor();
}

int CTShippingFeeViewController::numberOfSections(TableView*)
{
    return kSectionCount;
}

// The shipping section always has its 6 rows. Remove has 1 row, or 0 when hidden; the section
// itself remains, so section numbers do not shift.
int CTShippingFeeViewController::numberOfRowsInSection(TableView*, int section)
{
    if (section == kSectionShipping)
        return kRowCount;
    return section == kSectionRemove && !isRemoveHidden_ ? 1 : 0;
}

platform::ui::TableViewCell* CTShippingFeeViewController::cellForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    // The section is checked before the row: Remove's single row has index 0, which is also
    // kRowAmount.
    if (indexPath.section == kSectionRemove)
        return cellDelete_;
    switch (indexPath.row) {
    case kRowAmount:
        return cellAmount_;
    case kRowSameAsBilling:
        return cellSameAsBilling_;
    case kRowAddress:
        return cellShippingAddress_;
    case kRowDate:
        return cellShippingDate_;
    case kRowShipVia:
        return cellShipVia_;
    case kRowTrackingNo:
        return cellTrackingNo_;
    default:
        return nullptr;
    }
}

// Gives both sections a header, named header0 and header1; the one above Remove has no text and
// serves as a gap.
QWidget* CTShippingFeeViewController::viewForHeaderInSection(TableView*, int section)
{
    auto* header = new HeaderDefaultViewUI;
    header->setObjectName(QStringLiteral("header%1").arg(section));
    header->lblTitle()->setText(section == kSectionShipping ? platform::localized("TransactionDetail-ShippingFee")
                                                            : QString());
    return header;
}

int CTShippingFeeViewController::heightForHeaderInSection(TableView*, int section)
{
    // With Remove hidden its header shrinks to 0, so no blank band is left below the shipping
    // rows.
    return section == kSectionShipping || !isRemoveHidden_ ? HeaderDefaultViewUIStyle().height : 0;
}

void CTShippingFeeViewController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Deselected first, so the row does not stay highlighted while the picker is open.
    tableView->deselectRowAtIndexPath(indexPath);
    if (indexPath.section == kSectionShipping && indexPath.row == kRowDate) {
        showDatePicker();
    } else if (indexPath.section == kSectionRemove) {
        // Sends the same five keys as Done, all blank, so a receiver can read both answers in the
        // same way. What was typed is ignored.
        answer({{NotificationKey::kAmount, QStringLiteral("")},
                {NotificationKey::kShippingAddress, QStringLiteral("")},
                {NotificationKey::kShippingDate, QVariant()},
                {NotificationKey::kShipVia, QStringLiteral("")},
                {NotificationKey::kTrackingNo, QStringLiteral("")}});
    }
}

// The picker is created on first use and kept, so it is set up again at each opening to start from
// the present shipping date rather than the one last picked in it. One date is asked for, hence
// the invalid end date.
void CTShippingFeeViewController::showDatePicker()
{
    if (!datePicker_) {
        datePicker_ = BaseView::create<LKDatePickerView>(this);
        datePicker_->setObjectName(QStringLiteral("datePickerShippingDate"));
    }
    datePicker_->setHasMultipleDatePicker(false);
    datePicker_->setStartDateAndEndDate(shippingDate_, QDateTime());
    datePicker_->setDelegate(this);
    datePicker_->presentPicker();
}

// Takes the start date as the shipping date and ignores the end. The member is set first because
// showDate formats the label from it; Done later sends the member.
void CTShippingFeeViewController::datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView*,
                                                                                 const QDateTime& startDate,
                                                                                 const QDateTime&)
{
    shippingDate_ = startDate;
    showDate();
}
