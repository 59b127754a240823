/*
 * Decides how a new sales draft is saved by casting it to TRXInvoiceSales and branching on its
 * variantType. submitNewDraft() is the entry: it creates the draft directly or goes through one of
 * three sheet methods, which all end in showSalesSheet(). Both paths take their wording from
 * kindText(), so the create type set directly equals the last option a sheet would offer.
 */
#include "screens/transaction/table/base_create_sale_controller.h"

#include "models/trx_invoice_sales.h"
#include "platform/localization.h"
#include "session/role_util.h"
#include "utils/constants_page_size.h"

#include <QBuffer>

namespace {

QString text(const char* key)
{
    return platform::localized(QString::fromLatin1(key), QStringLiteral("Transaction"));
}

}  // namespace

BaseCreateSaleController::BaseCreateSaleController(QWidget* parent)
    : BaseCreateController(parent)
{
    // A picture over the limit is refused, not shrunk.
    attachmentSource().settings().oversizePicture = AttachmentSource::OversizePicture::Refuse;
}

QString BaseCreateSaleController::kindText(qint64 variantType)
{
    // The quote test has to come first, because the next line takes any non-zero value: 2 would
    // otherwise read as an order, as 1 and 3 do.
    if (variantType == 2)
        return text("SalesCreate-Quote");
    return variantType != 0 ? text("SalesCreate-Order") : text("SalesCreate-Invoice");
}

void BaseCreateSaleController::submitNewDraft(const std::shared_ptr<Transaction>& draft)
{
    const auto sales = std::dynamic_pointer_cast<TRXInvoiceSales>(draft);
    // The cast gives null for an empty pointer as well as for another kind of transaction, and
    // sales is dereferenced below without a further test.
    if (!sales)
        return;
    if (RoleUtil::isEligibleSalesApproval()) {
        // Documents that wait for approval are only created: no choice to make.
        setCreateType(kindText(sales->variantType));
        createTransaction(draft);
        return;
    }
    if (sales->variantType == 2)
        showCreateSaleQuoteAcctionSheet(draft);
    else if (sales->variantType != 0)
        showCreateOrderAcctionSheet(draft);
    else
        showCreateInvoiceAcctionSheet(draft);
}

void BaseCreateSaleController::showSalesSheet(const std::shared_ptr<Transaction>& draft, bool withNewAndSend)
{
    const auto sales = std::dynamic_pointer_cast<TRXInvoiceSales>(draft);
    QStringList options;
    if (withNewAndSend)
        options << text("create_new") << text("create_send");
    // The kind is appended last, so it is the whole list when withNewAndSend is false. A draft
    // that fails the cast is labelled as variant 0, an invoice.
    showCreateOptionSheet(draft, options << kindText(sales ? sales->variantType : 0));
}

void BaseCreateSaleController::showCreateInvoiceAcctionSheet(const std::shared_ptr<Transaction>& draft)
{
    const auto sales = std::dynamic_pointer_cast<TRXInvoiceSales>(draft);
    // An invoice made from an order or a quote is only created.
    showSalesSheet(draft, !(sales && sales->isConvertFrom()));
}

void BaseCreateSaleController::showCreateOrderAcctionSheet(const std::shared_ptr<Transaction>& draft)
{
    const auto sales = std::dynamic_pointer_cast<TRXInvoiceSales>(draft);
    // A draft that fails the cast counts as not converted and gets all three options.
    showSalesSheet(draft, !(sales && sales->isConvertFrom()));
}

void BaseCreateSaleController::showCreateSaleQuoteAcctionSheet(const std::shared_ptr<Transaction>& draft)
{
    // Quotes get the full list without a look at isConvertFrom().
    showSalesSheet(draft, true);
}

// --- Attachments ---

QString BaseCreateSaleController::attachmentNameOfDocument(const QUrl& url)
{
    return AttachmentSource::decodedNameOf(url);
}
