// The upload box: its empty and picture states, the square the picture is fitted in, and the
// taps it tells its delegate.
#include "components/lk_label.h"
#include "components/lk_upload_view.h"
#include "platform/ui/image_view.h"
#include "support/screen_test.h"

#include <QFontInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>

namespace {

// Puts one upload box on screen and reads its state back after each change: widget geometry,
// hidden flags, drawn pixels and the tap counts kept by the delegate here. The fixture's showBox()
// hosts the box in a padded row, and configureViewWithImage() then switches it between empty and
// picture, a null QImage meaning empty. The tests run the event loop after each configuration, so
// pending layout is done before sizes are compared.
class Owner : public LKUploadViewDelegate {
public:
    void onImageDidTap() override { ++imageTaps; }
    void onDeleteDidTap() override { ++deleteTaps; }
    int imageTaps = 0;
    int deleteTaps = 0;
};

// One flat, opaque colour, so that any pixel of the scaled picture can be compared exactly.
QImage photo(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(0x2E, 0x8B, 0x57));
    return image;
}

class UploadUi : public testsupport::ScreenTest {
protected:
    LKUploadView* showBox()
    {
        auto* sheet = new QWidget;
        auto* row = new QHBoxLayout(sheet);
        row->setContentsMargins(16, 16, 16, 16);
        auto* box = BaseView::create<LKUploadView>();
        // The alignment keeps the row from stretching the box over the sheet; without it the box's
        // size would follow the sheet and not the picture.
        row->addWidget(box, 0, Qt::AlignTop | Qt::AlignHCenter);
        show(sheet);
        processEvents();
        return box;
    }
};

}  // namespace

TEST_F(UploadUi, EmptyBoxShowsThePictureAndTheText)
{
    LKUploadView* box = showBox();
    box->configureViewWithImage(QImage());
    processEvents();
    EXPECT_EQ(box->lblUpload()->text(), "Upload Photo");
    EXPECT_EQ(QFontInfo(box->lblUpload()->font()).pixelSize(), 12);
    EXPECT_TRUE(box->containerImage()->isHidden());
    EXPECT_FALSE(box->containerEmpty()->isHidden());
    EXPECT_EQ(box->imageUpload()->x(), 32);
    // QRect::right() is x + width - 1, hence the + 1 to get the outer edge. The same holds for
    // bottom() below.
    EXPECT_EQ(box->imageUpload()->geometry().right() + 1, box->width() - 32);
    EXPECT_EQ(box->imageUpload()->y(), 16);
    EXPECT_EQ(box->lblUpload()->y(), box->imageUpload()->geometry().bottom() + 1 + 16);
    EXPECT_EQ(box->lblUpload()->geometry().bottom() + 1, box->height() - 16);
    testsupport::saveScreenshot(box->parentWidget(), "kit/lk_upload_view-empty");
}

// A picture smaller than the box's own 80 points (a product's 1 x 1 picture) is scaled up to fill
// it, as the product detail fills its frame, never drawn as a dot.
TEST_F(UploadUi, APictureIsFittedInASquareOfAtMost130)
{
    LKUploadView* box = showBox();
    // The side is the picture's longer edge held between 80 and 130: 400 x 300 is cut to 130, 100
    // x 60 stays at 100, and 40 x 20 is raised to 80.
    const std::pair<QSize, int> cases[] = {{{400, 300}, 130}, {{100, 60}, 100}, {{60, 200}, 130},
                                           {{1, 1}, 80},      {{40, 20}, 80}};
    // One box takes all the pictures in turn, so its side must shrink as well as grow (130, 100,
    // 130, 80, 80); a size left over from the picture before would fail.
    for (const auto& [size, side] : cases) {
        box->configureViewWithImage(photo(size.width(), size.height()));
        processEvents();
        EXPECT_EQ(box->imageFull()->size(), QSize(side, side)) << size.width();
        EXPECT_EQ(box->size(), QSize(side, side));
    }
    box->configureViewWithImage(photo(1, 1));
    processEvents();
    const QImage drawn = box->imageFull()->grab().toImage();
    // Two opposite corners and the middle of the 80 point square: a picture drawn at its own size
    // could not colour all three.
    for (const QPoint at : {QPoint(2, 2), QPoint(40, 40), QPoint(77, 77)})
        EXPECT_EQ(QColor(drawn.pixel(at)), QColor(0x2E, 0x8B, 0x57)) << at.x() << "," << at.y();
    EXPECT_TRUE(box->containerEmpty()->isHidden());
    EXPECT_EQ(box->buttonDelete()->text(), "X");
    EXPECT_EQ(box->buttonDelete()->geometry().topRight(), QPoint(box->width() - 1, 0));
    box->configureViewWithImage(photo(400, 300));
    processEvents();
    testsupport::saveScreenshot(box->parentWidget(), "kit/lk_upload_view-picture");

    box->configureViewWithImage(QImage());  // back to the empty box
    processEvents();
    EXPECT_TRUE(box->containerImage()->isHidden());
    EXPECT_FALSE(box->containerEmpty()->isHidden());
    // The picture itself is dropped, not just hidden with its container.
    EXPECT_FALSE(box->imageFull()->hasImage());
}

TEST_F(UploadUi, TapsReachTheDelegate)
{
    LKUploadView* box = showBox();
    QTest::mouseClick(box->imageUpload(), Qt::LeftButton);  // the empty box
    EXPECT_EQ(box->delegate(), nullptr);                    // no delegate: nothing happens

    Owner owner;
    box->setDelegate(&owner);
    QTest::mouseClick(box->imageUpload(), Qt::LeftButton);
    box->configureViewWithImage(photo(400, 300));
    processEvents();
    QTest::mouseClick(box->imageFull(), Qt::LeftButton);
    // One tap on the empty box's picture and one on the full picture; the click made before the
    // delegate was set is not counted later.
    EXPECT_EQ(owner.imageTaps, 2);
    QTest::mouseClick(box->buttonDelete(), Qt::LeftButton);  // the X alone
    EXPECT_EQ(owner.deleteTaps, 1);
    // The button lies in the picture's corner, so its press must not count as a picture tap too.
    EXPECT_EQ(owner.imageTaps, 2);
    EXPECT_FALSE(box->containerImage()->isHidden());  // until the owner clears it

    // The base class can be created by itself, so both callbacks have default bodies. There is
    // nothing to compare here: the clicks only have to return.
    LKUploadViewDelegate silent;  // answers neither
    box->setDelegate(&silent);
    QTest::mouseClick(box->buttonDelete(), Qt::LeftButton);
    QTest::mouseClick(box->imageFull(), Qt::LeftButton);
}
