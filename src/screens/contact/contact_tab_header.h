#pragma once

#include <QString>

#include <functional>

class QPushButton;
class QWidget;

// The header of the contact screens' two pages: a blue bar of two equal tab buttons and the white
// indicator line that its screen places under the selected one.
struct ContactTabHeader {
    QWidget* view = nullptr;
    QPushButton* leftButton = nullptr;
    QPushButton* rightButton = nullptr;
    QWidget* indicator = nullptr;

    // A header `height` points high in `parent`; the views take the given object names and each
    // button runs its action when tapped.
    static ContactTabHeader make(QWidget* parent, int height, const QString& name, const QString& leftName,
                                 std::function<void()> leftAction, const QString& rightName,
                                 std::function<void()> rightAction, const QString& indicatorName);
};
