/*
 * Edits a payment or an expense through one class by holding two typed pointers and filling one of
 * them. Loading copies the opener's draft once, and from then on rows, tags and attachments read
 * and write that copy. Save hands over the edited copy, while Close after file changes copies the
 * untouched draft again, so text typed here does not reach the opener that way.
 */
#include "screens/transaction/table/other_info_payment_view_controller.h"

#include "models/trx_expense.h"
#include "models/trx_payment.h"

namespace {

const char* const kBillingAddress = "ContactDetail-BillingAddress";
const char* const kMemo = "TransactionDetail-Memo";

}  // namespace

OtherInfoPaymentViewController::OtherInfoPaymentViewController(QWidget* parent) : OtherInfoSubForm(parent)
{
    setStoryboardIdentifier(QStringLiteral("OtherInfoPaymentViewController"));
}

OtherInfoPaymentViewController::~OtherInfoPaymentViewController() = default;

std::shared_ptr<Transaction> OtherInfoPaymentViewController::cloneOfCurrent() const
{
    // A null draft fails both casts as well, so it too is edited as a new expense.
    if (const auto payment = std::dynamic_pointer_cast<TRXPayment>(currentTrans))
        return payment->copy();
    if (const auto expense = std::dynamic_pointer_cast<TRXExpense>(currentTrans))
        return expense->copy();
    // Anything else is edited as a new expense.
    return std::make_shared<TRXExpense>();
}

void OtherInfoPaymentViewController::initEditedData()
{
    const std::shared_ptr<Transaction> clone = cloneOfCurrent();
    clonePayment_ = std::dynamic_pointer_cast<TRXPayment>(clone);
    // The expense pointer is filled only when the payment cast fails; the methods below test one
    // pointer to tell the two kinds apart.
    if (!clonePayment_)
        cloneExpenses_ = std::dynamic_pointer_cast<TRXExpense>(clone);
}

std::shared_ptr<Transaction> OtherInfoPaymentViewController::dataOfTransaction()
{
    // The result is null until initEditedData() has run, so the methods below that dereference it
    // need a loaded sub-form.
    if (clonePayment_)
        return clonePayment_;
    return cloneExpenses_;
}

QList<std::shared_ptr<HeaderObject>> OtherInfoPaymentViewController::makeSections()
{
    QList<std::shared_ptr<HeaderObject>> sections;
    // A payment gets three sections, an expense four with the billing address first.
    if (cloneExpenses_)
        sections << section(sectionName(kBillingAddress, true));
    sections << section(sectionName(kMemo)) << section(sectionName(kTagsSection)) << section(sectionName(kAttachmentSection));
    return sections;
}

void OtherInfoPaymentViewController::registerCells(platform::ui::TableView* tableView)
{
    tableView->registerCell<InputMultiRowTableViewCell>();
}

platform::ui::TableViewCell* OtherInfoPaymentViewController::cellForSectionNamed(
    platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath, const QString& name)
{
    const std::shared_ptr<Transaction> copy = dataOfTransaction();
    // The address name must be built with the same capitalisation flag as in makeSections(), or
    // the comparison fails and the section has no row.
    if ((cloneExpenses_ && name == sectionName(kBillingAddress, true)) || name == sectionName(kMemo)) {
        auto* cell = tableView->dequeueCell<InputMultiRowTableViewCell>(indexPath);
        // The address branch is reached only with cloneExpenses_ set, because the condition above
        // lets a payment through for the memo alone.
        cell->loadDataText(name, name == sectionName(kMemo) ? copy->memo : cloneExpenses_->billingAddress);
        cell->setDelegate(this);
        return cell;
    }
    return nullptr;
}

void OtherInfoPaymentViewController::updateData(const QString& text, const QString& title)
{
    if (title == sectionName(kMemo))
        dataOfTransaction()->memo = text;
    else if (cloneExpenses_ && title == sectionName(kBillingAddress, true))
        cloneExpenses_->billingAddress = text;
}

OtherInfoSubForm::Tags& OtherInfoPaymentViewController::editedTags()
{
    return dataOfTransaction()->tags;
}

const OtherInfoSubForm::Attachments& OtherInfoPaymentViewController::editedAttachments() const
{
    // A const method cannot call the non-const dataOfTransaction(), so the copy is chosen here by
    // hand.
    return clonePayment_ ? clonePayment_->attachments : cloneExpenses_->attachments;
}

void OtherInfoPaymentViewController::addAttachment(const std::shared_ptr<TransAttachment>& attachment)
{
    dataOfTransaction()->addTransactionAttachment(attachment);
}

void OtherInfoPaymentViewController::removeAttachment(qint64 attachmentID)
{
    dataOfTransaction()->removeTransactionAttachmentWithID(attachmentID);
}

void OtherInfoPaymentViewController::handBackEdits()
{
    if (delegate_)
        delegate_->changed(dataOfTransaction());
}

void OtherInfoPaymentViewController::handBackAttachments(const Attachments& attachments)
{
    // For a draft that is neither a payment nor an expense this is a new expense, which then
    // carries just the attachments.
    const std::shared_ptr<Transaction> opened = cloneOfCurrent();
    opened->attachments = attachments;
    if (delegate_)
        delegate_->changed(opened);
}
