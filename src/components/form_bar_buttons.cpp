/*
 * Makes a button through `KitStyles`, connects its tap to the caller's function and places it on
 * the right or left of the screen's bar.
 */
#include "components/form_bar_buttons.h"

#include "components/kit_styles.h"
#include "platform/ui/bar_button.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/view_controller.h"

#include <QToolButton>

namespace FormBarButtons {

QToolButton* install(platform::ui::ViewController* form, const QString& saveTitle, std::function<void()> save)
{
    auto* saveButton = KitStyles::barTextButton(QStringLiteral("btnSave"), saveTitle);
    // The form is the connection's context: once it is destroyed the connection is gone, so `save`
    // may capture the form without outliving it. The back arrow's connection is tied to its screen
    // likewise.
    QObject::connect(saveButton, &QToolButton::clicked, form, std::move(save));
    form->setRightBarWidget(saveButton);
    return saveButton;
}

platform::ui::BarButton* installBackArrow(platform::ui::ViewController* screen, std::function<void()> back,
                                          const QMargins& imageInsets)
{
    platform::ui::BarButton* arrow = KitStyles::barBackArrow(imageInsets);
    QObject::connect(arrow, &QToolButton::clicked, screen, std::move(back));
    screen->setLeftBarWidget(arrow);
    return arrow;
}

}  // namespace FormBarButtons
