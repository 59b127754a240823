#pragma once

// Rows of laid-out numbers for the tours' steps: a highlight lying on the real control it points
// at, and a dashed outline as painted.
#include "support/laid_out.h"

#include "platform/screen.h"
#include "screens/tour/tour_quotation3_controller.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tourlaidout {

using testsupport::frameIn;

// How much of `colour` a pixel drawn over black carries: 1 where it is fully painted.
inline double coverage(QRgb pixel, const QColor& colour)
{
    const int full = colour.red() + colour.green() + colour.blue();
    return full ? double(qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / full : 0;
}

// What a dashed box paints itself (its own drawing, not its children's), over black.
inline QImage outlineOf(QWidget* box)
{
    QImage image(box->size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    box->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The numbers of a dashed outline as painted in `colour`: its line's width, its dashes and gaps
// along the top edge, its corners' radius and its colour where fully painted.
inline QList<testsupport::LaidOutNumber> paintedOutline(const QString& what, QWidget* box, const QColor& colour, double dash, double gap,
                                    double radius, double lineWidth)
{
    const auto painted = [box, colour](int x, int y) {
        const QImage image = outlineOf(box);
        return image.rect().contains(x, y) && coverage(image.pixel(x, y), colour) >= 0.5;
    };
    const auto runs = [box, colour](bool on) {
        const QImage image = outlineOf(box);
        QList<int> lengths;
        int length = 0;
        bool inRun = false;
        for (int x = 12; x < image.width() - 12; ++x) {
            const bool lit = coverage(image.pixel(x, 0), colour) >= 0.5;
            if (lit == on) {
                ++length;
            } else if (length > 0) {
                if (inRun)
                    lengths << length;
                length = 0;
            }
            inRun = true;
        }
        // The first and the last run are cut by the edge's ends.
        if (!lengths.isEmpty())
            lengths.removeFirst();
        std::sort(lengths.begin(), lengths.end());
        return lengths.isEmpty() ? 0.0 : double(lengths[lengths.size() / 2]);
    };
    return {
        {what + QStringLiteral(": line width"), lineWidth, [box, painted] {
             int widest = 0;
             for (int y = 12; y < box->height() - 12; ++y) {
                 int lit = 0;
                 for (int x = 0; x < 4; ++x)
                     lit += painted(x, y) ? 1 : 0;
                 widest = std::max(widest, lit);
             }
             return double(widest);
         }},
        {what + QStringLiteral(": dash"), dash, [runs] { return runs(true); }},
        {what + QStringLiteral(": gap"), gap, [runs] { return runs(false); }},
        {what + QStringLiteral(": corner radius"), radius, [box, colour] {
             // A painted pixel (x, y) from a corner lies on the arc of radius R round (R, R):
             // R = x + y + sqrt(2xy). The median over the four corners' arcs.
             const QImage image = outlineOf(box);
             QList<double> radii;
             for (int y = 1; y <= 6; ++y) {
                 for (int x = 1; x <= 6; ++x) {
                     for (const QPoint& at : {QPoint(x, y), QPoint(image.width() - 1 - x, y), QPoint(x, image.height() - 1 - y),
                                              QPoint(image.width() - 1 - x, image.height() - 1 - y)}) {
                         if (coverage(image.pixel(at), colour) >= 0.5)
                             radii << x + y + std::sqrt(2.0 * x * y);
                     }
                 }
             }
             std::sort(radii.begin(), radii.end());
             return radii.isEmpty() ? 0.0 : std::round(radii[radii.size() / 2]);
         }},
        {what + QStringLiteral(": painted in its colour"), 1, [box, colour] {
             const QImage image = outlineOf(box);
             for (int x = 0; x < image.width(); ++x) {
                 if (QColor(image.pixel(x, 0)) == colour)
                     return 1.0;
             }
             return 0.0;
         }},
    };
}

// The rows that put `copy` on `target`: the same left edge, top and width, and `growth` more height.
inline QList<testsupport::LaidOutNumber> lyingOn(const QString& name, QWidget* copy, QWidget* target, int growth = 0)
{
    return {
        {name + " left on its target's", 0, [=] { return frameIn(copy).left() - frameIn(target).left(); }},
        {name + " top on its target's", 0, [=] { return frameIn(copy).top() - frameIn(target).top(); }},
        {name + " as wide as its target", 0, [=] { return frameIn(copy).width() - frameIn(target).width(); }},
        {name + " taller than its target by", growth, [=] { return frameIn(copy).height() - frameIn(target).height(); }},
    };
}

// The rows of step `step` (3 to 7) of the quote tour over a form, whose part it points at is
// `part`: its callout W - 32 wide, the part in sight and the step's mock on it (the amounts' mock
// keeping its own height below the real subtotal), the step-3 group under the 44-point title bar,
// the dashed customer and product fields W - 32 wide in 84B4C0 and 005FBF, the step-7 title bar
// the top inset and 44 high.
inline QList<testsupport::LaidOutNumber> formStepRows(TourQuotation3Controller* steps, int step, QWidget* part, int width)
{
    const int top = platform::Screen::main().safeAreaInsets().top();
    const QString name = QStringLiteral("step %1 ").arg(step);
    QList<testsupport::LaidOutNumber> rows{
        {name + "callout width", width - 32, [steps, step] { return steps->popup(step)->width(); }},
        // Where the form is longer than the screen, the step has scrolled it so far as to show its
        // part (the other information below a new quote's lines on the shorter phone).
        {name + "form's part in sight", 1, [part] { return part->isVisible(); }},
    };
    QWidget* mock = steps->highlight(step);
    rows += lyingOn(name + "mock", mock, part, step == 5 ? mock->height() - part->height() : 0);
    if (step == 3) {
        rows += {
            {"step 3 under the inset and the title bar", top + 44, [mock] { return frameIn(mock).top(); }},
            {"customer outline width", width - 32, [steps] { return steps->customerOutline()->width(); }},
        };
        rows += paintedOutline("customer outline", steps->customerOutline(), QColor(0x84, 0xB4, 0xC0), 8, 4, 8, 1);
    }
    if (step == 4) {
        rows += {{"product outline width", width - 32, [steps] { return steps->productOutline()->width(); }}};
        rows += paintedOutline("product outline", steps->productOutline(), QColor(0x00, 0x5F, 0xBF), 8, 4, 8, 1);
    }
    if (step == 7)
        rows += {{"title bar height", top + 44, [steps] { return steps->step7TitleBar()->height(); }}};
    return rows;
}

}  // namespace tourlaidout
