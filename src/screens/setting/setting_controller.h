#pragma once

#include "components/base_view_controller.h"
#include "components/lk_popover_view.h"
#include "platform/ui/table_view.h"
#include "screens/company/company_controller_delegate.h"
#include "screens/company/list_of_company_controller.h"
#include "screens/company/transaction_settings_view_controller.h"
#include "screens/setting/setting_objects.h"

#include <QList>
#include <QStringList>

#include <memory>

class CompanyViewModel;

// The settings of the side menu: the company header, three groups of rows by the user's roles
// (company settings, app preferences, help and support) and the version line. Its rows open the
// company screens, the language choice, the push preferences, security, a contact-us mail and
// the guide book and privacy pages. The company is refreshed from the service at load and by
// pulling the table down, one refresh at a time. It hears the company screens' saves and the
// company list's pick, which it hands to the side menu.
class SettingController : public BaseViewController,
                          public platform::ui::TableViewDataSource,
                          public platform::ui::TableViewDelegate,
                          public LKPopoverViewDataSource,
                          public LKPopoverViewDelegate,
                          public TransactionSettingsViewControllerDelegate,
                          public ListOfCompanyControllerDelegate,
                          public CompanyControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TransactionSettingsViewControllerDelegate ListOfCompanyControllerDelegate CompanyControllerDelegate)
public:
    enum Section { HeaderSection = 0, FooterSection = 4 };
    static constexpr int kGroupHeaderHeight = 50;
    static constexpr int kBottomInset = 16;

    explicit SettingController(QWidget* parent = nullptr);
    ~SettingController() override;

    void setCompanyViewModel(std::unique_ptr<CompanyViewModel> viewModel);

    platform::ui::TableView* tableview() const { return tableview_; }
    const QList<SettingObjects>& listItem() const { return listItem_; }
    LKPopoverView* popoverLanguage() const { return popoverLanguage_; }
    QString currentLanguage() const { return currentLanguage_; }
    const QStringList& languages() const { return languages_; }
    bool isCallingApi() const { return isCallingApi_; }

    void showEnableNotificationAlert();
    void companyHeaderDidTapped();
    void sendEmail();
    // The contact-us address: the support mailbox, the team's in copy, subject and body.
    static QUrl contactUsAddress();

    // TransactionSettingsViewControllerDelegate, CompanyControllerDelegate, ListOfCompanyControllerDelegate
    void onTransactionSettingUpdated() override;
    void onCompanySettingUpdated() override;
    void companyDidSwitched(const std::shared_ptr<Company>& company) override;

    // The table
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

    // The language choice
    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    bool popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index) override;
    QIcon popoverViewIconOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void initData();
    void setupTableUI();
    void resetCompany();
    const SettingObjects* group(int section) const;
    void openRow(const SettingMenu& menu, const platform::ui::IndexPath& indexPath);

    platform::ui::TableView* tableview_ = nullptr;
    std::unique_ptr<CompanyViewModel> companyVM_;
    QList<SettingObjects> listItem_;
    LKPopoverView* popoverLanguage_ = nullptr;
    QString currentLanguage_;
    QStringList languages_;
    bool isCallingApi_ = false;
};
