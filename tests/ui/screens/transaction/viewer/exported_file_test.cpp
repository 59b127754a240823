// Exported report files open by the kind that was asked for, whatever name the service gave the
// file: a PDF in the viewer's PDF view, a CSV file as a table, a spreadsheet in the desktop's
// program (scripted here), each titled with the downloaded file's name.
#include "viewer_test_support.h"

#include "components/base_screen_view.h"
#include "components/base_view_controller.h"
#include "components/web_address.h"
#include "components/lk_label.h"
#include "platform/app_paths.h"
#include "platform/external_url.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/toast.h"
#include "screens/shell/router.h"
#include "screens/transaction/viewer/csv_document.h"
#include "screens/transaction/viewer/csv_table_model.h"
#include "screens/transaction/viewer/exported_file.h"
#include "support/manual_frames.h"
#include "screens/transaction/viewer/open_document_web_controller.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <QScroller>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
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
                                  "\"Biaya \"\"Umum\"\"\",\"(1.250,00)\",extra\r\n");
    ASSERT_TRUE(openExport(served, 0));
    EXPECT_EQ(find<LKLabel>("lblTitle")->text(), "profit_and_loss.pdf");
    EXPECT_FALSE(viewer->webView());
    auto* table = find<QTableView>("csvTable");
    // The cells come from a model over the file as it was read, not one item per cell.
    EXPECT_FALSE(qobject_cast<QTableWidget*>(table));
    QAbstractItemModel* model = table->model();
    ASSERT_TRUE(qobject_cast<CsvTableModel*>(model));
    ASSERT_EQ(model->columnCount(), 3);
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Account");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Amount");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "3");  // no heading: its number
    EXPECT_EQ(model->index(0, 1).data().toString(), "150.200.000,00");
    EXPECT_EQ(model->index(0, 2).data().toString(), "");
    EXPECT_EQ(model->index(1, 0).data().toString(), "Biaya \"Umum\"");
    EXPECT_EQ(model->index(1, 1).data().toString(), "(1.250,00)");
    EXPECT_FALSE(model->flags(model->index(0, 0)) & (Qt::ItemIsSelectable | Qt::ItemIsEditable));
    EXPECT_TRUE(find<QToolButton>("btnDownload")->isVisible());
    screenshot("transaction/exported_file-csv");
}

// A report export as the service writes it: its title line, then its heading row, then its rows
// (a group's name alone in its first column among them). The title shows over the table, the
// heading row gives the columns their headings, and the rows start with the first account.
TEST_F(ExportedFileScreen, AnExportsTitleLineShowsOverTheTableAndItsHeadingRowHeadsTheColumns)
{
    const QUrl served = writeFile("balance_sheet.csv",
                                  "Balance Sheet 19/12/2025\r\n"
                                  "Number,Account,Balance\r\n"
                                  "current_assets,,\r\n"
                                  "1-10001,Kas,\"25.000.000,00\"\r\n"
                                  ",Total current_assets,\"25.000.000,00\"\r\n");
    ASSERT_TRUE(openExport(served, 0));
    auto* table = find<QTableView>("csvTable");
    QAbstractItemModel* model = table->model();
    ASSERT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Number");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Account");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Balance");
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->index(0, 0).data().toString(), "current_assets");
    EXPECT_EQ(model->index(1, 1).data().toString(), "Kas");
    EXPECT_EQ(model->index(1, 2).data().toString(), "25.000.000,00");
    auto* title = find<LKLabel>("csvTitle");
    EXPECT_EQ(title->text(), "Balance Sheet 19/12/2025");
    EXPECT_TRUE(title->isVisible());
    // The title stands above the headings, not over them.
    EXPECT_LE(title->mapTo(viewer, QPoint(0, title->height())).y(), table->mapTo(viewer, QPoint(0, 0)).y());
    screenshot("transaction/exported_file-csv-titled");
}

// A report wider than the phone: a finger's drag moves the table sideways, as on a phone, until
// the last column is in sight, and picks no cell on the way.
TEST_F(ExportedFileScreen, ADragMovesAWideCsvTableSidewaysToItsLastColumnWithoutPickingACell)
{
    QByteArray text = "Number,Account,Balance\n";
    for (int row = 0; row < 40; ++row)
        text += "1-1075" + QByteArray::number(row) + ",Akumulasi Penyusutan - Kendaraan dan Peralatan Kantor " +
                QByteArray::number(row) + ",\"(12.500.000,00)\"\n";
    ASSERT_TRUE(openExport(writeFile("balance_sheet.csv", text), 0));
    auto* table = find<QTableView>("csvTable");
    QWidget* viewport = table->viewport();
    const auto balanceInSight = [&] {
        const int left = table->columnViewportPosition(2);
        return left >= 0 && left + table->columnWidth(2) <= viewport->width();
    };
    ASSERT_FALSE(balanceInSight()) << "the table is not wider than the phone";
    screenshot("transaction/exported_file-csv-wide");

    testsupport::ManualFrames frames;
    const QPoint from(viewport->width() - 20, 200);
    const QPoint to(20, 200);
    for (int stroke = 0; stroke < 3 && !balanceInSight(); ++stroke) {
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 10; ++i) {
            QTest::mouseMove(viewport, from + (to - from) * i / 10, 10);
            frames.tick();
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        for (int i = 0; i < 200 && QScroller::scroller(viewport)->state() != QScroller::Inactive; ++i)
            frames.tick();
    }
    EXPECT_GT(table->horizontalScrollBar()->value(), 0);
    EXPECT_TRUE(balanceInSight());
    EXPECT_FALSE(table->currentIndex().isValid());
    EXPECT_FALSE(table->selectionModel()->hasSelection());
    screenshot("transaction/exported_file-csv-dragged");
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

}

// Where no program here opens the spreadsheet, the user learns where it was saved and may open
// its folder or share it.
TEST_F(ExportedFileScreen, ASpreadsheetNoProgramOpensSaysWhereItIsAndOffersItsFolderOrAShare)
{
    const QUrl served = writeFile("balance_sheet.xlsx", "PK\x03\x04 spreadsheet");
    desktopOpens = false;
    EXPECT_FALSE(openExport(served, 1));
    auto* alert = qobject_cast<platform::ui::AlertController*>(opener->presentedViewController());
    ASSERT_TRUE(alert) << "nothing told the user where the file went";
    EXPECT_EQ(alert->alertTitle(), "Saved on this computer");
    EXPECT_EQ(alert->message(), "No program on this computer opens spreadsheets.\n\nThe file is at " +
                                    QDir::toNativeSeparators(served.toLocalFile()));
    screenshot("transaction/exported_file-spreadsheet-saved");

    // Its folder goes to the desktop; where nothing opens folders either, a toast says so.
    handedToDesktop.clear();
    QTest::mouseClick(alert->buttonWithTitle("Open folder"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    ASSERT_EQ(handedToDesktop.size(), 1);
    EXPECT_EQ(handedToDesktop[0], QUrl::fromLocalFile(documents()));
    EXPECT_EQ(toast(), "No program on this computer opens folders.");

    // A share offers the file to copy.
    openExport(served, 1);
    alert = qobject_cast<platform::ui::AlertController*>(opener->presentedViewController());
    ASSERT_TRUE(alert);
    QTest::mouseClick(alert->buttonWithTitle("Share"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    auto* copy = opener->window()->findChild<QPushButton*>("btnShareCopy");
    ASSERT_TRUE(copy && copy->isVisible()) << "no share sheet";
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), served.toLocalFile());

    // OK only closes.
    openExport(served, 1);
    alert = qobject_cast<platform::ui::AlertController*>(opener->presentedViewController());
    ASSERT_TRUE(alert);
    handedToDesktop.clear();
    QTest::mouseClick(alert->buttonWithTitle("OK"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    EXPECT_FALSE(opener->presentedViewController());
    EXPECT_TRUE(handedToDesktop.isEmpty());
}

TEST_F(ExportedFileScreen, AFileThatIsGoneOrAnUnknownKindOpensNothing)
{
    EXPECT_FALSE(openExport(QUrl::fromLocalFile(QDir(documents()).filePath("missing.csv")), 0));
    EXPECT_EQ(toast(), "This document could not be loaded.");
    EXPECT_FALSE(openExport(writeFile("report.pdf", "%PDF-1.4"), 7));
    EXPECT_FALSE(openExport(QUrl("https://example.com/report.pdf"), 2));
    EXPECT_TRUE(handedToDesktop.isEmpty());
}

// The export road opens only the app's own downloads: a file anywhere else on the machine (the
// app's own data beside its download folder, a path that climbs out of it, a link in it that
// leads out, a file of another folder) is refused with a message, and nothing of it is shown,
// copied or handed to the desktop.
TEST_F(ExportedFileScreen, AFileOutsideTheAppsDownloadFolderIsRefusedWithAMessage)
{
    const QString outside = QDir(platform::AppPaths::dataDirectory()).filePath("accounts.csv");
    {
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("root:x:0:0\nuser:x:1000:1000\n");
    }
    const QString link = QDir(documents()).filePath("report.csv");
    ASSERT_TRUE(QFile::link(outside, link));
    QTemporaryDir elsewhere;
    const QString other = QDir(elsewhere.path()).filePath("passwd");
    ASSERT_TRUE(QFile::copy(outside, other));
    const struct {
        const char* name;
        QUrl file;
        qint64 exportType;
    } cases[] = {
        {"the data folder", QUrl::fromLocalFile(outside), 0},
        {"a path climbing out", QUrl::fromLocalFile(documents() + "/../accounts.csv"), 0},
        {"a link leading out", QUrl::fromLocalFile(link), 0},
        {"another folder, as a PDF", QUrl::fromLocalFile(other), 2},
        {"another folder, as a spreadsheet", QUrl::fromLocalFile(other), 1},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(openExport(c.file, c.exportType)) << c.name;
        EXPECT_EQ(toast(), "Only files kept by the app can be opened here.") << c.name;
        EXPECT_FALSE(opener->presentedViewController()) << c.name;
        advance(3000);
    }
    EXPECT_TRUE(handedToDesktop.isEmpty());
    const QDir exports(WebAddress::cacheDirectory() + "/Exports");
    EXPECT_TRUE(exports.entryList(QDir::Files).isEmpty()) << "a copy was made";
}

// Where the headings are: the first row naming two columns or more, near the top; the lines
// above it are the title. A file without title lines, or of one column, keeps its first row.
TEST(ExportedFileCsv, TitleLinesBeforeTheHeadingRow)
{
    const struct {
        const char* text;
        QStringList title;
        QStringList headings;
        int rows;
    } cases[] = {
        {"Balance Sheet 19/12/2025\r\nNumber,Account,Balance\r\n1-10001,Kas,1\r\n",
         {"Balance Sheet 19/12/2025"}, {"Number", "Account", "Balance"}, 1},
        // Two title lines, a blank one, and a title padded with empty fields.
        {"Profit & Loss\n01/01/2026 - 19/12/2026\n\n\"Net, all\",,\nAccount,Amount\nKas,5\n",
         {"Profit & Loss", "01/01/2026 - 19/12/2026", "Net, all"}, {"Account", "Amount"}, 1},
        {"Account,Amount\nKas,5\nBank,6\n", {}, {"Account", "Amount"}, 2},
        // One column: no title to tell apart.
        {"Accounts\nKas\nBank\n", {}, {"Accounts"}, 2},
        // A single-field group row among the rows stays a row.
        {"Account,Amount\nassets\nKas,5\n", {}, {"Account", "Amount"}, 2},
        {"", {}, {}, 0},
    };
    for (const auto& c : cases) {
        const CsvTableModel model(CsvDocument::fromUtf8(QByteArray(c.text)));
        EXPECT_EQ(model.titleLines(), c.title) << c.text;
        QStringList headings;
        for (int column = 0; column < int(c.headings.size()); ++column)
            headings << model.headerData(column, Qt::Horizontal).toString();
        EXPECT_EQ(headings, c.headings) << c.text;
        EXPECT_EQ(model.rowCount(), c.rows) << c.text;
    }
    // Title lines come only at the top: a heading row far below leaves the first row the headings.
    QByteArray late;
    for (int line = 0; line < 20; ++line)
        late += "note " + QByteArray::number(line) + "\n";
    late += "a,b\n";
    const CsvTableModel model(CsvDocument::fromUtf8(late));
    EXPECT_TRUE(model.titleLines().isEmpty());
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "note 0");
}

TEST(ExportedFileCsv, FieldsQuotesAndLineBreaks)
{
    const struct {
        const char* text;
        QList<QStringList> rows;
    } cases[] = {
        {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"a\rb\r", {{"a"}, {"b"}}},
        {"\"x,y\",\"say \"\"hi\"\"\"\n", {{"x,y", "say \"hi\""}}},
        {"\"two\nlines\",z\n", {{"two\nlines", "z"}}},
        {"a;b\n1,5;2\n", {{"a", "b"}, {"1,5", "2"}}},
        {"a,,\n", {{"a", "", ""}}},
        {"a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"\xEF\xBB\xBFh\n", {{"h"}}},
        {"\"open quote,never closed\n", {{"open quote,never closed\n"}}},
        {"caf\xC3\xA9,\"\xE2\x82\xAC 5\"\n", {{"caf\u00e9", "\u20ac 5"}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const CsvDocument document = CsvDocument::fromUtf8(QByteArray(c.text));
        QList<QStringList> rows;
        for (qsizetype row = 0; row < document.rowCount(); ++row)
            rows << document.row(row);
        EXPECT_EQ(rows, c.rows) << c.text;
        qsizetype widest = 0;
        for (const QStringList& row : c.rows)
            widest = std::max(widest, row.size());
        EXPECT_EQ(document.widestRow(), widest) << c.text;
        EXPECT_EQ(document.field(document.rowCount(), 0), QString());
        EXPECT_EQ(document.field(0, 99), QString());
    }
}

}  // namespace
