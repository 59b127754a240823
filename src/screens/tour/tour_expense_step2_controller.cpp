/*
 * Walks the user through a new expense's form in five steps, numbered 2 to 6, inside one overlay.
 * Each step is a full-size view holding copies of form parts and two callouts, and whichever view
 * is not hidden is the current step; no other record of it is kept. show switches the views and
 * placeParts lays all of them out, putting the visible step's copies on the form's real parts
 * where these can be found. Steps 4 and 5 may first ask the delegate to scroll the form. Leaving
 * dismisses the overlay and then tells the delegate.
 */
#include "screens/tour/tour_expense_step2_controller.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/widget_colors.h"
#include "screens/expenses/tour_expense_delegates.h"
#include "utils/constants_date_format.h"
#include "utils/constants_layout.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"

#include <QLineEdit>
#include <QPalette>

namespace {

constexpr int kBarHeight = 44;
constexpr int kRowHeight = 44;
constexpr int kBoxHeight = 60;
constexpr int kStep4Reach = 633;  // the totals' bottom, below the form's bar
constexpr int kStep5Reach = 728;  // the other-info row's bottom, below the form's bar
// Compared with the longer side of the screen, so turning the device changes nothing.
constexpr int kSmallScreenSide = 568;
constexpr int kStep2CalloutTop = 16;
// 6 * 44 + 60 = 324 below the bar: six plain rows and the taller vendor box.
constexpr int kLineTop = 6 * kRowHeight + kBoxHeight;  // the first line, below the header fields
constexpr int kOtherInfoHeight = 50;

}  // namespace

// The flag is set once, through the protected constructor, and then decides the tables, the texts,
// the scroll amounts and the delegate interface.
TourExpenseStep2Controller::TourExpenseStep2Controller(QWidget* parent) : TourExpenseStep2Controller(false, parent) {}

TourExpenseStep2Controller::TourExpenseStep2Controller(bool older, QWidget* parent)
    : TourOverlayController(parent), older_(older)
{
}

TourExpenseStep2ViewController::TourExpenseStep2ViewController(QWidget* parent) : TourExpenseStep2Controller(true, parent) {}

// The newer overlay reads its named tables; the older one looks every key up in the default table.
QString TourExpenseStep2Controller::text(const char* key, const char* table) const
{
    // The table argument has no effect in the older overlay, which is why its callers can pass "".
    return older_ ? platform::localized(key) : platform::localized(key, table);
}

QString TourExpenseStep2Controller::capitalised(const char* key, const char* table) const
{
    return StringExt::capitalizingFirstLetter(text(key, table));
}

void TourExpenseStep2Controller::viewDidLoad()
{
    TourOverlayController::viewDidLoad();
    // Both values are kept for later: the top padding goes into the bar's height and the scroll
    // sums, the device flag into the choice of callouts. They must be set before initDefaultData
    // reads them.
    topPading_ = topPadding();
    isIpad_ = isTabletLayout();
    build();
    localization();
    initDefaultData();
    initUI();
    // Last, because it places the parts and so needs the texts, the bar height and the callout
    // offsets to be ready.
    show(2);
}

// --- Building ---

LKLabel* TourExpenseStep2Controller::addMock(QWidget* step, const QString& name, int size, bool bold)
{
    // The name is the label's only handle: localization and placeParts find it by that string
    // through mockLabel. Each name must therefore be unique in the overlay and spelled alike in
    // all three places.
    auto* label = new LKLabel(step, LKLabelStyle::forSizeCode(size, bold ? LabelWeight::Bold : LabelWeight::Regular, Qt::white));
    label->setObjectName(name);
    return label;
}

void TourExpenseStep2Controller::build()
{
    for (int index = 0; index < 5; ++index) {
        Step& step = steps_[index];
        // Index 0 to 4 stands for step 2 to 6 throughout this class.
        const int number = index + 2;
        step.view = new QWidget(this);
        step.view->setObjectName(QStringLiteral("step%1View").arg(number));
        step.view->setAttribute(Qt::WA_TranslucentBackground);
        // 0 is the phone and 1 the tablet, also as the index into step.back and step.next. The
        // names follow: "step2IphoneNext" and "step5IpadBack", but "step6IphoneOK", as the last
        // step has OK in place of Next.
        for (int tablet = 0; tablet < 2; ++tablet) {
            const QString prefix = QStringLiteral("step%1%2").arg(number).arg(tablet ? QStringLiteral("Ipad") : QStringLiteral("Iphone"));
            auto* callout = new TourCalloutView(step.view);
            callout->setObjectName(QStringLiteral("step%1View%2").arg(number).arg(tablet ? QStringLiteral("Ipad") : QStringLiteral("Iphone")));
            step.back[tablet] = callout->addButton(prefix + QStringLiteral("Back"), QString(), [this] { backAction(); }, true);
            step.next[tablet] = callout->addButton(prefix + (number == 6 ? QStringLiteral("OK") : QStringLiteral("Next")),
                                                   QString(), [this] { nextAction(); });
            (tablet ? step.tablet : step.phone) = callout;
        }
    }

    // Navy grounds for steps 2 to 5 only; step 6's copy of the bar carries its own background.
    for (int index = 0; index < 4; ++index) {
        grounds_[index] = new QWidget(steps_[index].view);
        grounds_[index]->setObjectName(QStringLiteral("step%1Ground").arg(index + 2));
        platform::ui::setBackgroundColor(grounds_[index], UIColorExt::navyBlueColor());
    }
    QWidget* step2 = steps_[0].view;
    for (const char* name : {"step2ExpenseNo", "step2TransactionDateTitle", "step2PayLaterTitle", "step2PaymentMethodTitle",
                             "step2PayFromTitle", "step2PaymentMethodValue", "step2PayFromValue"})
        addMock(step2, QString::fromLatin1(name), 3, false);
    // Kept in a field since initDefaultData sets its text, while the fixed texts are reached by
    // name.
    step2TransactionDateValue_ = addMock(step2, QStringLiteral("step2TransactionDateValue"), 3, false);
    step2AutoGenerate_ = new QLineEdit(step2);
    step2AutoGenerate_->setObjectName(QStringLiteral("step2AutoGenerate"));
    // Read-only and given no text here, so what it shows is the placeholder that localization
    // sets.
    step2AutoGenerate_->setReadOnly(true);
    step2AutoGenerate_->setFrame(false);
    step2AutoGenerate_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    step2AutoGenerate_->setStyleSheet(QStringLiteral("background: transparent;"));
    step2ViewVendor_ = new TourHighlightBox(step2);
    step2ViewVendor_->setObjectName(QStringLiteral("step2ViewVendor"));
    addMock(step2ViewVendor_, QStringLiteral("step2SelectBeneficiary"), 2, true);
    addMock(step2ViewVendor_, QStringLiteral("step2FromContacts"), 4, false);

    step3ViewSelectExpenses_ = new TourHighlightBox(steps_[1].view);
    step3ViewSelectExpenses_->setObjectName(QStringLiteral("step3ViewSelectExpenses"));
    addMock(step3ViewSelectExpenses_, QStringLiteral("step3SelectExpense"), 2, true);
    addMock(step3ViewSelectExpenses_, QStringLiteral("step3FromChart"), 4, false);

    // The three rows share a parent, so moving that one widget moves them together.
    step4Rows_ = new QWidget(steps_[2].view);
    for (const char* name : {"step4Subtotal", "step4MoreAmount", "step4Withholding"})
        addMock(step4Rows_, QString::fromLatin1(name), 3, false);
    step5Row_ = new QWidget(steps_[3].view);
    addMock(step5Row_, QStringLiteral("step5AddMore"), 3, true);

    step6Header_ = new QWidget(steps_[4].view);
    step6Header_->setObjectName(QStringLiteral("step6Header"));
    platform::ui::setBackgroundColor(step6Header_, UIColorExt::navyBlueColor());
    addMock(step6Header_, QStringLiteral("step6TitleHeader"), 1, true)->setAlignment(Qt::AlignCenter);
    addMock(step6Header_, QStringLiteral("step6CreateHeader"), 2, true)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Step 6's layout shows its phone callout on every device.
    steps_[4].tablet->hide();
    closeButton_ = makeCloseButton([this] { closeAction(); });
}

LKLabel* TourExpenseStep2Controller::mockLabel(const QString& name) const
{
    // Searches all levels below the overlay, as some labels sit inside boxes or rows. An unknown
    // name gives null, which the callers use unchecked.
    return findChild<LKLabel*>(name);
}

void TourExpenseStep2Controller::localization()
{
    const auto set = [this](const char* name, const QString& value) { mockLabel(QString::fromLatin1(name))->setText(value); };
    set("step2ExpenseNo", text("Expenses no.", "Expenses"));
    set("step2SelectBeneficiary", text("Select beneficiary", "Expenses"));
    set("step2FromContacts", text("sale_quote_from_contact", "Transaction"));
    set("step2TransactionDateTitle", capitalised("TransactionDetail-TransactionDate", "Transaction"));
    set("step2PayLaterTitle", capitalised("ExpenseCreate-PayLater", "Expenses"));
    set("step2PaymentMethodTitle", capitalised("TransactionDetail-PaymentMethod", "Transaction"));
    set("step2PayFromTitle", capitalised("TransactionDetail-PayFrom", "Transaction"));
    // The mock's own values: what a new expense's form shows before anything is chosen.
    set("step2PaymentMethodValue", text("Cash", "Transaction"));
    set("step2PayFromValue", text("Cash", "Transaction"));
    // Starts from the field's own palette, so only the two colours changed below differ from it.
    QPalette palette = step2AutoGenerate_->palette();
    // The older overlay draws it white at half alpha, the newer one in its light cyan.
    QColor placeholder = older_ ? QColor(Qt::white) : UIColorExt::tourPlaceholderColor();
    if (older_)
        placeholder.setAlphaF(128.0 / 255.0);
    // The placeholder role is the one that counts while the field is empty.
    palette.setColor(QPalette::PlaceholderText, placeholder);
    palette.setColor(QPalette::Text, Qt::white);
    step2AutoGenerate_->setPalette(palette);
    step2AutoGenerate_->setPlaceholderText(QStringLiteral("#Auto generate"));
    set("step3SelectExpense", text("Select expenses", "Expenses"));
    set("step3FromChart", text("from Chart of Accounts", "Expenses"));
    set("step4Subtotal", text("TransactionDetail-Subtotal", "Transaction"));
    set("step4MoreAmount", older_ ? text("more_amounts", "") : text("More amounts", "Tour"));
    set("step4Withholding", text("TransactionDetail-Withholding", "Transaction"));
    set("step5AddMore", older_ ? text("add_other_info", "") : text("Add other info", "Tour"));
    set("step6TitleHeader", text("New Expenses", "Expenses"));
    set("step6CreateHeader", text("Common-Create", "Common"));

    // One row for each step from 2 to 6, title first and then text. The order must match steps_,
    // because the loop below pairs them by index alone.
    const QString newer[5][2] = {
        {capitalised("Expenses Detail", "Expenses"), text("You can fill in the expenses detail in this section.", "Tour")},
        {text("Choose account here", "Tour"), text("You can choose the required accounts from Chart of Accounts.", "Tour")},
        {text("Add more amounts", "Tour"), text("Withholding can be set here.", "Tour")},
        {text("Add other info", "Tour"), text("Info you can add: shipping info, memo (internal), tags, and attachment.", "Tour")},
        {text("Create expenses", "Expenses"), text("After filling the quote, tap \"Create\" button to create expenses.", "Tour")},
    };
    const QString olderTexts[5][2] = {
        {capitalised("Expenses Detail", ""), text("You can fill in the expenses detail in this section.", "")},
        {capitalised("Choose account here", ""), text("You can choose the required accounts from Chart of Accounts.", "")},
        {capitalised("tour_step5_title", ""), text("Withholding can be set here.", "")},
        {text("add_other_info", ""), text("Info you can add: shipping info, memo (internal), tags, and attachment.", "")},
        {text("Create expenses", ""), text("tour_expenses_step6", "")},
    };
    // Refers to one of the two tables without copying it. Both have to keep the same 5 by 2 shape
    // for this to compile.
    const auto& callouts = older_ ? olderTexts : newer;
    const QString back = text("Common-Back", "Common");
    const QString next = capitalised("next", "Tour");
    const QString ok = older_ ? capitalised("tour_step7_okGotIt", "") : capitalised("Ok, got it", "Tour");
    for (int index = 0; index < 5; ++index) {
        Step& step = steps_[index];
        for (int tablet = 0; tablet < 2; ++tablet) {
            (tablet ? step.tablet : step.phone)->setTexts(callouts[index][0], callouts[index][1]);
            step.back[tablet]->setText(back);
            // Index 4 is step 6, whose button ends the tour.
            step.next[tablet]->setText(index == 4 ? ok : next);
            // Comes after the texts, because the size hint is measured from them.
            for (LKButton* button : {step.back[tablet], step.next[tablet]})
                button->setMinimumWidth(button->sizeHint().width() + 2 * kPadding);
        }
    }
}

void TourExpenseStep2Controller::initDefaultData()
{
    // The bottom edge of the form's bar: a top padding of 20 gives 20 + 44 = 64. Every designed
    // place below counts from it.
    constraintTopHeightHeader_ = topPading_ + kBarHeight;
    // Today's date, taken once at load; it does not change while the overlay stays open.
    step2TransactionDateValue_->setText(platform::Clock::now().date().toString(kDateFormat2));
    // Steps 2 to 5 show the callout of the device; step 6 keeps the one its layout shows.
    for (int index = 0; index < 4; ++index) {
        steps_[index].tablet->setVisible(isIpad_);
        steps_[index].phone->setVisible(!isIpad_);
    }
}

void TourExpenseStep2Controller::initUI()
{
    step2ViewVendor_->setColor(UIColorExt::outlineTealColor());
    step3ViewSelectExpenses_->setColor(UIColorExt::outlineBlueColor());
    // Small screens start step 2's callout right under the last row to save height; others leave
    // 16 between them.
    step2ConstraintTopIphone_ = step2ConstraintTopIpad_ = isIphone5AndBelow() ? 0 : kStep2CalloutTop;
}

bool TourExpenseStep2Controller::isIphone5AndBelow()
{
    // A 320 by 568 screen counts as small, a 375 by 667 one does not.
    const platform::Screen& screen = platform::Screen::main();
    return qMax(screen.width(), screen.height()) <= kSmallScreenSide;
}

// Where the totals do not fit below the bar, the form scrolls by the shortfall and they sit at
// the bottom of the screen.
void TourExpenseStep2Controller::calculateConstraintStep4()
{
    // The height left under the totals, negative when they do not fit. A height of 812 with a
    // padding of 44 leaves 812 - 44 - 44 - 633 = 91, used as the distance from the bottom. A
    // height of 667 with 20 gives -30: the form scrolls by 30 and the distance is 0.
    const int room = platform::Screen::main().height() - topPading_ - kBarHeight - kStep4Reach;
    if (room >= 0) {
        step4ConstraintBottomStep4_ = room;
    } else {
        scrollForm(qAbs(room));
        step4ConstraintBottomStep4_ = 0;
    }
    // show has already placed the parts with the former offset, so they are placed again with the
    // new one.
    placeParts();
}

void TourExpenseStep2Controller::calculateConstraintStep5()
{
    // The same sum with the farther reach of 728: a height of 896 with a padding of 44 leaves 80.
    int room = platform::Screen::main().height() - topPading_ - kBarHeight - kStep5Reach;
    if (room >= 0) {
        // From 80, the older overlay keeps 80 and the newer one takes 76, which sets its row 4
        // lower.
        step5ConstraintBottom_ = older_ ? room : room - 4;
    } else {
        // A height of 667 gives 667 - 20 - 44 - 728 = -125, which this turns into -117. The older
        // overlay then scrolls by 117, the newer one by 127. With other paddings the shortfall is
        // used as it is.
        if (topPading_ == 20)
            room += 8;
        scrollForm(older_ ? qAbs(room) : qAbs(room) + 10);
        step5ConstraintBottom_ = 0;
    }
    placeParts();
}

void TourExpenseStep2Controller::scrollForm(double offset)
{
    // The form is reached only through the delegate. If that has gone or lacks the interface,
    // nothing scrolls, yet the caller still sets its offset and places the copies.
    if (older_) {
        if (auto* form = qobject_cast<TourExpenseViewControllerDelegate*>(delegate_.data()))
            form->scrollTableTo(offset);
    } else if (auto* form = qobject_cast<TourExpenseStep2ControllerDelegate*>(delegate_.data())) {
        form->scrollTableView(offset);
    }
}

// --- Steps ---

int TourExpenseStep2Controller::currentStep() const
{
    // isHidden asks about the step's view alone. isVisible would also be false while the overlay
    // itself is not on screen, and no step would be found.
    for (int index = 0; index < 5; ++index) {
        if (steps_[index].view && !steps_[index].view->isHidden())
            return index + 2;
    }
    // No step yet, before build has made the views; nextAction does nothing for it.
    return 0;
}

void TourExpenseStep2Controller::show(int step)
{
    // Shows one view and hides the rest, which is what currentStep relies on. This has to happen
    // before placeParts, which asks for the current step.
    for (int index = 0; index < 5; ++index)
        steps_[index].view->setVisible(index + 2 == step);
    // The step views cover the whole overlay, so the close control is lifted above them to stay in
    // reach of clicks.
    closeButton_->raise();
    placeParts();
}

void TourExpenseStep2Controller::nextAction()
{
    switch (currentStep()) {
    case 2: show(3); break;
    // The step is shown first, because the sum ends in placeParts and that matches only the
    // visible step to the form.
    case 3: show(4); calculateConstraintStep4(); break;
    case 4: show(5); calculateConstraintStep5(); break;
    case 5: show(6); break;
    // OK on the last step ends in the same way as the close control; the delegate cannot tell them
    // apart.
    case 6: endThen(false); break;
    default: break;
    }
}

void TourExpenseStep2Controller::backAction()
{
    switch (currentStep()) {
    case 3: show(2); break;
    case 4:
        show(3);
        // The older overlay always takes the form back to its top.
        if (older_)
            scrollForm(0);
        break;
    // The sum is done again because step 5 may have scrolled the form farther than step 4 needs:
    // its reach is 728 against 633.
    case 5: show(4); calculateConstraintStep4(); break;
    case 6: show(5); calculateConstraintStep5(); break;
    // Back on step 2, the first one here, leaves the overlay and tells the delegate to go back to
    // the section.
    default: endThen(true); break;
    }
}

void TourExpenseStep2Controller::closeAction()
{
    endThen(false);
}

// Dismisses first; the form hears once the overlay has gone.
void TourExpenseStep2Controller::endThen(bool backToSection)
{
    // The callback works on copies, since the overlay may no longer exist when it runs.
    QPointer<QObject> delegate = delegate_;
    const bool older = older_;
    dismissThen([delegate, older, backToSection] {
        if (older) {
            // The cast gives null both for a delegate that has been destroyed and for one without
            // this interface, so neither is called.
            if (auto* form = qobject_cast<TourExpenseViewControllerDelegate*>(delegate.data()))
                backToSection ? form->backStep() : form->closeStep();
            return;
        }
        auto* form = qobject_cast<TourExpenseStep2ControllerDelegate*>(delegate.data());
        if (!form)
            return;
        backToSection ? form->backStepTourExpenes() : form->closeStepTourExpense();
    });
}

// --- Places ---

void TourExpenseStep2Controller::placeParts()
{
    // The last of the copied parts that build makes, so once it exists, the steps, grounds, boxes
    // and rows used below do too.
    if (!step6Header_)
        return;
    const int w = width();
    const int h = height();
    const int header = constraintTopHeightHeader_;
    const int inner = w - 2 * kPadding;
    const int calloutWidth = popupWidth(w);
    for (const Step& step : steps_) {
        // Each view fills the overlay, so places inside a step are the same as places in the
        // overlay.
        step.view->setGeometry(rect());
        step.phone->setCalloutWidth(calloutWidth);
        step.tablet->setCalloutWidth(calloutWidth);
    }
    // The top counts from the label's own parent: the whole step for step 2, the rows' container
    // for step 4.
    const auto row = [&](const char* name, int top, bool right = false) {
        LKLabel* label = mockLabel(QString::fromLatin1(name));
        label->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        label->setGeometry(kPadding, top, inner, kRowHeight);
    };
    const auto placeCallout = [&](const Step& step, int top, bool above) {
        for (TourCalloutView* callout : {step.phone, step.tablet}) {
            // Above, the callout's lower edge ends kPaddingSmall over the part; otherwise top is
            // used directly. Either way it never starts higher than the bar's lower edge.
            const int y = above ? top - kPaddingSmall - callout->height() : top;
            callout->move((w - calloutWidth) / 2, qMax(header, y));
        }
    };

    // Each step's copy lies on the form's own part while the form shows it (the form scrolls its
    // part up for some steps: the copy goes with it); the design's places stand in otherwise.
    const int step = currentStep();
    // Only the visible step is matched to the form; hidden steps get their designed places and are
    // matched when show brings them up.
    const auto place = [&](int forStep, TourPart part, const QRect& designed) {
        return step == forStep ? placeOn(part, designed) : designed;
    };

    // Step 2: the header fields below the bar; the dashed box as wide as the screen less 32, on
    // the form's vendor box, the fields around it going with it.
    const QRect vendor = place(2, TourPart::FormPerson, QRect(kPadding, header + kRowHeight, w - 32, kBoxHeight));
    // One row above the vendor box. With a bar height of 64 and the designed place, the box starts
    // at 108 and the fields at 64, right under the bar.
    const int fieldsTop = vendor.top() - kRowHeight;
    row("step2ExpenseNo", fieldsTop);
    step2AutoGenerate_->setGeometry(w / 2, fieldsTop, w / 2 - kPadding, kRowHeight);
    step2ViewVendor_->setGeometry(vendor);
    // Counted from the dashed box, whose children these two labels are.
    mockLabel(QStringLiteral("step2SelectBeneficiary"))->setGeometry(kPaddingSmall, 6, w - 32 - 2 * kPaddingSmall, 24);
    mockLabel(QStringLiteral("step2FromContacts"))->setGeometry(kPaddingSmall, 30, w - 32 - 2 * kPaddingSmall, 22);
    // The first row under the box: from 108 it ends at 168, and the four rows start at 168, 212,
    // 256 and 300, leaving top at 344.
    int top = vendor.bottom() + 1;
    for (const char* name : {"step2TransactionDateTitle", "step2PayLaterTitle", "step2PaymentMethodTitle", "step2PayFromTitle"}) {
        row(name, top);
        top += kRowHeight;
    }
    step2TransactionDateValue_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    step2TransactionDateValue_->setGeometry(kPadding, vendor.bottom() + 1, inner, kRowHeight);
    // Each value shares its title's row by counting the same steps: two rows down for the method,
    // three for the account, so 256 and 300 in that example. Adding a row above them means
    // changing these factors.
    row("step2PaymentMethodValue", vendor.bottom() + 1 + 2 * kRowHeight, true);
    row("step2PayFromValue", vendor.bottom() + 1 + 3 * kRowHeight, true);
    for (TourCalloutView* callout : {steps_[0].phone, steps_[0].tablet}) {
        const int offset = callout == steps_[0].phone ? step2ConstraintTopIphone_ : step2ConstraintTopIpad_;
        // Under the last row, but pulled up where it would leave the screen: with 344, no offset,
        // a height of 568 and a callout of 250, it goes to 318. The bar's edge stays the upper
        // limit for a very tall callout.
        callout->move((w - calloutWidth) / 2, qMin(top + offset, qMax(header, h - callout->height())));
    }

    // Step 3: the first line's box.
    step3ViewSelectExpenses_->setGeometry(place(3, TourPart::FormFirstLine, QRect(kPadding, header + kLineTop, w - 32, kBoxHeight)));
    // Step 4: the totals rows from the subtotal down.
    QRect totals(0, h - step4ConstraintBottomStep4_ - 3 * kRowHeight, w, 3 * kRowHeight);
    // Only the top is taken from the form's part; the width and the height of three rows, 132,
    // stay as designed.
    totals.moveTop(place(4, TourPart::FormTotals, totals).top());
    mockLabel(QStringLiteral("step3SelectExpense"))->setGeometry(kPaddingSmall, 6, w - 32 - 2 * kPaddingSmall, 24);
    mockLabel(QStringLiteral("step3FromChart"))->setGeometry(kPaddingSmall, 30, w - 32 - 2 * kPaddingSmall, 22);
    placeCallout(steps_[1], step3ViewSelectExpenses_->geometry().top(), true);

    // Steps 4 and 5: held above the bottom by their offsets where the form shows no such part.
    step4Rows_->setGeometry(totals);
    // The rows lie at 0, 44 and 88 inside their container, wherever that has been placed.
    int rowTop = 0;
    for (const char* name : {"step4Subtotal", "step4MoreAmount", "step4Withholding"}) {
        row(name, rowTop);
        rowTop += kRowHeight;
    }
    placeCallout(steps_[2], step4Rows_->y(), true);
    step5Row_->setGeometry(place(5, TourPart::FormOtherInfo, QRect(0, h - step5ConstraintBottom_ - kOtherInfoHeight, w, kOtherInfoHeight)));
    // Takes the height the row really got, so the label stays centred if the form's part is not 50
    // high.
    mockLabel(QStringLiteral("step5AddMore"))->setGeometry(kPadding, 0, inner, step5Row_->height());
    placeCallout(steps_[3], step5Row_->y(), true);

    // Step 6: the bar with its title and Create.
    step6Header_->setGeometry(place(6, TourPart::FormBar, QRect(0, 0, w, header)));
    // Puts the title and Create into the lowest 44 of the bar, clear of the top inset: a height of
    // 64 gives 20. A bar lower than 44 starts them at 0.
    const int barTop = qMax(0, step6Header_->height() - kBarHeight);
    mockLabel(QStringLiteral("step6TitleHeader"))->setGeometry(0, barTop, w, kBarHeight);
    mockLabel(QStringLiteral("step6CreateHeader"))->setGeometry(kPadding, barTop, inner, kBarHeight);
    placeCallout(steps_[4], step6Header_->geometry().bottom() + 1 + kPaddingSmall, false);

    // Spans all of step 2's rows, from the first field to the end of the last: 64 to 344 in the
    // example above, so 280 high.
    grounds_[0]->setGeometry(0, fieldsTop, w, top - fieldsTop);
    grounds_[1]->setGeometry(0, step3ViewSelectExpenses_->y() - kPaddingSmall, w, kBoxHeight + 2 * kPaddingSmall);
    grounds_[2]->setGeometry(step4Rows_->geometry());
    grounds_[3]->setGeometry(step5Row_->geometry());
    // Sent behind their siblings in the step's view, or they would cover the labels and boxes
    // drawn there.
    for (QWidget* ground : grounds_)
        ground->lower();

    placeCloseButton(closeButton_);
}

void TourExpenseStep2Controller::resizeEvent(QResizeEvent* event)
{
    TourOverlayController::resizeEvent(event);
    // Uses the stored offsets of steps 4 and 5; these are computed on entering the step, not here.
    placeParts();
}
