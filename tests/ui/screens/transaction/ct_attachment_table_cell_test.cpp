/*
 * Drives the attachment cell's tile strip with one fake that is both its data source and its
 * delegate. The cell reads the file count and details from the fake, and taps and deletes come
 * back as short texts in one log. The log is compared whole and in order, so a missing, extra or
 * misplaced callback fails the test.
 */
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "screens/transaction/form/ct_attachment_table_cell.h"

#include <QPushButton>
#include <QTest>

namespace {

// Files named "file<i>", every second one a picture.
class Attachments : public CTAttachmentTableCellDataSource, public CTAttachmentTableCellDelegate {
public:
    int count = 0;
    QStringList told;

    int numberOfAttachments() override { return count; }
    QString titleOfAttachmentAtIndex(int index) override { return QStringLiteral("file%1").arg(index); }
    QUrl imageURLOfAttachmentAtIndex(int index) override { return QUrl(QStringLiteral("https://files.test/%1.jpg").arg(index)); }
    // Index 0 is a picture and index 1 is not, which the badge test relies on.
    bool isAttachmentTypeImageAtIndex(int index) override { return index % 2 == 0; }
    QString extensionOfAttachmentAtIndex(int) override { return QStringLiteral("pdf"); }
    void attachmentDidClickAdd() override { told << QStringLiteral("add"); }
    void attachmentDidSelectAtIndex(int index) override { told << QStringLiteral("open %1").arg(index); }
    void attachmentDidClickDeleteAtIndex(int index) override { told << QStringLiteral("delete %1").arg(index); }
};

class CTAttachmentTableCellTest : public testsupport::ScreenTest {};

TEST_F(CTAttachmentTableCellTest, ShowsFiveAtMostAndTheAddTileBelowFive)
{
    Attachments attachments;
    auto* cell = BaseTableViewCell::create<CTAttachmentTableCell>();
    cell->setDataSource(&attachments);
    cell->setDelegate(&attachments);
    show(cell);
    EXPECT_EQ(cell->titleLabel()->text(), "Attachment");
    const struct {
        int count;
        // The count capped at five, plus the add tile while it is below five: 2 files give 3
        // tiles, 8 give 5.
        int tiles;
    } cases[] = {{0, 1}, {2, 3}, {4, 5}, {5, 5}, {8, 5}};
    for (const auto& c : cases) {
        attachments.count = c.count;
        // The fake announces no change of its count, so the cell has to be reloaded before its
        // tiles are counted.
        cell->reloadData();
        processEvents();
        EXPECT_EQ(cell->collectionview()->numberOfItemsInSection(0), c.tiles) << c.count;
        if (c.count == 2)
            testsupport::saveScreenshot(cell, "transaction/ct_attachment_cell-two_with_add");
    }
    // Eight files: the strip's taps speak of the five shown; there is no add tile to tap.
    cell->didSelectItemAtIndexPath(cell->collectionview(), {0, 4});
    cell->deletePhotoAtIndex(1);
    // The fake has a file 6, but it lies past the five shown, so this must log nothing.
    cell->deletePhotoAtIndex(6);
    attachments.count = 3;
    cell->reloadData();
    // Three files fill items 0 to 2, so item 3 is the add tile and logs "add", not "open 3".
    cell->didSelectItemAtIndexPath(cell->collectionview(), {0, 3});
    EXPECT_EQ(attachments.told, (QStringList{"open 4", "delete 1", "add"}));
}

TEST_F(CTAttachmentTableCellTest, DeleteBadgeOfAThumbnailTellsItsIndex)
{
    Attachments attachments;
    attachments.count = 2;
    auto* cell = BaseTableViewCell::create<CTAttachmentTableCell>();
    cell->setDataSource(&attachments);
    cell->setDelegate(&attachments);
    show(cell);
    processEvents();
    auto* second = qobject_cast<PhotoCollectionViewCell*>(cell->collectionview()->cellForItemAtIndexPath({0, 1}));
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->otherFileView()->isHidden()) << "a file that is no picture shows its extension";
    // The fake answers "pdf" without a dot; the cell adds it.
    EXPECT_EQ(second->otherNameLabel()->text(), ".pdf");
    QTest::mouseClick(second->removeButton(), Qt::LeftButton);
    EXPECT_EQ(attachments.told, QStringList{"delete 1"});
}

}  // namespace
