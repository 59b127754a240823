/*
 * Fills the settings table, carries out what its rows ask for and offers the language choice.
 * viewDidLoad sets up the table, builds listItem_ and then asks for a fresh company. The table's
 * questions are answered from listItem_, where section 1 is the first group, while the company
 * header and the version line stand outside it. A tap goes through didSelectRowAtIndexPath to
 * openRow, which finds the action by the row's localized title. While a company request runs,
 * isCallingApi_ holds back a second request and the company edit and transaction screens. A
 * language choice that is accepted ends at the dashboard.
 */
#include "screens/setting/setting_controller.h"

#include "components/lk_label.h"
#include "platform/external_url.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/push_notifications.h"
#include "platform/screen.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/side_menu_container.h"
#include "platform/ui/widget_colors.h"
#include "screens/company/company_view_model.h"
#include "screens/setting/cells/setting_footer_table_cell.h"
#include "screens/setting/cells/setting_header_cell.h"
#include "screens/setting/cells/setting_item_cell.h"
#include "screens/shell/router.h"
#include "screens/shell/side_menu_controller.h"
#include "services/helper.h"
#include "session/company.h"
#include "session/role_util.h"
#include "session/user.h"
#include "utils/constants_language.h"
#include "utils/constants_layout.h"
#include "utils/constants_service.h"
#include "utils/language_util.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

// Looks the key up in the "Setting" table. Rows are built and later recognised through this same
// lookup, so a key used in initData must be the one tested in openRow.
QString settingText(const char* key)
{
    return platform::localized(key, "Setting");
}

// The group title over sections 1 to 3.
class SettingGroupHeader : public QWidget {
    static constexpr int kTitleTop = 24;
    static constexpr int kTitleHeight = 20;

public:
    SettingGroupHeader(const QString& title, QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("settingGroupHeader"));
        platform::ui::setBackgroundColor(this, UIColorExt::settingsGroundColor());
        // The title is 20 points high, 24 below the header's top: semibold 14, grey.
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(kPadding, kTitleTop, 0, 0);
        auto* label = new LKLabel(this, {UIFontExt::customSemiBoldFont(kLabelSizeSmall), UIColorExt::greyTextColor(), std::nullopt});
        label->setObjectName(QStringLiteral("lblGroupName"));
        label->setText(title);
        label->setWordWrap(false);
        label->setFixedHeight(kTitleHeight);
        column->addWidget(label);
        column->addStretch(1);
    }
};

}  // namespace

// English is only the starting value of currentLanguage_; initData reads the real one. The order
// of languages_ is the order of the popover's items, and the index the popover hands back points
// into it.
SettingController::SettingController(QWidget* parent)
    : BaseViewController(parent),
      companyVM_(std::make_unique<CompanyViewModel>()),
      currentLanguage_(Constants::Language::kLanguageFullEN),
      languages_{Constants::Language::kLanguageFullEN, Constants::Language::kLanguageFullID}
{
    platform::ui::setBackgroundColor(this, UIColorExt::settingsGroundColor());
    tableview_ = new TableView(this);
    tableview_->setObjectName(QStringLiteral("tableview"));
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(tableview_);
    // A child of the screen but not part of its layout, so the table fills the whole area and the
    // popover lies apart from it until a tap on the language row shows it.
    popoverLanguage_ = BaseView::create<LKPopoverView>(this);
    popoverLanguage_->setObjectName(QStringLiteral("popoverLanguage"));
    popoverLanguage_->hide();
}

SettingController::~SettingController()
{
    platform::logRelease(__FILE__);
}

// Takes ownership and destroys the model held before. resetCompany calls the model without a null
// check, so the new one must not be null.
void SettingController::setCompanyViewModel(std::unique_ptr<CompanyViewModel> viewModel)
{
    companyVM_ = std::move(viewModel);
}

// The order counts: initData reloads the table, which needs the registered cells and the data
// source from setupTableUI, and resetCompany stops the refresh control that setupTableUI adds.
void SettingController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setupTableUI();
    initData();
    resetCompany();
}

void SettingController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    setTitle(settingText("Options-Title"));
}

void SettingController::setupTableUI()
{
    tableview_->registerCell<SettingHeaderCell>();
    tableview_->registerCell<SettingItemCell>();
    tableview_->registerCell<SettingFooterTableCell>();
    tableview_->setRowHeight(TableView::kAutomaticDimension);
    // The table ends with room below its last row, into which that row scrolls.
    tableview_->setBottomContentInset(kBottomInset);
    // Set after the cell classes are registered, because cellForRowAtIndexPath dequeues by those
    // classes.
    tableview_->setDataSource(this);
    tableview_->setDelegate(this);
    tableview_->addPullToRefresh(platform::ui::guarded(this, [this] { resetCompany(); }));
}

// Builds the rows from the current language and the user's roles, and runs again after a company
// save. It replaces the whole list, so pointers handed out by group() before the call are no
// longer valid after it.
void SettingController::initData()
{
    popoverLanguage_->setDelegate(this);
    popoverLanguage_->setDataSource(this);
    // There are two choices only: whatever Helper does not call English counts as Indonesian.
    currentLanguage_ = Helper::isEnglishLanguage() ? Constants::Language::kLanguageFullEN
                                                   : Constants::Language::kLanguageFullID;

    // The list of companies needs no role, so this group is never empty. It has one row when both
    // role checks below fail, and three when both pass.
    QList<SettingMenu> company{{settingText("Options-ListOfCompanies"), QStringLiteral("List")}};
    if (RoleUtil::isEligibleOptionCompanyDetailRead())
        company << SettingMenu(settingText("Options-Company"), QStringLiteral("Company"));
    if (RoleUtil::isEligibleOptionTransactionRead())
        company << SettingMenu(settingText("Options-Transactions"), QStringLiteral("Transactions"));
    // The position here fixes the section: the first group is section 1, the third is section 3. A
    // fourth group would fall on FooterSection, which is 4, and its rows would not show until that
    // number moves too.
    listItem_ = {
        SettingObjects(settingText("Options-Settings"), company),
        SettingObjects(settingText("Options-Others"),
                       {{settingText("Options-Language"), QStringLiteral("Language")},
                        {settingText("Options-PushNotification"), QStringLiteral("PushNotification")},
                        {settingText("Options-Security"), QStringLiteral("Security")}}),
        SettingObjects(settingText("Options-HelpSupport"),
                       {{settingText("Options-ContactUs"), QStringLiteral("ContactUs")},
                        {settingText("Options-GuideBook"), QStringLiteral("GuideBook")},
                        {settingText("Options-PrivacyPolicy"), QStringLiteral("PrivacyPolicy")}}),
    };
    tableview_->reloadData();
}

// Asks the service to switch to the company that is already selected, which serves as a refresh.
// Except when another request is running, each way out stops the pull-to-refresh animation, since
// a pull may have started the call.
void SettingController::resetCompany()
{
    if (isCallingApi_) {
        // The pull that asked for this one ends with the refresh already running.
        return;
    }
    const std::shared_ptr<User> user = User::defaultUser();
    if (!user || !user->selectedCompany) {
        // With no user or no selected company there is nothing to ask for, but a pull has already
        // started the animation and it has to end.
        if (auto* refresh = tableview_->pullToRefreshControl())
            refresh->stopAnimating();
        return;
    }
    // Set before the call, so that a reply arriving at once still finds it set and clears it last.
    isCallingApi_ = true;
    companyVM_->switchCompany(
        user->selectedCompany->ID,
        platform::ui::guarded(this, [this](const std::shared_ptr<User>&, const std::optional<platform::Error>& error) {
            // Cleared before the error is looked at: the retry given to showErrorMessage calls
            // resetCompany again, which would return at once if the flag were still set.
            isCallingApi_ = false;
            if (auto* refresh = tableview_->pullToRefreshControl())
                refresh->stopAnimating();
            if (error) {
                showErrorMessage(*error, platform::ui::guarded(this, [this] { resetCompany(); }));
                return;
            }
            // Redraws the company header through its loadData. The rows keep the list from the
            // last initData, as the roles are not read again here.
            tableview_->reloadData();
        }));
}

// --- The table ---

const SettingObjects* SettingController::group(int section) const
{
    // Section 1 gives index 0 and section 3 gives index 2. The header (index -1) and the footer
    // (index 3, past the three groups) give null, as does any section before initData has run. The
    // pointer leads into listItem_, so use it at once and do not keep it.
    const int index = section - 1;
    return index >= 0 && index < listItem_.size() ? &listItem_.at(index) : nullptr;
}

int SettingController::numberOfSections(TableView*)
{
    // Before initData there are no sections at all, not even the header; afterwards there are
    // five, 0 to 4.
    return listItem_.isEmpty() ? 0 : FooterSection + 1;
}

int SettingController::numberOfRowsInSection(TableView*, int section)
{
    if (section == HeaderSection || section == FooterSection)
        return 1;
    const SettingObjects* rows = group(section);
    return rows ? int(rows->arraySection.size()) : 0;
}

platform::ui::TableViewCell* SettingController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    if (indexPath.section == HeaderSection) {
        auto* cell = tableView->dequeueCell<SettingHeaderCell>(indexPath);
        cell->loadData();
        // The cell keeps this handler, and may still hold it when the screen is gone. The QPointer
        // turns null at that moment, where a captured bare pointer would dangle.
        QPointer<SettingController> self(this);
        cell->onCompanyDetail = [self] {
            if (self)
                self->companyHeaderDidTapped();
        };
        return cell;
    }
    if (indexPath.section == FooterSection) {
        auto* cell = tableView->dequeueCell<SettingFooterTableCell>(indexPath);
        cell->setVersionText(QStringLiteral("Version ") + Helper::getBuildNumber());
        return cell;
    }
    const SettingObjects* rows = group(indexPath.section);
    // The table gets an empty cell and not null when the path points outside the list.
    if (!rows || indexPath.row < 0 || indexPath.row >= rows->arraySection.size())
        return new platform::ui::TableViewCell;
    const int count = int(rows->arraySection.size());
    auto* cell = tableView->dequeueCell<SettingItemCell>(indexPath);
    // The two flags tell the cell whether it opens or closes its group. In a group of three, row 0
    // gets true and false, row 1 false twice, and row 2 false and true; a single row gets true
    // twice.
    cell->loadData(indexPath.row == 0, indexPath.row == count - 1, count, rows->arraySection.at(indexPath.row));
    return cell;
}

QWidget* SettingController::viewForHeaderInSection(TableView*, int section)
{
    const SettingObjects* rows = group(section);
    if (!rows || section == FooterSection)
        return nullptr;
    auto* header = new SettingGroupHeader(rows->name, nullptr);
    // The width is taken from the main screen when the header is made, and stays fixed for that
    // header.
    header->setFixedWidth(platform::Screen::main().width());
    return header;
}

int SettingController::heightForHeaderInSection(TableView*, int section)
{
    // Sections without a title take no height, in step with viewForHeaderInSection, which returns
    // null for the same two.
    return section == HeaderSection || section == FooterSection ? 0 : kGroupHeaderHeight;
}

void SettingController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // The header cell reports its tap through onCompanyDetail, and the version line has no action,
    // so neither goes on to openRow.
    if (indexPath.section == HeaderSection || indexPath.section == FooterSection)
        return;
    tableView->deselectRowAtIndexPath(indexPath);
    const SettingObjects* rows = group(indexPath.section);
    if (!rows || indexPath.row < 0 || indexPath.row >= rows->arraySection.size())
        return;
    openRow(rows->arraySection.at(indexPath.row), indexPath);
}

// Compares the title with a fresh lookup of each key; the first match wins and an unknown title
// does nothing. The list must therefore have been built in the language now in use, and two rows
// must not share a title in any language. A new row needs an entry in initData and a branch here.
void SettingController::openRow(const SettingMenu& menu, const IndexPath& indexPath)
{
    const QString& title = menu.title;
    if (title == settingText("Options-ListOfCompanies")) {
        Router::gotoListOfCompany(this);
    } else if (title == settingText("Options-Company")) {
        // Takes the same way as a tap on the company header, so the role and request checks made
        // there hold for this row as well.
        companyHeaderDidTapped();
    } else if (title == settingText("Options-Transactions")) {
        // The tap is dropped, not queued, while the company is being refreshed.
        if (!isCallingApi_)
            Router::gotoCompanyTransaction(this);
    } else if (title == settingText("Options-Language")) {
        // The popover is anchored to the row's own label, so it needs the cell now in the table.
        // If there is none, or it is of another class, the cast gives null and nothing opens.
        if (auto* cell = dynamic_cast<SettingItemCell*>(tableview_->cellForRowAtIndexPath(indexPath)))
            popoverLanguage_->showPopoverFromView(cell->lblSubName());
    } else if (title == settingText("Options-PushNotification")) {
        // The preferences open only for an app registered for remote notifications; otherwise the
        // user gets the prompt.
        if (platform::PushNotifications::shared().isRegisteredForRemoteNotifications())
            Router::gotoPushNotification(this);
        else
            showEnableNotificationAlert();
    } else if (title == settingText("Options-Security")) {
        Router::gotoSecurity(this);
    } else if (title == settingText("Options-ContactUs")) {
        sendEmail();
    } else if (title == settingText("Options-GuideBook")) {
        Router::gotoWebView(this, Helper::isEnglishLanguage() ? Constants::Endpoint::kGuideBookURLEN()
                                                              : Constants::Endpoint::kGuideBookURLID(),
                            settingText("Options-GuideBook"));
    } else if (title == settingText("Options-PrivacyPolicy")) {
        // The empty title leaves the page to show its own.
        Router::gotoWebView(this, Helper::isEnglishLanguage() ? Constants::Endpoint::kPrivacyPolicyURLEN()
                                                              : Constants::Endpoint::kPrivacyPolicyURLID(),
                            QString());
    }
}

// --- Row actions ---

void SettingController::companyHeaderDidTapped()
{
    // Reached from the header cell and from the company row. A user without the owner role, or a
    // tap during a refresh, gets no reaction.
    if (RoleUtil::isEligibleOwnerUltimate() && !isCallingApi_)
        Router::gotoCompanyEdit(this);
}

void SettingController::showEnableNotificationAlert()
{
    // This desktop has no system page of the app's notification settings to open: the
    // positive answer ends the prompt like the negative one.
    Router::showAlert(this, platform::localized("Common-Warning", "Common"),
                      settingText("Notification-AllowPushNotificationWarning"), settingText("Notification-GoToSettings"),
                      platform::localized("Common-Cancel", "Common"), [](bool) {});
}

QUrl SettingController::contactUsAddress()
{
    // The parts are joined unescaped and encoded once below; text escaped beforehand would have
    // its percent signs encoded again.
    const QString text = QStringLiteral("mailto:") + Constants::InfoMail::kContactUsEmail() + QStringLiteral("?cc=")
                         + Constants::InfoMail::kContactUsCC() + QStringLiteral("&subject=")
                         + platform::localized("ContactUs-Subject", "Contact") + QStringLiteral("&body=")
                         + platform::localized("ContactUs-Body", "Contact");
    // What a query may hold stays as it is; everything else is percent-encoded.
    const QByteArray encoded = QUrl::toPercentEncoding(text, QByteArrayLiteral("!$&'()*+,-./:;=?@_~"));
    // A space becomes %20 and a # becomes %23, so neither ends the address early. The characters &
    // and = stay as they are because they separate the fields, so the localized subject and body
    // must not contain an & of their own: it would start a new field. Strict mode makes a
    // malformed result an invalid URL, which sendEmail tests for.
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

void SettingController::sendEmail()
{
    const QUrl address = contactUsAddress();
    if (address.isValid() && platform::ExternalUrl::open(address))
        return;
    // No mail program here takes the address: the user is told where to write instead.
    showAlertWithTitle(settingText("Options-ContactUs"),
                       platform::localized("ContactUs-NoMailProgram", "Contact").arg(Constants::InfoMail::kContactUsEmail()));
}

// --- What the company screens tell ---

void SettingController::onTransactionSettingUpdated()
{
    showSuccessNotificationWithMessage(settingText("Options-CompanySettingsUpdated"));
}

void SettingController::onCompanySettingUpdated()
{
    showSuccessNotificationWithMessage(settingText("Options-CompanyProfileUpdated"));
    // The rows are built anew, so that a change in what the user's roles allow shows after the
    // save.
    initData();
}

void SettingController::companyDidSwitched(const std::shared_ptr<Company>& company)
{
    // Nothing happens when the screen is outside a side menu container or the left side holds
    // another kind of controller.
    if (auto* container = platform::ui::SideMenuContainer::containerOf(this)) {
        if (auto* menu = qobject_cast<SideMenuController*>(container->leftViewController()))
            menu->switchCompany(company);
    }
}

// --- The language choice ---

qint64 SettingController::numberOfItemsAtPopOverView(LKPopoverView*)
{
    return languages_.size();
}

QString SettingController::popoverViewTitleOfItemAtIndex(LKPopoverView*, qint64 index)
{
    // value() gives an empty title for an index outside the list, where at() would assert.
    return languages_.value(index);
}

bool SettingController::popoverViewShouldSelectItemAtIndex(LKPopoverView*, qint64 index)
{
    return languages_.value(index) == currentLanguage_;
}

QIcon SettingController::popoverViewIconOfItemAtIndex(LKPopoverView*, qint64)
{
    // A null icon: the choices are text only.
    return QIcon();
}

void SettingController::popoverViewDidSelectAtIndex(LKPopoverView*, qint64 index)
{
    if (index < 0 || index >= languages_.size())
        return;
    // Kept as the display name, which is what the popover compares; the code derived below is what
    // the language helpers take.
    currentLanguage_ = languages_.at(index);
    const QString code = currentLanguage_ == Constants::Language::kLanguageFullEN ? Constants::Language::english
                                                                                  : Constants::Language::indonesia;
    // A refused code ends here, before Helper is told and before any screen changes.
    if (!LanguageUtil::setCurrentLanguage(code))
        return;
    Helper::setCurrentLanguage(code);
    // The dashboard needs the navigation controller; without one the language is still changed,
    // but the user stays here.
    if (platform::ui::NavigationController* navigation = navigationController())
        Router::gotoDashboardVC(navigation);
}
