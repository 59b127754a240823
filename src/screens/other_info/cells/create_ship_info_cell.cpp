/*
 * Builds the shipping rows once, fills them from a record in setInfoObject, and turns the user's
 * edits into updateValue calls. The stored record is a copy that edits don't touch, so the
 * controls can run ahead of it until the owner shows a record again. The `showing_` flag tells
 * address text set by code from typed text, since the text view signals both alike. Two overlays
 * take the taps when rows may not be used: a cover below the first switch while shipping is off,
 * and a button over the whole cell while there is no contact.
 */
#include "screens/other_info/cells/create_ship_info_cell.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/text_field_subtitle_cell.h"
#include "utils/amount_input.h"
#include "models/contact.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/image_view.h"
#include "platform/ui/placement.h"
#include "screens/other_info/cells/other_info_cell_style.h"
#include "utils/amount_format.h"
#include "utils/constants_date_format.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString capitalized(const QString& key, const QString& table)
{
    return StringExt::capitalizingFirstLetter(platform::localized(key, table));
}

// A switch row: the title at the left, the switch at the right.
QWidget* switchRow(QWidget* parent, LKLabel*& title, ToggleSwitch*& toggle, const QString& titleName,
                   const QString& switchName)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(kPadding, kPaddingSmall, kPadding,
                               kPaddingSmall);
    title = new LKLabel(row, LKLabelStyle::forSizeCode(3, LabelWeight::Regular, UIColorExt::darkGreyColor()));
    title->setObjectName(titleName);
    toggle = new ToggleSwitch(row);
    toggle->setObjectName(switchName);
    // The stretch gives the title all the spare width, which keeps the switch at the right edge.
    layout->addWidget(title, 1);
    layout->addWidget(toggle);
    return row;
}

// A value row: the title over the value, the clear button at the right, a hairline under it.
QWidget* valueRow(QWidget* parent, LKLabel*& title, const QString& titleName, QWidget* value, QWidget* trailing)
{
    auto* row = new QWidget(parent);
    // Made without a parent because the row's own layout is the column below; addLayout then takes
    // the grid over.
    auto* grid = new QGridLayout;
    grid->setContentsMargins(kPadding, kPaddingSmall, kPaddingSmall,
                             kPaddingSmall);
    grid->setVerticalSpacing(kPaddingTiny);
    title = OtherInfoCellStyle::makeTitleLabel(row, titleName);
    // Spans both columns, so the clear button narrows only the value and not the title.
    grid->addWidget(title, 0, 0, 1, 2);
    // The value and the button arrive with another parent; from here on the row owns them.
    value->setParent(row);
    grid->addWidget(value, 1, 0);
    if (trailing) {
        trailing->setParent(row);
        grid->addWidget(trailing, 1, 1, Qt::AlignTop);
    }
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(grid);
    column->addWidget(OtherInfoCellStyle::makeSeparator(row));
    return row;
}

}  // namespace

CreateShipInfoCell::CreateShipInfoCell(QWidget* parent) : BaseTableViewCell(parent) {}

// Runs before anything else touches the controls: localization and setInfoObject use them without
// null checks. The order of creation matters too, because a later sibling lies above an earlier
// one, and the overlays depend on that.
void CreateShipInfoCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(
        switchRow(this, lblAddShippingTitle_, switchAddShipped_, QStringLiteral("lblAddShippingTitle"), QStringLiteral("switchAddShipped")));

    // Everything below the first switch lies under the cover while shipping is off.
    vShipping_ = new QWidget(this);
    auto* shipping = new QVBoxLayout(vShipping_);
    shipping->setContentsMargins(0, 0, 0, 0);
    shipping->setSpacing(0);
    shipping->addWidget(switchRow(vShipping_, lblApplyAddressTitle_, switchApplyAddress_,
                                  QStringLiteral("lblApplyAddressTitle"), QStringLiteral("switchApplyAddress")));

    // The controls below are created with the cell as a temporary parent; valueRow moves each into
    // its row.
    tvShippingAddress_ = OtherInfoCellStyle::makeTextView(this, QStringLiteral("tvShippingAddress"));
    btnClearShippingAddress_ = OtherInfoCellStyle::makeClearButton(this, QStringLiteral("btnClearShippingAddress"));
    vShippingAddress_ = valueRow(vShipping_, lblShippingAddressTitle_, QStringLiteral("lblShippingAddressTitle"),
                                 tvShippingAddress_, btnClearShippingAddress_);
    shipping->addWidget(vShippingAddress_);

    // The date row: the whole row opens the picker; the calendar icon shows while no date is set.
    auto* dateValue = new QWidget(this);
    auto* dateLayout = new QHBoxLayout(dateValue);
    dateLayout->setContentsMargins(0, 0, 0, 0);
    lblShippingDateValue_ = new LKLabel(dateValue, LKLabelStyle::forSizeCode(3, LabelWeight::Regular, UIColorExt::darkTextColor()));
    lblShippingDateValue_->setObjectName(QStringLiteral("lblShippingDateValue"));
    lblShippingDateValue_->setMinimumHeight(28);
    imgShippingDate_ = new platform::ui::ImageView(UIImageExt::imageNamedWithColor(QStringLiteral("ic-sale-down-black"), UIColorExt::mediumGreyColor()),
                                                   platform::ui::ImageView::ContentMode::ScaleAspectFit, dateValue);
    imgShippingDate_->setObjectName(QStringLiteral("imgShippingDate"));
    imgShippingDate_->setFixedSize(16, 16);
    dateLayout->addWidget(lblShippingDateValue_, 1);
    dateLayout->addWidget(imgShippingDate_);
    // Created after the label and the icon, so it lies above them and takes their clicks. It is
    // pinned rather than laid out, so it takes no room from them. The clear button is outside
    // `dateValue` and stays reachable.
    btnShippingDate_ = new QPushButton(dateValue);
    btnShippingDate_->setObjectName(QStringLiteral("btnShippingDate"));
    btnShippingDate_->setFlat(true);
    KitStyles::iconButton(btnShippingDate_);
    platform::ui::pin(btnShippingDate_, platform::ui::fillParent());
    btnClearShippingDate_ = OtherInfoCellStyle::makeClearButton(this, QStringLiteral("btnClearShippingDate"));
    shipping->addWidget(valueRow(vShipping_, lblShippingDateTitle_, QStringLiteral("lblShippingDateTitle"), dateValue,
                                 btnClearShippingDate_));

    txtShippingFee_ = new platform::ui::TextField(this);
    txtShippingFee_->setObjectName(QStringLiteral("txtShippingFee"));
    txtShippingFee_->setFont(OtherInfoCellStyle::valueFont());
    txtShippingFee_->setFrame(false);
    txtShippingFee_->setMinimumHeight(28);
    KitStyles::plainField(txtShippingFee_);
    btnClearShippingFee_ = OtherInfoCellStyle::makeClearButton(this, QStringLiteral("btnClearShippingFee"));
    shipping->addWidget(valueRow(vShipping_, lblShippingFeeTitle_, QStringLiteral("lblShippingFeeTitle"), txtShippingFee_,
                                 btnClearShippingFee_));

    txtShippingVia_ = OtherInfoCellStyle::makeLineEdit(this, QStringLiteral("txtShippingVia"));
    btnClearShippingVia_ = OtherInfoCellStyle::makeClearButton(this, QStringLiteral("btnClearShippingVia"));
    shipping->addWidget(valueRow(vShipping_, lblShippingViaTitle_, QStringLiteral("lblShippingViaTitle"), txtShippingVia_,
                                 btnClearShippingVia_));

    txtTranckingNo_ = OtherInfoCellStyle::makeLineEdit(this, QStringLiteral("txtTranckingNo"));
    btnClearTrackingNo_ = OtherInfoCellStyle::makeClearButton(this, QStringLiteral("btnClearTrackingNo"));
    shipping->addWidget(valueRow(vShipping_, lblTranckingNoTitle_, QStringLiteral("lblTranckingNoTitle"), txtTranckingNo_,
                                 btnClearTrackingNo_));
    column->addWidget(vShipping_);

    // Created after the rows and inside `vShipping_`, so it takes the mouse from all of them,
    // while the first switch, which is outside, can still turn shipping on.
    vCoverAddShipping_ = new QWidget(vShipping_);
    vCoverAddShipping_->setObjectName(QStringLiteral("vCoverAddShipping"));
    KitStyles::box(vCoverAddShipping_, {.fillColor = UIColorExt::coverWhiteColor()});
    platform::ui::pin(vCoverAddShipping_, platform::ui::fillParent());

    // Over everything while the document has no contact: a tap explains why nothing can be set.
    contactBtn_ = new QPushButton(this);
    contactBtn_->setObjectName(QStringLiteral("contactBtn"));
    contactBtn_->setFlat(true);
    KitStyles::iconButton(contactBtn_);
    platform::ui::pin(contactBtn_, platform::ui::fillParent());

    // `clicked` is not emitted by setChecked, so setInfoObject can set both switches without
    // reporting a change.
    connect(switchAddShipped_, &QAbstractButton::clicked, this, [this] { addShippedAction(); });
    connect(switchApplyAddress_, &QAbstractButton::clicked, this, [this] { applyTheSameShipAction(); });
    connect(btnClearShippingAddress_, &QPushButton::clicked, this, [this] { clearAddressAction(); });
    connect(btnShippingDate_, &QPushButton::clicked, this, [this] { shippingDateAction(); });
    connect(btnClearShippingDate_, &QPushButton::clicked, this, [this] { clearShippingDateAction(); });
    connect(btnClearShippingFee_, &QPushButton::clicked, this, [this] { clearShippingFeeAction(); });
    connect(btnClearShippingVia_, &QPushButton::clicked, this, [this] { clearShippingViaAction(); });
    connect(btnClearTrackingNo_, &QPushButton::clicked, this, [this] { clearTrackingAction(); });
    connect(contactBtn_, &QPushButton::clicked, this, [this] { checkPersonBtnAction(); });
    // `textChanged` also fires for setPlainText; without the check, showing a record would report
    // its own address back as an edit.
    connect(tvShippingAddress_, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing_)
            textViewDidChange();
    });
    // The fee reports through its amount input, which is why textfieldDidChange has no branch for
    // it.
    AmountInput::install(txtShippingFee_, AmountInput::Options(), [this](const QString& raw) { updateValue(ShippingInfoType::fee, raw, false); });
    // `textEdited` fires for the user's edits and not for setText, so these fields need no
    // `showing_` check.
    connect(txtShippingVia_, &QLineEdit::textEdited, this, [this] { textfieldDidChange(txtShippingVia_); });
    connect(txtTranckingNo_, &QLineEdit::textEdited, this, [this] { textfieldDidChange(txtTranckingNo_); });
    // The cast gives the list a single pointer type; with mixed types the loop would not compile.
    for (QLineEdit* field : {static_cast<QLineEdit*>(txtShippingFee_), txtShippingVia_, txtTranckingNo_})
        connect(field, &QLineEdit::returnPressed, this, [this, field] { textFieldShouldReturn(field); });
    // Comes last because it writes into labels that the rows above create.
    localization();
}

// Reports the whole text after the edit, not the difference. The flag has no use for these rows
// and is false.
void CreateShipInfoCell::textfieldDidChange(QLineEdit* field)
{
    if (field == txtShippingVia_)
        updateValue(ShippingInfoType::via, field->text(), false);
    else if (field == txtTranckingNo_)
        updateValue(ShippingInfoType::trackingNo, field->text(), false);
}

bool CreateShipInfoCell::textFieldShouldReturn(QLineEdit* field)
{
    // Return moves on: fee, carrier, tracking number, then (where the row lets it) the keyboard
    // closes.
    if (field == txtShippingFee_) {
        txtShippingVia_->setFocus();
        return true;
    }
    if (field == txtShippingVia_) {
        txtTranckingNo_->setFocus();
        return true;
    }
    // Where the hook refuses, this falls through to false and the focus stays in the tracking
    // number.
    if (field == txtTranckingNo_ && trackingReturnGivesUpFocus()) {
        txtTranckingNo_->clearFocus();
        return true;
    }
    return false;
}

void CreateShipInfoCell::localization()
{
    const QString transaction = QStringLiteral("Transaction");
    lblAddShippingTitle_->setText(platform::localized(QStringLiteral("Add shipping info"), transaction));
    lblApplyAddressTitle_->setText(platform::localized(QStringLiteral("Apply_same_address"), transaction));
    // This title's key is in the Contact table, unlike the others, which are in Transaction.
    lblShippingAddressTitle_->setText(capitalized(QStringLiteral("ContactDetail-ShippingAddress"), QStringLiteral("Contact")));
    lblShippingDateTitle_->setText(capitalized(QStringLiteral("TransactionDetail-ShippingDate"), transaction));
    lblShippingFeeTitle_->setText(capitalized(QStringLiteral("TransactionDetail-ShippingFee"), transaction));
    lblShippingViaTitle_->setText(capitalized(QStringLiteral("TransactionDetail-ShippingVia"), transaction));
    lblTranckingNoTitle_->setText(capitalized(QStringLiteral("TransactionDetail-TrackingNumber"), transaction));
}

// Resets the controls from the record without reporting anything. The order counts: the switches
// and the address text are set first, because checkShippingAddress reads them back from the
// controls.
void CreateShipInfoCell::setInfoObject(const OtherInforObject& info)
{
    infoObject_ = info;
    // Silences the address's change handler until the end of this method.
    showing_ = true;
    switchAddShipped_->setChecked(info.isShipped);
    switchApplyAddress_->setChecked(info.isShippingAddressSameAsBilling);
    vCoverAddShipping_->setHidden(info.isShipped);
    // setPlainText also resets the cursor and the undo history, so showing a record while the user
    // types in the address moves the caret.
    tvShippingAddress_->setPlainText(info.shippingAddress);
    // An invalid date stands for no date: the value is empty, the icon shows and the clear button
    // hides.
    const bool hasDate = info.shippingDate.isValid();
    lblShippingDateValue_->setText(hasDate ? info.shippingDate.toString(Constants::FormatType::kDateFormat2) : QString());
    imgShippingDate_->setHidden(hasDate);
    btnClearShippingDate_->setHidden(!hasDate);
    txtShippingFee_->setText(Helpers::formatDecimalWith(info.shippingFee, AmountInput::kDecimalLength));
    txtShippingVia_->setText(info.shipVia);
    txtTranckingNo_->setText(info.trackingNo);
    // Typing in these two fields leaves their buttons alone; the buttons change here and when they
    // are used.
    if (showingSetsTextClears()) {
        btnClearShippingVia_->setHidden(info.shipVia.isEmpty());
        btnClearTrackingNo_->setHidden(info.trackingNo.isEmpty());
    }
    calculateHeightOfTextView(info.shippingAddress);
    checkShippingAddress();
    // A contact counts only with a positive ID, so a null person or an ID of 0 keeps the overlay
    // up.
    contactBtn_->setHidden(info.person && info.person->ID > 0);
    // Raised at each showing, so that a widget added to the cell later can't end up above it.
    contactBtn_->raise();
    showing_ = false;
}

void CreateShipInfoCell::addShippedAction()
{
    // The button has already toggled when `clicked` arrives, so this is the new state. It is read
    // before the report, and the cover follows it even if the owner shows a record in response.
    const bool on = switchAddShipped_->isChecked();
    updateValue(ShippingInfoType::addShipping, QString(), on);
    vCoverAddShipping_->setHidden(on);
}

void CreateShipInfoCell::checkPersonBtnAction()
{
    // This callback may be unset. `updateValue` starts as a no-op instead and is called without a
    // check, so it must keep holding something callable.
    if (checkContact)
        checkContact();
}

// Turning the switch on copies the billing address in and locks the text. Turning it off only
// unlocks it: the copied address stays as a starting point for editing.
void CreateShipInfoCell::applyTheSameShipAction()
{
    const bool on = switchApplyAddress_->isChecked();
    updateValue(ShippingInfoType::sameBillingAddress, QString(), on);
    if (on) {
        // Read after the report, so if the owner shows a new record in response, that record's
        // billing address is the one copied.
        const QString billing = infoObject_ ? infoObject_->billingAddress : QString();
        // Goes in silently: the copy is not reported as a shippingAddress edit. The owner hears
        // only of the switch, and a subclass gets the text through addressCopied.
        setAddressText(billing);
        calculateHeightOfTextView(billing);
        addressCopied(tvShippingAddress_->toPlainText());
    }
    checkShippingAddress();
}

// Runs for the user's typing only. The button and the height are settled before the report, so an
// owner that measures the row in response sees the new height.
void CreateShipInfoCell::textViewDidChange()
{
    const QString address = tvShippingAddress_->toPlainText();
    if (typingShowsAddressClear())
        btnClearShippingAddress_->setHidden(!showsAddressClear(address, switchApplyAddress_->isChecked()));
    calculateHeightOfTextView(address);
    updateValue(ShippingInfoType::shippingAddress, address, false);
}

void CreateShipInfoCell::clearAddressAction()
{
    // Silent as well, so the empty address is reported once, by the explicit call below.
    setAddressText(QString());
    // The same height that addressHeightForText gives for an empty text.
    addressHeight_ = kEmptyAddressHeight;
    tvShippingAddress_->setFixedHeight(int(kEmptyAddressHeight));
    updateValue(ShippingInfoType::shippingAddress, QString(), false);
    btnClearShippingAddress_->setHidden(true);
}

void CreateShipInfoCell::shippingDateAction()
{
    // The flag tells the two date requests apart, as the text is empty in both: true asks for a
    // date, false in clearShippingDateAction removes it. The label stays as it is until a record
    // with the new date is shown.
    updateValue(ShippingInfoType::shippingDate, QString(), true);
}

void CreateShipInfoCell::clearShippingDateAction()
{
    updateValue(ShippingInfoType::shippingDate, QString(), false);
    // Brings the row to the state setInfoObject gives it for an invalid date, without waiting for
    // the owner to show the record again.
    lblShippingDateValue_->setText(QString());
    imgShippingDate_->setHidden(false);
    btnClearShippingDate_->setHidden(true);
}

void CreateShipInfoCell::clearShippingFeeAction()
{
    // An emptied fee is "0" and not an empty text, both in the report and in the field.
    updateValue(ShippingInfoType::fee, QStringLiteral("0"), false);
    txtShippingFee_->setText(QStringLiteral("0"));
    btnClearShippingFee_->setHidden(true);
}

void CreateShipInfoCell::clearShippingViaAction()
{
    updateValue(ShippingInfoType::via, QString(), false);
    // setText emits no `textEdited`, so the report above is the only one.
    txtShippingVia_->setText(QString());
    btnClearShippingVia_->setHidden(true);
}

void CreateShipInfoCell::clearTrackingAction()
{
    updateValue(ShippingInfoType::trackingNo, QString(), false);
    // Silent in the same way; the owner has already been told.
    txtTranckingNo_->setText(QString());
    btnClearTrackingNo_->setHidden(true);
}

double CreateShipInfoCell::addressHeightForText(const QString& address)
{
    if (address.isEmpty())
        return kEmptyAddressHeight;
    // The width comes from the screen and not from the cell, so the result doesn't depend on
    // layout having run. On a screen 400 wide the text wraps at 400 - 67 = 333, and a text 40 high
    // gives 50.
    return Helpers::findHeightForText(address, platform::Screen::main().width() - 67, OtherInfoCellStyle::valueFont()) + 10;
}

void CreateShipInfoCell::calculateHeightOfTextView(const QString& address)
{
    addressHeight_ = addressHeightForText(address);
    // Rounded up so that a fraction can't cut the last line: 43.2 is kept in `addressHeight_`
    // while the widget gets 44. updateGeometry then tells the enclosing layout that the size has
    // changed.
    tvShippingAddress_->setFixedHeight(int(std::ceil(addressHeight_)));
    updateGeometry();
}

// Applies the same-address switch to the text: read-only and at half opacity while on, editable
// and opaque while off. Call it after either the switch or the text is changed by code.
void CreateShipInfoCell::checkShippingAddress()
{
    const bool same = switchApplyAddress_->isChecked();
    tvShippingAddress_->setReadOnly(same);
    QColor text = UIColorExt::darkTextColor();
    text.setAlphaF(same ? 0.5f : 1.0f);
    KitStyles::plainField(tvShippingAddress_, text);
    // Asks the hook with the text now in the control, so a subclass can hide the button while the
    // address is locked.
    btnClearShippingAddress_->setHidden(!showsAddressClear(tvShippingAddress_->toPlainText(), same));
}

bool CreateShipInfoCell::showsAddressClear(const QString& text, bool) const
{
    return !text.isEmpty();
}

void CreateShipInfoCell::setAddressText(const QString& address)
{
    // Puts the earlier value back instead of false, so that a call made while a record is being
    // shown doesn't lift the silence too soon.
    const bool wasShowing = showing_;
    showing_ = true;
    tvShippingAddress_->setPlainText(address);
    showing_ = wasShowing;
}
