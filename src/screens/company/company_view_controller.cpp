/*
 * Runs the editing of one company on a private copy. Loading copies the signed-in user's selected
 * company and fills the view from it; the view reports taps, changes and the save through its
 * delegate calls, and a save writes the edits into the copy and starts the request. Success tells
 * this screen's own delegate and pops the screen, while failure shows a banner holding a callback
 * that starts the same request again. currentCompany_ is null until viewDidLoad has run, so
 * setUserInfo, saveCompanyData and updateCompanyDetail need a loaded screen.
 */
#include "screens/company/company_view_controller.h"

#include "components/form_bar_buttons.h"
#include "platform/error.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/company/company_form_parts.h"
#include "screens/company/company_web_requests.h"
#include "session/company.h"
#include "session/user.h"


CompanyViewController::CompanyViewController(QWidget* parent)
    : BaseViewController(parent), requests_(std::make_unique<CompanyWebRequests>())
{
    mView_ = BaseView::create<CompanyView>(this);
    mView_->setDelegate(this);
    CompanyFormParts::installScreenView(this, mView_);
}

// Defaulted here and not in the header, because the header only forward-declares
// CompanyWebRequests and the unique_ptr needs the complete type to delete it.
CompanyViewController::~CompanyViewController() = default;

void CompanyViewController::setRequests(std::unique_ptr<CompanyWebRequests> requests)
{
    // A null argument is ignored and the present requests stay, so requests_ is never null when
    // updateCompanyDetail calls through it.
    if (requests)
        requests_ = std::move(requests);
}

void CompanyViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    FormBarButtons::installBackArrow(this, [this] { backButtonDidTap(); });
    isNewData_ = false;
    const std::shared_ptr<User> user = User::defaultUser();
    // make_shared copies the selected company, so edits on this screen leave the user's own object
    // alone. With no user or no selected company the form starts from a default Company, which
    // keeps currentCompany_ non-null for everything below.
    currentCompany_ = user && user->selectedCompany ? std::make_shared<Company>(*user->selectedCompany)
                                                    : std::make_shared<Company>();
    // Must follow the assignment above, since setUserInfo dereferences currentCompany_ unchecked.
    setUserInfo();
    using platform::ui::KeyboardManager;
    platform::NotificationCenter& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, KeyboardManager::kKeyboardWillShowNotification,
                       [this](const platform::Notification& note) {
                           // A value that cannot be read as a rectangle gives an empty QRect, so
                           // the height handed on is then 0.
                           const QRect frame = note.userInfo.value(KeyboardManager::kKeyboardFrameEndUserInfoKey).toRect();
                           keyboardWillShow(frame.height());
                       });
    center.addObserver(this, KeyboardManager::kKeyboardWillHideNotification,
                       [this](const platform::Notification&) { keyboardWillHide(); });
}

void CompanyViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    setTitle(platform::localized("Options-CompanyProfile"));
    // Switched on here and off in viewWillDisappear. The two calls have to stay paired, or the
    // setting would outlast the time this screen is shown.
    CompanyFormParts::setKeyboardManagerEnabled(true);
}

void CompanyViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    CompanyFormParts::setKeyboardManagerEnabled(false);
}

void CompanyViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    removeNavigationBarLogo();
}

void CompanyViewController::setUserInfo()
{
    const Company& company = *currentCompany_;
    CompanyProfileValues values;
    values.imageUrl = company.logo;
    // The ten values are matched by position with the members of the profile struct, not by name.
    // Changing the order on one side only can still compile, and would show a value in another
    // field.
    values.profile = {company.name,           company.companyEmail, company.phone,
                      company.companyAddress, company.shippingAddress, company.fax,
                      company.website,        company.companyTaxNumber, company.showLogoReport,
                      company.enableMonthlyPerformanceEmail};
    mView_->setCompanyDataWithImageUrl(values);
}

void CompanyViewController::someDataDidChange()
{
    // The flag only goes up: typing a value and then restoring the old text still counts as a
    // change. It goes back to false only in viewDidLoad.
    isNewData_ = true;
}

void CompanyViewController::companyNameDidTappedWithCurrentName(const QString& name)
{
    // Checked before the editor is created, so that no editor is left over without a navigation
    // stack to hold it.
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    // The view-based name editor has no route of its own: only this screen opens it.
    CompanyNameViewController* editor = CompanyNameViewController::initWithCurrentCompanyName(name);
    // Set before the push, so the editor can already report a new name through
    // companyNameDidChanged when it appears.
    editor->setDelegate(this);
    navigation->pushViewController(editor, true);
}

void CompanyViewController::companyNameDidChanged(const QString& name)
{
    // Only the view takes the new name. The copy keeps its old one until saveCompanyData writes
    // edits.name into it, so leaving without saving changes no company.
    mView_->setCompanyName(name);
}

void CompanyViewController::saveCompanyData(const CompanyProfileEdits& edits)
{
    // Fields not assigned here, such as the logo, keep the values copied at load and go out with
    // the rest. The copy also keeps these edits when the request fails, which is what lets a retry
    // send them without asking the view again.
    Company& company = *currentCompany_;
    company.name = edits.name;
    company.companyEmail = edits.email;
    company.phone = edits.phone;
    company.companyAddress = edits.companyAddress;
    company.shippingAddress = edits.shippingAddress;
    company.fax = edits.fax;
    company.website = edits.website;
    company.companyTaxNumber = edits.companyTaxNumber;
    company.showLogoReport = edits.showLogo;
    company.enableMonthlyPerformanceEmail = edits.receiveMonthlyPerformance;
    updateCompanyDetail();
}

void CompanyViewController::updateCompanyDetail()
{
    mView_->setActivityIndicatorVisible(true, true, true);
    requests_->updateCompanyDetailWithCompany(
        *currentCompany_,
        platform::ui::guarded(this,
                              [this](const std::shared_ptr<Company>&) {
                                  // The answered company is not used here. The delegate is told
                                  // before the pop, while this screen is still on the stack;
                                  // either step is skipped when its target is null.
                                  mView_->setActivityIndicatorVisible(false);
                                  if (CompanyViewControllerDelegate* target = delegate_.get())
                                      target->onCompanySettingUpdated();
                                  if (platform::ui::NavigationController* navigation = navigationController())
                                      navigation->popViewController(true);
                              }),
        platform::ui::guarded(this, [this](const platform::Error& error, int code) {
            mView_->setActivityIndicatorVisible(false);
            // The retry calls this method again, so it shows the indicator once more and sends
            // currentCompany_ as it stands at that moment.
            showErrorMessage(error.withCode(code), [this] { updateCompanyDetail(); }, ErrorPresentation::banner());
        }));
}

void CompanyViewController::backButtonDidTap()
{
    CompanyFormParts::leaveAskingIfChanged(this, isNewData_);
}

void CompanyViewController::keyboardWillShow(int keyboardHeight)
{
    mView_->updateLayoutKeyboard(keyboardHeight, true);
}

void CompanyViewController::keyboardWillHide()
{
    // Undoes keyboardWillShow: a keyboard 300 high gives (300, true), and hiding it gives (0,
    // false).
    mView_->updateLayoutKeyboard(0, false);
}
