/*
 * Builds a white screen with a logo above a name, centred vertically; the name also serves as the
 * object name.
 */
#include "screens/shell/shell_placeholder_controller.h"

#include "components/lk_label.h"
#include "platform/ui/image_view.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QVBoxLayout>

ShellPlaceholderController::ShellPlaceholderController(const QString& name, QWidget* parent)
    : ViewController(parent)
    , name_(name)
{
    setObjectName(name);
}

void ShellPlaceholderController::viewDidLoad()
{
    // Without this, Qt would not paint the palette's window colour as the widget's background.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->setSpacing(16);
    // This stretch and the equal one at the end share the spare height, which keeps the logo and
    // the name in the middle.
    layout->addStretch(1);
    auto* logo = new platform::ui::ImageView(UIImageExt::imageNamed(QStringLiteral("img_logo_lekora")),
                                             platform::ui::ImageView::ContentMode::ScaleAspectFit, this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    // Only the height is fixed; the width follows the layout.
    logo->setFixedHeight(64);
    layout->addWidget(logo);
    auto* label = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::mediumGreyColor(),
                                                             Qt::AlignHCenter));
    label->setObjectName(QStringLiteral("lblName"));
    label->setText(name_);
    layout->addWidget(label);
    layout->addStretch(1);
}
