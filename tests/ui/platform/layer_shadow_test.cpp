// A layer's drop shadow after a repaint of part of its widget: the window shows what Qt's own
// drop-shadow effect shows, and the parts that did not change are not drawn again; and after its
// widget hides, the window keeps nothing of it.
#include "platform/ui/layer.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

using platform::ui::Layer;

namespace {

// A child that fills itself with its colour and counts how often it is drawn.
class Swatch : public QWidget {
public:
    Swatch(QWidget* parent, const QRect& frame, const QColor& color) : QWidget(parent), color(color)
    {
        setGeometry(frame);
    }
    QColor color;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), color);
    }
};

// A card as the screens make one, in a window of its own: a rounded white panel with a soft
// shadow, a swatch inside it, one beside it and one over its rounded corner (whose pixels are
// otherwise see-through, so it changes the shadow's shape). `plain` swaps the layer's shadow for
// Qt's drop-shadow effect with the same settings, as the reference.
struct Card {
    explicit Card(bool plain, const QColor& shadow = Qt::black)
    {
        window.resize(200, 160);
        window.setAutoFillBackground(true);
        panel = new QWidget(&window);
        panel->setGeometry(20, 20, 160, 110);
        Layer* layer = Layer::of(panel);
        layer->setBackgroundColor(Qt::white);
        layer->setCornerRadius(8);
        layer->setShadowColor(shadow);
        layer->setShadowOpacity(0.3f);
        layer->setShadowOffset(QSizeF(0, 2));
        layer->setShadowRadius(4);
        if (plain) {
            const auto* kept = qobject_cast<QGraphicsDropShadowEffect*>(panel->graphicsEffect());
            auto* effect = new QGraphicsDropShadowEffect;
            effect->setColor(kept->color());
            effect->setBlurRadius(kept->blurRadius());
            effect->setOffset(kept->offset());
            panel->setGraphicsEffect(effect);
        }
        chart = new Swatch(panel, QRect(16, 30, 60, 60), Qt::blue);
        figure = new Swatch(panel, QRect(84, 30, 60, 60), Qt::green);
        corner = new Swatch(panel, QRect(0, 0, 12, 12), Qt::darkGray);
        window.show();
        settle();
    }

    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // What the window's backing store holds, as drawn repaint by repaint.
    QImage shown() const { return window.screen()->grabWindow(window.winId()).toImage(); }

    QWidget window;
    QWidget* panel = nullptr;
    Swatch* chart = nullptr;
    Swatch* figure = nullptr;
    Swatch* corner = nullptr;
};

}  // namespace

TEST(LayerShadow, ARepaintInsideTheCardDrawsOnlyWhatChanged)
{
    Card card(false);
    const int figurePaints = card.figure->paints;
    const int chartPaints = card.chart->paints;
    card.chart->color = Qt::red;
    card.chart->update();
    Card::settle();
    EXPECT_GT(card.chart->paints, chartPaints);
    EXPECT_EQ(card.figure->paints, figurePaints);  // the rest of the card is not drawn again
}

TEST(LayerShadow, TheWindowShowsWhatQtsOwnDropShadowShowsAfterEachRepaint)
{
    Card kept(false);
    Card plain(true);
    ASSERT_EQ(kept.shown(), plain.shown());
    // A change inside the card, one that changes the shadow's shape, and one that brings it back.
    const std::function<void(Card&)> steps[] = {
        [](Card& card) {
            card.chart->color = Qt::red;
            card.chart->update();
        },
        [](Card& card) { card.corner->hide(); },
        [](Card& card) { card.corner->show(); },
        [](Card& card) { card.panel->resize(150, 100); },
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i](kept);
        steps[i](plain);
        Card::settle();
        EXPECT_EQ(kept.shown(), plain.shown()) << "after step " << i;
    }
}

// Cards of one shape draw one shadow, made once: each still shows its own shadow's colour, and
// one whose shape changes leaves the others' shadows as they were.
TEST(LayerShadow, CardsOfOneShapeEachShowTheirOwnShadow)
{
    Card first(false);
    Card second(false);
    Card red(false, Qt::red);
    Card plain(true);
    Card plainRed(true, Qt::red);
    EXPECT_EQ(first.shown(), plain.shown());
    EXPECT_EQ(second.shown(), plain.shown());
    EXPECT_EQ(red.shown(), plainRed.shown());

    second.corner->hide();
    plain.corner->hide();
    Card::settle();
    EXPECT_EQ(second.shown(), plain.shown());
    first.chart->color = Qt::red;
    first.chart->update();
    Card::settle();
    plain.corner->show();
    plain.chart->color = Qt::red;
    plain.chart->update();
    Card::settle();
    EXPECT_EQ(first.shown(), plain.shown());
}

// A shadowed widget that lies wholly outside its parent, its shadow falling inside on an opaque
// sibling (a drawer put away past the window's edge, over a screen): hidden, it takes its shadow
// along.
TEST(LayerShadow, AWidgetHiddenBesideItsParentLeavesNoShadowThere)
{
    QWidget window;
    window.resize(200, 160);
    window.setAutoFillBackground(true);
    // The window's content fills its ground: an opaque widget under the drawer's shadow.
    auto* content = new QWidget(&window);
    content->setGeometry(0, 0, 200, 160);
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, QColor(0xf2, 0xf3, 0xf7));
    content->setPalette(palette);
    auto* drawer = new QWidget(&window);
    drawer->setGeometry(-100, 0, 100, 160);
    Layer* layer = Layer::of(drawer);
    layer->setBackgroundColor(Qt::white);
    layer->setShadowColor(QColor(Qt::black));
    layer->setShadowOpacity(0.18f);
    layer->setShadowOffset(QSizeF(2, 0));
    layer->setShadowRadius(8);
    window.show();
    Card::settle();
    const auto shown = [&] { return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage withShadow = shown();
    drawer->hide();
    Card::settle();
    const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_NE(withShadow, drawn) << "the drawer's shadow fell inside the window";
    EXPECT_TRUE(shown() == drawn) << "the window keeps the hidden drawer's shadow";
}
