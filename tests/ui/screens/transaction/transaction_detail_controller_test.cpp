// The detail screen of sales and purchase documents, as the router opens it: in a navigation
// stack, given the document.
#include "support/screen_test.h"

#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/ui/navigation_controller.h"
#include "screens/transaction/transaction_detail_controller.h"

#include <QFontInfo>
#include <QLabel>

namespace {

class TransactionDetailControllerTest : public testsupport::ScreenTest {
protected:
    static std::shared_ptr<TransInvoice> document(const char* key, qint64 type)
    {
        const QJsonObject answers = testsupport::fixtureObject(QStringLiteral("models/document_details.json"));
        return TransInvoice::initWithDictionary(answers.value(QLatin1String(key)).toObject(), type);
    }

    // The heading shows `text` whole, in the app's family, and the bar shows the same title.
    void expectHeading(const QString& text)
    {
        auto* heading = find<QLabel>(QStringLiteral("documentHeading"));
        EXPECT_EQ(heading->text(), text);
        EXPECT_EQ(navigationController()->navigationBar()->titleLabel()->text(), text);
        EXPECT_EQ(QFontInfo(heading->font()).family(), QStringLiteral("Inter"));
        EXPECT_GE(heading->contentsRect().width(), heading->fontMetrics().horizontalAdvance(text));
    }
};

}  // namespace

TEST_F(TransactionDetailControllerTest, ShowsTheDocumentsKindAndNumber)
{
    auto* screen = new TransactionDetailController;
    screen->setDetail(document("sales_invoice", TransactionTypeSalesInvoice));
    show(screen, Container::Navigation);

    expectHeading(QStringLiteral("Sales Invoice 10050"));
    screenshot(QStringLiteral("transaction/transaction_detail-content"));

    // A document given while the screen is shown replaces the heading.
    screen->setDetail(document("purchase_order", TransactionTypePurchaseOrder));
    expectHeading(QStringLiteral("Purchase Order PO-77"));
}

TEST_F(TransactionDetailControllerTest, WithoutADocumentTheHeadingIsEmpty)
{
    show(new TransactionDetailController, Container::Navigation);
    expectHeading(QString());
    screenshot(QStringLiteral("transaction/transaction_detail-empty"));
}
