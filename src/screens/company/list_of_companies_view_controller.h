#pragma once

#include "components/base_view_controller.h"
#include "screens/company/list_of_companies_view.h"

#include <QList>

#include <memory>

class Company;

// Hears which company the user picked on the view-based company list.
class ListOfCompaniesViewControllerDelegate {
public:
    virtual ~ListOfCompaniesViewControllerDelegate() = default;
    virtual void companyDidSwitched(const std::shared_ptr<Company>& company) = 0;
};
#define ListOfCompaniesViewControllerDelegate_iid "app.lekora.ListOfCompaniesViewControllerDelegate"
Q_DECLARE_INTERFACE(ListOfCompaniesViewControllerDelegate, ListOfCompaniesViewControllerDelegate_iid)

// The view-based company list: the signed-in user's companies in stored order, the one the user
// works in ticked. Picking another closes the screen and then hands that company to the
// delegate; picking the ticked one does nothing. It sends nothing and stores nothing.
class ListOfCompaniesViewController : public BaseViewController,
                                      public ListOfCompaniesViewDataSource,
                                      public ListOfCompaniesViewDelegate {
    Q_OBJECT
public:
    explicit ListOfCompaniesViewController(QWidget* parent = nullptr);

    ListOfCompaniesView* mView() const { return mView_; }
    ListOfCompaniesViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ListOfCompaniesViewControllerDelegate* delegate) { delegate_ = delegate; }
    const QList<std::shared_ptr<Company>>& companyList() const { return companyList_; }
    qint64 currentActiveCompanyId() const { return currentActiveCompanyId_; }

    void getCompanyList();

    qint64 numberOfCompanies() override;
    QString nameOfCompaniesAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    bool isCompanyActiveAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    void companyDidSelectAtIndex(const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

private:
    std::shared_ptr<Company> companyAt(const platform::ui::IndexPath& indexPath) const;

    ListOfCompaniesView* mView_ = nullptr;
    QList<std::shared_ptr<Company>> companyList_;
    qint64 currentActiveCompanyId_ = 0;
    platform::ui::WeakDelegate<ListOfCompaniesViewControllerDelegate> delegate_;
};
