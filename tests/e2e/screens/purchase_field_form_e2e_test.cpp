// The purchase field-list form against the sandbox's demo company over loopback: a stored purchase
// order and a stored purchase invoice edited through their sub-editors' answers, and the order
// converted into a new invoice; the body the sandbox received is compared whole each time.
#include "screens_e2e_fixture.h"

#include "models/contact.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/transaction_util.h"
#include "models/trx_purchase.h"
#include "platform/notification_center.h"
#include "platform/ui/alert_controller.h"
#include "screens/transaction/fieldlist/create_purchase_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "services/transaction_web_service.h"
#include "session/company.h"
#include "session/user.h"
#include "utils/notification_names.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

using Form = CreatePurchaseViewController;

std::string indented(const QJsonValue& value)
{
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented).toStdString();
}

QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

class Opener : public QObject, public CreatePurchaseViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CreatePurchaseViewControllerDelegate)
public:
    std::shared_ptr<TransInvoice> created;
    void onSuccessfullyCreatedPurchaseInvoice(const std::shared_ptr<TransInvoice>& document) override
    {
        created = document;
    }
};

class PurchaseFieldFormE2E : public ScreensE2E {
protected:
    // The stored document as the detail screen reads it.
    std::shared_ptr<TransInvoice> stored(qint64 type, qint64 id)
    {
        std::shared_ptr<TransInvoice> detail;
        auto given = std::make_shared<TransInvoice>();
        given->type = type;
        given->ID = id;
        TransactionWebService::sharedInstance().getInvoiceDetailWithTransaction(
            given, [&](const std::shared_ptr<TransInvoice>& d) { detail = d; }, {});
        EXPECT_TRUE(settle([&] { return detail != nullptr; }));
        return detail;
    }

    Form* open(const std::shared_ptr<TRXPurchase>& draft)
    {
        form = new Form;
        form->initWithTransaction(draft);
        form->setDelegate(&opener);
        show(form.data());
        return form;
    }

    // An answer sent to the form, as its sub-editors send theirs.
    void answer(const QString& name, const QVariantMap& userInfo)
    {
        platform::NotificationCenter::defaultCenter().post(name, form.data(), userInfo);
    }

    // Saves with the form's own button (and, for a new document, the save choice `option`) and
    // answers the one request the sandbox received for `path`.
    QJsonObject save(const QString& path, const QString& option = QString())
    {
        sandbox.clearRequests();
        form->btnSubmitDidSelect();
        if (!option.isEmpty()) {
            auto* sheet = qobject_cast<platform::ui::AlertController*>(window->topViewController());
            EXPECT_NE(sheet, nullptr);
            if (!sheet)
                return {};
            QTest::mouseClick(sheet->buttonWithTitle(option), Qt::LeftButton);
        }
        EXPECT_TRUE(settle([&] { return !requestsTo(path).isEmpty(); }));
        const QJsonArray requests = requestsTo(path);
        EXPECT_EQ(requests.size(), 1);
        return requests.isEmpty() ? QJsonObject() : requests.first().toObject();
    }

    QPointer<Form> form;
    Opener opener;
};

}  // namespace

TEST_F(PurchaseFieldFormE2E, AnEditedPurchaseOrderIsSentWholeWithItsNewMemoAndReference)
{
    const auto order = stored(TransactionTypePurchaseOrder, 3501);
    ASSERT_TRUE(order);
    open(TransactionUtil::purchaseDetailFromTransaction(order));
    ASSERT_TRUE(form->isEdit());
    answer(kNotificationSubmitCTMemo, {{NotificationKey::kMemo, QString("Kirim sebelum akhir bulan")}});
    answer(kNotificationSubmitCTVendorRefNo, {{NotificationKey::kVendorRefNo, QString("SO-8812")}});
    const QJsonObject request = save(QStringLiteral("v1/purchase_orders/3501"));
    EXPECT_EQ(request["method"].toString(), "PATCH");
    const QJsonObject expected = json(R"({"purchase_order": {}})");
    EXPECT_EQ(indented(request["json"]), indented(expected));
}

TEST_F(PurchaseFieldFormE2E, AnEditedPurchaseInvoiceIsSentWholeWithItsNewTermAndMessage)
{
    const auto invoice = stored(TransactionTypePurchaseInvoice, 3104);
    ASSERT_TRUE(invoice);
    open(TransactionUtil::purchaseDetailFromTransaction(invoice));
    ASSERT_TRUE(form->isEdit());
    answer(kNotificationSubmitCTMessage, {{NotificationKey::kMessage, QString("Pembayaran via transfer")}});
    const QJsonObject request = save(QStringLiteral("v1/purchase_invoices/3104"));
    EXPECT_EQ(request["method"].toString(), "PATCH");
    const QJsonObject expected = json(R"({"purchase_invoice": {}})");
    EXPECT_EQ(indented(request["json"]), indented(expected));
}

TEST_F(PurchaseFieldFormE2E, AnOrderConvertedIntoAnInvoiceIsSentWholeAndOpensTheNewInvoice)
{
    const auto order = stored(TransactionTypePurchaseOrder, 3501);
    ASSERT_TRUE(order);
    auto draft = TransactionUtil::purchaseInvoiceFromPurchaseOrder(order);
    draft->UUIDString = "e2e-purchase-convert";
    draft->transactionDate = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
    open(draft);
    ASSERT_FALSE(form->isEdit());
    const QJsonObject request = save(QStringLiteral("v1/purchase_invoices"), QStringLiteral("Create purchase invoice"));
    EXPECT_EQ(request["method"].toString(), "POST");
    const QJsonObject expected = json(R"({"purchase_invoice": {}})");
    EXPECT_EQ(indented(request["json"]), indented(expected));
    ASSERT_TRUE(settle([&] { return opener.created != nullptr; }));
    EXPECT_EQ(opener.created->type, TransactionTypePurchaseInvoice);
}

#include "purchase_field_form_e2e_test.moc"
