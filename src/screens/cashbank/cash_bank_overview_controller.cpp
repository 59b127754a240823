/*
 * Shows four figures of the section, receivable, payable, cash balance and credit-card balance, on
 * one white card in a scrolling page. Page load, pull to refresh, Retry and a changed document all
 * call overviewCashBank, and a successful answer passes to loadData, which fills the value labels
 * and sizes the page. The card starts hidden and is revealed by the first overview, so its hidden
 * state also records that no figures have been shown yet.
 */
#include "screens/cashbank/cash_bank_overview_controller.h"

#include "components/base_screen_view.h"
#include "components/error_presentation.h"
#include "components/lk_label.h"
#include "models/account_overview.h"
#include "models/trans_overview_total.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/guarded.h"
#include "platform/ui/layer.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_colors.h"
#include "screens/cashbank/account_view_model.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "services/document_changes.h"

#include <QVBoxLayout>

namespace {

constexpr int kExtraScroll = 50;
constexpr int kCardRadius = 8;

}  // namespace

CashBankOverviewController::CashBankOverviewController(QWidget* parent)
    : BaseViewController(parent), accountVM_(std::make_unique<AccountViewModel>())
{
}

CashBankOverviewController::~CashBankOverviewController() = default;

void CashBankOverviewController::setViewModel(std::unique_ptr<AccountViewModel> viewModel)
{
    // Null is ignored, which keeps accountVM_ set at all times for overviewCashBank to use.
    if (viewModel)
        accountVM_ = std::move(viewModel);
}

void CashBankOverviewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // The order matters: localization writes into labels that build creates, and the request uses
    // vMain_ at once and the scroll view and card in its answer.
    build();
    localization();
    overviewCashBank();
    // The totals follow every document saved or deleted anywhere.
    DocumentChanges::observe(this, [this](const QVariant&) { overviewCashBank(); });
}

void CashBankOverviewController::build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    vMain_ = BaseView::create<BaseScreenView>(this);
    vMain_->setObjectName(QStringLiteral("vMain"));
    platform::ui::setBackgroundColor(vMain_, UIColorExt::pageGroundColor());
    layout->addWidget(vMain_);
    auto* mainLayout = new QVBoxLayout(vMain_);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    scrollview_ = new platform::ui::ScrollView(vMain_);
    scrollview_->setObjectName(QStringLiteral("scrollview"));
    mainLayout->addWidget(scrollview_);
    scrollview_->addPullToRefresh(platform::ui::guarded(this, [this] { overviewCashBank(); }));

    // The holder is the scrolled content and gives the card its outer margin. It is also what
    // loadData makes taller, so the card itself keeps its natural height.
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("vContentHolder"));
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(kPadding, kPadding,
                                     kPadding, kPadding);
    vContent_ = new QWidget(holder);
    vContent_->setObjectName(QStringLiteral("vContent"));
    platform::ui::Layer* card = platform::ui::Layer::of(vContent_);
    card->setBackgroundColor(Qt::white);
    card->setCornerRadius(kCardRadius);
    auto* figures = new QVBoxLayout(vContent_);
    figures->setContentsMargins(kPadding, kPadding,
                                kPadding, kPadding);
    figures->setSpacing(kPaddingSmall);
    // Makes one title and value pair and stores both labels in the members passed by reference.
    // The order of the calls below is the order on the card from top to bottom. The spacing added
    // after each value comes on top of the layout's own, so pairs stand further apart than a title
    // and its value.
    const auto figure = [&](const char* titleName, LKLabel*& title, const char* valueName, LKLabel*& value) {
        title = new LKLabel(vContent_, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
        title->setObjectName(QLatin1String(titleName));
        title->setWordWrap(true);
        value = new LKLabel(vContent_, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor()));
        value->setObjectName(QLatin1String(valueName));
        figures->addWidget(title);
        figures->addWidget(value);
        figures->addSpacing(kPaddingSmall);
    };
    figure("lblReceivableTitle", lblReceivableTitle_, "lblReceivableValue", lblReceivableValue_);
    figure("lblPayableTitle", lblPayableTitle_, "lblPayableValue", lblPayableValue_);
    figure("lblCashBalanceTitle", lblCashBalanceTitle_, "lblCashBalanceValue", lblCashBalanceValue_);
    figure("lblCreditCardBalanceTitle", lblCreditCardBalanceTitle_, "lblCreditCardBalanceValue",
           lblCreditCardBalanceValue_);
    // The stretch that follows the card takes up the extra height when the holder is made as tall
    // as the screen. Without it the card would be stretched down the page.
    holderLayout->addWidget(vContent_);
    holderLayout->addStretch(1);
    // Not shown before the first overview has been loaded.
    vContent_->hide();
    scrollview_->setContentWidget(holder);
}

void CashBankOverviewController::localization()
{
    lblReceivableTitle_->setText(platform::localized("CashBank-Receivable30Days", "Cash&Bank"));
    lblPayableTitle_->setText(platform::localized("CashBank-Payable30Days", "Cash&Bank"));
    lblCashBalanceTitle_->setText(platform::localized("CashBank-CashBalance", "Cash&Bank"));
    lblCreditCardBalanceTitle_->setText(platform::localized("CashBank-CreditCardBalance", "Cash&Bank"));
}

void CashBankOverviewController::overviewCashBank()
{
    // The panel of a failed first load goes as soon as the figures are asked for again.
    vMain_->hideEmptyView();
    vMain_->setActivityIndicatorVisible(true, true);
    accountVM_->overviewCashBank(platform::ui::guarded(
        this, [this](const std::shared_ptr<AccountOverview>& overview, const AccountViewModel::Error& error) {
            vMain_->setActivityIndicatorVisible(false);
            // Stopped ahead of the error check, so a failed refresh does not leave the control
            // spinning. The control is looked up on each answer and may be null.
            if (platform::ui::ScrollActionControl* refresh = scrollview_->pullToRefreshControl())
                refresh->stopAnimating();
            if (error) {
                // Before a first overview the page shows nothing: the error view with Retry
                // takes its place. Figures shown before stay.
                const bool nothingShown = vContent_->isHidden();
                // isHidden is true only while the card itself is hidden. isVisible would also be
                // false when a parent is not on screen, and figures loaded earlier would then
                // count as not shown. When the card has been shown, no view is passed for the
                // error to replace.
                showErrorMessage(*error, [this] { overviewCashBank(); },
                                 ErrorPresentation::toldBesideView(nothingShown ? vMain_ : nullptr, nothingShown));
                return;
            }
            // An answer with neither error nor overview changes nothing: old figures stay, and a
            // card not yet shown remains hidden.
            if (overview)
                loadData(*overview);
        }));
}

void CashBankOverviewController::loadData(const AccountOverview& overview)
{
    // Shown before the height is measured below, because a Qt layout leaves hidden widgets out of
    // its size hint.
    vContent_->show();
    // A missing figure gives an empty text, which clears its label so that no amount from an
    // earlier load remains beside newer ones.
    const auto text = [](const std::shared_ptr<TransOverviewTotal>& figure) {
        return figure ? figure->totalStr : QString();
    };
    lblReceivableValue_->setText(text(overview.receivableNext30Days));
    lblPayableValue_->setText(text(overview.payableNext30Days));
    lblCashBalanceValue_->setText(text(overview.cashBalance));
    lblCreditCardBalanceValue_->setText(text(overview.creditCardBalance));
    // Always taller than the screen, so that the page can be pulled down to refresh.
    QWidget* holder = scrollview_->contentWidget();
    // Measured from the layout's hint, not from the holder's current height, which already
    // includes the minimum set by an earlier load. Otherwise long content would grow by
    // kExtraScroll on every refresh.
    const int natural = holder->layout() ? holder->layout()->sizeHint().height() : holder->sizeHint().height();
    const int screen = platform::Screen::main().height();
    // With a screen of 800, content of 600 gives a holder of 800, and content of 900 gives 950.
    // Content of exactly 800 takes the second branch and gives 850.
    holder->setMinimumHeight(screen > natural ? screen : natural + kExtraScroll);
}
