/*
 * Builds the company profile form and carries its values between the delegate and the widgets.
 * initialization() creates the widgets and must run before the first fill, which writes through
 * the pointers and lists set up there. setCompanyDataWithImageUrl() puts the values in, connects
 * the change signals and then turns Save off; after that an edit, a set name or a tapped check box
 * goes through setSaveButtonEnable(), which also tells the delegate. A tap on Save reads the
 * widgets and isCheckedArray_ back into one CompanyProfileEdits for the delegate. The name has no
 * member of its own: the header label holds it.
 */
#include "screens/company/company_view.h"

#include "components/bordered_text_view.h"
#include "components/lk_label.h"
#include "components/material_text_field.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/image_loader.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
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
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::ImageView;

namespace {

const QString kSelected = QStringLiteral("Selected");
const QString kUnSelected = QStringLiteral("UnSelected");

// What the user typed: an emptied input is the empty text, never none.
QString typed(const QString& value)
{
    // A null QString compares equal to an empty one, so the difference shows only to a receiver
    // that tests isNull().
    return value.isNull() ? QStringLiteral("") : value;
}

}  // namespace

namespace {

// Keeps `box` in the row's parent at the row's right, `inset` in from its right edge and level with
// its top: a box taller than its row hangs below the row's foot instead of making the row taller.
// Taps go through the box to what lies under it.
class HangAtRowRight : public QObject {
public:
    // The filter is a child of the row and goes with it, so the creator keeps no pointer to it.
    HangAtRowRight(QWidget* row, QWidget* box, int inset) : QObject(row), row_(row), box_(box), inset_(inset)
    {
        box_->setAttribute(Qt::WA_TransparentForMouseEvents);
        row_->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != row_)
            return false;
        switch (event->type()) {
        // These events can change the row's parent, its place or its visibility. The box is no
        // longer in the row's layout, so nothing else would move it along.
        case QEvent::ParentChange:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            place();
            break;
        // Once the box is the row's sibling, hiding the row no longer hides it, so it is hidden
        // here.
        case QEvent::Hide:
            box_->hide();
            break;
        default:
            break;
        }
        // The filter only watches: false lets the row handle the event as usual.
        return false;
    }

private:
    void place()
    {
        // A row without a parent has no sibling level to hang the box on; the ParentChange event
        // brings the call back once the row is in a layout.
        if (!box_ || !row_->parentWidget())
            return;
        if (box_->parentWidget() != row_->parentWidget())
            box_->setParent(row_->parentWidget());
        // Both positions are in the parent's coordinates. A row at x 0 that is 360 wide, with an
        // inset of 16 and a box of 24, puts the box at 360 - 16 - 24 = 320.
        box_->move(row_->x() + row_->width() - inset_ - box_->width(), row_->y());
        // setParent() hides a widget, so the visibility is set after the move to the new parent,
        // and it follows the row.
        box_->setVisible(row_->isVisible());
        // Siblings added later lie on top of earlier ones; without this the next row would cover
        // the part of the box that hangs into it.
        box_->raise();
    }

    QWidget* row_;
    // The box belongs to the row's parent after the first place(), so its lifetime is not tied to
    // the row's; the QPointer turns null when the box is deleted.
    QPointer<QWidget> box_;
    int inset_;
};

}  // namespace

CompanyView::CompanyView(QWidget* parent) : BaseScreenView(parent) {}

void CompanyView::initialization()
{
    BaseScreenView::initialization();

    // The header: the round picture over the name and its edit mark.
    companyContainer_ = new QWidget(this);
    companyContainer_->setObjectName(QStringLiteral("companyContainer"));
    platform::ui::setBackgroundColor(companyContainer_, UIColorExt::dodgerBlueColor());
    imgCompany_ = new ImageView(companyContainer_, ImageView::ContentMode::ScaleAspectFill);
    imgCompany_->setObjectName(QStringLiteral("imgCompany"));
    imgCompany_->setFixedSize(kImageSide, kImageSide);
    // Half the side as radius makes the square a circle (50 / 2 = 25); the mask then cuts the
    // picture to it.
    platform::ui::Layer::of(imgCompany_)->setCornerRadius(kImageSide / 2.0);
    platform::ui::Layer::of(imgCompany_)->setMasksToBounds(true);
    companyNameContainer_ = new QWidget(companyContainer_);
    companyNameContainer_->setObjectName(QStringLiteral("companyNameContainer"));
    companyNameContainer_->setCursor(Qt::PointingHandCursor);
    lblCompanyName_ = LKLabel::initWithLabelSize(4, QColor(Qt::white), Qt::AlignCenter);
    lblCompanyName_->setObjectName(QStringLiteral("lblCompanyName"));
    auto* imgEdit = new ImageView(UIImageExt::imageNamed(QStringLiteral("Edit")), ImageView::ContentMode::ScaleAspectFit,
                                  companyNameContainer_);
    imgEdit->setObjectName(QStringLiteral("imgEdit"));
    imgEdit->setFixedSize(kEditWidth, kEditWidth);
    auto* nameRow = new QHBoxLayout(companyNameContainer_);
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->setSpacing(kEditGap);
    // Equal stretches on both sides keep the name and its edit mark together in the middle. The
    // recognizer sits on the container, so a tap beside the name counts too.
    nameRow->addStretch(1);
    nameRow->addWidget(lblCompanyName_);
    nameRow->addWidget(imgEdit);
    nameRow->addStretch(1);
    platform::ui::addTapRecognizer(companyNameContainer_, [this] { companyNameDidTapped(); });
    auto* header = new QVBoxLayout(companyContainer_);
    header->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    header->setSpacing(kPadding);
    header->addWidget(imgCompany_, 0, Qt::AlignHCenter);
    header->addWidget(companyNameContainer_);

    // The inputs.
    scrollView_ = new platform::ui::ScrollView(this);
    scrollView_->setObjectName(QStringLiteral("scrollView"));
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, kPadding, 0, kPadding);
    rows->setSpacing(0);
    // Adds one padded line to the column after a gap. The widgets come without a parent; they get
    // the content widget as parent when the line joins the column.
    const auto inset = [rows](QWidget* widget, int gapBefore) {
        rows->addSpacing(gapBefore);
        auto* line = new QHBoxLayout;
        line->setContentsMargins(kPadding, 0, kPadding, 0);
        line->addWidget(widget);
        rows->addLayout(line);
    };
    const auto caption = [](const char* key) {
        auto* label = LKLabel::initWithLabelSize(1, UIColorExt::mediumGreyColor());
        label->setText(text(key));
        label->setMinimumHeight(kTextFieldHeight);
        return label;
    };
    textFieldEmail_ = textField("Common-Email", QStringLiteral("textFieldEmail"));
    // The input hints only guide the on-screen keyboard. No typed text is checked or refused in
    // this view.
    textFieldEmail_->textField()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    textFieldPhone_ = textField("Options-Phone", QStringLiteral("textFieldPhone"));
    textFieldPhone_->textField()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    txtCompanyAddress_ = addressBox(QStringLiteral("txtCompanyAddress"));
    txtShippingAddress_ = addressBox(QStringLiteral("txtShippingAddress"));
    textFieldFax_ = textField("Options-Fax", QStringLiteral("textFieldFax"));
    textFieldFax_->textField()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    textFieldWebsite_ = textField("Options-Website", QStringLiteral("textFieldWebsite"));
    textFieldWebsite_->textField()->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    textFieldCompanyTaxNumber_ = textField("Options-CompanyTaxNumber", QStringLiteral("textFieldCompanyTaxNumber"));
    inset(textFieldEmail_, 0);
    inset(textFieldPhone_, kFieldGap);
    inset(caption("Options-CompanyAddress"), kFieldGap);
    inset(txtCompanyAddress_, kCaptionGap);
    inset(caption("Options-ShippingAddress"), kAddressGap);
    inset(txtShippingAddress_, kCaptionGap);
    inset(textFieldFax_, kFieldGap);
    inset(textFieldWebsite_, kFieldGap);
    inset(textFieldCompanyTaxNumber_, kFieldGap);
    rows->addSpacing(kFieldGap);
    // The two check-box rows must be created in the order of the CheckBox enum, because
    // checkBoxRow() appends to the lists that are later indexed by it. They join the column
    // without the inset helper and carry the padding inside, so their full width takes taps.
    containerShowLogo_ =
        checkBoxRow("Options-ShowLogo", CheckBoxShowLogo, QStringLiteral("containerShowLogo"), kTextFieldHeight);
    rows->addWidget(containerShowLogo_);
    rows->addSpacing(kCaptionGap);
    containerReceiveMonthlyPerformance_ =
        checkBoxRow("Options-MonthlyCompanyPerformance", CheckBoxReceiveMonthlyPerformance,
                    QStringLiteral("containerReceiveMonthlyPerformance"), kMonthlyHeight);
    rows->addWidget(containerReceiveMonthlyPerformance_);
    // Takes up spare height at the foot, so the rows keep their gaps when the content is shorter
    // than the scroll area.
    rows->addStretch(1);
    scrollView_->setContentWidget(content);

    btnSave_ = CompanyFormParts::makeSaveButton(this);
    platform::ui::addTapRecognizer(btnSave_, [this] { saveButtonDidTapped(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(companyContainer_);
    // Only the scroll view stretches, so room added under Save is taken from it while the header
    // keeps its height.
    column->addWidget(scrollView_, 1);
    saveRow_ = new QHBoxLayout;
    saveRow_->setContentsMargins(kPadding, kSaveBottom, kPadding, saveBottomMargin());
    saveRow_->addWidget(btnSave_);
    column->addLayout(saveRow_);

    initCheckBoxStatus();
}

MaterialTextField* CompanyView::textField(const char* placeholderKey, const QString& objectName)
{
    MaterialTextField* field = CompanyFormParts::makeField(text(placeholderKey), objectName);
    field->setFixedHeight(kTextFieldHeight);
    return field;
}

BorderedTextView* CompanyView::addressBox(const QString& objectName)
{
    return CompanyFormParts::makeTextBox(objectName);
}

// Builds one check-box row and appends its box and an empty picture name to the lists. The monthly
// row lays its box out inside itself and grows to the box's height; the other row takes its height
// from the caption.
QWidget* CompanyView::checkBoxRow(const char* key, int index, const QString& objectName, int height)
{
    auto* row = new QWidget;
    row->setObjectName(objectName);
    row->setCursor(Qt::PointingHandCursor);
    auto* label = LKLabel::initWithLabelSize(1, QColor(Qt::black));
    const bool monthly = index == CheckBoxReceiveMonthlyPerformance;
    label->setObjectName(monthly ? QStringLiteral("lblReceiveMonthlyPerformanceTitle") : QStringLiteral("lblShowLogoTitle"));
    label->setText(text(key));
    label->setMinimumHeight(height);
    auto* box = new ImageView(row, ImageView::ContentMode::ScaleAspectFit);
    box->setObjectName(objectName == QStringLiteral("containerShowLogo") ? QStringLiteral("checkBoxShowLogo")
                                                                          : QStringLiteral("checkBoxReceiveMonthlyPerformance"));
    box->setFixedSize(kCheckBoxSide, kMonthlyHeight);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(kPadding, 0, kPadding, 0);
    if (monthly) {
        // A caption of its own width (see fitMonthlyLabel), the box at the row's right.
        lblReceiveMonthlyPerformanceTitle_ = label;
        line->addWidget(label);
        line->addStretch(1);
        line->addWidget(box);
    } else {
        // The row is as high as its caption; its box, as large as the monthly one, hangs below.
        line->addWidget(label, 1);
        // Keeps free the width the box would have taken in the layout, so a long caption ends
        // before the box hanging there.
        line->addSpacing(line->spacing() + kCheckBoxSide);
        // The box starts as the row's child and moves up beside the row when initialization() adds
        // the row to the column.
        new HangAtRowRight(row, box, kPadding);
    }
    platform::ui::addTapRecognizer(row, [this, index] { checkBoxDidTappedWithSender(index); });
    checkBoxes_.append(box);
    checkBoxImageNames_.append(QString());
    return row;
}

void CompanyView::resizeEvent(QResizeEvent* event)
{
    BaseScreenView::resizeEvent(event);
    fitMonthlyLabel();
}

void CompanyView::fitMonthlyLabel()
{
    // The label is null until its row is built, and a resize may come earlier. The share is of the
    // top-level window, not of this view: a window 400 wide gives a caption of 320.
    if (lblReceiveMonthlyPerformanceTitle_)
        lblReceiveMonthlyPerformanceTitle_->setFixedWidth(qRound(kMonthlyLabelWindowShare * window()->width()));
}

int CompanyView::saveBottomMargin() const
{
    // Keyboard and safe area replace each other and are not added up. With a keyboard of 300 the
    // margin is 13 + 300 = 313; without one and with a bottom inset of 34 it is 13 + 34 = 47.
    return kSaveBottom + (isShowKeyboard_ ? keyboardHeight_ : platform::Screen::main().safeAreaInsets().bottom());
}

void CompanyView::initCheckBoxStatus()
{
    // One entry for each CheckBox value. The fill writes by index and the tap handler checks its
    // index against this size, so a new check box needs an entry here too. The pictures are not
    // touched.
    isCheckedArray_ = {false, false};
}

void CompanyView::showCheckBox(int index)
{
    // Draws the stored state, so callers change isCheckedArray_ first. The index is not checked
    // here.
    checkBoxImageNames_[index] = isCheckedArray_[index] ? kSelected : kUnSelected;
    checkBoxes_[index]->setImage(UIImageExt::imageNamed(checkBoxImageNames_[index]));
}

void CompanyView::setCompanyDataWithImageUrl(const CompanyProfileValues& values)
{
    const QIcon placeholder = UIImageExt::imageNamed(QStringLiteral("DefaultCompany"));
    // With no address the placeholder is set directly and the loader is not asked.
    if (values.imageUrl.isEmpty())
        imgCompany_->setImage(placeholder);
    else
        platform::ui::ImageLoader::shared().setImage(imgCompany_, QUrl(values.imageUrl, QUrl::StrictMode), placeholder);
    const CompanyProfileEdits& profile = values.profile;
    lblCompanyName_->setText(profile.name);
    textFieldEmail_->setText(profile.email);
    textFieldPhone_->setText(profile.phone);
    txtCompanyAddress_->setText(profile.companyAddress);
    txtShippingAddress_->setText(profile.shippingAddress);
    textFieldFax_->setText(profile.fax);
    textFieldWebsite_->setText(profile.website);
    textFieldCompanyTaxNumber_->setText(profile.companyTaxNumber);
    isCheckedArray_[CheckBoxShowLogo] = profile.showLogo;
    showCheckBox(CheckBoxShowLogo);
    isCheckedArray_[CheckBoxReceiveMonthlyPerformance] = profile.receiveMonthlyPerformance;
    showCheckBox(CheckBoxReceiveMonthlyPerformance);
    // Connected after the values are in, so the first fill cannot count as a change. Later fills
    // find the signals connected, which is why turning Save off comes last.
    setChangeObserver();
    setSaveButtonEnable(false);
}

void CompanyView::setChangeObserver()
{
    // Fills can repeat; a second set of connections would report each edit to the delegate twice.
    if (observing_)
        return;
    observing_ = true;
    // Every edit counts, also one that ends where it began.
    for (MaterialTextField* field : {textFieldEmail_, textFieldPhone_, textFieldFax_, textFieldWebsite_,
                                     textFieldCompanyTaxNumber_})
        connect(field->textField(), &QLineEdit::textEdited, this, [this] { setSaveButtonEnable(true); });
    for (BorderedTextView* box : {txtCompanyAddress_, txtShippingAddress_})
        connect(box, &BorderedTextView::textViewDidChange, this, [this] { setSaveButtonEnable(true); });
}

void CompanyView::setCompanyName(const QString& name)
{
    lblCompanyName_->setText(name);
    // Before the first fill a name is only shown, not counted as a change, and the fill then
    // overwrites it.
    if (observing_)
        setSaveButtonEnable(true);
}

void CompanyView::setSaveButtonEnable(bool enabled)
{
    // The delegate hears of every call with true, also when Save is already on, so it may be told
    // once per keystroke. Turning Save off is not reported.
    if (enabled) {
        if (CompanyViewDelegate* target = delegate_.get())
            target->someDataDidChange();
    }
    CompanyFormParts::setSaveButtonLook(btnSave_, enabled);
}

void CompanyView::updateLayoutKeyboard(int keyboardHeight, bool isShowKeyboard)
{
    // Both fields are stored before saveBottomMargin() reads them. A hidden keyboard counts as
    // height 0, whatever height was passed.
    keyboardHeight_ = isShowKeyboard ? keyboardHeight : 0;
    isShowKeyboard_ = isShowKeyboard;
    QMargins margins = saveRow_->contentsMargins();
    margins.setBottom(saveBottomMargin());
    saveRow_->setContentsMargins(margins);
}

void CompanyView::companyNameDidTapped()
{
    if (CompanyViewDelegate* target = delegate_.get())
        target->companyNameDidTappedWithCurrentName(lblCompanyName_->text());
}

void CompanyView::saveButtonDidTapped()
{
    // The tap arrives through a recognizer and the method is public, so the button's own enabled
    // state has to be asked here.
    if (!btnSave_->isEnabled())
        return;
    CompanyViewDelegate* target = delegate_.get();
    if (!target)
        return;
    CompanyProfileEdits edits;
    edits.name = typed(lblCompanyName_->text());
    edits.email = typed(textFieldEmail_->text());
    edits.phone = typed(textFieldPhone_->text());
    edits.companyAddress = typed(txtCompanyAddress_->toPlainText());
    edits.shippingAddress = typed(txtShippingAddress_->toPlainText());
    edits.fax = typed(textFieldFax_->text());
    edits.website = typed(textFieldWebsite_->text());
    edits.companyTaxNumber = typed(textFieldCompanyTaxNumber_->text());
    edits.showLogo = isCheckedArray_[CheckBoxShowLogo];
    edits.receiveMonthlyPerformance = isCheckedArray_[CheckBoxReceiveMonthlyPerformance];
    // Save stays on after the hand-over; in this view only the next fill turns it off.
    target->saveCompanyData(edits);
}

void CompanyView::checkBoxDidTappedWithSender(int index)
{
    // Before initCheckBoxStatus() has run the list is empty, so every index is refused here.
    if (index < 0 || index >= isCheckedArray_.size())
        return;
    isCheckedArray_[index] = !isCheckedArray_[index];
    showCheckBox(index);
    // A toggled switch is a change like any other: Save comes on and leaving asks.
    setSaveButtonEnable(true);
}
