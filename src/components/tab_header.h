#pragma once

#include <QString>

#include <functional>

class QPushButton;
class QWidget;

// The header of a screen's two pages (the products and contacts sections, the product and contact
// details): a blue bar of two equal tab buttons and the white indicator line that its screen
// places under the selected one.
struct TabHeader {
    QWidget* view = nullptr;
    QPushButton* leftButton = nullptr;
    QPushButton* rightButton = nullptr;
    QWidget* indicator = nullptr;

    // A header `height` points high in `parent`; the views take the given object names and each
    // button runs its action when tapped.
    static TabHeader make(QWidget* parent, int height, const QString& name, const QString& leftName,
                                 std::function<void()> leftAction, const QString& rightName,
                                 std::function<void()> rightAction, const QString& indicatorName);
    // Puts `indicator` `thickness` high at the foot of its bar (`barHeight` high), from `leading`,
    // `width` wide.
    static void placeIndicator(QWidget* indicator, int leading, int width, int barHeight, int thickness);
};
