// A plain text shaped once measures and draws as QFontMetrics::boundingRect and QPainter::drawText
// do, at every width, alignment and wrapping, in the app's faces and Qt's default one.
#include "platform/fonts.h"
#include "platform/ui/plain_text_layout.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using platform::ui::PlainTextLayout;

// The faces to compare: two weights and sizes of the app's font, and Qt's default font, whose
// metrics differ from them.
QList<QFont> fonts()
{
    // Comes before the fonts are made by name, because Qt quietly substitutes another family for a
    // name it does not know.
    platform::loadBundledFonts();
    QFont regular(QStringLiteral("Inter"));
    regular.setPixelSize(12);
    QFont medium(QStringLiteral("Inter"));
    medium.setWeight(QFont::Medium);
    medium.setPixelSize(16);
    return {regular, medium, QFont()};
}

// Ordinary labels next to the cases where line breaking is delicate: both kinds of line end,
// spaces at the start and at the end, a word too long for narrow boxes, and accented letters. The
// layout must take every one of them itself, which the measuring test asserts.
const QStringList kTexts = {
    QStringLiteral("Kopi"),
    QStringLiteral("A Barang 00012"),
    QStringLiteral("Buying Price: Rp. 1.000,00"),
    QStringLiteral("Faktur penjualan untuk pelanggan tetap dengan termin pembayaran tiga puluh hari"),
    QStringLiteral("Line one\nLine two, a little longer"),
    QStringLiteral("a\r\nb"),
    QStringLiteral("trailing space "),
    QStringLiteral("  leading spaces"),
    QStringLiteral("Supercalifragilisticexpialidocious-without-a-break"),
    QStringLiteral("Caf\u00e9 \u00fcber na\u00efve"),
    QStringLiteral("Kopi Susu Gula Aren, satu gelas besar"),
    QStringLiteral("Rp. 12.500,00 / Pcs-Box; (7) f\u00f8r"),
};

// Three combinations wrap and three do not, and together they use each horizontal and each
// vertical alignment at least once.
const int kFlags[] = {
    Qt::AlignLeft | Qt::AlignTop,
    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
    Qt::AlignRight | Qt::AlignVCenter,
    Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap,
    Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap,
    Qt::AlignCenter,
};

// Both sides of a comparison are painted through this function, so ground, pen and image format
// are equal and a difference can come only from the text.
QImage drawn(const QSize& size, const std::function<void(QPainter&)>& paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    paint(painter);
    return image;
}

}  // namespace

TEST(PlainTextLayout, MeasuresAsTheFontMetricsAtEveryWidthAndAlignment)
{
    // At 0 and 7 a wrapped text breaks wherever it can, while the largest widths leave even the
    // long texts on one line.
    const int widths[] = {0, 7, 40, 96, 120, 150, 160, 180, 200, 375, 2000, 16777215};
    for (const QFont& font : fonts()) {
        for (const QString& text : kTexts) {
            // One layout answers for all flags, widths and heights in turn, so a result it keeps
            // from one question must not leak into the next.
            PlainTextLayout layout;
            layout.setText(text, font);
            ASSERT_TRUE(layout.isTaken()) << text.toStdString();
            for (const int flags : kFlags) {
                // The reference is a box of no width: wrapped, the widest piece that cannot be
                // broken decides; unwrapped, the widest line does.
                EXPECT_EQ(layout.narrowestWidth(flags),
                          QFontMetrics(font).boundingRect(QRect(0, 0, 0, 2000), flags, text).width())
                    << text.toStdString() << " " << font.family().toStdString() << " flags " << flags;
                for (const int width : widths) {
                    // A box 10 high is lower than a line of text, so centred and bottom-aligned
                    // texts start above its top edge, and the rectangle's y has to match there as
                    // well.
                    for (const int height : {2000, 10}) {
                        const QRect expected = QFontMetrics(font).boundingRect(QRect(0, 0, width, height), flags, text);
                        // The whole rectangle is compared, position as well as size. The loops
                        // make 3 x 12 x 6 x 12 x 2 = 5184 comparisons, so the message names every
                        // input of the one that failed.
                        EXPECT_EQ(layout.boundingRect(width, height, flags), expected)
                            << text.toStdString() << " " << font.family().toStdString() << " flags " << flags
                            << " width " << width << " height " << height;
                    }
                }
            }
        }
    }
}

TEST(PlainTextLayout, DrawsTheSamePixelsAsDrawText)
{
    // Boxes roomy, tight (the text clipped, a centred text placed by the lines that fit) and
    // narrow (wrapped onto lines).
    const QRect boxes[] = {QRect(4, 3, 300, 60), QRect(2, 2, 90, 14), QRect(10, 0, 60, 70)};
    for (const QFont& font : fonts()) {
        for (const QString& text : kTexts) {
            PlainTextLayout layout;
            layout.setText(text, font);
            for (const int flags : kFlags) {
                for (const QRect& box : boxes) {
                    // The image is larger than each of the boxes, so text that spills out of its
                    // box on one side only shows up as a difference.
                    const QImage expected = drawn(QSize(320, 80), [&](QPainter& p) {
                        p.setFont(font);
                        p.drawText(box, flags, text);
                    });
                    // No font is set on this painter: the layout has to draw with the font it was
                    // given in setText().
                    const QImage actual = drawn(QSize(320, 80), [&](QPainter& p) { layout.draw(&p, box, flags); });
                    // The comparison is exact, so a glyph shifted by a fraction of a pixel fails
                    // through its smoothed edges.
                    EXPECT_TRUE(actual == expected) << text.toStdString() << " " << font.family().toStdString()
                                                    << " flags " << flags << " box " << box.width() << "x"
                                                    << box.height();
                }
            }
        }
    }
}

// What drawText lays out in ways of its own is left to it, and a new text or font is laid out anew.
TEST(PlainTextLayout, LeavesToDrawTextWhatItLaysOutItselfAndFollowsANewText)
{
    QFont underlined = fonts().first();
    underlined.setUnderline(true);
    const struct {
        QString text;
        QFont font;
    } left[] = {
        {QStringLiteral("Name\tValue"), fonts().first()},
        {QStringLiteral("\u05e9\u05dc\u05d5\u05dd world"), fonts().first()},
        {QStringLiteral("Kopi"), underlined},
        {QString(), fonts().first()},
    };
    // A tab, right-to-left letters, an underlined font and an empty text: each alone is enough for
    // the layout not to take the text.
    for (const auto& c : left) {
        PlainTextLayout layout;
        layout.setText(c.text, c.font);
        EXPECT_FALSE(layout.isTaken()) << c.text.toStdString();
        const int flags = Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap;
        // Not being taken must make no difference to a caller, who still gets the same rectangle
        // and, below, the same pixels as from Qt directly.
        EXPECT_EQ(layout.boundingRect(80, 2000, flags), QFontMetrics(c.font).boundingRect(QRect(0, 0, 80, 2000), flags, c.text));
        const QImage expected = drawn(QSize(120, 40), [&](QPainter& p) {
            p.setFont(c.font);
            p.drawText(QRect(0, 0, 120, 40), flags, c.text);
        });
        const QImage actual = drawn(QSize(120, 40), [&](QPainter& p) {
            p.setFont(c.font);
            layout.draw(&p, QRect(0, 0, 120, 40), flags);
        });
        EXPECT_TRUE(actual == expected) << c.text.toStdString();
    }

    // Flags with which drawText places a text in ways of its own are left to it as well.
    const QFont font = fonts().first();
    const QString ampersands = QStringLiteral("Kopi && &Susu, a longer line that wraps");
    // The casts give the braced list a single element type: a lone flag is an enum value, while
    // the combined ones are integers.
    for (const int flags : {int(Qt::TextShowMnemonic), Qt::TextWrapAnywhere | Qt::AlignLeft,
                            Qt::AlignJustify | Qt::TextWordWrap, int(Qt::TextSingleLine)}) {
        PlainTextLayout layout;
        // The text makes each flag matter: the ampersands for the mnemonic, the length for
        // wrapping and justifying, and the line end for the single line. Since flags arrive only
        // with measuring and drawing, the layout has to decide there and not in setText().
        layout.setText(ampersands + QStringLiteral("\nand a second"), font);
        EXPECT_EQ(layout.boundingRect(80, 2000, flags),
                  QFontMetrics(font).boundingRect(QRect(0, 0, 80, 2000), flags, layout.text()));
        const QImage expected = drawn(QSize(120, 60), [&](QPainter& p) {
            p.setFont(font);
            p.drawText(QRect(0, 0, 80, 60), flags, layout.text());
        });
        // This painter keeps its own default font, so the layout must supply the right one even
        // when it hands the text on to drawText.
        const QImage actual = drawn(QSize(120, 60), [&](QPainter& p) { layout.draw(&p, QRect(0, 0, 80, 60), flags); });
        EXPECT_TRUE(actual == expected) << flags;
    }

    PlainTextLayout layout;
    layout.setText(QStringLiteral("Kopi"), font);
    const int flags = Qt::AlignLeft | Qt::TextWordWrap;
    // Measuring before the text changes gives the layout a result that it could wrongly keep.
    const QRect kopi = layout.boundingRect(200, 2000, flags);
    layout.setText(QStringLiteral("Kopi Susu Gula Aren"), font);
    EXPECT_EQ(layout.boundingRect(200, 2000, flags),
              QFontMetrics(font).boundingRect(QRect(0, 0, 200, 2000), flags, QStringLiteral("Kopi Susu Gula Aren")));
    // Makes sure that the two texts really measure differently; otherwise a stale result could
    // pass the check above.
    EXPECT_GT(layout.boundingRect(200, 2000, flags).width(), kopi.width());
    QFont larger = font;
    larger.setPixelSize(24);
    // The same text as before and only another font, so a layout that looked for a changed text
    // alone would keep its old lines and fail here.
    layout.setText(QStringLiteral("Kopi Susu Gula Aren"), larger);
    EXPECT_EQ(layout.boundingRect(200, 2000, flags),
              QFontMetrics(larger).boundingRect(QRect(0, 0, 200, 2000), flags, QStringLiteral("Kopi Susu Gula Aren")));
}
