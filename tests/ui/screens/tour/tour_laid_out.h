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

namespace tourlaidout {

using testsupport::frameIn;

// Whether `seen` is `color`, within what antialiasing and the veil beneath leave of it.
inline bool nearColor(const QColor& seen, const QColor& color)
{
    return qAbs(seen.red() - color.red()) <= 24 && qAbs(seen.green() - color.green()) <= 24 &&
           qAbs(seen.blue() - color.blue()) <= 24;
}

// The runs of pixels of `color` along the row `y` of `image`, from `from` to `to`: the lengths of
// the dashes and of the gaps between them, as drawn.
struct Runs {
    QList<int> dashes;
    QList<int> gaps;
};
inline Runs runsAlong(const QImage& image, int y, int from, int to, const QColor& color)
{
    Runs runs;
    const auto near = [&color](const QColor& seen) { return nearColor(seen, color); };
    int run = 0;
    bool inDash = false;
    for (int x = from; x <= to; ++x) {
        const bool dash = near(image.pixelColor(x, y));
        if (x > from && dash != inDash) {
            (inDash ? runs.dashes : runs.gaps).append(run);
            run = 0;
        }
        inDash = dash;
        ++run;
    }
    return runs;
}

// The dashes and gaps inside a run of the outline (its first and last, cut by the corners or the
// pattern's end, left out): each must be 8 and 4.
inline int middleRunsOtherThan(const QList<int>& runs, int length)
{
    int others = 0;
    for (int i = 1; i + 1 < runs.size(); ++i)
        others += runs[i] != length ? 1 : 0;
    return runs.size() < 3 ? -1 : others;
}

// The dashed outline `outline` as painted on `overlay`: its colour's dashes along its top edge
// 8 long with gaps of 4, a line 1 pixel high.
inline QList<testsupport::LaidOutNumber> dashedOutline(const QString& name, QWidget* overlay, QWidget* outline, const QColor& color)
{
    const auto top = [overlay, outline, color] {
        const QImage image = overlay->grab().toImage();
        const QRect box = frameIn(outline, overlay);
        return runsAlong(image, box.top(), box.left() + 12, box.right() - 12, color);
    };
    const auto lineRows = [overlay, outline, color] {
        const QImage image = overlay->grab().toImage();
        const QRect box = frameIn(outline, overlay);
        const auto near = [&color](const QColor& seen) { return nearColor(seen, color); };
        // Down from the top edge, inside the first whole dash along it.
        int x = box.left() + 12;
        while (x < box.right() && near(image.pixelColor(x, box.top())))
            ++x;
        while (x < box.right() && !near(image.pixelColor(x, box.top())))
            ++x;
        x += 2;
        int rows = 0;
        for (int y = box.top(); y < box.top() + 4; ++y)
            rows += near(image.pixelColor(x, y)) ? 1 : 0;
        return rows;
    };
    return {
        {name + " dashes other than 8", 0, [top] { return middleRunsOtherThan(top().dashes, 8); }},
        {name + " gaps other than 4", 0, [top] { return middleRunsOtherThan(top().gaps, 4); }},
        {name + " line height", 1, lineRows},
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
        rows += dashedOutline("customer outline", steps, steps->customerOutline(), QColor(0x84, 0xB4, 0xC0));
    }
    if (step == 4) {
        rows += {{"product outline width", width - 32, [steps] { return steps->productOutline()->width(); }}};
        rows += dashedOutline("product outline", steps, steps->productOutline(), QColor(0x00, 0x5F, 0xBF));
    }
    if (step == 7)
        rows += {{"title bar height", top + 44, [steps] { return steps->step7TitleBar()->height(); }}};
    return rows;
}

}  // namespace tourlaidout
