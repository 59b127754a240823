#pragma once

#include "components/base_view_controller.h"
#include "screens/company/company_name_view_controller.h"
#include "screens/company/company_view.h"

#include <memory>

class Company;
class CompanyWebRequests;

// Hears that the view-based company profile was saved.
class CompanyViewControllerDelegate {
public:
    virtual ~CompanyViewControllerDelegate() = default;
    virtual void onCompanySettingUpdated() = 0;
};
#define CompanyViewControllerDelegate_iid "app.lekora.CompanyViewControllerDelegate"
Q_DECLARE_INTERFACE(CompanyViewControllerDelegate, CompanyViewControllerDelegate_iid)

// The view-based company profile: shows a detached copy of the company the user works in, takes
// a new name from the view-based name editor, and on Save writes the ten profile values into the
// copy and sends the whole copy with one update. Nothing is checked before it is sent. Back from
// a changed screen asks before it drops the edits.
class CompanyViewController : public BaseViewController,
                              public CompanyViewDelegate,
                              public CompanyNameViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CompanyNameViewControllerDelegate)
public:
    explicit CompanyViewController(QWidget* parent = nullptr);
    ~CompanyViewController() override;

    // The requests; a test hands a fake before the screen loads.
    void setRequests(std::unique_ptr<CompanyWebRequests> requests);

    CompanyView* mView() const { return mView_; }
    const std::shared_ptr<Company>& currentCompany() const { return currentCompany_; }
    bool isNewData() const { return isNewData_; }
    CompanyViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CompanyViewControllerDelegate* delegate) { delegate_ = delegate; }

    void setUserInfo();
    void updateCompanyDetail();
    void backButtonDidTap();
    // The keyboard's comings and goings (its will-show and will-hide notifications) move Save.
    void keyboardWillShow(int keyboardHeight);
    void keyboardWillHide();

    // CompanyViewDelegate
    void saveCompanyData(const CompanyProfileEdits& edits) override;
    void companyNameDidTappedWithCurrentName(const QString& name) override;
    void someDataDidChange() override;
    // CompanyNameViewControllerDelegate
    void companyNameDidChanged(const QString& name) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    CompanyView* mView_ = nullptr;
    std::unique_ptr<CompanyWebRequests> requests_;
    std::shared_ptr<Company> currentCompany_;
    bool isNewData_ = false;
    platform::ui::WeakDelegate<CompanyViewControllerDelegate> delegate_;
};
