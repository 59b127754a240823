// What the document viewers share: the kind of a document by its extension, web address or file
// by the scheme, and where a shown document may navigate.
#include "screens/transaction/viewer/document_viewing.h"

#include <gtest/gtest.h>

namespace {

using DocumentViewing::Kind;

// The extension is compared as written, so report.PDF and photo.jpeg are unsupported while the
// lower-case pdf and jpg are known. It comes from the last part of the path: the query and
// fragment of report.pdf?token=abc#page=2 are left out, picture?format=png has no extension at
// all, and the dot in the folder v1.2 does not count for README.
TEST(DocumentViewing, KindIsTheExactExtension)
{
    const struct {
        const char* url;
        Kind kind;
    } cases[] = {
        {"file:///data/Documents/Invoice_10021.pdf", Kind::Pdf},
        {"file:///data/Documents/report.PDF", Kind::Unsupported},
        {"https://files.lekora.test/products/12/photo.jpg", Kind::Jpg},
        {"https://files.lekora.test/products/12/photo.jpeg", Kind::Unsupported},
        {"file:///data/Documents/chart.png", Kind::Png},
        {"file:///data/Documents/picture.PNG", Kind::Unsupported},
        {"file:///data/Documents/sales.csv", Kind::Csv},
        {"file:///data/Documents/sales.xls", Kind::Xls},
        {"file:///data/Documents/sales.xlsx", Kind::Xlsx},
        {"https://files.lekora.test/picture?format=png", Kind::Unsupported},
        {"https://files.lekora.test/report.pdf?token=abc#page=2", Kind::Pdf},
        {"file:///data/v1.2/README", Kind::Unsupported},
        {"", Kind::Unsupported},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DocumentViewing::kindOf(QUrl(c.url)), c.kind) << c.url;
}

TEST(DocumentViewing, RemoteByTheSchemeNotByTheText)
{
    EXPECT_TRUE(DocumentViewing::isRemote(QUrl("https://files.lekora.test/a.pdf")));
    EXPECT_TRUE(DocumentViewing::isRemote(QUrl("HTTP://files.lekora.test/a.pdf")));
    EXPECT_FALSE(DocumentViewing::isRemote(QUrl::fromLocalFile("/data/http-downloads/https_report.pdf")));
    EXPECT_FALSE(DocumentViewing::isRemote(QUrl("ftp://files.lekora.test/a.pdf")));
}

// The first argument is where the page wants to go, the second is the document on show. An http or
// https target passes here; a file target passes only when it is the shown document itself.
TEST(DocumentViewing, APageGoesOnlyToWebPagesAndTheDocumentItself)
{
    const QUrl document = QUrl::fromLocalFile("/data/Documents/Invoice_10021.pdf");
    EXPECT_TRUE(DocumentViewing::allows(document, document));
    // A fragment moves within the same file, so it must not turn the address into a different
    // document.
    EXPECT_TRUE(DocumentViewing::allows(QUrl("file:///data/Documents/Invoice_10021.pdf#page=2"), document));
    EXPECT_TRUE(DocumentViewing::allows(QUrl("https://lekora.test/help"), document));
    EXPECT_TRUE(DocumentViewing::allows(QUrl("http://lekora.test/help"), document));
    EXPECT_FALSE(DocumentViewing::allows(QUrl::fromLocalFile("/etc/passwd"), document));
    // The path comes down to other.pdf in the document's own folder: being a neighbour is not
    // enough.
    EXPECT_FALSE(DocumentViewing::allows(QUrl("file:///data/Documents/../Documents/other.pdf"), document));
    EXPECT_FALSE(DocumentViewing::allows(QUrl("javascript:alert(1)"), document));
    EXPECT_FALSE(DocumentViewing::allows(QUrl("mailto:someone@lekora.test"), document));
    EXPECT_FALSE(DocumentViewing::allows(QUrl("data:text/html,<p>x</p>"), document));
    // A web document may not reach the app's files.
    const QUrl page("https://lekora.test/report.pdf");
    EXPECT_FALSE(DocumentViewing::allows(QUrl::fromLocalFile("/data/Documents/Invoice_10021.pdf"), page));
}

}  // namespace
