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

BaseCreateSaleController::BaseCreateSaleController(QWidget* parent) : BaseCreateController(parent) {}

QString BaseCreateSaleController::kindText(qint64 variantType)
{
    if (variantType == 2)
        return text("SalesCreate-Quote");
    return variantType != 0 ? text("SalesCreate-Order") : text("SalesCreate-Invoice");
}

void BaseCreateSaleController::submitNewDraft(const std::shared_ptr<Transaction>& draft)
{
    const auto sales = std::dynamic_pointer_cast<TRXInvoiceSales>(draft);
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
    showSalesSheet(draft, !(sales && sales->isConvertFrom()));
}

void BaseCreateSaleController::showCreateSaleQuoteAcctionSheet(const std::shared_ptr<Transaction>& draft)
{
    showSalesSheet(draft, true);
}

// --- Attachments ---

std::optional<QByteArray> BaseCreateSaleController::photoUploadData(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", 70))
        return std::nullopt;
    if (data.size() > kMaxImageFileSize) {
        showFailedNotificationWithMessage(text("File size is too big"));
        return std::nullopt;
    }
    return data;
}

QString BaseCreateSaleController::documentFileName(const QUrl& url) const
{
    return attachmentNameOfDocument(url);
}

QString BaseCreateSaleController::attachmentNameOfDocument(const QUrl& url)
{
    // The last part as the address writes it, decoded; an encoded separator inside it still
    // separates, so only what follows the last one is kept.
    const QString encoded = QString::fromUtf8(url.toEncoded(QUrl::RemoveQuery | QUrl::RemoveFragment));
    QString name = QUrl::fromPercentEncoding(encoded.section(QLatin1Char('/'), -1).toUtf8());
    name = name.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    QString kept;
    kept.reserve(name.size());
    for (const QChar c : std::as_const(name)) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c.category() == QChar::Other_Control ||
            c.category() == QChar::Other_Format || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            continue;
        kept.append(c);
    }
    kept = kept.trimmed();
    bool onlyDots = true;
    for (const QChar c : std::as_const(kept))
        onlyDots = onlyDots && c == QLatin1Char('.');
    return onlyDots ? QStringLiteral("attachment") : kept;
}
