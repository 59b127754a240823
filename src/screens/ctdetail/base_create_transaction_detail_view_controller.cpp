#include "screens/ctdetail/base_create_transaction_detail_view_controller.h"

#include "components/kit_styles.h"
#include "platform/localization.h"

#include <QToolButton>

BaseCreateTransactionDetailViewController::BaseCreateTransactionDetailViewController(QWidget* parent)
    : BaseViewController(parent)
{
}

void BaseCreateTransactionDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    if (auto* p = protocol_.get())
        setTitle(p->createTransactionDetailTitle());
    btnDone_ = KitStyles::barTextButton(QStringLiteral("btnDone"), platform::localized("Common-Done"));
    connect(btnDone_, &QToolButton::clicked, this, [this] { btnDoneDidClick(); });
    setRightBarWidget(btnDone_);
}

void BaseCreateTransactionDetailViewController::btnDoneDidClick()
{
    if (auto* p = protocol_.get())
        p->createTransactionDetailDidPressDoneButton();
}
