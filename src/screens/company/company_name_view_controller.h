#pragma once

#include "components/base_view_controller.h"
#include "screens/company/company_name_view.h"

#include <QPointer>

// Hears the name the view-based name editor hands back.
class CompanyNameViewControllerDelegate {
public:
    virtual ~CompanyNameViewControllerDelegate() = default;
    virtual void companyNameDidChanged(const QString& name) = 0;
};
#define CompanyNameViewControllerDelegate_iid "app.lekora.CompanyNameViewControllerDelegate"
Q_DECLARE_INTERFACE(CompanyNameViewControllerDelegate, CompanyNameViewControllerDelegate_iid)

// The view-based company name editor: shows the name it was made with and, on Save, hands the
// typed name to its delegate and closes. It sends nothing; the opener saves the name with its
// own Save. Without a delegate, Save leaves the screen where it is.
class CompanyNameViewController : public BaseViewController, public CompanyNameViewDelegate {
    Q_OBJECT
public:
    explicit CompanyNameViewController(QWidget* parent = nullptr);
    static CompanyNameViewController* initWithCurrentCompanyName(const QString& name, QWidget* parent = nullptr);

    CompanyNameView* mView() const { return mView_; }
    QString companyName() const { return companyName_; }
    CompanyNameViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CompanyNameViewControllerDelegate* delegate) { delegate_ = delegate; }

    void companyNameDidSaved(const QString& name) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

private:
    CompanyNameView* mView_ = nullptr;
    QString companyName_;
    platform::ui::WeakDelegate<CompanyNameViewControllerDelegate> delegate_;
};
