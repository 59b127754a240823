#include "screens/tour/tour_quotation2_controller.h"

#include "components/lk_button.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/ui/floating_action_button.h"
#include "screens/sales/section_pages.h"
#include "utils/constants_layout.h"
#include "utils/notification_names.h"
#include "utils/string_ext.h"

TourQuotation2Controller::TourQuotation2Controller(QWidget* parent) : TourOverlayController(parent) {}

void TourQuotation2Controller::viewDidLoad()
{
    TourOverlayController::viewDidLoad();
    bottomPadding_ = platform::Screen::main().safeAreaInsets().bottom();
    build();
    localization();
    updateConstraints();
    createFloatingButton();
    placeParts();
}

void TourQuotation2Controller::build()
{
    mainView_ = new QWidget(this);
    mainView_->setObjectName(QStringLiteral("mainView"));
    mainView_->setAttribute(Qt::WA_TranslucentBackground);
    popup_ = new TourCalloutView(mainView_);
    popup_->setObjectName(QStringLiteral("viewPopup"));
    skipBtn_ = popup_->addButton(QStringLiteral("skipBtn"), QString(), [this] { skipBtnAction(); }, true);
    nextBtn_ = popup_->addButton(QStringLiteral("nextBtn"), QString(), [this] { nextBtnAction(); });
}

void TourQuotation2Controller::localization()
{
    const auto [title, content] = popupKeys();
    popup_->setTexts(tourText(title), tourText(content));
    for (auto [button, key] : {std::pair{nextBtn_, "next"}, std::pair{skipBtn_, "skip"}}) {
        button->setText(StringExt::capitalizingFirstLetter(tourText(key)));
        button->setMinimumWidth(button->sizeHint().width() + 2 * kPadding);
    }
}

QString TourQuotation2Controller::tourText(const char* key) const
{
    return platform::localized(key, "Tour");
}

std::pair<const char*, const char*> TourQuotation2Controller::popupKeys() const
{
    return {"Create a new transaction", "The \"+\" button is used to create a new sales order transaction."};
}

void TourQuotation2Controller::updateConstraints()
{
    bottomPlusBtn_ = bottomPadding_;
    widthPopup_ = popupWidth(platform::Screen::main().width());
}

// The same button as the section's own create button; with no items and no delegate a tap on it
// opens nothing.
void TourQuotation2Controller::createFloatingButton()
{
    plusBtn_ = SectionPages::makeCreationButton(mainView_, true);
    plusBtn_->setObjectName(QStringLiteral("plusBtn"));
    plusBtn_->show();
}

void TourQuotation2Controller::placeParts()
{
    if (!mainView_)
        return;
    // The button's place keeps clear of the bottom inset; the component puts the button in the
    // bottom-right corner of what is left.
    mainView_->setGeometry(0, 0, width(), qMax(0, height() - bottomPlusBtn_));
    popup_->setCalloutWidth(widthPopup_);
    const int buttonTop = mainView_->height() - platform::ui::FloatingActionButton::kPadding - (plusBtn_ ? plusBtn_->size() : 0);
    popup_->move(qMax(0, width() - kPadding - widthPopup_), qMax(0, buttonTop - kPaddingSmall - popup_->height()));
}

void TourQuotation2Controller::resizeEvent(QResizeEvent* event)
{
    TourOverlayController::resizeEvent(event);
    placeParts();
}

void TourQuotation2Controller::nextBtnAction()
{
    dismissThen([] { platform::NotificationCenter::defaultCenter().post(kNotificationTourStep3SaleQuote); });
}

void TourQuotation2Controller::skipBtnAction()
{
    dismissThen({});
}
