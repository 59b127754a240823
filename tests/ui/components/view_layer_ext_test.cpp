// Design-tool shadows, corner cuts, outlines and gradients on widgets' layers.
#include "components/view_layer_ext.h"
#include "platform/ui/scroll_view.h"
#include "support/test_support.h"
#include "utils/constants_color.h"

#include <QGraphicsDropShadowEffect>
#include <QWidget>

#include <gtest/gtest.h>

using platform::ui::Layer;

// Reads back what the helpers store on a widget's Layer, where shadows, masks, borders and
// outlines are kept as plain values, so most checks need no shown widget. The two shadow helpers
// differ: the newer one leaves clipping alone and sets a path only for a spread, while the older
// one sets a path even without a spread and turns clipping off. Gradients come back as values
// built for a given size. The scroll test does show its view, since the content height has to
// settle first.
TEST(ViewLayerExt, NewerShadowWithItsDefaultsAndWithASpread)
{
    QWidget card;
    card.resize(100, 40);
    Layer* layer = Layer::of(&card);
    layer->setMasksToBounds(true);
    CALayerExt::applySketchShadow(layer);
    EXPECT_EQ(layer->shadowColor(), QColor(Qt::black));
    EXPECT_FLOAT_EQ(layer->shadowOpacity(), 0.5f);
    EXPECT_EQ(layer->shadowOffset(), QSizeF(0, 2));
    EXPECT_EQ(layer->shadowRadius(), 2.0);
    EXPECT_FALSE(layer->shadowPath().has_value());
    EXPECT_TRUE(layer->masksToBounds());  // left as it was
    auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(card.graphicsEffect());
    ASSERT_NE(effect, nullptr);  // drawn
    EXPECT_EQ(effect->offset(), QPointF(0, 2));

    CALayerExt::applySketchShadow(layer, Qt::black, 0.5f, 0, 2, 4, 3);
    // The spread grows the 100 by 40 card by 3 on each side: 100 + 6 by 40 + 6, starting at -3.
    EXPECT_EQ(layer->shadowPath(), QRectF(-3, -3, 106, 46));
}

TEST(ViewLayerExt, OlderShadowAlwaysHasAPathAndStopsClipping)
{
    QWidget card;
    card.resize(100, 40);
    Layer* layer = Layer::of(&card);
    layer->setMasksToBounds(true);
    CALayerExt::applySketchShadowWidthHeight(layer, QColor(0x41, 0x40, 0x42), 0.3, 0, 0, 10, 3);
    // Here the spread moves the origin in by 3 and takes 3 off each dimension, so the right and
    // bottom edges stay at 100 and 40.
    EXPECT_EQ(layer->shadowPath(), QRectF(3, 3, 97, 37));
    EXPECT_FALSE(layer->masksToBounds());
    // The radius is half the blur argument: 10 / 2.
    EXPECT_EQ(layer->shadowRadius(), 5.0);
    CALayerExt::applySketchShadowWidthHeight(layer, Qt::black, 0.3, 0, 0, 10, 0);
    EXPECT_EQ(layer->shadowPath(), QRectF(0, 0, 100, 40));
}

TEST(ViewLayerExt, ColoursCanBeRemoved)
{
    QWidget view;
    Layer* layer = Layer::of(&view);
    EXPECT_EQ(Layer::of(&view), layer);  // one layer per widget
    layer->setBorderColor(QColor(Qt::red));
    layer->setBorderColor(std::nullopt);
    layer->setShadowColor(std::nullopt);
    // A removed colour is an empty optional, which is not the same as a transparent one.
    EXPECT_FALSE(layer->borderColor().has_value());
    EXPECT_FALSE(layer->shadowColor().has_value());
}

TEST(ViewLayerExt, RoundedCornersKeepTheCutOfTheirTime)
{
    QWidget header;
    header.resize(200, 50);
    UIViewExt::roundCorners(&header, UIViewExt::RectCorner::TopLeft | UIViewExt::RectCorner::TopRight, 10, true);
    Layer* layer = Layer::of(&header);
    ASSERT_TRUE(layer->mask().has_value());
    EXPECT_EQ(layer->mask()->boundingRect(), QRectF(0, 0, 200, 50));
    // With radius 10 the arc's centre is (10, 10). This point is about 12.7 away from it, so it
    // falls outside.
    EXPECT_FALSE(layer->mask()->contains(QPointF(1, 1)));   // rounded top corner
    EXPECT_TRUE(layer->mask()->contains(QPointF(1, 49)));   // square bottom corner
    EXPECT_EQ(layer->borderWidth(), 1.0);
    EXPECT_EQ(layer->borderColor(), Constants::Color::borderColor());

    header.resize(300, 80);
    // The mask is not recomputed on a resize; a caller has to round the corners again once the
    // size changes.
    EXPECT_EQ(layer->mask()->boundingRect(), QRectF(0, 0, 200, 50));
}

TEST(ViewLayerExt, DashedOutlinesAndGradients)
{
    QWidget box;
    Layer* layer = Layer::of(&box);
    CALayerExt::createShapLayer(layer, QRectF(0, 0, 80, 40), 6, Qt::gray);
    ASSERT_EQ(layer->sublayers().size(), 1);
    const platform::ui::ShapeLayer outline = layer->sublayers().first();
    EXPECT_EQ(outline.lineDashPattern, (QList<qreal>{8, 4}));
    EXPECT_EQ(outline.lineWidth, 1.0);
    EXPECT_FALSE(outline.fillColor.has_value());
    EXPECT_EQ(outline.strokeColor, QColor(Qt::gray));
    EXPECT_EQ(outline.path.boundingRect(), QRectF(0, 0, 80, 40));

    const auto two = CALayerExt::applyFullViewEffect(QSizeF(375, 812), {Qt::white, Qt::black});
    const auto four = CALayerExt::applyFullViewEffect(QSizeF(375, 812), {Qt::white, Qt::gray, Qt::blue, Qt::black});
    // The locations do not depend on the number of colours: two colours get the same four as four
    // do.
    EXPECT_EQ(two.locations, (QList<qreal>{0, 0.05, 0.65, 1}));
    EXPECT_EQ(four.locations, two.locations);
    EXPECT_EQ(four.gradient().stops().at(2).second, QColor(Qt::blue));

    const auto diagonal = CALayerExt::createGradientLayer(QSizeF(100, 50), Qt::red, Qt::blue, {0, 0}, {1, 1});
    EXPECT_EQ(diagonal.frame, QRectF(0, 0, 100, 50));
    // The end point is given as a fraction of the size, so {1, 1} on 100 by 50 becomes (100, 50).
    EXPECT_EQ(diagonal.gradient().finalStop(), QPointF(100, 50));
}

TEST(ViewLayerExt, EnoughToScrollLeavesFortyPointsOfContent)
{
    platform::ui::ScrollView scroll;
    scroll.resize(375, 500);
    auto* content = new QWidget;
    content->setFixedSize(375, 1000);
    scroll.setContentWidget(content);
    scroll.show();
    ASSERT_TRUE(testsupport::waitUntil([&] { return scroll.contentSize().height() == 1000; }));
    // The view can scroll 1000 - 500 = 500, and 40 of that must remain, so 460 is just enough and
    // 461 is not.
    EXPECT_TRUE(UIScrollViewExt::hasEnoughToScrollDistance(&scroll, 460));
    EXPECT_FALSE(UIScrollViewExt::hasEnoughToScrollDistance(&scroll, 461));
}
