// The attachment row of the entry forms: the add tile below five attachments, taps on tiles and
// their delete badges, and the extension in place of a thumbnail for other files.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "screens/transaction/form/cells/ct_attachment_add_collection_cell.h"
#include "screens/transaction/form/cells/ct_attachment_collection_cell.h"
#include "screens/transaction/form/cells/ct_attachment_table_cell.h"

#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

namespace {

// Files named "file<i>", every second one a PDF.
class Attachments : public CTAttachmentTableCellDataSource, public CTAttachmentTableCellDelegate {
public:
    int count = 0;
    QStringList told;

    int numberOfAttachments() override { return count; }
    QString title;  // of every file when set
    QString titleOfAttachmentAtIndex(int index) override { return title.isEmpty() ? QStringLiteral("file%1").arg(index) : title; }
    QUrl imageURLOfAttachmentAtIndex(int index) override { return QUrl(QStringLiteral("https://files.test/%1.jpg").arg(index)); }
    bool isAttachmentTypeImageAtIndex(int index) override { return index % 2 == 0; }
    QString extensionOfAttachmentAtIndex(int) override { return QStringLiteral("pdf"); }
    void attachmentDidClickAdd() override { told << QStringLiteral("add"); }
    void attachmentDidSelectAtIndex(int index) override { told << QStringLiteral("open %1").arg(index); }
    void attachmentDidClickDeleteAtIndex(int index) override { told << QStringLiteral("delete %1").arg(index); }
};

class CTAttachmentTableCellTest : public testsupport::ScreenTest {
protected:
    CTAttachmentTableCell* showRow(int count)
    {
        attachments.count = count;
        cell = BaseTableViewCell::create<CTAttachmentTableCell>();
        cell->setDataSource(&attachments);
        cell->setDelegate(&attachments);
        show(cell);
        cell->reloadData();
        processEvents();
        return cell;
    }
    platform::ui::CollectionViewCell* tile(int index) const
    {
        return cell->collectionview()->cellForItemAtIndexPath({0, index});
    }
    void tap(int index) { cell->didSelectItemAtIndexPath(cell->collectionview(), {0, index}); }

    Attachments attachments;
    CTAttachmentTableCell* cell = nullptr;
};

TEST_F(CTAttachmentTableCellTest, TheAddTileFollowsFewerThanFiveAttachments)
{
    showRow(0);
    EXPECT_EQ(cell->titleLabel()->text(), "Attachment");
    const struct {
        int count;
        int tiles;
        bool addTile;
    } cases[] = {{0, 1, true}, {2, 3, true}, {4, 5, true}, {5, 5, false}, {6, 6, false}, {8, 8, false}};
    for (const auto& c : cases) {
        attachments.count = c.count;
        cell->reloadData();
        processEvents();
        const int tiles = cell->collectionview()->numberOfItemsInSection(0);
        EXPECT_EQ(tiles, c.tiles) << c.count;
        EXPECT_EQ(qobject_cast<CTAttachmentAddCollectionCell*>(tile(tiles - 1)) != nullptr, c.addTile) << c.count;
        if (c.count == 2)
            testsupport::saveScreenshot(cell, "transaction/ct_attachment_cell-two_with_add");
    }

    // Four files: the fifth tile adds; five files: the fifth tile opens the fifth file.
    attachments.count = 4;
    cell->reloadData();
    tap(4);
    attachments.count = 5;
    cell->reloadData();
    tap(4);
    EXPECT_EQ(attachments.told, (QStringList{"add", "open 4"}));
    testsupport::saveScreenshot(cell, "transaction/ct_attachment_cell-five");
}

// The strip keeps the count of its last reload: until the form reloads it, a tap means the tile it
// lands on, even when the draft has meanwhile gained or lost an attachment.
TEST_F(CTAttachmentTableCellTest, TapsFollowTheTilesOfTheLastReloadNotALaterCount)
{
    const struct {
        int shown;
        int later;
        int tapped;
        const char* told;
    } cases[] = {
        {4, 5, 4, "add"},     // the add tile that shows still adds
        {3, 2, 2, "open 2"},  // the third file's tile still opens, not adds
        {3, 2, 3, "add"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 then %2, tile %3").arg(c.shown).arg(c.later).arg(c.tapped).toStdString());
        showRow(c.shown);
        attachments.told.clear();
        EXPECT_EQ(cell->tempAttachmentCount(), c.shown);
        attachments.count = c.later;
        tap(c.tapped);
        EXPECT_EQ(attachments.told, QStringList{QString::fromLatin1(c.told)});
        close();
    }
}

// A document with more than five attachments (stored elsewhere) shows, opens and deletes each of
// them from the strip, which scrolls sideways to the last one; no add tile.
TEST_F(CTAttachmentTableCellTest, EveryAttachmentBeyondFiveHasItsTile)
{
    showRow(7);
    ASSERT_EQ(cell->collectionview()->numberOfItemsInSection(0), 7);
    auto* seventh = qobject_cast<CTAttachmentCollectionCell*>(tile(6));
    ASSERT_NE(seventh, nullptr);
    EXPECT_EQ(seventh->lblTitle()->text(), "file6");
    tap(6);
    QTest::mouseClick(seventh->btnDelete(), Qt::LeftButton);
    EXPECT_EQ(attachments.told, (QStringList{"open 6", "delete 6"}));

    auto* strip = cell->findChild<QScrollArea*>("attachmentStrip");
    ASSERT_NE(strip, nullptr);
    strip->ensureWidgetVisible(seventh);
    processEvents();
    const QRect shown = QRect(seventh->mapTo(strip->viewport(), QPoint(0, 0)), seventh->size());
    EXPECT_TRUE(strip->viewport()->rect().contains(shown)) << "the strip reaches the last tile";
    testsupport::saveScreenshot(cell, "transaction/ct_attachment_cell-seven");
}

TEST_F(CTAttachmentTableCellTest, ADeleteBadgeTellsItsTilesIndexAndOtherFilesShowTheirExtension)
{
    showRow(3);
    auto* third = qobject_cast<CTAttachmentCollectionCell*>(tile(2));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->lblTitle()->text(), "file2");
    EXPECT_TRUE(third->lblUnsupportedType()->isHidden()) << "a picture shows its thumbnail";
    QTest::mouseClick(third->btnDelete(), Qt::LeftButton);
    EXPECT_EQ(attachments.told, QStringList{"delete 2"});

    auto* pdf = qobject_cast<CTAttachmentCollectionCell*>(tile(1));
    ASSERT_NE(pdf, nullptr);
    EXPECT_FALSE(pdf->lblUnsupportedType()->isHidden());
    EXPECT_EQ(pdf->lblUnsupportedType()->text(), ".pdf");
    EXPECT_EQ(pdf->size(), QSize(CTAttachmentCollectionCell::kWidth, CTAttachmentCollectionCell::kHeight));
}

// A name wider than its tile shows from its start and ends in "…", as the user typed it, never cut
// at both ends.
TEST_F(CTAttachmentTableCellTest, ALongNameShowsItsStartAndEndsInAnEllipsis)
{
    attachments.title = QStringLiteral("nota#12 toko sumber rejeki makmur jaya.pdf");
    showRow(1);
    auto* named = qobject_cast<CTAttachmentCollectionCell*>(tile(0));
    ASSERT_NE(named, nullptr);
    QLabel* label = named->lblTitle();
    EXPECT_EQ(label->text(), attachments.title);
    const QString shown = label->fontMetrics().elidedText(attachments.title, Qt::ElideRight, label->contentsRect().width());
    ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    ASSERT_TRUE(shown.startsWith(QStringLiteral("nota#12"))) << shown.toStdString();

    // What the tile paints is that text, centred, in the label's colour.
    QImage painted(label->size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    label->render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
    QImage expected(label->size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        painter.setFont(label->font());
        painter.setPen(label->palette().color(label->foregroundRole()));
        painter.drawText(label->contentsRect(), int(label->alignment()), shown);
    }
    EXPECT_EQ(painted, expected) << "the name is not drawn as \"" << shown.toStdString() << "\"";
    testsupport::saveScreenshot(cell, "transaction/ct_attachment_cell-long_name");
}

TEST_F(CTAttachmentTableCellTest, WithoutADataSourceTheStripIsEmpty)
{
    cell = BaseTableViewCell::create<CTAttachmentTableCell>();
    show(cell);
    cell->reloadData();
    processEvents();
    EXPECT_EQ(cell->collectionview()->numberOfItemsInSection(0), 0);
}

}  // namespace
