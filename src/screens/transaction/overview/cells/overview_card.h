#pragma once

#include <QColor>
#include <QString>

class LKLabel;
class QWidget;
namespace platform::ui {
class ImageView;
}

// One card of the overview rows: a white rounded card with a colour bar and an icon on the left
// and, beside them, a title, a count line and an amount, one under the other.
struct OverviewCard {
    QWidget* view = nullptr;
    QWidget* color = nullptr;
    platform::ui::ImageView* icon = nullptr;
    LKLabel* title = nullptr;
    LKLabel* description = nullptr;
    LKLabel* transaction = nullptr;

    // The object names of a card's parts.
    struct Names {
        QString view, color, icon, title, description, transaction;
    };

    // A card in `parent` in the bar's colour, its icon the named image tinted the same.
    static OverviewCard make(QWidget* parent, const Names& names, const QColor& bar, const QString& image);
    // Adds a label under the amount, named `name`, in the title's look; hidden.
    LKLabel* addTitleLikeLabel(const QString& name) const;
    // Recolours the bar.
    void setBarColor(const QColor& color) const;
};
