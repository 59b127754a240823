#include "screens/tour/tour_quotation1_controller.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "models/enum_util.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/widget_colors.h"
#include "screens/sales/sales_container_controller.h"
#include "session/user_default_util.h"
#include "utils/constants_layout.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"

namespace {

constexpr qint64 kSalesQuoteTour = 1;
constexpr int kPhoneTabTop = 44;   // under the section's title bar
constexpr int kTabletTabTop = 50;
constexpr int kTabCopyGrowth = 4;  // the copy stands a little taller than the tab

}  // namespace

TourQuotation1Controller::TourQuotation1Controller(QWidget* parent) : TourOverlayController(parent) {}

void TourQuotation1Controller::viewDidLoad()
{
    TourOverlayController::viewDidLoad();
    build();
    localization();
    updateConstraints();
    // Seen from the moment the first step shows, even when the app ends during it.
    UserDefaultUtil::saveTours(kSalesQuoteTour);
}

void TourQuotation1Controller::build()
{
    viewSaleQuoteTabItem_ = new QWidget(this);
    viewSaleQuoteTabItem_->setObjectName(QStringLiteral("viewSaleQuoteTabItem"));
    platform::ui::setBackgroundColor(viewSaleQuoteTabItem_, UIColorExt::navyBlueColor());
    saleQuoteTitleLabel_ =
        new LKLabel(viewSaleQuoteTabItem_, LKLabelStyle::forSizeCode(LabelSizeSmall, LabelWeight::Bold, Qt::white, Qt::AlignCenter));
    saleQuoteTitleLabel_->setObjectName(QStringLiteral("saleQuoteTitleLabel"));
    saleQuoteTitleLabel_->setWordWrap(false);
    tabOutline_ = new TourHighlightBox(this);
    tabOutline_->setObjectName(QStringLiteral("saleQuoteTabOutline"));

    popup_ = new TourCalloutView(this);
    popup_->setObjectName(QStringLiteral("viewPopup"));
    nextButton_ = popup_->addButton(QStringLiteral("nextButton"), QString(), [this] { nextAction(); });
}

void TourQuotation1Controller::localization()
{
    saleQuoteTitleLabel_->setText(platform::localized("Sales-SalesQuote", "Transaction").toUpper());
    const auto [title, content] = popupKeys();
    popup_->setTexts(tourText(title), tourText(content));
    nextButton_->setText(StringExt::capitalizingFirstLetter(tourText("next")));
    nextButton_->setMinimumWidth(nextButton_->sizeHint().width() + 2 * kPadding);
}

void TourQuotation1Controller::updateConstraints()
{
    top_ = topPadding() + (isTabletLayout() ? kTabletTabTop : kPhoneTabTop);
    left_ = saleQuoteTabFrame_.x();
    width_ = saleQuoteTabFrame_.width();
    height_ = saleQuoteTabFrame_.height() + kTabCopyGrowth;
    popupWidth_ = popupWidth(platform::Screen::main().width());
    placeParts();
}

void TourQuotation1Controller::placeParts()
{
    if (!popup_)
        return;
    QRect copy(left_, top_, width_, height_);
    // On the real tab as the screen shows it now, from its top and reaching 4 below it, over the
    // chosen tab's indicator.
    if (QWidget* tab = saleQuoteTab_ ? saleQuoteTab_() : nullptr) {
        if (const QRect real = placeOn(tab, QRect()); !real.isEmpty())
            copy = real.adjusted(0, 0, 0, kTabCopyGrowth);
    }
    viewSaleQuoteTabItem_->setGeometry(copy);
    saleQuoteTitleLabel_->setGeometry(viewSaleQuoteTabItem_->rect());
    tabOutline_->setGeometry(viewSaleQuoteTabItem_->geometry());
    popup_->setCalloutWidth(popupWidth_);
    // Under the tab copy, kept inside the window.
    const int x = qBound(kPadding, copy.x(), qMax(kPadding, width() - kPadding - popupWidth_));
    popup_->move(x, copy.bottom() + 1 + kPaddingSmall);
}

void TourQuotation1Controller::resizeEvent(QResizeEvent* event)
{
    TourOverlayController::resizeEvent(event);
    placeParts();
}

QString TourQuotation1Controller::tourText(const char* key) const
{
    return platform::localized(key, "Tour");
}

std::pair<const char*, const char*> TourQuotation1Controller::popupKeys() const
{
    return {"View sales quote", "Your sales quote list can be viewed in this tab."};
}

std::function<void()> TourQuotation1Controller::answerOfNext() const
{
    QPointer<QObject> delegate = delegate_;
    return [delegate] {
        if (auto* container = delegate ? qobject_cast<TourQuotation1ControllerDelegate*>(delegate.data()) : nullptr)
            container->nextStepTourQuotation();
    };
}

void TourQuotation1Controller::nextAction()
{
    dismissThen(answerOfNext());
}
