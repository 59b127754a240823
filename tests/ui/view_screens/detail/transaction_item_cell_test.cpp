// The line row and the attachment tile of the document detail screen.
#include "view_screens/detail/cells/attachment_cell.h"
#include "view_screens/detail/cells/transaction_item_cell.h"

#include "components/lk_label.h"
#include "platform/ui/image_view.h"
#include "support/screen_test.h"

using DetailCellsTest = testsupport::ScreenTest;

// The same cell is configured twice, as a table does when it reuses a row. The second call passes
// empty strings for the description and the value info, so a setter that skipped empty texts would
// leave "Biji sangrai" and "Taxable PPN 11%" behind and fail here.
TEST_F(DetailCellsTest, ALineRowShowsExactlyWhatItIsGivenEachTime)
{
    auto* cell = show(BaseTableViewCell::create<TransactionItemCell>());
    cell->configureCellWithTitle("Kopi Arabika", "Biji sangrai", "2,00 kg x Rp. 65.000,00", "item 1/2",
                                 "Rp. 130.000,00", "Taxable PPN 11%");
    EXPECT_EQ(cell->lblTitle->text(), "Kopi Arabika");
    EXPECT_EQ(cell->lblDescription->text(), "Biji sangrai");
    EXPECT_EQ(cell->lblDetail->text(), "2,00 kg x Rp. 65.000,00");
    EXPECT_EQ(cell->lblIndex->text(), "item 1/2");
    EXPECT_EQ(cell->lblValue->text(), "Rp. 130.000,00");
    EXPECT_EQ(cell->lblValueInfo->text(), "Taxable PPN 11%");
    screenshot(QStringLiteral("detail/transaction_item_cell-line"));

    // A paid document in the same (reused) row: nothing of the line is left.
    cell->configureCellWithTitle("SO/00003", "", "Down payment", "Sales Order 1/1", "Rp. 50.000,00", "");
    EXPECT_EQ(cell->lblDescription->text(), "");
    EXPECT_EQ(cell->lblValueInfo->text(), "");
    EXPECT_EQ(cell->lblIndex->text(), "Sales Order 1/1");
    screenshot(QStringLiteral("detail/transaction_item_cell-paid-document"));
}

TEST_F(DetailCellsTest, ALineRowIsAWhiteCardWithALightGreyFrame)
{
    auto* cell = show(BaseTableViewCell::create<TransactionItemCell>());
    cell->configureCellWithTitle("Kopi Arabika", "", "", "item 1/1", "Rp. 130.000,00", "");
    QWidget* card = cell->container;
    // Half height keeps the samples clear of the card's corners. The frame has to lie inside the
    // card's own bounds, as column 0 and the last column are read, and a white column 2 limits the
    // left frame to two pixels. Widget coordinates serve as image coordinates, which holds at a
    // device pixel ratio of 1.
    const QImage shot = card->grab().toImage();
    const int middle = card->height() / 2;
    EXPECT_EQ(shot.pixelColor(0, middle), QColor(0xBE, 0xBE, 0xC0));
    EXPECT_EQ(shot.pixelColor(card->width() - 1, middle), QColor(0xBE, 0xBE, 0xC0));
    EXPECT_EQ(shot.pixelColor(2, middle), QColor(Qt::white));
}

TEST_F(DetailCellsTest, AnAttachmentWithoutAWebPreviewShowsItsNameAndNoPicture)
{
    auto* cell = BaseCollectionViewCell::create<AttachmentCell>();
    cell->setFixedSize(160, 200);
    show(cell);
    // None of these is an http or https address: one is empty, one is plain text and two use other
    // schemes. The name has to appear for each of them.
    for (const char* address : {"", "not an address", "file:///etc/hosts", "javascript:alert(1)"}) {
        cell->configureCellWithTitle("notes.pdf", QLatin1String(address));
        EXPECT_EQ(cell->label->text(), "notes.pdf") << address;
        EXPECT_FALSE(cell->imageView->hasImage()) << address;
    }
    screenshot(QStringLiteral("detail/attachment_cell-no-preview"));
}
