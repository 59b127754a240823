#pragma once

#include "components/base_view_controller.h"

#include <QPointer>
#include <QString>
#include <QtPlugin>

class MaterialTextField;
class QPushButton;

// Told the new company name the name editor hands back.
class CompanyNameControllerDelegate {
public:
    virtual ~CompanyNameControllerDelegate() = default;
    virtual void updateCompanyName(const QString& name) = 0;
};
Q_DECLARE_INTERFACE(CompanyNameControllerDelegate, "CompanyNameControllerDelegate")

// A one-field screen for a new company name. It sends nothing: Save closes it and hands the
// trimmed name to its delegate (the company profile, which saves it with the rest). Save is
// enabled only while the trimmed text is not empty and differs from the name it started from.
class CompanyNameController : public BaseViewController {
    Q_OBJECT
public:
    explicit CompanyNameController(QWidget* parent = nullptr);

    QObject* delegateObject() const { return delegate_; }
    void setDelegateObject(QObject* delegate) { delegate_ = delegate; }
    // The name to start from; set before the screen loads.
    QString companyName() const { return companyName_; }
    void setCompanyName(const QString& name) { companyName_ = name; }

    MaterialTextField* txtCompanyName() const { return txtCompanyName_; }
    QPushButton* btnSave() const { return btnSave_; }

    void editChangeAction();
    void saveAction();

protected:
    void viewDidLoad() override;

private:
    void build();
    void setupUI();
    void enableSave(bool enabled);

    MaterialTextField* txtCompanyName_ = nullptr;
    QPushButton* btnSave_ = nullptr;
    QPointer<QObject> delegate_;
    QString companyName_;
};
