/*
 * Edits a company name in one field and passes the result back to another object. The starting
 * name has to be set before loading, because viewDidLoad copies it into the field and later edits
 * are compared with it. Saving ends the edit, pops the screen and then calls the delegate, in that
 * order.
 */
#include "screens/company/company_name_controller.h"

#include "components/material_text_field.h"
#include "platform/localization.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/widget_colors.h"
#include "screens/company/company_form_parts.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CompanyNameController::CompanyNameController(QWidget* parent) : BaseViewController(parent)
{
    build();
}

void CompanyNameController::build()
{
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding + int(Helpers::getBottomPadding()));
    column->setSpacing(kPadding);
    txtCompanyName_ = CompanyFormParts::makeField(QString(), QStringLiteral("txtCompanyName"));
    column->addWidget(txtCompanyName_);
    column->addStretch(1);
    btnSave_ = CompanyFormParts::makeSaveButton(this);
    column->addWidget(btnSave_);
    connect(txtCompanyName_, &MaterialTextField::editingChanged, this, &CompanyNameController::editChangeAction);
    connect(btnSave_, &QPushButton::clicked, this, &CompanyNameController::saveAction);
}

void CompanyNameController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setupUI();
    txtCompanyName_->setText(companyName_);
    setTitle(platform::localized("Options-UpdateCompanyName", "Setting"));
}

void CompanyNameController::setupUI()
{
    txtCompanyName_->setPlaceholder(platform::localized("Options-CompanyName", "Setting"));
    btnSave_->setText(platform::localized("Common-Save", "Common"));
    enableSave(false);
}

void CompanyNameController::enableSave(bool enabled)
{
    CompanyFormParts::setSaveButtonLook(btnSave_, enabled);
}

void CompanyNameController::editChangeAction()
{
    const QString name = txtCompanyName_->text().trimmed();
    // Starting from "Acme", typing "Acme " trims back to the same name and keeps Save disabled,
    // "Acme Ltd" enables it, and deleting the addition disables it again.
    enableSave(!name.isEmpty() && name != companyName_);
}

void CompanyNameController::saveAction()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    const QString name = txtCompanyName_->text().trimmed();
    // This method is public and can run without the button, so an empty name is refused here too,
    // before the screen closes.
    if (name.isEmpty())
        return;
    // The delegate and the name are held in locals so that nothing after the pop reads a member of
    // this screen. QPointer turns null if the delegate is destroyed meanwhile, and the cast below
    // gives null for that as well as for an object without the interface.
    QPointer<QObject> delegate = delegate_;
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
    if (auto* target = qobject_cast<CompanyNameControllerDelegate*>(delegate.data()))
        target->updateCompanyName(name);
}
