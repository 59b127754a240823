#include "components/form_bar_buttons.h"

#include "components/kit_styles.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/view_controller.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace FormBarButtons {

QToolButton* install(platform::ui::ViewController* form, const QString& saveTitle, std::function<void()> save,
                     bool withClose, const QString& closeName, std::function<void()> close)
{
    auto* saveButton = KitStyles::barTextButton(QStringLiteral("btnSave"), saveTitle);
    QObject::connect(saveButton, &QToolButton::clicked, form, std::move(save));
    if (!withClose) {
        form->setRightBarWidget(saveButton);
        return saveButton;
    }
    auto* bar = new QWidget;
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    auto* closeButton = new QToolButton(bar);
    closeButton->setObjectName(closeName);
    closeButton->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Close"), Qt::white));
    closeButton->setIconSize(QSize(22, 22));
    closeButton->setAutoRaise(true);
    QObject::connect(closeButton, &QToolButton::clicked, form, std::move(close));
    line->addWidget(closeButton);
    line->addWidget(saveButton);
    form->setRightBarWidget(bar);
    return saveButton;
}

}  // namespace FormBarButtons
