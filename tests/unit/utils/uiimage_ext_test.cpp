/*
 * Checks that image names lead to real drawings, from the names written in the sources and those
 * listed by the design to names that must be refused. The source scan reads the files under src
 * while the tests run, whereas the contact sheet walks the images compiled into the resources.
 * Other cases look at drawn pixels, at sharing between icons and at size limits. The cases do not
 * depend on each other.
 */
#include "utils/uiimage_ext.h"

#include "support/build_paths.h"
#include "support/test_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Every image the screens of the app are designed to ask for, by where they appear.
const char* const kDesignImageNames[] = {
    // App drawings: logo, empty states, walkthroughs
    "LogoLight", "img_logo_lekora", "img_logo_lekora_nav", "DefaultCompany", "NoResultFound", "NoConnection",
    "Product-Placeholder", "img_walkthrough_1", "img_walkthrough_2", "img_walkthrough_3", "Scene 1", "Scene 2",
    "Scene 3", "Scene 4",
    // Bars, web pages, pickers and common controls
    "ArrowLeft", "ArrowUp", "ArrowDown", "ArrowUp-Grey", "ArrowDown-Grey", "Back", "Forward", "Dismiss", "Share",
    "Share-Thin", "Close", "Close-Thin", "Add", "More", "BurgerMenu", "Search", "Backspace", "Edit", "History",
    "Download", "Download-Thin", "DownloadCloud", "Email", "Link", "Delete", "Archive", "UploadImage",
    "PasswordVisibilityOn", "PasswordVisibilityOff",
    // Marks and switches
    "Checked", "Selected", "UnSelected", "Selected-Disable", "Success", "Failed", "Error-Form",
    "ic-sale-radio-active", "ic-sale-radio-inactive", "img_toggle_on", "img_toggle_off", "img_toggle_on_disable",
    "img_toggle_off_disable",
    // Side menu and settings
    "Dashboard", "Reports", "Contacts", "Sales", "Purchases", "Expenses", "Cash & Bank", "Products", "Settings",
    "Logout", "List", "Company", "Transactions", "Language", "PushNotification", "Security", "ContactUs",
    "GuideBook", "PrivacyPolicy", "Transaction-Sales", "Transaction-Purchase",
    // Filters, reports and inbox
    "Filter-Custom", "Filter-Off", "Filter-On", "ExportPDF", "ExportExcel", "ExportCSV", "RequireAppoval-Sales",
    "RequireAppoval-Purchases", "RequireAppoval-Expenses",
    // Documents, payments, products and contacts
    "Buy", "Sell", "Customer", "Vendor", "SalesInvoice", "PurchaseInvoice", "ReceivePayment", "SendPayment",
    "TransferFund", "icon_purchase_invoice", "icon_purchase_order", "icon_purchase_payment", "icon-pay-bill-blue",
    "ic-approve-log", "ic-sale-create-transaction", "ic-sale-download", "ic-sale-payment", "ic-sale-send-email",
    "ic-sale-share-link", "ic-overview-create-invoice", "ic-overview-create-order", "ic-overview-create-quote",
    "ic-overview-expenses", "ic-overview-add-white", "ic-overview-close-white", "ic-close-white",
    "ic-close-dark-black", "ic-dot-white", "ic-envelop-white", "ic-sale-burger-white", "ic-sale-collapse",
    "ic-sale-expand", "ic-sale-up-black", "ic-sale-down-black", "ic-sale-up-blue", "ic-sale-down-blue",
    // Feature tours and the satisfaction survey
    "ic-sale-200", "ic-sales-approval-200", "ic-report-200", "icon-expenses-200", "ic_rate1_active",
    "ic_rate2_active", "ic_rate3_active", "ic_rate4_active", "ic_rate5_active",
};

// Goes two levels up from the fixtures folder and into src, so the source tree must be present
// where the tests run.
QString sourceRoot()
{
    return QDir(testsupport::fixturesDir() + QStringLiteral("/../../src")).absolutePath();
}

// Image names written as literals in calls of the image helpers anywhere in src/.
QSet<QString> imageNamesUsedInSources()
{
    // Matches one of three helper names, the bracket, an optional QStringLiteral( and an optional
    // u prefix, and captures the text between the quotes. From imageNamed(QStringLiteral("Add"))
    // capture 1 is Add. A name held in a variable or put together at run time is not found this
    // way. The expression is static, so it is compiled once.
    static const QRegularExpression call(
        QStringLiteral(R"re(\b(?:imageNamed|renderedImageNamed|pathForImageNamed)\(\s*(?:QStringLiteral\(\s*)?u?"([^"]*)")re"));
    QSet<QString> names;
    QDirIterator it(sourceRoot(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // A file that cannot be opened is passed over; the check for LogoLight in the case below
        // catches a scan that read nothing.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : call.globalMatch(text))
            names.insert(match.captured(1));
    }
    return names;
}

}  // namespace

TEST(UIImageExt, EveryImageNamedInTheSourcesExists)
{
    const QSet<QString> names = imageNamesUsedInSources();
    // An empty set would let the loop below pass without testing a name, so one name known to be
    // in use proves that the scan worked.
    ASSERT_TRUE(names.contains("LogoLight")) << "the scan of " << sourceRoot().toStdString() << " found no call";
    for (const QString& name : names)
        EXPECT_FALSE(UIImageExt::pathForImageNamed(name).isEmpty()) << "missing image: " << name.toStdString();
}

TEST(UIImageExt, EveryDesignImageResolvesAndDraws)
{
    for (const char* name : kDesignImageNames) {
        EXPECT_FALSE(UIImageExt::imageNamed(name).isNull()) << name;
        // The size is in logical units and the last argument scales it: 24 by 24 at 2.0 gives 48
        // by 48 pixels.
        const QImage image = UIImageExt::renderedImageNamed(name, QSize(24, 24), 2.0);
        ASSERT_EQ(image.size(), QSize(48, 48)) << name;
        // Something was drawn: not every pixel is transparent.
        bool drawn = false;
        // Both loops also test drawn, so the search ends at the first pixel that is not fully
        // transparent.
        for (int y = 0; y < image.height() && !drawn; ++y) {
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        }
        EXPECT_TRUE(drawn) << name;
    }
}

// A drawing asked for again at a size it was drawn at is that picture, from any copy of the icon;
// another size is drawn at its own size.
TEST(UIImageExt, AnIconDrawnAgainAtOneSizeIsOnePicture)
{
    const QIcon icon = UIImageExt::imageNamed("Add");
    const QPixmap first = icon.pixmap(QSize(24, 24));
    // Equal cache keys mean that both pixmaps share the same picture data; two equal pictures
    // drawn separately would have different keys.
    EXPECT_EQ(UIImageExt::imageNamed("Add").pixmap(QSize(24, 24)).cacheKey(), first.cacheKey());
    const QPixmap larger = icon.pixmap(QSize(40, 40));
    EXPECT_EQ(larger.size(), QSize(40, 40));
    EXPECT_NE(larger.cacheKey(), first.cacheKey());
    // Asked for after the larger drawing, to show that the 40 pixel picture is not handed out for
    // the smaller size.
    EXPECT_EQ(icon.pixmap(QSize(24, 24)).size(), QSize(24, 24));
}

TEST(UIImageExt, NamesThatAreNoImageGiveNothing)
{
    // A valid name is the bare file name, so folders, extensions, parent steps with either slash
    // and absolute paths must all give an empty path and null images.
    for (const char* name : {"", "NoSuchImage", "../en", "images/Add", "Add.svg", "..\\Add", "/resources/images/Add"}) {
        EXPECT_TRUE(UIImageExt::pathForImageNamed(name).isEmpty()) << name;
        EXPECT_TRUE(UIImageExt::imageNamed(name).isNull()) << name;
        EXPECT_TRUE(UIImageExt::renderedImageNamed(name).isNull()) << name;
    }
    // Sizes keep the drawing's proportions and stay within bounds.
    EXPECT_EQ(UIImageExt::renderedImageNamed("img_logo_lekora").size(), QSize(148, 48));
    // A size with a zero side gives no image, a scale that is not a number counts as 1, and a
    // width of 1 << 30 is cut to 4096 pixels.
    EXPECT_TRUE(UIImageExt::renderedImageNamed("Add", QSize(0, 10)).isNull());
    EXPECT_EQ(UIImageExt::renderedImageNamed("Add", QSize(10, 10), std::nan("")).size(), QSize(10, 10));
    EXPECT_EQ(UIImageExt::renderedImageNamed("Add", QSize(1 << 30, 10)).width(), 4096);
}

// A contact sheet of every image, each on white and on the navy of the bars, saved for a person
// to look at (build/gallery/assets/images.png).
TEST(UIImageExt, ContactSheetOfAllImages)
{
    QStringList names;
    QDirIterator it(QStringLiteral(":/resources/images"), QDir::Files);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        // Other resource files in the folder are left out, and the name is kept without its last
        // suffix, as the image helpers expect it.
        if (file.suffix() == QLatin1String("svg") || file.suffix() == QLatin1String("png"))
            names << file.completeBaseName();
    }
    names.sort(Qt::CaseInsensitive);
    ASSERT_FALSE(names.isEmpty());

    constexpr int kColumns = 8, kTileWidth = 150, kTileHeight = 92, kIcon = 48;
    // Rounds up so that a last row that is not full still gets its space: 9 images in 8 columns
    // give (9 + 7) / 8 = 2 rows.
    const int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
    QImage sheet(kColumns * kTileWidth, rows * kTileHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xF4, 0xF5, 0xF7));
    QPainter painter(&sheet);
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(11);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    for (int i = 0; i < names.size(); ++i) {
        // Fills the sheet row by row: image 9 falls in column 1 of row 1, at x 150 and y 92.
        const QPoint tile((i % kColumns) * kTileWidth, (i / kColumns) * kTileHeight);
        const QImage image = UIImageExt::renderedImageNamed(names[i], QSize(kIcon, kIcon));
        // The square is 56 wide, the 48 pixel icon with 4 pixels around it. The dark one starts 60
        // further right, so the pair covers x 20 to 135 of the 150 pixel tile.
        const QRect light(tile + QPoint(20, 8), QSize(kIcon + 8, kIcon + 8));
        const QRect dark = light.translated(kIcon + 12, 0);
        painter.fillRect(light, Qt::white);
        painter.fillRect(dark, QColor(0x00, 0x30, 0x3C));
        painter.drawImage(light.topLeft() + QPoint(4, 4), image);
        painter.drawImage(dark.topLeft() + QPoint(4, 4), image);
        painter.setPen(QColor(0x41, 0x40, 0x42));
        const QRect label(tile.x() + 4, light.bottom() + 6, kTileWidth - 8, metrics.height());
        painter.drawText(label, Qt::AlignHCenter, metrics.elidedText(names[i], Qt::ElideMiddle, label.width()));
    }
    // The painter must let go of the image before the sheet is saved and goes out of scope.
    painter.end();

    const QString folder = testsupport::galleryDir() + QStringLiteral("/assets");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(sheet.save(folder + QStringLiteral("/images.png")));
}
