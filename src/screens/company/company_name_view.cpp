/*
 * Shows a name field with a Save button and reports taps to a delegate, without closing anything
 * itself. The widgets are made in initialization, which must therefore run before setName. Each
 * setName fills the field and disables Save until the user edits again.
 */
#include "screens/company/company_name_view.h"

#include "components/material_text_field.h"
#include "platform/localization.h"
#include "platform/ui/tap_recognizer.h"
#include "screens/company/company_form_parts.h"
#include "utils/constants_layout.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CompanyNameView::CompanyNameView(QWidget* parent) : BaseScreenView(parent) {}

void CompanyNameView::initialization()
{
    BaseScreenView::initialization();
    txtName_ = CompanyFormParts::makeField(platform::localized("Options-CompanyName"), QStringLiteral("txtName"));
    txtName_->setParent(this);
    btnSave_ = CompanyFormParts::makeSaveButton(this);
    platform::ui::addTapRecognizer(btnSave_, [this] { btnSaveDidClicked(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kPadding);
    column->addWidget(txtName_);
    column->addWidget(btnSave_);
    column->addStretch(1);
}

void CompanyNameView::setName(const QString& name)
{
    txtName_->setText(name);
    // setName may be called repeatedly; the flag keeps it to one connection. QLineEdit emits
    // textEdited for the user's typing but not for setText, so filling in a name does not count as
    // an edit.
    if (!observing_) {
        observing_ = true;
        // Every edit of the user's counts, also one that ends where it began.
        connect(txtName_->textField(), &QLineEdit::textEdited, this, [this] { setSaveButtonEnable(true); });
    }
    setSaveButtonEnable(false);
}

void CompanyNameView::setSaveButtonEnable(bool enabled)
{
    CompanyFormParts::setSaveButtonLook(btnSave_, enabled);
}

void CompanyNameView::btnSaveDidClicked()
{
    // Taps arrive through the recognizer, not the button's clicked signal, so the disabled state
    // is checked here.
    if (!btnSave_->isEnabled())
        return;
    if (CompanyNameViewDelegate* target = delegate_.get())
        target->companyNameDidSaved(txtName_->text());
}
