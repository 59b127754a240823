#include "screens/tour/tour_quotation3_controller.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "models/enum_util.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "utils/constants_date_format.h"
#include "utils/constants_layout.h"
#include "utils/date_ext.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kTitleBarHeight = 44;  // the form's title bar under the top inset
constexpr int kExpiryDays = 30;
constexpr int kFieldHeight = 56;

LKLabel* makeLabel(QWidget* parent, const char* name, LabelWeight weight = LabelWeight::Regular,
                   const QColor& color = UIColorExt::darkGreyColor())
{
    auto* label = new LKLabel(parent, LKLabelStyle::forSizeCode(LabelSizeSmall, weight, color));
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

TourQuotation3Controller::TourQuotation3Controller(QWidget* parent) : TourOverlayController(parent) {}

void TourQuotation3Controller::viewDidLoad()
{
    TourOverlayController::viewDidLoad();
    build();
    localization();
    initDefaultData();
    show(3);
}

// --- Building ---

QWidget* TourQuotation3Controller::makeStep(int step)
{
    auto* group = new QWidget(this);
    group->setObjectName(QStringLiteral("step%1View").arg(step));
    group->setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kPaddingSmall);
    steps_[step - 3] = group;
    return group;
}

TourCalloutView* TourQuotation3Controller::makeCallout(QWidget* step, int number, bool last)
{
    auto* callout = new TourCalloutView(step);
    const QString prefix = QStringLiteral("step%1").arg(number);
    callout->setObjectName(prefix + QStringLiteral("Popup"));
    if (last) {
        callout->addButton(prefix + QStringLiteral("OkButton"), QString(), [this] { skipAction(); });
    } else {
        callout->addButton(prefix + QStringLiteral("SkipButton"), QString(), [this] { skipAction(); }, true);
        callout->addButton(prefix + QStringLiteral("NextButton"), QString(), [this] { nextAction(); });
    }
    auto* row = new QHBoxLayout;
    row->setContentsMargins(kPadding, 0, kPadding, 0);
    row->addWidget(callout, 0, Qt::AlignLeft);
    row->addStretch(1);
    static_cast<QVBoxLayout*>(step->layout())->addLayout(row);
    popups_[number - 3] = callout;
    return callout;
}

// A white strip standing for a part of the form.
QWidget* TourQuotation3Controller::makeMock(QWidget* step)
{
    auto* mock = new QWidget(step);
    mock->setObjectName(step->objectName().replace(QStringLiteral("View"), QStringLiteral("Mock")));
    platform::ui::setBackgroundColor(mock, Qt::white);
    step->layout()->addWidget(mock);
    return mock;
}

// A field drawn with a dashed outline, as the form's empty field it stands for.
QWidget* TourQuotation3Controller::makeDashedField(QWidget* mock, const char* name, TourHighlightBox** outline)
{
    auto* field = new QWidget(mock);
    field->setObjectName(QString::fromLatin1(name));
    field->setFixedHeight(kFieldHeight);
    *outline = new TourHighlightBox(field);
    field->installEventFilter(this);
    auto* layout = new QVBoxLayout(field);
    layout->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    layout->setSpacing(0);
    return field;
}

void TourQuotation3Controller::build()
{
    const QMargins mockMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);

    // Step 3: the transaction detail, from the quote number to the term.
    QWidget* step3 = makeStep(3);
    QWidget* header = makeMock(step3);
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(mockMargins);
    grid->setHorizontalSpacing(kPadding);
    grid->setVerticalSpacing(kPaddingTiny);
    transactionNoTitleLabel_ = makeLabel(header, "transactionNoTitleLabel");
    grid->addWidget(transactionNoTitleLabel_, 0, 0, 1, 2);
    emptyCustomerView_ = makeDashedField(header, "emptyCustomerView", &customerOutline_);
    selectCustomerTitleLabel_ = makeLabel(emptyCustomerView_, "selectCustomerTitleLabel", LabelWeight::Bold);
    emptyCustomerView_->layout()->addWidget(selectCustomerTitleLabel_);
    fromContactTitleLabel_ = makeLabel(emptyCustomerView_, "fromContactTitleLabel");
    emptyCustomerView_->layout()->addWidget(fromContactTitleLabel_);
    grid->addWidget(emptyCustomerView_, 1, 0, 1, 2);
    transactionDateTitleLabel_ = makeLabel(header, "transactionDateTitleLabel");
    transactionDateValueLabel_ = makeLabel(header, "transactionDateValueLabel", LabelWeight::Bold);
    expiryDateTitleLabel_ = makeLabel(header, "expiryDateTitleLabel");
    expiryDateValueLabel_ = makeLabel(header, "expiryDateValueLabel", LabelWeight::Bold);
    termTitleLabel_ = makeLabel(header, "termTitleLabel");
    termValueLabel_ = makeLabel(header, "termValueLabel", LabelWeight::Bold);
    grid->addWidget(transactionDateTitleLabel_, 2, 0);
    grid->addWidget(expiryDateTitleLabel_, 2, 1);
    grid->addWidget(transactionDateValueLabel_, 3, 0);
    grid->addWidget(expiryDateValueLabel_, 3, 1);
    grid->addWidget(termTitleLabel_, 4, 0, 1, 2);
    grid->addWidget(termValueLabel_, 5, 0, 1, 2);
    // Laid on a taller form header, the rows stay together at its top.
    grid->setRowStretch(6, 1);
    makeCallout(step3, 3, false);

    // Step 4: the product field; a tap on it leaves the tour for the real one.
    QWidget* step4 = makeStep(4);
    makeCallout(step4, 4, false);
    QWidget* products = makeMock(step4);
    auto* productsLayout = new QVBoxLayout(products);
    productsLayout->setContentsMargins(mockMargins);
    step4SelectProductView_ = makeDashedField(products, "step4SelectProductView", &productOutline_);
    step4SelectProductView_->setCursor(Qt::PointingHandCursor);
    step4ProductTitleLabel_ = makeLabel(step4SelectProductView_, "step4ProductTitleLabel", LabelWeight::Bold);
    step4FromProductTitleLabel_ = makeLabel(step4SelectProductView_, "step4FromProductTitleLabel");
    step4SelectProductView_->layout()->addWidget(step4ProductTitleLabel_);
    step4SelectProductView_->layout()->addWidget(step4FromProductTitleLabel_);
    productsLayout->addWidget(step4SelectProductView_);

    // Step 5: the subtotal and the further amounts.
    QWidget* step5 = makeStep(5);
    makeCallout(step5, 5, false);
    QWidget* amounts = makeMock(step5);
    auto* amountsLayout = new QVBoxLayout(amounts);
    amountsLayout->setContentsMargins(mockMargins);
    step5SubtotalLabel_ = makeLabel(amounts, "step5SubtotalLabel", LabelWeight::Bold);
    step5MoreAmountLabel_ = makeLabel(amounts, "step5MoreAmountLabel", LabelWeight::Regular, UIColorExt::dodgerBlueColor());
    amountsLayout->addWidget(step5SubtotalLabel_);
    amountsLayout->addWidget(step5MoreAmountLabel_);

    // Step 6: the other information.
    QWidget* step6 = makeStep(6);
    makeCallout(step6, 6, false);
    QWidget* other = makeMock(step6);
    auto* otherLayout = new QVBoxLayout(other);
    otherLayout->setContentsMargins(mockMargins);
    step6AddMoreTitle_ = makeLabel(other, "step6AddMoreTitle", LabelWeight::Regular, UIColorExt::dodgerBlueColor());
    otherLayout->addWidget(step6AddMoreTitle_);

    // Step 7: the form's title bar with its Create button.
    QWidget* step7 = makeStep(7);
    step7TitleBar_ = new QWidget(step7);
    step7TitleBar_->setObjectName(QStringLiteral("step7TitleBar"));
    platform::ui::setBackgroundColor(step7TitleBar_, UIColorExt::navyBlueColor());
    auto* bar = new QHBoxLayout(step7TitleBar_);
    bar->setContentsMargins(kPadding, 0, kPadding, 0);
    step7CreateQuoteTitle_ = makeLabel(step7TitleBar_, "step7CreateQuoteTitle", LabelWeight::Bold, Qt::white);
    step7CreateButtonTitle_ = makeLabel(step7TitleBar_, "step7CreateButtonTitle", LabelWeight::Bold, Qt::white);
    bar->addWidget(step7CreateQuoteTitle_, 1, Qt::AlignBottom);
    bar->addWidget(step7CreateButtonTitle_, 0, Qt::AlignBottom);
    step7->layout()->addWidget(step7TitleBar_);
    makeCallout(step7, 7, true);
    // On step 7 the callout points up at the Create button, at the right.
    auto* row = static_cast<QVBoxLayout*>(step7->layout())->itemAt(1)->layout();
    row->removeWidget(popups_[4]);
    static_cast<QHBoxLayout*>(row)->addWidget(popups_[4], 0, Qt::AlignRight);
}

void TourQuotation3Controller::localization()
{
    const QString next = StringExt::capitalizingFirstLetter(tourText("next"));
    const QString skip = StringExt::capitalizingFirstLetter(tourText("skip"));
    const std::array<StepTexts, 5> texts = stepTexts();
    for (int index = 0; index < 5; ++index) {
        popups_[index]->setTexts(tourText(texts[index].title), tourText(texts[index].content));
        for (LKButton* button : popups_[index]->findChildren<LKButton*>()) {
            const QString name = button->objectName();
            button->setText(name.endsWith(QStringLiteral("NextButton"))   ? next
                            : name.endsWith(QStringLiteral("SkipButton")) ? skip
                                                                           : tourText(okKey()));
            button->setMinimumWidth(button->sizeHint().width() + 2 * kPadding);
        }
    }
    transactionNoTitleLabel_->setText(platform::localized("sale_quote-transaction-no", "Transaction"));
    selectCustomerTitleLabel_->setText(platform::localized("Select-Customer", "Common"));
    fromContactTitleLabel_->setText(platform::localized("sale_quote_from_contact", "Transaction"));
    transactionDateTitleLabel_->setText(platform::localized("TransactionDetail-TransactionDate", "Transaction"));
    expiryDateTitleLabel_->setText(platform::localized("sale_quote_expiry_date", "Transaction"));
    termTitleLabel_->setText(platform::localized("TransactionDetail-Term", "Transaction"));
    step5SubtotalLabel_->setText(platform::localized("TransactionDetail-Subtotal", "Transaction"));
    step5MoreAmountLabel_->setText(platform::localized("more_amounts", "Transaction"));
    step6AddMoreTitle_->setText(platform::localized("add_other_info", "Transaction"));
    step7CreateQuoteTitle_->setText(platform::localized("sale_quote_new_quote", "Transaction"));
    step7CreateButtonTitle_->setText(platform::localized("Common-Create", "Common"));
}

void TourQuotation3Controller::initDefaultData()
{
    const int screenWidth = platform::Screen::main().width();
    const QDateTime today = platform::Clock::now();
    transactionDateValueLabel_->setText(DateExt::formattedDate(today, kDateFormat2));
    expiryDateValueLabel_->setText(DateExt::formattedDate(today.addDays(kExpiryDays), kDateFormat2));
    // The sample term, as the form shows a new quote's default term.
    termValueLabel_->setText(QStringLiteral("Net 30"));
    topSaleQuotePopup_ = topPadding() + kTitleBarHeight;
    customerOutline_->setColor(UIColorExt::outlineTealColor());
    productOutline_->setColor(UIColorExt::outlineBlueColor());
    step4ProductTitleLabel_->setText(platform::localized("Select-Product", "Common"));
    step4FromProductTitleLabel_->setText(platform::localized("from_products", "Transaction"));
    titleBarHeight_ = topPadding() + kTitleBarHeight;
    step7TitleBar_->setFixedHeight(titleBarHeight_);
    step7TitleBar_->layout()->setContentsMargins(kPadding, 0, kPadding, (kTitleBarHeight - kPadding) / 2);
    popupWidth_ = popupWidth(screenWidth);
    for (TourCalloutView* callout : popups_)
        callout->setCalloutWidth(popupWidth_);
}

// --- Steps ---

QWidget* TourQuotation3Controller::highlight(int step) const
{
    if (step == 4)
        return step4SelectProductView_;
    // The mock stands first in steps 3 and 7, under the callout in the others.
    QLayoutItem* item = steps_[step - 3]->layout()->itemAt(step == 3 || step == 7 ? 0 : 1);
    return item ? item->widget() : nullptr;
}

int TourQuotation3Controller::currentStep() const
{
    for (int step = 7; step > 3; --step) {
        if (!stepView(step)->isHidden())
            return step;
    }
    return 3;
}

void TourQuotation3Controller::show(int step)
{
    for (int index = 0; index < 5; ++index)
        steps_[index]->setHidden(index != step - 3);
    placeParts();
}

QString TourQuotation3Controller::tourText(const char* key) const
{
    return platform::localized(key, "Tour");
}

std::array<TourQuotation3Controller::StepTexts, 5> TourQuotation3Controller::stepTexts() const
{
    return {{
        {"Transaction detail", "You can fill in the sales quote's transaction detail in this section."},
        {"Select product here", "You can add discount and tax on the chosen product."},
        {"Add more amounts", "Discount per line and total, deposit, as well as the withholding can be set here."},
        {"Add other info", "Add shipping info, message, tags, and other info here."},
        {"Create sales quote", "After filling the quote, tap \"Create\" button to create the transaction."},
    }};
}

int TourQuotation3Controller::placeBelowInset(int step) const
{
    return step == 4 ? kStep4Bottom : step == 5 ? kStep5Bottom : kStep6Bottom;
}

std::optional<double> TourQuotation3Controller::formContentHeight() const
{
    auto* form = delegate_ ? qobject_cast<TourQuotation3ControllerDelegate*>(delegate_.data()) : nullptr;
    if (!form)
        return std::nullopt;
    return form->getTableContentSizeHeight();
}

void TourQuotation3Controller::scrollForm(double offset) const
{
    if (auto* form = delegate_ ? qobject_cast<TourQuotation3ControllerDelegate*>(delegate_.data()) : nullptr)
        form->scrollTableViewTo(offset);
}

int TourQuotation3Controller::fitOrScroll(int place, TourPart part, const char* logPrefix)
{
    const int screenHeight = platform::Screen::main().height();
    const std::optional<double> answered = formContentHeight();
    const double contentHeight = answered.value_or(0);
    if (answered)
        qCInfo(platform::lcApp).noquote() << logPrefix << contentHeight;
    const int bottom = screenHeight - topPadding() - place;
    if (screenHeight - topPadding() - kTitleBarHeight - contentHeight >= 0)
        return bottom;
    // The form is longer than the screen: it scrolls its part up and the group rests on the bottom.
    // The scroll that brings the design's place to the bottom edge stands while it shows the form's
    // own part whole; where that part lies further down (or up) the form, the scroll goes just as
    // far as it takes to show it, so that the step's mock lies on it.
    if (answered) {
        double offset = std::abs(bottom);
        if (const auto range = scrollRangeOf(part); range && range->first <= range->second)
            offset = qBound(double(range->first), offset, double(range->second));
        scrollForm(offset);
    }
    return 0;
}

void TourQuotation3Controller::nextAction()
{
    switch (currentStep()) {
    case 3:
        bottoms_[0] = platform::Screen::main().height() - topPadding() - placeBelowInset(4);
        show(4);
        break;
    case 4:
        bottoms_[1] = fitOrScroll(placeBelowInset(5), TourPart::FormTotals, "height =");
        show(5);
        break;
    case 5:
        bottoms_[2] = fitOrScroll(placeBelowInset(6), TourPart::FormOtherInfo, "height:");
        show(6);
        break;
    case 6:
        show(7);
        break;
    default:
        break;
    }
}

void TourQuotation3Controller::skipAction()
{
    dismissThen({});
}

void TourQuotation3Controller::selectProductAction()
{
    dismissThen({});
}

// --- Places ---

void TourQuotation3Controller::placeParts()
{
    if (!steps_[0])
        return;
    const int width = this->width();
    const int height = this->height();
    const auto groupHeight = [width](QWidget* group) {
        return group->layout()->hasHeightForWidth() ? group->layout()->heightForWidth(width) : group->sizeHint().height();
    };
    // The step's highlight (the mock of the form's part, the dashed product field) lies on the
    // form's own part while the form shows it, the callout going with it; the design's places
    // (under the title bar, the bottoms above, the top) stand in otherwise.
    const int shown = currentStep();
    const TourPart parts[5] = {TourPart::FormHeader, TourPart::FormFirstLine, TourPart::FormTotals,
                               TourPart::FormOtherInfo, TourPart::FormBar};
    for (int index = 0; index < 5; ++index) {
        QWidget* group = steps_[index];
        QWidget* highlight = this->highlight(index + 3);
        if (!highlight)
            continue;
        QWidget* realPart = index + 3 == shown ? this->realPart(parts[index]) : nullptr;
        if (index + 3 == shown && !realPart)
            lookAgainSoon();
        const QRect real = index + 3 == shown ? placeOn(realPart, QRect()) : QRect();
        // Sized as the real part, or as the design has it; the amounts' mock keeps its own height
        // (the subtotal and the more-amounts line under it) and hangs from the real subtotal.
        if (!real.isEmpty() && index != 2) {
            highlight->setFixedHeight(real.height());
        } else if (index == 1) {
            highlight->setFixedHeight(kFieldHeight);
        } else if (index == 4) {
            highlight->setFixedHeight(titleBarHeight_);
        } else {
            highlight->setMinimumHeight(0);
            highlight->setMaximumHeight(QWIDGETSIZE_MAX);
        }
        // As wide as the real part: the product field within its strip, the other mocks by the
        // group's sides, the callout keeping its own place.
        const int left = real.isEmpty() ? 0 : real.left();
        const int right = real.isEmpty() ? 0 : width - 1 - real.right();
        if (index == 1) {
            QLayout* field = step4SelectProductView_->parentWidget()->layout();
            field->setContentsMargins(real.isEmpty() ? kPadding : left, kPaddingSmall, real.isEmpty() ? kPadding : right,
                                      kPaddingSmall);
        } else {
            group->layout()->setContentsMargins(left, 0, right, 0);
            for (int item = 0; item < group->layout()->count(); ++item) {
                if (QLayout* row = group->layout()->itemAt(item)->layout())
                    row->setContentsMargins(qMax(0, kPadding - left), 0, qMax(0, kPadding - right), 0);
            }
        }
        const int tall = groupHeight(group);
        const int top = index == 0 ? topSaleQuotePopup_ : index == 4 ? 0 : height - bottoms_[index - 1] - tall;
        group->setGeometry(0, top, width, tall);
        group->layout()->setGeometry(group->rect());
        if (!real.isEmpty())
            group->move(0, top + real.top() - highlight->mapTo(this, QPoint(0, 0)).y());
    }
}

// A form that presents the overlay at once, during its own load, makes its rows only as it lays
// itself out: the shown step's part is looked for again a few turns later, until it comes.
void TourQuotation3Controller::lookAgainSoon()
{
    if (lookingAgain_ || lookAgainTurns_ >= kLookAgainTurns)
        return;
    lookingAgain_ = true;
    ++lookAgainTurns_;
    QPointer<TourQuotation3Controller> self(this);
    platform::MainQueue::after(kLookAgainMs, this, [self] {
        if (!self)
            return;
        self->lookingAgain_ = false;
        self->placeParts();
    });
}

void TourQuotation3Controller::resizeEvent(QResizeEvent* event)
{
    TourOverlayController::resizeEvent(event);
    placeParts();
}

// The dashed outlines are W - 32 points wide and as tall as their fields; a tap on the product
// field leaves the tour.
bool TourQuotation3Controller::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        for (auto [field, outline] : {std::pair{emptyCustomerView_, customerOutline_}, std::pair{step4SelectProductView_, productOutline_}}) {
            if (watched == field && outline)
                outline->setGeometry(field->rect());
        }
    } else if (watched == step4SelectProductView_ && event->type() == QEvent::MouseButtonPress) {
        return true;
    } else if (watched == step4SelectProductView_ && event->type() == QEvent::MouseButtonRelease) {
        selectProductAction();
        return true;
    }
    return TourOverlayController::eventFilter(watched, event);
}
