#pragma once

#include "components/base_view_controller.h"
#include "components/local_select_table_view.h"

#include <QList>
#include <QVariant>

#include <memory>

class Company;
class LocalSelectTableViewController;

// Hears the item picked on the local select list: a company (std::shared_ptr<Company>) or an
// industry's localised name (QString).
class LocalSelectTableViewControllerDelegate {
public:
    virtual ~LocalSelectTableViewControllerDelegate() = default;
    virtual void localTableSelectViewControllerDidSelectResource(LocalSelectTableViewController* picker,
                                                                 const QVariant& resource) = 0;
};
#define LocalSelectTableViewControllerDelegate_iid "app.lekora.LocalSelectTableViewControllerDelegate"
Q_DECLARE_INTERFACE(LocalSelectTableViewControllerDelegate, LocalSelectTableViewControllerDelegate_iid)

// A picker of items held on the device (LocalResourceType): the signed-in user's companies,
// ticking the one the user works in, or the company industries, ticking the one of
// `selectedID`. Every tap hands the row's item to the delegate and closes the picker, also on the
// ticked row. A type it does not know shows no title and no rows.
class LocalSelectTableViewController : public BaseViewController,
                                       public LocalSelectTableViewDataSource,
                                       public LocalSelectTableViewDelegate {
    Q_OBJECT
public:
    explicit LocalSelectTableViewController(QWidget* parent = nullptr);
    static LocalSelectTableViewController* initWithLocalResourceType(qint64 type, QWidget* parent = nullptr);

    LocalSelectTableView* mView() const { return mView_; }
    qint64 type() const { return type_; }
    qint64 selectedID() const { return selectedID_; }
    // For industries: the CompanyIndustryType of the current choice. Nothing is redrawn.
    void setSelectedID(qint64 selectedID) { selectedID_ = selectedID; }
    const QList<QVariant>& resourceArray() const { return resourceArray_; }
    LocalSelectTableViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(LocalSelectTableViewControllerDelegate* delegate) { delegate_ = delegate; }

    void getLocalResourceData();
    static QList<std::shared_ptr<Company>> getCompanyList();
    static QStringList getAvailableIndustryList();

    qint64 numberOfResourcesSectionInTableView(LocalSelectTableView* view) override;
    qint64 tableViewNumberOfRowsInSection(LocalSelectTableView* view, qint64 section) override;
    QString tableViewTitleOfResourceAtIndexPath(LocalSelectTableView* view,
                                                const platform::ui::IndexPath& indexPath) override;
    bool tableViewIsResourceSelectedAtIndexPath(LocalSelectTableView* view,
                                                const platform::ui::IndexPath& indexPath) override;
    void tableViewDidSelectResourceAtIndexPath(LocalSelectTableView* view,
                                               const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;

private:
    LocalSelectTableView* mView_ = nullptr;
    qint64 type_ = -1;
    qint64 selectedID_ = 0;
    QList<QVariant> resourceArray_;
    platform::ui::WeakDelegate<LocalSelectTableViewControllerDelegate> delegate_;
};
