// Labels by size code and one-colour buttons, driven offscreen.
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "utils/uicolor_ext.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

// Codes 0 to 6 each have a size of their own. One outside that range, such as 7, -1 or 1000, falls
// back to 18, the same as code 4, and this holds for all three weights.
TEST(LKLabel, EverySizeCodeAndWeightDrawsAtItsPointSize)
{
    const std::pair<qint64, int> sizes[] = {{0, 12}, {1, 14}, {2, 16}, {3, 17}, {4, 18},
                                            {5, 22}, {6, 26}, {7, 18}, {-1, 18}, {1000, 18}};
    for (const auto& [code, points] : sizes) {
        EXPECT_EQ(LKLabelStyle::pointSize(code), points) << code;
        // The init functions hand back a bare pointer to a label without a parent, so the test
        // takes ownership.
        const std::unique_ptr<LKLabel> regular(LKLabel::initWithLabelSize(code, Qt::red));
        const std::unique_ptr<LKLabel> bold(LKLabel::initWithBoldLabelSize(code, Qt::red));
        const std::unique_ptr<LKLabel> medium(LKLabel::initWithMediumBoldLabelSize(code, Qt::red));
        // QFontInfo tells which font is really used, where QFont would only repeat what was asked
        // for.
        EXPECT_EQ(QFontInfo(regular->font()).pixelSize(), points) << code;
        EXPECT_EQ(QFontInfo(bold->font()).pixelSize(), points) << code;
        EXPECT_EQ(QFontInfo(medium->font()).pixelSize(), points) << code;
        EXPECT_EQ(QFontInfo(regular->font()).weight(), QFont::Normal);
        EXPECT_EQ(QFontInfo(bold->font()).weight(), QFont::Bold);
        EXPECT_EQ(QFontInfo(medium->font()).weight(), QFont::Medium);
    }
}

TEST(LKLabel, ColourAlignmentAndWrappingWithoutShrinking)
{
    const std::unique_ptr<LKLabel> plain(LKLabel::initWithLabelSize(1, UIColorExt::navyBlueColor()));
    const std::unique_ptr<LKLabel> centred(LKLabel::initWithBoldLabelSize(1, Qt::white, Qt::AlignCenter));
    EXPECT_EQ(plain->palette().color(QPalette::WindowText), UIColorExt::navyBlueColor());
    // Compared with a fresh label and not with a fixed value: when no alignment is passed, the
    // label's own must be left untouched.
    EXPECT_EQ(plain->alignment(), LKLabel().alignment());  // the label's own default stays
    EXPECT_EQ(centred->alignment(), Qt::AlignCenter);

    plain->setText("Faktur penjualan untuk pelanggan tetap dengan termin pembayaran tiga puluh hari");
    EXPECT_TRUE(plain->wordWrap());
    // The line height comes from the label's own font, so the three lines expected at a width of
    // 120 hold for whichever font is installed.
    const int oneLine = QFontMetrics(plain->font()).height();
    EXPECT_GE(plain->heightForWidth(120), 3 * oneLine);  // wraps onto as many lines as it needs
    EXPECT_EQ(QFontInfo(plain->font()).pixelSize(), 14);  // and is never shrunk

    // Text from the service is shown as it is, never read as markup.
    plain->setText("<b>PT Maju</b>");
    // QLabel's default format guesses, and would take these tags for rich text and hide them.
    EXPECT_EQ(plain->textFormat(), Qt::PlainText);
}

TEST(LKLabel, WidthEstimateIsTheOneLineTextWidth)
{
    const std::unique_ptr<LKLabel> label(LKLabel::initWithLabelSize(4, Qt::black));
    // An empty label estimates to nothing, with no margin added, unlike a button, which adds 32.
    EXPECT_EQ(label->estimatedWidth(), 0.0);
    label->setText("Sales Invoice");
    EXPECT_DOUBLE_EQ(label->estimatedWidth(), QFontMetricsF(label->font()).horizontalAdvance("Sales Invoice"));
}

TEST(LKButton, TitleAndWidthEstimate)
{
    // A null title and an empty one must behave alike: no text, and an estimate of 0 + 32.
    const std::unique_ptr<LKButton> untitled(LKButton::initWithTitle(QString(), Qt::blue, {}));
    const std::unique_ptr<LKButton> empty(LKButton::initWithTitle("", Qt::blue, {}));
    EXPECT_TRUE(untitled->text().isEmpty());
    EXPECT_TRUE(empty->text().isEmpty());
    EXPECT_EQ(untitled->estimatedWidth(), 32.0);

    const std::unique_ptr<LKButton> save(LKButton::initWithTitle("Save", Qt::blue, {}));
    EXPECT_DOUBLE_EQ(save->estimatedWidth(), QFontMetricsF(save->font()).horizontalAdvance("Save") + 32.0);
}

TEST(LKButton, PressedColours)
{
    // An invalid QColor in a row stands for no background at all, which is not the same as black
    // or white.
    struct Case {
        const char* name;
        // A bare pointer until the loop below wraps it in a unique_ptr, so each row needs a button
        // of its own.
        LKButton* button;
        QColor normal;
        QColor pressed;
        QColor title;
        QColor pressedTitle;
    };
    // With no pressed colour given, the background is darkened to half: white goes from 1.0 to 0.5
    // in each channel.
    const QColor mid = QColor::fromRgbF(0.5f, 0.5f, 0.5f);
    // The short forms give one background for both states to be worked out from; the long form
    // names the pressed background and title too. In the last row the pressed title is an invalid
    // colour, so the normal title's white is kept.
    Case cases[] = {
        {"white darkens to mid grey", LKButton::initWithTitle("A", Qt::white, {}), Qt::white, mid, Qt::white, Qt::white},
        {"no background in both states", LKButton::initWithTitle("B", QColor(), Qt::black, {}), QColor(), QColor(),
         Qt::black, Qt::black},
        {"only a pressed colour", LKButton::initWithTitle("C", QColor(), Qt::red, Qt::black, Qt::yellow, {}), QColor(),
         Qt::red, Qt::black, Qt::yellow},
        {"a pressed colour replaces the darkening",
         LKButton::initWithTitle("D", UIColorExt::blueColor(), Qt::green, Qt::white, QColor(), {}),
         UIColorExt::blueColor(), Qt::green, Qt::white, Qt::white},
    };
    for (Case& c : cases) {
        const std::unique_ptr<LKButton> owner(c.button);
        EXPECT_EQ(c.button->currentBackgroundColor(), c.normal) << c.name;
        EXPECT_EQ(c.button->currentTitleColor(), c.title) << c.name;
        // setDown() puts the button in its pressed state without a mouse event, so it needn't be
        // shown and no action runs.
        c.button->setDown(true);
        const QColor pressed = c.button->currentBackgroundColor();
        // Validity is compared first, because an invalid colour reads as 0 in each channel and
        // could pass for black.
        EXPECT_EQ(pressed.isValid(), c.pressed.isValid()) << c.name;
        if (c.pressed.isValid()) {
            // The tolerance covers colours rounded to 8 bits: 128/255 is 0.50196, which is just
            // within 0.002 of 0.5.
            EXPECT_NEAR(pressed.redF(), c.pressed.redF(), 0.002) << c.name;
            EXPECT_NEAR(pressed.greenF(), c.pressed.greenF(), 0.002) << c.name;
            EXPECT_NEAR(pressed.blueF(), c.pressed.blueF(), 0.002) << c.name;
        }
        EXPECT_EQ(c.button->currentTitleColor(), c.pressedTitle) << c.name;
    }
}

TEST(LKButton, TheActionRunsOnReleaseOverTheButtonOnly)
{
    int taps = 0;
    const std::unique_ptr<LKButton> button(LKButton::initWithTitle("Save", UIColorExt::dodgerBlueColor(), [&] { ++taps; }));
    // The size matters to both halves of the test: a click without a position lands in the middle,
    // at about (60, 20), while (300, 300) is well outside.
    button->resize(120, 40);
    button->show();
    QTest::mousePress(button.get(), Qt::LeftButton);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(button->isDown());
    QTest::mouseRelease(button.get(), Qt::LeftButton);
    EXPECT_EQ(taps, 1);

    // Sliding off before letting go cancels the tap, so the count stays at 1.
    QTest::mousePress(button.get(), Qt::LeftButton);
    QTest::mouseRelease(button.get(), Qt::LeftButton, {}, QPoint(300, 300));  // released outside
    EXPECT_EQ(taps, 1);
}

// Disabled, a button takes no tap and draws its title dimmed to half strength, unless its style
// gives the title an off colour of its own; the ground stays.
TEST(LKButton, ADisabledButtonTakesNoTapAndDimsItsTitle)
{
    // Both buttons share this counter, so one check proves that neither took the tap.
    int taps = 0;
    const std::unique_ptr<LKButton> send(LKButton::initWithTitle("Send", UIColorExt::dodgerBlueColor(), [&] { ++taps; }));
    const std::unique_ptr<LKButton> own(LKButton::initWithTitle("Delete", UIColorExt::blueColor(), [&] { ++taps; }));
    // This is a copy of the style; changing it does nothing to the button until applyStyle() hands
    // it back.
    LKButtonStyle style = own->buttonStyle();
    style.disabledTitleColor = UIColorExt::lightGreyColor();
    own->applyStyle(style);
    for (LKButton* button : {send.get(), own.get()}) {
        button->resize(120, 40);
        button->show();
        button->setEnabled(false);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_EQ(taps, 0);
    QColor halfWhite(Qt::white);
    // Dimming keeps the title's colour and halves its alpha, so white over the ground is drawn
    // halfway between the two.
    halfWhite.setAlphaF(0.5f);
    EXPECT_EQ(send->currentTitleColor(), halfWhite);
    EXPECT_EQ(send->currentBackgroundColor(), UIColorExt::dodgerBlueColor());
    EXPECT_EQ(own->currentTitleColor(), UIColorExt::lightGreyColor());
    // What is drawn: the title's ink over the blue is paler than when the button is on.
    const auto palestInk = [](LKButton* button) {
        const QImage picture = button->grab().toImage();
        // The highest red level found. White ink has the full 255 of red and a blue ground less,
        // so the maximum belongs to the title. At one pixel per point the scan covers columns 15
        // to 104 and rows 10 to 29 of the 120 by 40 button.
        int lightest = 0;
        // Inside the rounded corners, where only the ground and the title are drawn.
        for (int y = picture.height() / 4; y < picture.height() * 3 / 4; ++y)
            for (int x = picture.width() / 8; x < picture.width() * 7 / 8; ++x)
                lightest = std::max(lightest, picture.pixelColor(x, y).red());
        return lightest;
    };
    // Measured while the button is still disabled; enabling it first would leave nothing to
    // compare with.
    const int off = palestInk(send.get());
    send->setEnabled(true);
    EXPECT_EQ(send->currentTitleColor(), QColor(Qt::white));
    // A margin of 60 levels out of 255 keeps small differences in how the glyph edges are smoothed
    // from deciding the result.
    EXPECT_GT(palestInk(send.get()), off + 60) << "the title is drawn dimmed while the button is off";
    QTest::mouseClick(send.get(), Qt::LeftButton);
    EXPECT_EQ(taps, 1);
}

namespace {

// The first and last columns of `image` holding a pixel of the title's dark ink on the white ground.
std::pair<int, int> inkColumns(const QImage& image)
{
    // Both stay at -1 when the picture has no ink, so a caller must check for that before using
    // them as columns.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // Only the darker half counts, so faint smoothed edges of the letters are passed over.
            if (image.pixelColor(x, y).lightness() < 128) {
                // Columns are visited from left to right: first is set once, and last is
                // overwritten by each later column with ink.
                if (first < 0)
                    first = x;
                last = x;
                // One dark pixel is enough for a column. This leaves only the inner loop, and the
                // scan goes on with the next column.
                break;
            }
        }
    }
    return {first, last};
}

}  // namespace

TEST(LKButton, TheTitleSitsWhereItsStyleAlignsIt)
{
    struct Case {
        const char* name;
        std::optional<Qt::Alignment> alignment;  // none: the style's default
    };
    const Case cases[] = {
        {"default", std::nullopt},
        {"centre", Qt::AlignCenter},
        {"left", Qt::AlignLeft},
        {"right", Qt::AlignRight},
    };
    for (const Case& c : cases) {
        LKButtonStyle st;
        st.backgroundColor = Qt::white;
        st.titleColor = Qt::black;
        // Square corners let the white ground fill the picture to its edges, so that no corner
        // pixel can be counted as ink.
        st.cornerRadius = 0;
        // Without an alignment the style is left alone, so the first row tests its default, which
        // is expected to act as centred.
        if (c.alignment)
            st.titleAlignment = *c.alignment;
        LKButton button(nullptr, st);
        button.setText("Select All");
        button.resize(200, 31);
        const auto [first, last] = inkColumns(button.grab().toImage());
        // Has to stop the test here: with no ink, first and last are -1, the rooms come to -1 and
        // 200, and the checks for a left-aligned title would pass.
        ASSERT_GE(first, 0) << c.name;
        const int leftRoom = first;
        // The last column of a 200 wide button is 199, so ink ending at 197 leaves a room of 2.
        const int rightRoom = button.width() - 1 - last;
        // Qt::AlignCenter joins a horizontal and a vertical flag. The mask drops the vertical one,
        // so that the comparisons below see the horizontal part alone.
        const Qt::Alignment horizontal = c.alignment.value_or(Qt::AlignCenter) & Qt::AlignHorizontal_Mask;
        if (horizontal == Qt::AlignLeft) {
            EXPECT_LE(leftRoom, 2) << c.name;
            EXPECT_GT(rightRoom, 40) << c.name;
        } else if (horizontal == Qt::AlignRight) {
            EXPECT_LE(rightRoom, 2) << c.name;
            EXPECT_GT(leftRoom, 40) << c.name;
        } else {
            EXPECT_NEAR(leftRoom, rightRoom, 2) << c.name;
        }
    }
}

TEST(LKButton, ATitleOfSeveralLinesWrapsAtItsWordsAndCutsTheLastLineShort)
{
    struct Case {
        const char* name;
        int titleLines;
        int width;
        QString title;
        QStringList shown;  // empty: one line, cut short with an ellipsis
    };
    // Supplies the default font for measuring. The buttons in the loop also start from a default
    // style, so the widths computed here fit what they draw.
    LKButtonStyle probe;
    const QFontMetrics metrics(probe.font);
    // A width that takes "Mark as" but not "Mark as read".
    const int narrow = metrics.horizontalAdvance("Mark as") + 2 * 8 + 4;
    // The narrow width is "Mark as" plus the 8-point margin on both sides and 4 to spare. In the
    // third row the first line takes "Mark as", and "read now and then" is too long for the
    // second, so that line is cut.
    const Case cases[] = {
        {"fits on one line", 2, 400, "Mark as read", {"Mark as read"}},
        {"two words a line", 2, narrow, "Mark as read", {"Mark as", "read"}},
        {"more than two lines", 2, narrow, "Mark as read now and then", {}},
        {"one line by default", 1, narrow, "Mark as read", {}},
    };
    for (const Case& c : cases) {
        LKButtonStyle st;
        st.titleLines = c.titleLines;
        LKButton button(nullptr, st);
        button.setText(c.title);
        // The lines depend on the width, so the button is resized before they are asked for.
        button.resize(c.width, 50);
        const QStringList lines = button.shownTitleLines();
        // Rows with a known result are compared whole and end here; the checks further down are
        // for titles that were cut.
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(lines, c.shown) << c.name;
            continue;
        }
        // A cut title must use all the lines it is allowed. Stopping here on a mismatch also keeps
        // last() from being called on an empty list.
        ASSERT_EQ(lines.size(), c.titleLines) << c.name;
        // The mark is the single ellipsis character and not three full stops.
        EXPECT_TRUE(lines.last().endsWith(QChar(0x2026))) << c.name << " " << lines.join('|').toStdString();
        // The ellipsis counts towards the width: each line, the cut one included, must fit between
        // the two margins of 8.
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), c.width - 2 * 8) << c.name;
    }
}
