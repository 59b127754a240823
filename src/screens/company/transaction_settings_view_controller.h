#pragma once

#include "components/base_view_controller.h"
#include "screens/company/transaction_settings_view.h"

#include <QJsonArray>
#include <QPointer>

#include <memory>

class Company;
class CompanyWebRequests;
class TableSelectViewController;

// Hears that the view-based transaction settings were saved.
class TransactionSettingsViewControllerDelegate {
public:
    virtual ~TransactionSettingsViewControllerDelegate() = default;
    virtual void onTransactionSettingUpdated() = 0;
};
#define TransactionSettingsViewControllerDelegate_iid "app.lekora.TransactionSettingsViewControllerDelegate"
Q_DECLARE_INTERFACE(TransactionSettingsViewControllerDelegate, TransactionSettingsViewControllerDelegate_iid)

// The view-based transaction settings of the company the user works in. It edits a detached
// copy of the stored company (with detached copies of its terms and shipping accounts), shows
// the sections the user may read, locks the boxes the service reports as fixed by existing
// documents, picks terms from a sheet (the first page of the term list) and shipping accounts
// from the account picker, and sends the whole copy with one update. Back from a changed screen
// asks before it drops the edits. A user without the edit right sees every row and changes
// nothing: no picker opens and nothing is saved.
class TransactionSettingsViewController : public BaseViewController,
                                          public TransactionSettingsViewDataSource,
                                          public TransactionSettingsViewDelegate {
    Q_OBJECT
public:
    explicit TransactionSettingsViewController(QWidget* parent = nullptr);
    ~TransactionSettingsViewController() override;

    // The requests; a test hands a fake before the screen loads.
    void setRequests(std::unique_ptr<CompanyWebRequests> requests);

    TransactionSettingsView* mView() const { return mView_; }
    const std::shared_ptr<Company>& currentCompany() const { return currentCompany_; }
    const QJsonArray& termArray() const { return termArray_; }
    // The account picker opened last (null once it has gone).
    TableSelectViewController* selectController() const;
    bool isNewData() const { return isNewData_; }
    TransactionSettingsViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(TransactionSettingsViewControllerDelegate* delegate) { delegate_ = delegate; }

    void setDetachedCompanyInfo(const std::shared_ptr<Company>& company);
    void setTransactionDataOfCompany();
    void setCheckBoxDisableStatus();
    void getTermList();
    void updateCompanyDetail();
    void backButtonDidTap();

    // TransactionSettingsViewDataSource
    qint64 numberOfTerms() override;
    QString nameOfTermAtRow(qint64 row) override;
    // TransactionSettingsViewDelegate
    void shippingAccountDidTappedWithTag(qint64 tag) override;
    void termDidSelectAtIndexWithTag(qint64 row, qint64 tag) override;
    void saveCompanyTransactionData(const TransactionSettingsEdits& edits) override;
    void someDataDidChange() override;

    // "(number) name" of a shipping account; the empty text for none.
    static QString shippingAccountName(const QString& number, const QString& name);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void accountDidSelect(qint64 tag, qint64 id, const QString& number, const QString& name);

    TransactionSettingsView* mView_ = nullptr;
    std::unique_ptr<CompanyWebRequests> requests_;
    std::shared_ptr<Company> currentCompany_;
    QJsonArray termArray_;
    QPointer<TableSelectViewController> selectController_;
    bool isNewData_ = false;
    bool canEdit_ = false;
    platform::ui::WeakDelegate<TransactionSettingsViewControllerDelegate> delegate_;
};
