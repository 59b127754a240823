#pragma once

#include "platform/ui/table_view.h"
#include "platform/ui/view_controller.h"

#include <QList>
#include <QPointer>
#include <QtPlugin>

#include <memory>

class Company;

// Told the company the user picked in the company list, after the list has closed.
class ListOfCompanyControllerDelegate {
public:
    virtual ~ListOfCompanyControllerDelegate() = default;
    virtual void companyDidSwitched(const std::shared_ptr<Company>& company) = 0;
};
Q_DECLARE_INTERFACE(ListOfCompanyControllerDelegate, "ListOfCompanyControllerDelegate")

// The signed-in user's companies, the one the user works in ticked. It switches nothing itself: a
// pick of another company closes the list and hands that company to the delegate (the opener,
// which has the side menu switch); a tap on the ticked company does nothing. The list is read once,
// when the screen loads.
class ListOfCompanyController : public platform::ui::ViewController,
                                public platform::ui::TableViewDataSource,
                                public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kTopInset = 30;
    static constexpr int kBottomInset = 16;

    explicit ListOfCompanyController(QWidget* parent = nullptr);

    QObject* delegateObject() const { return delegate_; }
    void setDelegateObject(QObject* delegate) { delegate_ = delegate; }

    platform::ui::TableView* tableview() const { return tableview_; }
    const QList<std::shared_ptr<Company>>& companyList() const { return companyList_; }
    qint64 companyActiveId() const { return companyActiveId_; }

    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void getCompanyList();
    void setupTableview();

    platform::ui::TableView* tableview_ = nullptr;
    QPointer<QObject> delegate_;
    QList<std::shared_ptr<Company>> companyList_;
    qint64 companyActiveId_ = 0;
};
