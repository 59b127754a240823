/*
 * Builds the transaction settings form and turns taps and edits on it into delegate calls.
 * initialization lays out the widgets, setTransactionDataWithSalesTerm fills them, and from then
 * on a change enables Save and reports someDataDidChange. Terms and shipping accounts are chosen
 * outside this view: it reports the tap or the picked row with a tag, and the name comes back
 * through a setter with the same tag. Check boxes live in parallel lists that share one index, so
 * their pictures, captions, values and locks must stay in step.
 */
#include "screens/company/transaction_settings_view.h"

#include "components/kit_styles.h"
#include "components/bordered_text_view.h"
#include "components/lk_label.h"
#include "components/material_text_field.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/image_view.h"
#include "platform/ui/placement.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/company/company_form_parts.h"
#include "utils/constants_layout.h"
#include "utils/localized_text.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::ImageView;

namespace {

// These are both the picture names passed to imageNamed and the strings checkBoxImageName gives
// back.
const QString kSelected = QStringLiteral("Selected");
const QString kUnSelected = QStringLiteral("UnSelected");
const QString kSelectedDisable = QStringLiteral("Selected-Disable");

}  // namespace

TransactionSettingsView::TransactionSettingsView(QWidget* parent) : BaseScreenView(parent) {}

void TransactionSettingsView::initialization()
{
    BaseScreenView::initialization();

    containerTitle_ = new QWidget(this);
    containerTitle_->setObjectName(QStringLiteral("containerTitle"));
    containerTitle_->setFixedHeight(kTextFieldHeight);
    platform::ui::setBackgroundColor(containerTitle_, UIColorExt::dodgerBlueColor());
    labelTitle_ = LKLabel::initWithLabelSize(1, QColor(Qt::white));
    labelTitle_->setObjectName(QStringLiteral("labelTitle"));
    labelTitle_->setText(text("Options-Transactions"));
    auto* titleRow = new QHBoxLayout(containerTitle_);
    titleRow->setContentsMargins(kPadding, 0, 0, 0);
    titleRow->addWidget(labelTitle_);
    titleRow->addStretch(1);
    // The title's width depends on the bar's, which is known only after layout, so each resize of
    // the bar runs fitTitles.
    containerTitle_->installEventFilter(this);

    scrollView_ = new platform::ui::ScrollView(this);
    scrollView_->setObjectName(QStringLiteral("scrollView"));
    auto* content = new QWidget;
    auto* sections = new QVBoxLayout(content);
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setSpacing(0);
    // Sales must be built before purchase. checkBoxRow appends to the lists, so build order alone
    // puts sales boxes at positions 0 to 4 and purchase boxes at 5 to 8, matching
    // TransactionSettingsCheckBox.
    containerBodySales_ = buildSection(true);
    containerBodyPurchase_ = buildSection(false);
    sections->addWidget(containerBodySales_);
    sections->addWidget(containerBodyPurchase_);
    sections->addStretch(1);
    scrollView_->setContentWidget(content);

    btnSave_ = CompanyFormParts::makeSaveButton(this);
    platform::ui::addTapRecognizer(btnSave_, [this] { btnSaveDidTapped(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(containerTitle_);
    // The stretch gives all spare height to the scroll area, so Save stays at the bottom while the
    // sections scroll.
    column->addWidget(scrollView_, 1);
    auto* saveRow = new QHBoxLayout;
    // The safe-area inset is read once, here, and is added below Save so that the button stays
    // clear of the screen's bottom edge.
    saveRow->setContentsMargins(kPadding, 0, kPadding, kSaveBottom + platform::Screen::main().safeAreaInsets().bottom());
    saveRow->addWidget(btnSave_);
    column->addLayout(saveRow);

    // The term sheet lies over the whole view and comes to the front only while it is shown.
    bottomSheet_ = LKBottomSheet::initWithTitle(text("Select-Term"), this);
    bottomSheet_->setObjectName(QStringLiteral("bottomSheet"));
    bottomSheet_->setDataSource(this);
    bottomSheet_->setDelegate(this);
    // Pinned to the view instead of added to the column, the sheet covers the form without taking
    // room in the layout.
    platform::ui::pin(bottomSheet_, platform::ui::fillParent());
    bottomSheet_->lower();

    // Gives both state lists their CheckBoxCount entries. The fill and the taps index them
    // directly, so this has to run before either.
    initCheckBoxStatus();
}

// Builds one section and also stores its fields and message boxes in the members for that side.
// The section has no parent yet; the layout that takes it in initialization gives it one.
QWidget* TransactionSettingsView::buildSection(bool sales)
{
    auto* section = new QWidget;
    section->setObjectName(sales ? QStringLiteral("containerBodySales") : QStringLiteral("containerBodyPurchase"));
    auto* rows = new QVBoxLayout(section);
    rows->setContentsMargins(kRowInset, kTitleRowTop, kRowInset, sales ? 0 : kPurchaseBottom);
    rows->setSpacing(0);
    rows->addWidget(sales ? sectionTitleRow(QStringLiteral("Transaction-Sales"), "Options-SalesTransaction")
                          : sectionTitleRow(QStringLiteral("Transaction-Purchase"), "Options-PurchaseTransaction"));
    rows->addSpacing(kTitleToTermGap);

    // One tag serves both fields because the term and shipping-account enums use the same numbers:
    // 0 for sales and 1 for purchase.
    const qint64 tag = sales ? TransactionSettingsTermTagSales : TransactionSettingsTermTagPurchase;
    MaterialTextField* term =
        pickerField(sales ? text("Options-PreferredInvoiceTerm") : text("Options-PreferredPurchaseTerm"), tag);
    term->setObjectName(sales ? QStringLiteral("txtSalesTerm") : QStringLiteral("txtPurchaseTerm"));
    platform::ui::addTapRecognizer(term, [this, tag] { termDidTapped(tag); });
    MaterialTextField* shipping = pickerField(text("Options-ShippingFeeAccount"), tag);
    shipping->setObjectName(sales ? QStringLiteral("txtSalesShipping") : QStringLiteral("txtPurchaseShipping"));
    platform::ui::addTapRecognizer(shipping, [this, tag] { shippingAccountDidTapped(tag); });
    (sales ? txtSalesTerm_ : txtPurchaseTerm_) = term;
    (sales ? txtSalesShipping_ : txtPurchaseShipping_) = shipping;
    rows->addWidget(term);
    rows->addSpacing(kFieldGap);
    rows->addWidget(shipping);

    // Adds a caption and a text box below it. The caption's object name swaps the first three
    // letters of the box's name: "txtSalesMessage" gives "SalesMessage" and then
    // "lblSalesMessage".
    const auto addMessage = [rows](const char* captionKey, const QString& name, int gapBefore) {
        rows->addSpacing(gapBefore);
        auto* caption = LKLabel::initWithLabelSize(1, UIColorExt::mediumGreyColor());
        caption->setObjectName(QStringLiteral("lbl") + name.mid(3));
        caption->setText(text(captionKey));
        caption->setMinimumHeight(kTextFieldHeight);
        rows->addWidget(caption);
        rows->addSpacing(kCaptionGap);
        BorderedTextView* box = CompanyFormParts::makeTextBox(name);
        rows->addWidget(box);
        return box;
    };
    if (sales) {
        txtSalesMessage_ = addMessage("Options-DefaultSaleMessage", QStringLiteral("txtSalesMessage"), kFieldGap);
        txtSalesDeliverySlipMessage_ = addMessage("Options-DefaultDeliverySlipMessage",
                                                  QStringLiteral("txtSalesDeliverySlipMessage"), kMessageGap);
    } else {
        txtPurchaseOrderMessage_ =
            addMessage("Options-DefaultPurchaseOrderMessage", QStringLiteral("txtPurchaseOrderMessage"), kFieldGap);
    }

    rows->addSpacing(kFieldGap);
    const int first = sales ? CheckBoxSalesShippingInfo : CheckBoxPurchaseShippingInfo;
    const int last = sales ? CheckBoxSalesDisable : CheckBoxPurchaseDeposit;
    // Both sections read this table from its start, so their enum runs must keep the same order.
    // Sales uses all five keys; purchase uses the first four, and index 7 gives 7 - 5 = 2, the
    // discount caption.
    static const char* const kRowKeys[] = {"Options-ShippingInfo", "TransactionDetail-DiscountPerLine",
                                           "TransactionDetail-Discount", "TransactionDetail-Deposit",
                                           "Options-DisableSell"};
    for (int index = first; index <= last; ++index) {
        if (index != first)
            rows->addSpacing(kCheckBoxGap);
        rows->addWidget(checkBoxRow(text(kRowKeys[index - first]), index, index == CheckBoxSalesDisable));
    }
    return section;
}

QWidget* TransactionSettingsView::sectionTitleRow(const QString& image, const QString& key)
{
    auto* row = new QWidget;
    row->setFixedHeight(kTextFieldHeight);
    auto* icon = new ImageView(UIImageExt::imageNamed(image), ImageView::ContentMode::ScaleAspectFit, row);
    // The width follows the picture's proportions in whole pixels: a 40 by 20 picture gets 21 * 40
    // / 20 = 42.
    const QSize natural = icon->imageSize();
    // A picture without a height keeps a square icon.
    const int width = natural.height() > 0 ? kIconHeight * natural.width() / natural.height() : kIconHeight;
    icon->setFixedSize(width, kIconHeight);
    auto* title = LKLabel::initWithBoldLabelSize(1, QColor(Qt::black));
    title->setText(text(key.toUtf8().constData()));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(kTitleRowTop);
    line->addWidget(icon);
    line->addWidget(title, 1);
    return row;
}

MaterialTextField* TransactionSettingsView::pickerField(const QString& placeholder, qint64 tag)
{
    Q_UNUSED(tag);
    MaterialTextField* field = CompanyFormParts::makeField(placeholder, QString());
    field->setFixedHeight(kTextFieldHeight);
    // The field is a button: it takes no typing and the tap lands on the field itself.
    field->textField()->setReadOnly(true);
    field->textField()->setFocusPolicy(Qt::NoFocus);
    field->textField()->setAttribute(Qt::WA_TransparentForMouseEvents);
    field->placeholderLabel()->setAttribute(Qt::WA_TransparentForMouseEvents);
    field->setCursor(Qt::PointingHandCursor);
    return field;
}

// Builds a row and registers it under the next free list position, not under index. Calls must
// therefore come in index order, starting at 0 and with no gaps.
QWidget* TransactionSettingsView::checkBoxRow(const QString& title, int index, bool wrapTitle)
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("checkBoxRow%1").arg(index));
    row->setMinimumHeight(kContainerCheckBoxHeight);
    auto* label = LKLabel::initWithLabelSize(1, QColor(Qt::black));
    label->setText(title);
    label->setWordWrap(wrapTitle);
    auto* box = new ImageView(row, ImageView::ContentMode::ScaleAspectFit);
    box->setObjectName(QStringLiteral("checkBox%1").arg(index));
    box->setFixedSize(kCheckBoxSide, kContainerCheckBoxHeight);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    if (index == CheckBoxSalesDisable) {
        // Its caption wraps clear of the box (see fitTitles).
        line->addWidget(label);
        // The caption of this row gets a fixed width, so the stretch takes what is left and keeps
        // the box at the right edge. The filter recomputes that width when the row is resized.
        line->addStretch(1);
        row->installEventFilter(this);
    } else {
        line->addWidget(label, 1);
    }
    line->addWidget(box);
    row->setCursor(Qt::PointingHandCursor);
    // The recogniser sits on the whole row, so a tap on the caption toggles the box too.
    platform::ui::addTapRecognizer(row, [this, index] { checkBoxDidTappedWithSender(index); });
    checkBoxRows_.append(row);
    checkBoxTitles_.append(label);
    checkBoxes_.append(box);
    checkBoxImageNames_.append(QString());
    // Comes after the appends, because showCheckBox ignores an index that is not in the lists yet.
    // The picture holds only until the fill sets the real one.
    showCheckBox(index, kSelected);
    return row;
}

bool TransactionSettingsView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fitTitles();
    // The event is only observed and still goes on to the base class.
    return BaseScreenView::eventFilter(watched, event);
}

// The title takes half the title bar; the disable-selling caption its row less the room of the box.
void TransactionSettingsView::fitTitles()
{
    if (labelTitle_)
        labelTitle_->setFixedWidth(containerTitle_->width() / 2);
    // value() gives null while the row is not built yet, so an early resize of the title bar is
    // harmless here. With 60 kept for the box, a row 300 wide gives a caption of 240, and one 50
    // wide gives 0 instead of a negative width.
    QWidget* row = checkBoxRows_.value(CheckBoxSalesDisable);
    LKLabel* caption = checkBoxTitles_.value(CheckBoxSalesDisable);
    if (row && caption)
        caption->setFixedWidth(qMax(0, row->width() - kDisableTitleRoom));
}

void TransactionSettingsView::showCheckBox(int index, const QString& imageName)
{
    if (index < 0 || index >= checkBoxes_.size())
        return;
    // The name is kept beside the picture, so checkBoxImageName can tell which one is shown.
    checkBoxImageNames_[index] = imageName;
    checkBoxes_[index]->setImage(UIImageExt::imageNamed(imageName));
}

void TransactionSettingsView::initCheckBoxStatus()
{
    isCheckedArray_ = QList<bool>(CheckBoxCount, false);
    isDisabledArray_ = QList<bool>(CheckBoxCount, false);
}

void TransactionSettingsView::setTransactionDataWithSalesTerm(const TransactionSettingsValues& values)
{
    txtSalesTerm_->setText(values.salesTerm);
    txtSalesShipping_->setText(values.salesShipping);
    txtSalesMessage_->setText(values.salesDefaultMessage);
    txtSalesDeliverySlipMessage_->setText(values.salesDelivery);
    txtPurchaseTerm_->setText(values.purchaseTerm);
    txtPurchaseShipping_->setText(values.purchaseShipping);
    txtPurchaseOrderMessage_->setText(values.purchaseOrderMessage);
    // The pictures are drawn from the values alone, without looking at locks, so disableCheckBox
    // belongs after the fill or its locked picture is overwritten.
    for (int index = 0; index < CheckBoxCount; ++index) {
        isCheckedArray_[index] = values.checks[index];
        showCheckBox(index, values.checks[index] ? kSelected : kUnSelected);
    }
    salesShippingChangeable_ = values.salesShippingAccountChangeable;
    purchaseShippingChangeable_ = values.purchaseShippingAccountChangeable;
    // The flag stops the tap in shippingAccountDidTapped, and the field itself is closed as well.
    if (!salesShippingChangeable_)
        CompanyFormParts::setInputEditable(txtSalesShipping_, false);
    if (!purchaseShippingChangeable_)
        CompanyFormParts::setInputEditable(txtPurchaseShipping_, false);
    // The order matters: the texts are already set when Save is disabled, and the change signals
    // are connected last, so the first fill does not count as an edit.
    setSaveButtonEnable(false);
    setChangeObserver();
}

void TransactionSettingsView::setChangeObserver()
{
    // Connecting twice would report each text change twice. The flag also tells showPickedText
    // that the fill is done.
    if (observing_)
        return;
    observing_ = true;
    for (BorderedTextView* box : {txtSalesMessage_, txtSalesDeliverySlipMessage_, txtPurchaseOrderMessage_})
        connect(box, &BorderedTextView::textViewDidChange, this, [this] { setSaveButtonEnable(true); });
}

void TransactionSettingsView::disableCheckBox(bool locked, qint64 tag)
{
    // An unknown tag reads as unchecked here and is then dropped by the range check of the other
    // overload.
    disableCheckBox(locked, isCheckedArray_.value(tag), tag);
}

// isChecked decides only the picture. The stored value in isCheckedArray_ is not touched, and that
// is the value a save sends.
void TransactionSettingsView::disableCheckBox(bool locked, bool isChecked, qint64 tag)
{
    if (tag < 0 || tag >= CheckBoxCount)
        return;
    const int index = static_cast<int>(tag);
    isDisabledArray_[index] = locked;
    if (!locked)
        return;
    // A locked setting that is off must not look on.
    showCheckBox(index, isChecked ? kSelectedDisable : kUnSelected);
    platform::ui::setTextColor(checkBoxTitles_[index], UIColorExt::mediumGreyColor());
}

void TransactionSettingsView::setSalesSettingsVisible(bool visible)
{
    // Hiding a section does not take it out of a save: btnSaveDidTapped still reads its messages
    // and boxes.
    containerBodySales_->setVisible(visible);
}

void TransactionSettingsView::setPurchaseSettingsVisible(bool visible)
{
    containerBodyPurchase_->setVisible(visible);
}

void TransactionSettingsView::setSaveButtonVisible(bool visible)
{
    btnSave_->setVisible(visible);
}

void TransactionSettingsView::setEditable(bool editable)
{
    // The flag starts as false, so taps on fields, boxes and Save do nothing until this is called
    // with true.
    isEditable_ = editable;
    if (editable)
        return;
    for (QWidget* input : std::initializer_list<QWidget*>{txtSalesTerm_, txtSalesShipping_, txtPurchaseTerm_,
                                                          txtPurchaseShipping_, txtSalesMessage_,
                                                          txtSalesDeliverySlipMessage_, txtPurchaseOrderMessage_})
        CompanyFormParts::setInputEditable(input, false);
    // The rows let mouse events pass through, so their recognisers get no taps, on top of the
    // isEditable_ check in the handler.
    for (QWidget* row : std::as_const(checkBoxRows_))
        row->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hiding Save is not enough: it cannot be pressed either.
    CompanyFormParts::setSaveButtonLook(btnSave_, false);
}

void TransactionSettingsView::setTermNameForTag(const QString& name, qint64 tag)
{
    // A tag that is neither sales nor purchase gives a null field, which showPickedText skips.
    showPickedText(tag == TransactionSettingsTermTagSales      ? txtSalesTerm_
                   : tag == TransactionSettingsTermTagPurchase ? txtPurchaseTerm_
                                                               : nullptr,
                   name);
}

void TransactionSettingsView::setShippingAccountNameForTag(const QString& name, qint64 tag)
{
    showPickedText(tag == TransactionSettingsShippingAccountTagSales      ? txtSalesShipping_
                   : tag == TransactionSettingsShippingAccountTagPurchase ? txtPurchaseShipping_
                                                                          : nullptr,
                   name);
}

void TransactionSettingsView::showPickedText(MaterialTextField* field, const QString& name)
{
    if (!field)
        return;
    field->setText(name);
    // A name set before the fill is shown but does not count as a change.
    if (observing_)
        setSaveButtonEnable(true);
}

void TransactionSettingsView::reloadTermData()
{
    // The sheet takes its rows from the data source, so call this once the terms there have
    // changed.
    bottomSheet_->reloadData();
}

void TransactionSettingsView::setSaveButtonEnable(bool enabled)
{
    // A screen that may not be edited never offers Save.
    if (enabled && !isEditable_)
        return;
    // The delegate hears of every enabling call, even when Save is already enabled, so it must
    // cope with repeated calls. Disabling is silent.
    if (enabled) {
        if (TransactionSettingsViewDelegate* target = delegate_.get())
            target->someDataDidChange();
    }
    CompanyFormParts::setSaveButtonLook(btnSave_, enabled);
}

void TransactionSettingsView::checkBoxDidTappedWithSender(int index)
{
    // The range is tested before the lock list is indexed. The order of these conditions must
    // stay.
    if (!isEditable_ || index < 0 || index >= CheckBoxCount || isDisabledArray_[index])
        return;
    isCheckedArray_[index] = !isCheckedArray_[index];
    showCheckBox(index, isCheckedArray_[index] ? kSelected : kUnSelected);
    // Any toggle counts as a change: switching a box off and on again leaves Save enabled although
    // the value is back where it began.
    setSaveButtonEnable(true);
}

void TransactionSettingsView::termDidTapped(qint64 tag)
{
    if (!isEditable_)
        return;
    // The sheet reports only a row, so the tag is kept here for bottomSheetDidSelectAtRow to tell
    // sales from purchase.
    bottomSheetTag_ = tag;
    bottomSheet_->show();
}

bool TransactionSettingsView::shippingChangeable(qint64 tag) const
{
    // Any tag other than sales is answered with the purchase flag.
    return tag == TransactionSettingsShippingAccountTagSales ? salesShippingChangeable_ : purchaseShippingChangeable_;
}

void TransactionSettingsView::shippingAccountDidTapped(qint64 tag)
{
    if (!isEditable_ || !shippingChangeable(tag))
        return;
    if (TransactionSettingsViewDelegate* target = delegate_.get())
        target->shippingAccountDidTappedWithTag(tag);
}

void TransactionSettingsView::btnSaveDidTapped()
{
    // Save is driven by a tap recogniser and not by the button's own click signal, so the enabled
    // state is checked here.
    if (!isEditable_ || !btnSave_->isEnabled())
        return;
    TransactionSettingsViewDelegate* target = delegate_.get();
    if (!target)
        return;
    // The edits carry no terms or shipping accounts, whose names this view only displays. Save
    // stays enabled afterwards until setSaveButtonEnable(false) is called.
    TransactionSettingsEdits edits;
    edits.salesDefaultMessage = txtSalesMessage_->toPlainText();
    edits.salesDelivery = txtSalesDeliverySlipMessage_->toPlainText();
    edits.purchaseOrderMessage = txtPurchaseOrderMessage_->toPlainText();
    for (int index = 0; index < CheckBoxCount; ++index)
        edits.checks[index] = isCheckedArray_[index];
    target->saveCompanyTransactionData(edits);
}

qint64 TransactionSettingsView::numberOfItemsInBottomSheet(LKBottomSheet*)
{
    TransactionSettingsViewDataSource* source = dataSource_.get();
    return source ? source->numberOfTerms() : 0;
}

QString TransactionSettingsView::bottomSheetNameOfItemAtRow(LKBottomSheet*, qint64 row)
{
    TransactionSettingsViewDataSource* source = dataSource_.get();
    return source ? source->nameOfTermAtRow(row) : QString();
}

void TransactionSettingsView::bottomSheetDidSelectAtRow(LKBottomSheet*, qint64 row)
{
    // The field is not changed here. The picked name appears once setTermNameForTag is called with
    // this tag, and that call also enables Save.
    if (TransactionSettingsViewDelegate* target = delegate_.get())
        target->termDidSelectAtIndexWithTag(row, bottomSheetTag_);
}
