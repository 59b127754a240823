// Exported report files open by the kind that was asked for, whatever name the service gave the
// file: a PDF in the viewer's PDF view, a CSV file as a table, a spreadsheet in the desktop's
// program (scripted here), each titled with the downloaded file's name.
#include "viewer_test_support.h"

#include "components/base_screen_view.h"
#include "components/base_view_controller.h"
#include "components/lk_label.h"
#include "platform/external_url.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/toast.h"
#include "screens/shell/router.h"
#include "screens/transaction/viewer/exported_file.h"
#include "screens/transaction/viewer/open_document_web_controller.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>

namespace {

class ExportedFileScreen : public ViewerScreenTest {
protected:
    void SetUp() override
    {
        ViewerScreenTest::SetUp();
        platform::ExternalUrl::setOpener([this](const QUrl& url) {
            handedToDesktop << url;
            return desktopOpens;
        });
        opener = show(new BaseViewController, Container::Navigation);
    }

    void TearDown() override
    {
        platform::ExternalUrl::setOpener({});
        ViewerScreenTest::TearDown();
    }

    static QUrl writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(documents()).filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return QUrl::fromLocalFile(path);
    }

    OpenDocumentWebController* openExport(const QUrl& file, qint64 reportExportType)
    {
        Router::gotoExportedFile(opener, file, reportExportType);
        advance(platform::ui::Window::kTransitionMs + 50);
        auto* navigation = qobject_cast<platform::ui::NavigationController*>(opener->presentedViewController());
        viewer = navigation ? qobject_cast<OpenDocumentWebController*>(navigation->rootViewController()) : nullptr;
        return viewer;
    }

    QString toast() const
    {
        const platform::ui::Toast* toast = platform::ui::Toast::current(opener);
        return toast ? toast->message() : QString();
    }

    BaseViewController* opener = nullptr;
    OpenDocumentWebController* viewer = nullptr;
    QList<QUrl> handedToDesktop;
    bool desktopOpens = true;
};

TEST_F(ExportedFileScreen, APdfShowsInThePdfViewTitledWithTheFilesNameWhateverItIsCalled)
{
    // The service named the file without an extension: it is still read as a PDF.
    const QUrl made = makePdf("made.pdf");
    const QUrl served = writeFile("balance_sheet_export", [&] {
        QFile file(made.toLocalFile());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }());
    ASSERT_TRUE(openExport(served, 2));
    EXPECT_EQ(find<LKLabel>("lblTitle")->text(), "balance_sheet_export");
    EXPECT_EQ(viewer->documentKind(), DocumentViewing::Pdf);
    EXPECT_TRUE(viewer->urlLocalLink().fileName().endsWith(".pdf"));
    EXPECT_EQ(viewer->navigationController()->modalPresentationStyle(),
              platform::ui::ViewController::ModalPresentationStyle::FullScreen);
    ASSERT_TRUE(viewer->webView());
    EXPECT_FALSE(viewer->csvTable());
    ASSERT_TRUE(waitFor([this] { return !viewer->vMain()->overlay(); }));
    EXPECT_FALSE(viewer->vMain()->emptyView());
    EXPECT_TRUE(handedToDesktop.isEmpty());
}

TEST_F(ExportedFileScreen, ACsvFileShowsAsATableEvenWhenNamedAsAnotherKind)
{
    const QUrl served = writeFile("profit_and_loss.pdf",
                                  "\xEF\xBB\xBF" "Account,Amount\r\n"
                                  "Penjualan,\"150.200.000,00\"\r\n"
                                  "\"Biaya \"\"Umum\"\"\",\"(1.250,00)\"\r\n");
    ASSERT_TRUE(openExport(served, 0));
    EXPECT_EQ(find<LKLabel>("lblTitle")->text(), "profit_and_loss.pdf");
    EXPECT_FALSE(viewer->webView());
    auto* table = find<QTableWidget>("csvTable");
    ASSERT_EQ(table->columnCount(), 2);
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Account");
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Amount");
    EXPECT_EQ(table->item(0, 1)->text(), "150.200.000,00");
    EXPECT_EQ(table->item(1, 0)->text(), "Biaya \"Umum\"");
    EXPECT_EQ(table->item(1, 1)->text(), "(1.250,00)");
    EXPECT_TRUE(find<QToolButton>("btnDownload")->isVisible());
    screenshot("transaction/exported_file-csv");
}

TEST_F(ExportedFileScreen, ASpreadsheetGoesToTheDesktopsProgramOrSaysNoneOpensIt)
{
    const QUrl served = writeFile("balance_sheet", "PK\x03\x04 spreadsheet");
    EXPECT_FALSE(openExport(served, 1));
    ASSERT_EQ(handedToDesktop.size(), 1);
    EXPECT_TRUE(handedToDesktop[0].isLocalFile());
    EXPECT_EQ(QFileInfo(handedToDesktop[0].toLocalFile()).fileName(), "balance_sheet.xlsx");
    EXPECT_EQ(toast(), QString());

    // A file already named for its kind is handed on as it is.
    const QUrl named = writeFile("report.xlsx", "PK\x03\x04");
    openExport(named, 1);
    ASSERT_EQ(handedToDesktop.size(), 2);
    EXPECT_EQ(handedToDesktop[1], named);

    desktopOpens = false;
    EXPECT_FALSE(openExport(served, 1));
    EXPECT_EQ(toast(), "No program on this computer opens spreadsheets.");
}

TEST_F(ExportedFileScreen, AFileThatIsGoneOrAnUnknownKindOpensNothing)
{
    EXPECT_FALSE(openExport(QUrl::fromLocalFile(QDir(documents()).filePath("missing.csv")), 0));
    EXPECT_EQ(toast(), "This document could not be loaded.");
    EXPECT_FALSE(openExport(writeFile("report.pdf", "%PDF-1.4"), 7));
    EXPECT_FALSE(openExport(QUrl("https://example.com/report.pdf"), 2));
    EXPECT_TRUE(handedToDesktop.isEmpty());
}

TEST(ExportedFileCsv, FieldsQuotesAndLineBreaks)
{
    const struct {
        const char* text;
        QList<QStringList> rows;
    } cases[] = {
        {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"\"x,y\",\"say \"\"hi\"\"\"\n", {{"x,y", "say \"hi\""}}},
        {"\"two\nlines\",z\n", {{"two\nlines", "z"}}},
        {"a;b\n1,5;2\n", {{"a", "b"}, {"1,5", "2"}}},
        {"a,,\n", {{"a", "", ""}}},
        {"\xEF\xBB\xBFh\n", {{"h"}}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExportedFile::readCsv(QString::fromUtf8(c.text)), c.rows) << c.text;
}

}  // namespace
