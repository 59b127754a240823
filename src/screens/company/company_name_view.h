#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/weak_delegate.h"

class MaterialTextField;
class QPushButton;

// Told of the name editor's Save with the field's text.
class CompanyNameViewDelegate {
public:
    virtual ~CompanyNameViewDelegate() = default;
    virtual void companyNameDidSaved(const QString& name) = 0;
};

// The one-field view of the view-based company name editor: the name over a full-width Save
// that stays disabled until the first edit.
class CompanyNameView : public BaseScreenView {
    Q_OBJECT
public:
    explicit CompanyNameView(QWidget* parent = nullptr);

    MaterialTextField* txtName() const { return txtName_; }
    QPushButton* btnSave() const { return btnSave_; }
    CompanyNameViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CompanyNameViewDelegate* delegate) { delegate_ = delegate; }

    // Shows the name and disables Save; from then on every edit enables it.
    void setName(const QString& name);
    void setSaveButtonEnable(bool enabled);
    void btnSaveDidClicked();

protected:
    void initialization() override;

private:
    MaterialTextField* txtName_ = nullptr;
    QPushButton* btnSave_ = nullptr;
    platform::ui::WeakDelegate<CompanyNameViewDelegate> delegate_;
    bool observing_ = false;
};
