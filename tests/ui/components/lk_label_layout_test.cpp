// A label measures and paints its plain text as QLabel does (its size hints, its height at each
// width and its pixels), whether it lays the text out itself or leaves it to QLabel.
#include "components/lk_label.h"
#include "platform/fonts.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Each check builds an LKLabel and a plain QLabel twin, applies the same change to both through a
// function taking QLabel&, and requires equal size hints, equal heights for a range of widths and
// identical pictures. The twin is made while the label is still as constructed, because twinOf
// carries over only a few properties; whatever a setup changes must then be applied to both. The
// first test uses a new pair for each combination of style, text and setup, while the second keeps
// one pair and lets its changes pile up.
struct LabelSetup {
    const char* what;
    std::function<void(QLabel&)> apply;
};

// QLabel with everything the label has set.
std::unique_ptr<QLabel> twinOf(const LKLabel& label)
{
    // The values are read back from the label, not from its style, so the twin follows whatever
    // the LKLabel constructor set. Margins, indent, frame, size limits and style sheet are not
    // carried over.
    auto twin = std::make_unique<QLabel>();
    twin->setFont(label.font());
    twin->setPalette(label.palette());
    twin->setTextFormat(label.textFormat());
    twin->setWordWrap(label.wordWrap());
    twin->setAlignment(label.alignment());
    return twin;
}

QImage shown(QWidget& widget, const QSize& size)
{
    // resize() keeps within the widget's minimum and maximum size, so the picture may differ from
    // the size asked for: with a minimum width of 120, a request for 90x60 gives 120x60. Both
    // widgets carry the same limits, so their pictures still match in size.
    widget.resize(size);
    return widget.grab().toImage();
}

void expectSameAsQLabel(LKLabel& label, QLabel& twin, const std::string& what)
{
    EXPECT_EQ(label.sizeHint(), twin.sizeHint()) << what;
    EXPECT_EQ(label.minimumSizeHint(), twin.minimumSizeHint()) << what;
    for (const int width : {0, 30, 80, 150, 343, 1000})
        EXPECT_EQ(label.heightForWidth(width), twin.heightForWidth(width)) << what << " at " << width;
    const QSize hint = twin.sizeHint();
    // The last size is wider than the hint but only about half as high: a hint of 100x20 gives
    // 140x11. The text then has too little height, and what is cut off must match as well. Both
    // widgets get sizes taken from the twin's hint.
    for (const QSize& size : {hint, QSize(90, 60), QSize(hint.width() + 40, hint.height() / 2 + 1)})
        EXPECT_TRUE(shown(label, size) == shown(twin, size)) << what << " at " << size.width() << "x" << size.height();
}

const QString kTexts[] = {
    QStringLiteral("A Barang 00012"),
    QStringLiteral("Faktur penjualan untuk pelanggan tetap dengan termin pembayaran tiga puluh hari"),
    QStringLiteral("Stock\nOut of Stock"),
    QStringLiteral("Supercalifragilisticexpialidocious-without-a-break"),
};

}  // namespace

TEST(LKLabelLayout, MeasuresAndPaintsAsQLabel)
{
    // The fonts are loaded before any style or label exists, so the text is measured with the
    // faces the styles ask for.
    platform::loadBundledFonts();
    const LabelSetup setups[] = {
        {"as made", [](QLabel&) {}},
        {"right and centred", [](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignVCenter); }},
        {"centred", [](QLabel& l) { l.setAlignment(Qt::AlignCenter); }},
        {"bottom, on one line", [](QLabel& l) {
             l.setWordWrap(false);
             l.setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
         }},
        {"margins", [](QLabel& l) {
             l.setMargin(3);
             l.setContentsMargins(4, 2, 6, 1);
         }},
        {"a minimum width", [](QLabel& l) { l.setMinimumWidth(120); }},
        {"a maximum width", [](QLabel& l) { l.setMaximumWidth(100); }},
        // Left to QLabel: its own layout must still be what the label gives.
        {"indented", [](QLabel& l) { l.setIndent(12); }},
        {"framed", [](QLabel& l) {
             l.setFrameShape(QFrame::Box);
             l.setLineWidth(2);
         }},
        {"disabled", [](QLabel& l) { l.setEnabled(false); }},
        {"selectable", [](QLabel& l) { l.setTextInteractionFlags(Qt::TextSelectableByMouse); }},
        {"styled", [](QLabel& l) { l.setStyleSheet(QStringLiteral("QLabel { padding: 3px; color: #336699; }")); }},
    };
    // Two styles, four texts and twelve setups make 96 pairs, each newly built so that no setup
    // leaks into the next.
    for (const LKLabelStyle& style : {LKLabelStyle::forSizeCode(2, LabelWeight::Medium), LKLabelStyle::forSizeCode(0)}) {
        for (const QString& text : kTexts) {
            for (const LabelSetup& setup : setups) {
                LKLabel label(nullptr, style);
                std::unique_ptr<QLabel> twin = twinOf(label);
                setup.apply(label);
                setup.apply(*twin);
                // The text comes last, so every setup is in place before there is any text to lay
                // out. Changes made after the text is set are covered by the next test.
                label.setText(text);
                twin->setText(text);
                expectSameAsQLabel(label, *twin, text.toStdString() + ", " + setup.what);
            }
        }
    }
}

// A label given a new text, font or alignment measures and paints the new one; one given its
// text again stays as it was.
TEST(LKLabelLayout, FollowsWhatChangesAndKeepsWhatDoesNot)
{
    platform::loadBundledFonts();
    LKLabel label(nullptr, LKLabelStyle::forSizeCode(0));
    std::unique_ptr<QLabel> twin = twinOf(label);
    // Nothing is reset between steps: the rich text at the end is still compared in the larger
    // bold face, aligned to the bottom right.
    const auto both = [&](const std::function<void(QLabel&)>& change, const std::string& what) {
        change(label);
        change(*twin);
        expectSameAsQLabel(label, *twin, what);
    };
    both([](QLabel& l) { l.setText(QStringLiteral("Kopi")); }, "a first text");
    both([](QLabel& l) { l.setText(QStringLiteral("Kopi Susu Gula Aren, satu gelas besar")); }, "a longer text");
    both([](QLabel& l) { l.setText(QStringLiteral("Kopi Susu Gula Aren, satu gelas besar")); }, "the same text again");
    both([](QLabel& l) { l.setFont(LKLabelStyle::forSizeCode(5, LabelWeight::Bold).font); }, "a larger face");
    both([](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignBottom); }, "another alignment");
    both([](QLabel& l) { l.setText(QStringLiteral("<b>Kopi</b>")); }, "markup shown as text");
    both([](QLabel& l) { l.setText(QString()); }, "no text");
    both([](QLabel& l) {
        l.setTextFormat(Qt::RichText);
        l.setText(QStringLiteral("<b>Kopi</b> susu"));
    }, "rich text");
}
