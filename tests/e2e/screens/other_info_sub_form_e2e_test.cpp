// The other-info sub-form of a new sales invoice against the sandbox over loopback: a document
// picked from the file dialog goes up as multipart under the draft's token and its plain name, a
// deletion goes to the service, and Close hands the opener the attachments the service now has.
#include "form_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "models/other_infor_class.h"
#include "models/trans_attachment.h"
#include "models/trx_invoice_sales.h"
#include "platform/file_picker.h"
#include "screens/shell/router.h"
#include "screens/transaction/table/other_info_view_controller.h"
#include "support/records.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class HostForm : public platform::ui::ViewController, public OtherInfoViewControllerDelegate {
public:
    std::shared_ptr<TRXInvoiceSales> draft;
    int answers = 0;
    void changed(const std::shared_ptr<OtherInforClass>& info) override
    {
        ++answers;
        info->applyTo(*draft);
    }
};

class OtherInfoSubFormE2E : public FormE2E {
protected:
    void TearDown() override
    {
        platform::FilePicker::setChooser({});
        FormE2E::TearDown();
    }

    void open()
    {
        draft = std::make_shared<TRXInvoiceSales>();
        draft->person = testsupport::contact(7, "PT Sinar");
        window = new platform::ui::Window;
        host = new HostForm;
        host->draft = draft;
        window->setRootViewController(new LKNavigationViewController(host));
        window->show();
        form = Router::gotoOtherInfoSubForm(host, OtherInforClass::convertFromSales(*draft), 1, false, host);
        ASSERT_TRUE(form);
        ASSERT_TRUE(settle([this] { return window->topViewController() == form.data(); }));
    }

    // Picks the file through the document source, once the source sheet shows.
    void pickDocument(const QString& path)
    {
        platform::FilePicker::setChooser([path](QWidget*, platform::FilePicker::Kind, std::function<void(const QString&)> done) {
            done(path);
        });
        form->addNewAttachment();
        tap(platform::localized(QStringLiteral("TransactionCreate-Document"), QStringLiteral("Transaction")));
    }

    std::shared_ptr<TRXInvoiceSales> draft;
    QPointer<HostForm> host;
    QPointer<OtherInfoViewController> form;
};

TEST_F(OtherInfoSubFormE2E, UploadsAndDeletionsReachTheServiceAndCloseHandsTheRestBack)
{
    QTemporaryDir folder;
    const auto file = [&folder](const QString& name) {
        QFile made(folder.filePath(name));
        EXPECT_TRUE(made.open(QIODevice::WriteOnly));
        made.write("%PDF-1.4\n%%EOF\n");
        return made.fileName();
    };
    open();
    sandbox.clearRequests();
    pickDocument(file(QStringLiteral("nota \"lunas\".pdf")));
    ASSERT_TRUE(settle([this] { return form->infoObject->attachments.size() == 1; }));
    pickDocument(file(QStringLiteral("po.pdf")));
    ASSERT_TRUE(settle([this] { return form->infoObject->attachments.size() == 2; }));

    const QList<QJsonObject> uploads = requestsTo("POST", "internal/transaction_attachments");
    ASSERT_EQ(uploads.size(), 2);
    QMap<QString, QJsonObject> parts;
    for (const QJsonValue& part : uploads[0]["parts"].toArray())
        parts.insert(part["name"].toString(), part.toObject());
    EXPECT_EQ(parts.keys(), (QStringList{"file", "source", "transaction_token"}));
    EXPECT_EQ(parts["file"]["filename"].toString(), "nota lunas.pdf");
    EXPECT_EQ(parts["file"]["content_type"].toString(), "application/pdf");
    EXPECT_EQ(parts["source"]["content"].toString(), "nota lunas.pdf");
    EXPECT_EQ(parts["transaction_token"]["content"].toString(), draft->UUIDString);

    // A new document's file is deleted at the service.
    const std::shared_ptr<TransAttachment> first = form->infoObject->attachments[0];
    const std::shared_ptr<TransAttachment> second = form->infoObject->attachments[1];
    form->deletePhoto(first);
    tap(platform::localized(QStringLiteral("Common-Yes"), QStringLiteral("Common")));
    ASSERT_TRUE(settle([this] { return form->infoObject->attachments.size() == 1; }));
    EXPECT_EQ(requestsTo("DELETE", QStringLiteral("internal/transaction_attachments/%1").arg(first->ID)).size(), 1);

    // Close: the draft gets what the service has, never the deleted file.
    QTest::mouseClick(form->closeButton(), Qt::LeftButton);
    ASSERT_TRUE(settle([this] { return host->answers == 1; }));
    EXPECT_EQ(draft->getAttachmentsID(), (QJsonArray{-1, second->ID}));
}

}  // namespace
