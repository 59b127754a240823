#include "screens/transaction/transaction_detail_controller.h"

#include "models/trans_invoice.h"
#include "screens/transaction/transaction_heading.h"

#include <QLabel>
#include <QVBoxLayout>

TransactionDetailController::TransactionDetailController(QWidget* parent)
    : platform::ui::ViewController(parent)
{
}

void TransactionDetailController::setDetail(const std::shared_ptr<TransInvoice>& detail)
{
    detail_ = detail;
    showDocument();
}

void TransactionDetailController::viewDidLoad()
{
    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("documentHeading"));
    heading_->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading_);
    showDocument();
}

void TransactionDetailController::showDocument()
{
    const QString text = TransactionHeading::titleFor(detail_.get());
    setTitle(text);
    if (heading_)
        heading_->setText(text);
}
