/*
 * Edits one withholding record in a bottom sheet: an account, a unit (Rp or %) and an amount.
 * Account and unit are written to `item` as soon as they are picked, while the amount stays in the
 * text field until Add stores it. Each such change rechecks whether Add is allowed. Add and Delete
 * close the sheet and then report to the delegate; closing it through closePopupAction reports
 * nothing.
 */
#include "screens/other_info/withholding_controller.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/text_field_subtitle_cell.h"
#include "utils/amount_input.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/animation.h"
#include "platform/ui/guarded.h"
#include "screens/other_info/cells/other_info_cell_style.h"
#include "screens/other_info/other_info_hooks.h"
#include "screens/other_info/sheet_rows.h"
#include "utils/amount_format.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString unitText(ValueDataType type)
{
    return type == ValueDataType::value ? QStringLiteral("Rp") : QStringLiteral("%");
}

}  // namespace

WithholdingController::WithholdingController(QWidget* parent)
    : BottomSheetController(platform::ui::SheetStyle::editor(300), parent)
{
    setStoryboardIdentifier(QStringLiteral("WithholdingController"));
    setKeyboardDistance(kKeyboardDistance);
}

// build() comes first because the two steps after it write into its widgets. The panel is fitted
// last, when the texts that affect its height are in place. `item` has to be set before this runs,
// since initData() shows it.
void WithholdingController::viewDidLoad()
{
    BottomSheetController::viewDidLoad();
    build();
    initData();
    localization();
    fitPanelToContent();
}

void WithholdingController::build()
{
    QWidget* panel = mainView();
    auto* column = new QVBoxLayout(panel);
    // The sheet's restOffset is taken off the bottom margin, so margin and offset together come to
    // kPadding.
    column->setContentsMargins(0, kPaddingSmall, 0, kPadding - sheetStyle().restOffset);
    column->setSpacing(0);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(kPadding, kPaddingSmall, kPadding,
                                 kPaddingSmall);
    lblWithholdingTitle_ = new LKLabel(panel, LKLabelStyle::forSizeCode(4, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    lblWithholdingTitle_->setObjectName(QStringLiteral("lblWithholdingTitle"));
    titleRow->addWidget(lblWithholdingTitle_, 1);
    column->addLayout(titleRow);

    // The tap buttons are needed only for the connections below; their rows own them, so they are
    // not kept as members.
    QPushButton* accountTap = nullptr;
    column->addWidget(SheetRows::makeChoiceRow(panel, lblAccountTitle_, lblAccountValue_, accountTap, QStringLiteral("lblAccountValue")));
    QPushButton* unitTap = nullptr;
    column->addWidget(SheetRows::makeChoiceRow(panel, lblWithholdingUsingTitle_, lblWithholdingUsingValue_, unitTap,
                                               QStringLiteral("lblWithholdingUsingValue")));

    auto* amountRow = new QWidget(panel);
    auto* amountLayout = new QVBoxLayout(amountRow);
    amountLayout->setContentsMargins(kPadding, kPaddingSmall, kPadding,
                                     kPaddingSmall);
    amountLayout->setSpacing(kPaddingTiny);
    lblAmountTitle_ = OtherInfoCellStyle::makeTitleLabel(amountRow, QStringLiteral("lblAmountTitle"));
    txtAmount_ = new platform::ui::TextField(amountRow);
    txtAmount_->setObjectName(QStringLiteral("txtAmount"));
    txtAmount_->setFont(OtherInfoCellStyle::valueFont());
    txtAmount_->setMinimumHeight(kTextFieldHeight);
    KitStyles::boxedField(txtAmount_);
    amountLayout->addWidget(lblAmountTitle_);
    amountLayout->addWidget(txtAmount_);
    column->addWidget(amountRow);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(kPadding, kPaddingSmall, kPadding, 0);
    buttons->setSpacing(kPaddingSmall);
    btnDelete_ = SheetRows::makeSheetButton(panel, QStringLiteral("btnDelete"), true);
    btnAdd_ = SheetRows::makeSheetButton(panel, QStringLiteral("btnAdd"), false);
    buttons->addWidget(btnDelete_, 1);
    buttons->addWidget(btnAdd_, 1);
    column->addLayout(buttons);

    popoverWithholdingUsing_ = BaseView::create<LKPopoverView>(panel);
    popoverWithholdingUsing_->setObjectName(QStringLiteral("popoverWithholdingUsing"));
    popoverWithholdingUsing_->hide();

    connect(accountTap, &QPushButton::clicked, this, [this] { changeAccountAction(); });
    connect(unitTap, &QPushButton::clicked, this, [this] { changeWithholdingUsingAction(); });
    connect(btnDelete_, &QPushButton::clicked, this, [this] { deleteAction(); });
    connect(btnAdd_, &QPushButton::clicked, this, [this] { addAction(); });
    // Return ends editing by dropping the focus; this connection does not submit the sheet.
    connect(txtAmount_, &QLineEdit::returnPressed, txtAmount_, &QLineEdit::clearFocus);
    AmountInput::Options amount;
    // The limit is a function reading `item.type` when asked, so a change of unit applies without
    // installing the input again. Rp amounts get no upper limit here.
    amount.maxValue = [this]() -> std::optional<double> {
        return item.type == ValueDataType::percent ? std::optional<double>(kPercentLimit) : std::nullopt;
    };
    AmountInput::install(txtAmount_, amount, [this](const QString&) { updateAddButton(); });
}

void WithholdingController::localization()
{
    const QString transaction = QStringLiteral("Transaction");
    lblWithholdingTitle_->setText(platform::localized(QStringLiteral("TransactionDetail-Withholding"), transaction));
    btnAdd_->setText(platform::localized(QStringLiteral("add"), transaction));
    btnDelete_->setText(platform::localized(QStringLiteral("Common-Delete"), QStringLiteral("Common")));
    lblAccountTitle_->setText(platform::localized(QStringLiteral("EmptyTitle-Account"), QStringLiteral("Common")));
    lblWithholdingUsingTitle_->setText(platform::localized(QStringLiteral("TransactionCreate-WithholdingUsing"), transaction));
    lblAmountTitle_->setText(platform::localized(QStringLiteral("Withholding_amount"), transaction));
}

void WithholdingController::initData()
{
    lblAccountValue_->setText(item.account ? item.account->name : QString());
    // A zero amount is shown as an empty field, so a new record does not start with a 0 the user
    // has to erase.
    txtAmount_->setText(item.amount == 0 ? QString()
                                         : DoubleExt::formatToString(item.amount, QString(), AmountInput::kDecimalLength, 0));
    popoverWithholdingUsing_->setDelegate(this);
    popoverWithholdingUsing_->setDataSource(this);
    popoverWithholdingUsing_->setIsDynamicContent(true);
    lblWithholdingUsingValue_->setText(unitText(item.type));
    // Sets the first state of Add: a record that opens with an account and an amount can be
    // confirmed at once, an empty one cannot.
    updateAddButton();
    btnAdd_->setAccessibleName(QStringLiteral("btn_add_withholding"));
    btnDelete_->setAccessibleName(QStringLiteral("btn_delete_withholding"));
    txtAmount_->setAccessibleName(QStringLiteral("txt_amount_withholding"));
}

// The sheet is presented without animation, so its own slide starts here, once it is on screen.
void WithholdingController::viewDidAppear(bool animated)
{
    BottomSheetController::viewDidAppear(animated);
    slideInFromBottom();
}

// The amount is parsed from the text on every call, after AmountInput has stripped it.
// `item.amount` is no substitute while the user types, because it still holds the earlier amount.
double WithholdingController::typedAmount() const
{
    return StringExt::formatToDouble(AmountInput::stripped(txtAmount_->text()));
}

// Has to be called after any change to the account, the unit or the text, as nothing else
// refreshes the button. An account whose ID is 0 counts as no account.
void WithholdingController::updateAddButton()
{
    // A withholding needs an account and an amount above 0.
    btnAdd_->setEnabled(item.account && item.account->ID > 0 && typedAmount() > 0);
}

void WithholdingController::closePopupAction()
{
    closeView(500);
}

// An empty record with the flag true tells the receiver to remove the withholding. The callback
// holds its own copy of the delegate handle and asks it again when it runs, so it uses nothing of
// the sheet and skips a receiver that is gone.
void WithholdingController::deleteAction()
{
    QPointer<WithholdingController> self(this);
    closeView(300, [delegate = delegate_] {
        if (auto* receiver = delegate.get())
            receiver->updatedWithholding(std::nullopt, true);
    });
}

// Focus is dropped first, then the button is rechecked, so the decision rests on the text as it
// stands after editing ended. With no valid account or amount the sheet stays open.
void WithholdingController::addAction()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    updateAddButton();
    if (!btnAdd_->isEnabled())
        return;
    // Must come before closeView(), whose callback captures a copy of `item`; stored later, the
    // new amount would be missing from the record handed over.
    item.amount = typedAmount();
    closeView(300, [delegate = delegate_, record = item] {
        if (auto* receiver = delegate.get())
            receiver->updatedWithholding(record, false);
    });
}

// Without an installed account picker a tap only ends the editing.
void WithholdingController::changeAccountAction()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    const auto& picker = OtherInfoHooks::shared().accountPicker;
    if (!picker)
        return;
    const qint64 selected = item.account ? item.account->ID : 0;
    QPointer<WithholdingController> self(this);
    // The picker opens from the main queue, after this click has been handled. The lambda holds a
    // copy of the picker, so replacing the hook meanwhile has no effect on it. The sheet may be
    // gone by then, hence the test of `self`; the callback for the picked account leaves that
    // check to guarded().
    platform::MainQueue::after(0, this, [self, picker, selected] {
        if (self)
            picker(self, selected, platform::ui::guarded(self.data(), [self](const std::shared_ptr<Account>& account) {
                       self->selectAccount(account);
                   }));
    });
}

// A null account keeps the earlier choice.
void WithholdingController::selectAccount(const std::shared_ptr<Account>& account)
{
    if (!account)
        return;
    item.account = account;
    lblAccountValue_->setText(account->name);
    updateAddButton();
}

void WithholdingController::changeWithholdingUsingAction()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    popoverWithholdingUsing_->showPopoverFromView(lblWithholdingUsingValue_);
}

qint64 WithholdingController::numberOfItemsAtPopOverView(LKPopoverView*)
{
    return 2;
}

// The order must match popoverViewDidSelectAtIndex(), which takes index 0 as a fixed value and
// anything else as a percentage, and the labels must match unitText(), which fills the row
// afterwards.
QString WithholdingController::popoverViewTitleOfItemAtIndex(LKPopoverView*, qint64 index)
{
    return index == 0 ? QStringLiteral("Rp") : QStringLiteral("%");
}

bool WithholdingController::popoverViewShouldSelectItemAtIndex(LKPopoverView*, qint64)
{
    return false;
}

QIcon WithholdingController::popoverViewIconOfItemAtIndex(LKPopoverView*, qint64)
{
    return QIcon();
}

// The typed number is kept and not converted: 50 in Rp becomes 50 in % if that is within
// kPercentLimit. A number above the limit is replaced by 100, and switching back to Rp does not
// bring the old one back.
void WithholdingController::popoverViewDidSelectAtIndex(LKPopoverView*, qint64 index)
{
    if (index == 0) {
        // The type is stored before the text or label is touched, so the amount limit and
        // unitText() already see the new unit.
        item.type = ValueDataType::value;
    } else {
        item.type = ValueDataType::percent;
        if (typedAmount() > kPercentLimit)
            txtAmount_->setText(QStringLiteral("100"));
    }
    lblWithholdingUsingValue_->setText(unitText(item.type));
    updateAddButton();
}

