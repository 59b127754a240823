#include "view_screens/detail/transaction_detail_view_controller.h"

#include "models/trans_invoice.h"
#include "screens/transaction/transaction_heading.h"

#include <QLabel>
#include <QVBoxLayout>

TransactionDetailViewController::TransactionDetailViewController(QWidget* parent)
    : platform::ui::ViewController(parent)
{
}

void TransactionDetailViewController::setInvoice(const std::shared_ptr<TransInvoice>& invoice)
{
    invoice_ = invoice;
    showDocument();
}

void TransactionDetailViewController::viewDidLoad()
{
    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("documentHeading"));
    heading_->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading_);
    showDocument();
}

void TransactionDetailViewController::showDocument()
{
    const QString text = TransactionHeading::titleFor(invoice_.get());
    setTitle(text);
    if (heading_)
        heading_->setText(text);
}
