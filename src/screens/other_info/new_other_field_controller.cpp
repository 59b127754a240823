/*
 * Offers up to three extra amounts as rows of a bottom sheet and reports the chosen one to the
 * delegate by its displayed title. Loading runs in a fixed order: build creates the widgets,
 * initData hides the rows that do not apply, localization sets the texts, and the panel is fitted
 * last to what remains. A tap on an option closes the sheet first and informs the delegate from
 * the closing callback.
 */
#include "screens/other_info/new_other_field_controller.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/animation.h"
#include "platform/ui/guarded.h"
#include "screens/other_info/cells/other_info_cell_style.h"
#include "session/helpers_session.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One option: a row holding a full-width button with the option's title.
QWidget* optionRow(QWidget* parent, const QString& rowName, const QString& buttonName, QPushButton*& button)
{
    auto* row = new QWidget(parent);
    row->setObjectName(rowName);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The button goes back through the reference parameter while the row is the return value, so
    // the caller can hide the row and connect the button separately.
    button = new QPushButton(row);
    button->setObjectName(buttonName);
    button->setMinimumHeight(52);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(OtherInfoCellStyle::valueFont());
    KitStyles::flatButton(button, {.titleColor = UIColorExt::darkTextColor(),
                                   .pressedColor = UIColorExt::lightSmokeColor(),
                                   .extra = QStringLiteral("text-align: left; padding-left: 16px;")});
    column->addWidget(button);
    // The separator belongs to the row, so hiding an option also hides its line.
    column->addWidget(OtherInfoCellStyle::makeSeparator(row));
    return row;
}

}  // namespace

NewOtherFieldController::NewOtherFieldController(QWidget* parent)
    : BottomSheetController(platform::ui::SheetStyle::editor(400), parent)
{
    setStoryboardIdentifier(QStringLiteral("NewOtherFieldController"));
}

void NewOtherFieldController::viewDidLoad()
{
    BottomSheetController::viewDidLoad();
    build();
    initData();
    localization();
    // Comes last because the content depends on which rows initData has hidden and on the texts
    // localization has set.
    fitPanelToContent();
}

void NewOtherFieldController::build()
{
    QWidget* panel = mainView();
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, kPaddingSmall, 0, kPadding - sheetStyle().restOffset);
    column->setSpacing(0);
    otherFieldTitleLabel_ = new LKLabel(panel, LKLabelStyle::forSizeCode(4, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    otherFieldTitleLabel_->setObjectName(QStringLiteral("otherFieldTitleLabel"));
    otherFieldTitleLabel_->setContentsMargins(kPadding, kPaddingSmall, kPadding,
                                              kPaddingSmall);
    column->addWidget(otherFieldTitleLabel_);
    discountView_ = optionRow(panel, QStringLiteral("discountView"), QStringLiteral("discountButton"), discountButton_);
    depositView_ = optionRow(panel, QStringLiteral("depositView"), QStringLiteral("depositButton"), depositButton_);
    withholdingView_ = optionRow(panel, QStringLiteral("withholdingView"), QStringLiteral("withholdingButton"), withholdingButton_);
    column->addWidget(discountView_);
    column->addWidget(depositView_);
    column->addWidget(withholdingView_);
    // The lambda captures the button by value, so each connection keeps its own sender after the
    // loop variable moves on.
    for (QPushButton* button : {discountButton_, depositButton_, withholdingButton_})
        connect(button, &QPushButton::clicked, this, [this, button] { clickOnOtherField(button); });
}

void NewOtherFieldController::initData()
{
    // The inputs are read here once, during loading; setting overviewType, variantType or
    // isConvertFromOrder later does not show or hide a row.
    withholdingView_->setHidden(!Helpers::isShowWithholding(variantType));
    discountView_->setHidden(!Helpers::isShowDiscount(overviewType, variantType, isConvertFromOrder));
    depositView_->setHidden(!Helpers::isShowDeposit(overviewType, variantType));
    discountView_->setAccessibleName(QStringLiteral("view_discount"));
    depositView_->setAccessibleName(QStringLiteral("view_deposit"));
    withholdingView_->setAccessibleName(QStringLiteral("view_withholding"));
}

void NewOtherFieldController::localization()
{
    auto text = [](const char* key) {
        return platform::Localization::shared().localized(QString::fromLatin1(key), QStringLiteral("Transaction"));
    };
    otherFieldTitleLabel_->setText(text("other_field"));
    depositButton_->setText(text("TransactionDetail-Deposit"));
    discountButton_->setText(text("TransactionDetail-Discount"));
    withholdingButton_->setText(text("TransactionDetail-Withholding"));
}

void NewOtherFieldController::viewDidAppear(bool animated)
{
    BottomSheetController::viewDidAppear(animated);
    slideInFromBottom();
}

void NewOtherFieldController::closeButtonAction()
{
    // Closes without a callback, so leaving by the backdrop reports no choice.
    closeView(500);
}

void NewOtherFieldController::clickOnOtherField(QPushButton* sender)
{
    // The title is copied now because the sheet may be gone when the delegate is told. A null
    // sender gives an empty name.
    const QString name = sender ? sender->text() : QString();
    QPointer<NewOtherFieldController> self(this);
    // The closing is handed to the main queue instead of running inside the button's click signal;
    // the QPointer covers a sheet destroyed in between.
    platform::MainQueue::after(0, this, [self, name] {
        if (!self)
            return;
        // The callback holds its own copy of the weak delegate and of the name, so it needs
        // nothing from the sheet. The receiver is looked up only then, and a null one is skipped.
        self->closeView(300, [delegate = self->delegate_, name] {
            if (auto* receiver = delegate.get())
                receiver->selectOtherField(name);
        });
    });
}

