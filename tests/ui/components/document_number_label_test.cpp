// A document number in a wrapped label: the text wraps before the "#" and never inside the number,
// and the label answers the text as it was set.
#include "support/screen_test.h"

#include "components/document_number_label.h"

#include <QFontMetrics>
#include <QImage>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

namespace {

class DocumentNumberLabelTest : public testsupport::ScreenTest {
protected:
    static const LKLabelStyle& style()
    {
        static const LKLabelStyle st = LKLabelStyle::forSizeCode(2, LabelWeight::Medium);
        return st;
    }

    // How wide the ink of each line of `label` is when it shows `text` in `width`: the lines'
    // right-most inked columns, one entry per line of the label's font.
    static QList<int> lineWidths(LKLabel* label, const QString& text, int width)
    {
        label->setText(text);
        label->ensurePolished();
        label->resize(width, label->heightForWidth(width));
        const QImage image = label->grab().toImage();
        const QRgb ground = image.pixel(image.width() - 1, 0);
        const int lineHeight = QFontMetrics(label->font()).lineSpacing();
        QList<int> widths;
        for (int top = 0; top + lineHeight / 2 < image.height(); top += lineHeight) {
            int right = 0;
            for (int y = top; y < std::min(image.height(), top + lineHeight); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (std::abs(qGray(image.pixel(x, y)) - qGray(ground)) > 60)
                        right = std::max(right, x + 1);
                }
            }
            widths << right;
        }
        return widths;
    }
};

// Whether each line is as wide as `expected` says, give or take the ink's own edge.
MATCHER_P(LinesAbout, expected, "")
{
    if (arg.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < arg.size(); ++i) {
        if (std::abs(arg[i] - expected[i]) > 3)
            return false;
    }
    return true;
}

TEST_F(DocumentNumberLabelTest, TheTextWrapsBeforeTheNumberNeverInsideIt)
{
    const struct {
        const char* text;
        const char* cut;  // where a plain label breaks the number: the first line it makes
    } cases[] = {
        {"Bank Transfer #BT/00002", "Bank Transfer #BT/"},
        {"Purchase Invoice #PI/00006", "Purchase Invoice #PI/"},
        {"Purchase Order #PO/00002", "Purchase Order #PO/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        const qsizetype hash = text.indexOf(QLatin1Char('#'));
        const QFontMetrics metrics(style().font);
        const auto inkOf = [&](const QString& line) { return metrics.boundingRect(line).right() + 1; };
        // Room for the words and the number's head on one line, not for the whole number.
        const int width = metrics.horizontalAdvance(QString::fromLatin1(c.cut)) + 2;
        ASSERT_LT(width, metrics.horizontalAdvance(text));

        DocumentNumberLabel numbered(nullptr, style());
        EXPECT_THAT(lineWidths(&numbered, text, width),
                    LinesAbout(QList<int>{inkOf(text.left(hash).trimmed()), inkOf(text.mid(hash))}))
            << "the number starts the second line, whole";
        LKLabel plain(nullptr, style());
        EXPECT_THAT(lineWidths(&plain, text, width),
                    LinesAbout(QList<int>{inkOf(QString::fromLatin1(c.cut)), inkOf(text.mid(text.indexOf(QLatin1Char('/')) + 1))}))
            << "a plain label breaks after the slash";
        EXPECT_EQ(numbered.text(), text);
        // However narrow its place, the label keeps room for the whole number.
        EXPECT_GE(numbered.minimumSizeHint().width(), metrics.horizontalAdvance(text.mid(hash)));
    }
    DocumentNumberLabel label(nullptr, style());
    label.setText(QStringLiteral("Bank Transfer #BT/00002"));
    label.resize(120, label.heightForWidth(120));
    testsupport::saveScreenshot(&label, QStringLiteral("components/document_number_label-wrapped"));
}

TEST_F(DocumentNumberLabelTest, ATextWithoutANumberIsMeasuredAsAnyLabel)
{
    DocumentNumberLabel numbered(nullptr, style());
    LKLabel plain(nullptr, style());
    for (LKLabel* label : {static_cast<LKLabel*>(&numbered), &plain})
        label->setText(QStringLiteral("Rekening Bank Mandiri Cabang Sudirman"));
    EXPECT_EQ(numbered.sizeHint(), plain.sizeHint());
    EXPECT_EQ(numbered.minimumSizeHint(), plain.minimumSizeHint());
    EXPECT_EQ(numbered.heightForWidth(100), plain.heightForWidth(100));
}

}  // namespace
