/*
 * Wraps the account card in a modal controller: it hands the account's texts to the view and, as
 * the view's delegate, turns its close request into a dismissal of itself.
 */
#include "screens/reports/drill_down/report_account_detail_view_controller.h"

#include "models/account.h"

#include <QVBoxLayout>

ReportAccountDetailViewController::ReportAccountDetailViewController(QWidget* parent) : BaseViewController(parent)
{
    // Over the opener, which stays in view under the card, fading in and out.
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::CrossDissolve);
    // The view is created in the constructor, so initWithAccount() can call setAccount() at once.
    mView_ = BaseView::create<ReportAccountDetailView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDelegate(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView_);
}

ReportAccountDetailViewController* ReportAccountDetailViewController::initWithAccount(
    const std::shared_ptr<Account>& account)
{
    // Made without a parent, so nothing here deletes the controller; the caller has to see to its
    // lifetime.
    auto* controller = new ReportAccountDetailViewController;
    controller->setAccount(account);
    return controller;
}

void ReportAccountDetailViewController::setAccount(const std::shared_ptr<Account>& account)
{
    account_ = account;
    // No account gives two empty strings, which puts the view in its form for an account without a
    // code.
    mView_->setAccountDetailWithCode(account ? account->number : QString(), account ? account->name : QString());
}

void ReportAccountDetailViewController::accountDetailShouldDismiss()
{
    dismissViewController(true);
}
