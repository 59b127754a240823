#include "support/layout_audit.h"

#include "components/elided_label.h"
#include "components/lk_aligned_button.h"
#include "components/lk_notification_view.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/popover.h"
#include "platform/ui/table_view.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

#include <cmath>

namespace testsupport {

namespace {

constexpr double kMinimumContrast = 3.0;

// Text and background pairs below 3:1 that the design itself gives, each of the palette's own
// colours: they stay as designed. By colour pair, so that the same colours elsewhere pass too.
struct DesignPair {
    QRgb text;
    QRgb background;
};
constexpr DesignPair kDesignPairs[] = {
    {0xFF57C1E8, 0xFFFFFFFF},  // blueColor on white: the period filters, "+ Add" links, the search row's "Cancel"
    {0xFFFFFFFF, 0xFF57C1E8},  // white on blueColor: "Add", "Save" and "Next" buttons, the side menu's rows
    {0xFFFFFFFF, 0xFFFFB700},  // white on lightOrangeColor: "Open" status chips, "Sign In"
    {0xFFFFFFFF, 0xFFA4D55D},  // white on greenColor: "Paid" chips, "Create" and "Update"
    {0xFF009BDE, 0xFFF2F2F7},  // dodgerBlueColor on whiteGrayColor: the alerts' actions
    {0xFFBCBEC0, 0xFFFFFFFF},  // lightGreyColor on white: times, "You've reached the end of the list", placeholders
    {0xFFBCBEC0, 0xFFF3F4F7},  // lightGreyColor on pageGroundColor: "You've reached the end of the list" under documents
    {0xFFBCBEC0, 0xFFE6E6E6},  // lightGreyColor on a row chosen in edit mode (lightGrayOverlayColor over white): times
    {0xFF009BDE, 0xFFD9E7F5},  // dodgerBlueColor on notificationHeaderBlueColor: the notification list's day headers
    {0xFF009BDE, 0xFFDDF3FA},  // dodgerBlueColor on lightEmptyBlueColor: a chosen filter button
    {0xFF57C1E8, 0xFFF2F2F7},  // blueColor on whiteGrayColor: a period button on a grey card
    {0xFF57C1E8, 0xFFF3F4F7},  // blueColor on pageGroundColor: the form's "Edit" links beside its section titles
    {0xFFFFB700, 0xFFFFFFFF},  // lightOrangeColor on white: the "Open" status colour of numbers and headers
    {0xFFBBBBBB, 0xFFFFFFFF},  // greyTextColor at 0.5 on white: an extra amount of 0 in the form's totals
    {0xFFE58B6A, 0xFFFFFFFF},  // orangeRedColor on white: the "Archive" mark of the view-based product row
    {0xFFFF3B30, 0xFFF7D9D3},  // systemRedColor on lightWarningPinkColor: a form's line short of stock
    // captionGreyColor faded by an account's depth in the balance sheet and profit and loss (1 - n/10,
    // never below 0.3) on white: alphas 0.6, 0.5 and 0.3 (0.4 is the pair above).
    {0xFF999999, 0xFFFFFFFF},
    {0xFFAAAAAA, 0xFFFFFFFF},
    {0xFFCCCCCC, 0xFFFFFFFF},
    {0xFFD9D9DA, 0xFF818082},  // lightWhiteColor on lightMediumGreyColor: a language badge not chosen
    {0xFFC5E7F7, 0xFF009BDE},  // detailBlueColor on dodgerBlueColor: the payment form's "Total Payment" caption
    // White at 70 % opacity on dodgerBlueColor (as painted, rounded either way): the titles of the
    // tab menus' other tabs.
    {0xFFB3E1F5, 0xFF009BDE},
    {0xFFB2E1F5, 0xFF009BDE},
};

bool isDesignPair(QRgb text, QRgb background)
{
    for (const DesignPair& pair : kDesignPairs) {
        if ((pair.text | 0xff000000u) == (text | 0xff000000u) && (pair.background | 0xff000000u) == (background | 0xff000000u))
            return true;
    }
    return false;
}
constexpr int kTolerance = 1;  // pixels a text may overhang before it counts as cut off

QString nameOf(const QWidget* widget)
{
    QString name = widget->objectName();
    if (name.isEmpty())
        name = QStringLiteral("(unnamed)");
    return QStringLiteral("%1:%2").arg(name, QLatin1String(widget->metaObject()->className()));
}

// The widget's name, then the nearest named ancestors, so that an unnamed label in a cell still
// says where it is.
QString pathOf(const QWidget* widget, const QWidget* root)
{
    QStringList parts{nameOf(widget)};
    int named = 0;
    for (const QWidget* p = widget->parentWidget(); p && p != root && named < 2; p = p->parentWidget()) {
        if (p->objectName().isEmpty())
            continue;
        parts.prepend(p->objectName());
        ++named;
    }
    return parts.join(QStringLiteral(" > "));
}

QRect rectIn(const QWidget* widget, const QWidget* root)
{
    return QRect(widget->mapTo(root, QPoint(0, 0)), widget->size());
}

bool isScrollViewport(const QWidget* widget)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return area && area->viewport() == widget;
}

// What the root shows of `rect` (in root coordinates) of `widget`: clipped by the window and by
// every ancestor. `cutBy` names the first ancestor that cuts it without being a scrolled viewport
// (where rows leaving the view is normal), or the window.
QRect visiblePart(const QWidget* widget, const QWidget* root, QRect rect, QString* cutBy)
{
    auto isCut = [](const QRect& whole, const QRect& kept) {
        return !kept.isEmpty() &&
               (kept.width() + kTolerance < whole.width() || kept.height() + kTolerance < whole.height());
    };
    const QRect whole = rect;
    bool scrolled = false;
    for (const QWidget* p = widget->parentWidget(); p && p != root; p = p->parentWidget()) {
        const QRect area = rectIn(p, root);
        const QRect kept = rect & area;
        scrolled = scrolled || (isScrollViewport(p) && isCut(rect, kept));
        // A parent as large as the window cuts what the window cuts: that is named below.
        if (cutBy && cutBy->isEmpty() && isCut(rect, kept) && !isScrollViewport(p) && !area.contains(root->rect()))
            *cutBy = nameOf(p);
        rect = kept;
        if (rect.isEmpty())
            return rect;
    }
    rect &= root->rect();
    if (cutBy && cutBy->isEmpty() && !scrolled && isCut(whole, rect))
        *cutBy = QStringLiteral("the window");
    return rect;
}

double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The widget drawn above `widget` that hides part of `rect` with a painted background, if any.
bool isDrawnAbove(const QWidget* over, const QWidget* widget, const QWidget* root)
{
    QList<const QWidget*> chain;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        chain << w;
        if (w == root)
            break;
    }
    const QWidget* below = over;
    for (const QWidget* w = over; w; below = w, w = w->parentWidget()) {
        const qsizetype at = chain.indexOf(w);
        if (at < 0)
            continue;
        if (at == 0 || below == w)
            return false;  // `over` is the widget itself or one of its children
        const QWidget* mine = chain.at(at - 1);
        const QObjectList& children = w->children();
        return children.indexOf(const_cast<QWidget*>(below)) > children.indexOf(const_cast<QWidget*>(mine));
    }
    return false;
}

bool paintsOpaque(const QWidget* widget)
{
    if (widget->autoFillBackground())
        return widget->palette().color(widget->backgroundRole()).alpha() == 255;
    return widget->testAttribute(Qt::WA_OpaquePaintEvent);
}

// A widget that paints a ground of its own, opaque or not: laid over a whole text it hides or
// dims that text on purpose (a cover over a part that is switched off).
bool paintsGround(const QWidget* widget)
{
    if (widget->autoFillBackground())
        return widget->palette().color(widget->backgroundRole()).alpha() > 0;
    return widget->testAttribute(Qt::WA_OpaquePaintEvent) || widget->testAttribute(Qt::WA_StyledBackground);
}

// The banner that slides over the top of a screen for a few seconds covers what is below it by
// design; so does the dismissable banner of a failed request.
bool isPassingNotice(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<const LKNotificationView*>(w))
            return true;
    return false;
}

// Where a plain Qt button puts its text: its own style sheet, or the nearest one above it that
// speaks of alignment, may align it left or right.
Qt::Alignment buttonTextAlignment(const QAbstractButton* button)
{
    // The kit's aligned button places its text by its own alignment.
    if (const auto* aligned = qobject_cast<const LKAlignedButton*>(button))
        return aligned->contentAlignment();
    static const QRegularExpression align(QStringLiteral("text-align\\s*:\\s*(left|right|center)"));
    for (const QWidget* w = button; w; w = w->parentWidget()) {
        const QRegularExpressionMatch match = align.match(w->styleSheet());
        if (!match.hasMatch())
            continue;
        if (match.captured(1) == QLatin1String("center"))
            break;
        return (match.captured(1) == QLatin1String("left") ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    }
    return Qt::AlignCenter;
}

class Audit {
public:
    Audit(QWidget* root, const QImage& painted)
        : root_(root), image_(painted.convertToFormat(QImage::Format_RGB32)), dpr_(painted.devicePixelRatio())
    {
        for (QWidget* w : root->findChildren<QWidget*>())
            if (w->isVisibleTo(root))
                visible_ << w;
    }

    QStringList run()
    {
        for (QWidget* w : std::as_const(visible_)) {
            if (auto* label = qobject_cast<QLabel*>(w))
                auditLabel(label);
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                auditButton(button);
            if (auto* table = qobject_cast<platform::ui::TableView*>(w))
                auditList(table);
            if (auto* panel = qobject_cast<platform::ui::PopoverPanel*>(w))
                auditPopover(panel);
        }
        return findings_;
    }

private:
    void add(const QWidget* widget, const QString& text, const QString& problem)
    {
        findings_ << QStringLiteral("%1 \"%2\" %3").arg(pathOf(widget, root_), text.left(40), problem);
    }

    void auditLabel(QLabel* label)
    {
        const QString text = label->text();
        if (text.trimmed().isEmpty())
            return;
        const QRect cr = label->contentsRect();
        const QFontMetrics fm(label->font());
        const bool rich =
            label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        QSize needed;
        QString plain = text;
        if (rich) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setDocumentMargin(0);
            doc.setHtml(text);
            plain = doc.toPlainText();
            if (label->wordWrap())
                doc.setTextWidth(cr.width());
            needed = doc.size().toSize();
        } else if (label->wordWrap()) {
            needed = fm.boundingRect(QRect(0, 0, cr.width(), 1 << 20), int(Qt::TextWordWrap), text).size();
        } else {
            needed = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, text).size();
        }
        // A label that cuts its own text short with "…" paints no wider than itself.
        if ((dynamic_cast<const ElidesItsText*>(label) || ElidesItsLine::elides(label)) && !label->wordWrap())
            needed.setWidth(std::min(needed.width(), cr.width()));
        const QRect textRect =
            QStyle::alignedRect(label->layoutDirection(), label->alignment(), needed, cr).translated(rectIn(label, root_).topLeft());
        checkText(label, plain, textRect, rectIn(label, root_));
        if (needed.width() > cr.width() + kTolerance && !label->wordWrap())
            add(label, plain, QStringLiteral("does not fit: needs %1 px, has %2, and is not elided").arg(needed.width()).arg(cr.width()));
        else if (needed.height() > cr.height() + kTolerance + (fm.height() - fm.tightBoundingRect(QStringLiteral("Hg")).height()))
            add(label, plain, QStringLiteral("is cut off: needs %1 px of height, has %2").arg(needed.height()).arg(cr.height()));
    }

    void auditButton(QAbstractButton* button)
    {
        const QString text = button->text();
        if (text.trimmed().isEmpty())
            return;
        const QFontMetrics fm(button->font());
        const QRect area = button->rect();
        if (area.width() <= 0 || area.height() <= 0)
            return;  // collapsed: nothing of it is shown
        const QRect own = rectIn(button, root_);
        const Qt::Alignment alignment = buttonTextAlignment(button);
        QRect textRect = fm.boundingRect(area, int(alignment), text).translated(own.topLeft());
        if (alignment != Qt::AlignCenter)  // padded by its style sheet: look along the whole row
            textRect = QRect(own.left() + 2, textRect.top(), own.width() - 4, textRect.height());
        checkText(button, text, textRect, own);
        // Buttons of our own kit elide when they paint; a plain Qt button clips.
        const QMetaObject* meta = button->metaObject();
        if (meta != &QPushButton::staticMetaObject && meta != &QToolButton::staticMetaObject)
            return;
        // The room the style leaves for the text: a push button's frame and padding as its style
        // (or style sheet) draws them; a tool button's frame.
        int room = area.width() - 4;
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = text;
            option.features = push->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
            room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
        }
        if (!button->icon().isNull())
            room -= button->iconSize().width() + 4;
        if (fm.horizontalAdvance(text) > room + kTolerance)
            add(button, text, QStringLiteral("does not fit its button: needs %1 px, has %2").arg(fm.horizontalAdvance(text)).arg(room));
    }

    static bool scrollsClearOfButton(const QWidget* widget)
    {
        for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
            const auto* list = qobject_cast<const platform::ui::ScrollView*>(w);
            if (list && list->floatingButtonInset() > 0)
                return true;
        }
        return false;
    }

    // Placement, cover and contrast of a text painted in `textRect` by `widget` (root coordinates).
    void checkText(const QWidget* widget, const QString& text, const QRect& textRect, const QRect& own)
    {
        const QRect painted = textRect & own.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
        QString cutBy;
        const QRect seen = visiblePart(widget, root_, painted.isEmpty() ? textRect : painted, &cutBy);
        if (seen.isEmpty())
            return;  // scrolled away or off screen: nothing of it is shown
        if (!cutBy.isEmpty())
            add(widget, text, QStringLiteral("is cut off by %1").arg(cutBy));
        // Widgets drawn above the text: the floating button over any of it is a fault, so is any
        // opaque widget over a part of it.
        const QRect rootArea = root_->rect();
        QList<std::pair<const QWidget*, QRect>> above;
        for (const QWidget* over : std::as_const(visible_)) {
            if (over == widget || !isDrawnAbove(over, widget, root_))
                continue;
            QString ignored;
            const QRect cover = visiblePart(over, root_, rectIn(over, root_), &ignored);
            if (!cover.intersects(seen))
                continue;
            // A passing banner may cover anything for its few seconds; what lies wholly under it
            // is not shown then, so there is nothing of it to read.
            if (isPassingNotice(over)) {
                if (cover.contains(seen))
                    return;
                continue;
            }
            // Behind a page, an empty view or a cover over all of it, or behind a backdrop over
            // the whole window, nothing of the text is left to read.
            const bool whole = cover.contains(seen);
            if (whole && (paintsGround(over) || cover.width() * cover.height() * 10 >= rootArea.width() * rootArea.height() * 9))
                return;
            above.append({over, cover});
        }
        for (const auto& [over, cover] : std::as_const(above)) {
            const bool floating = qobject_cast<const platform::ui::FloatingActionButton*>(over) != nullptr;
            // A row of a list that keeps room for the button scrolls clear of it.
            if (floating && scrollsClearOfButton(widget))
                return;
            if (floating || (paintsOpaque(over) && !cover.contains(seen))) {
                add(widget, text, QStringLiteral("is covered by %1").arg(nameOf(over)));
                return;
            }
        }
        // Text of a control that is switched off needs no contrast, as the accessibility
        // guidelines have it; nor can a line scrolled mostly out of view be read for it.
        if (!widget->isEnabled() || seen.height() * 2 < textRect.height())
            return;
        checkContrast(widget, text, seen);
    }

    void checkContrast(const QWidget* widget, const QString& text, const QRect& seen)
    {
        const QRect px(QPoint(int(seen.left() * dpr_), int(seen.top() * dpr_)),
                       QSize(int(seen.width() * dpr_), int(seen.height() * dpr_)));
        const QRect inImage = px & image_.rect();
        if (inImage.width() < 2 || inImage.height() < 2)
            return;
        QHash<QRgb, int> counts;
        for (int y = inImage.top(); y <= inImage.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
            for (int x = inImage.left(); x <= inImage.right(); ++x)
                ++counts[line[x] | 0xff000000u];
        }
        QRgb background = 0;
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most) {
                most = it.value();
                background = it.key();
            }
        }
        double best = 1.0;
        QRgb ink = background;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            const double ratio = contrastRatio(it.key(), background);
            if (ratio > best) {
                best = ratio;
                ink = it.key();
            }
        }
        if (best < 1.05)
            add(widget, text, QStringLiteral("is not painted: its place shows only #%1").arg(background & 0xffffff, 6, 16, QLatin1Char('0')));
        else if (best < kMinimumContrast && !isDesignPair(ink, background))
            add(widget, text,
                QStringLiteral("contrasts %1:1 with what is behind it (#%2 on #%3); at least 3:1 is readable")
                    .arg(best, 0, 'f', 2)
                    .arg(ink & 0xffffff, 6, 16, QLatin1Char('0'))
                    .arg(background & 0xffffff, 6, 16, QLatin1Char('0')));
    }

    void auditList(platform::ui::TableView* table)
    {
        int rows = 0;
        for (int s = 0; s < table->numberOfSections(); ++s)
            rows += table->numberOfRowsInSection(s);
        if (rows == 0)
            return;
        QString ignored;
        const QRect seen = visiblePart(table->viewport(), root_, rectIn(table->viewport(), root_), &ignored);
        if (seen.isEmpty())
            return;
        const QList<platform::ui::TableViewCell*> cells = table->visibleCells();
        for (const auto* cell : cells) {
            const QRect shown = visiblePart(cell, root_, rectIn(cell, root_), &ignored);
            if (shown.height() >= cell->height() && cell->height() > 0)
                return;  // one row shown whole
        }
        if (cells.isEmpty() && table->contentSize().height() <= seen.height())
            return;  // only headers and footers: nothing to scroll to
        findings_ << QStringLiteral("%1 has %2 rows but shows none of them whole (%3 px tall)")
                         .arg(pathOf(table, root_))
                         .arg(rows)
                         .arg(seen.height());
    }

    void auditPopover(platform::ui::PopoverPanel* panel)
    {
        QString ignored;
        const QRect card = visiblePart(panel, root_, panel->cardRect().translated(rectIn(panel, root_).topLeft()), &ignored);
        const QRect px = QRect(card.topLeft() * dpr_, card.size() * dpr_) & image_.rect();
        if (px.isEmpty()) {
            findings_ << QStringLiteral("%1 is shown but not on screen").arg(pathOf(panel, root_));
            return;
        }
        const QRgb first = image_.pixel(px.topLeft());
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x)
                if (contrastRatio(image_.pixel(x, y), first) > 1.5)
                    return;
        findings_ << QStringLiteral("%1 is shown with an empty card").arg(pathOf(panel, root_));
    }

    QWidget* root_;
    QImage image_;
    double dpr_;
    QList<QWidget*> visible_;
    QStringList findings_;
};

}  // namespace

double contrastRatio(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QStringList auditLayout(QWidget* root, const QImage& painted)
{
    if (!root || painted.isNull())
        return {};
    return Audit(root, painted).run();
}

}  // namespace testsupport
