/*
 * Asks the user how to supply a product picture and starts the form's own way of choosing a file.
 * The alert outlives the call that opens it, so the form is watched while it is up and the
 * callback is guarded once more for the time the file is being chosen.
 * ProductFormPicture::openChooser has the same steps in its own copy, so a change here does not
 * reach it.
 */
#include "screens/product/product_picture_chooser.h"

#include "components/base_view_controller.h"
#include "platform/file_picker.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/guarded.h"

#include <QImage>
#include <QPointer>

namespace ProductPictureChooser {

namespace {

QString productText(const char* key)
{
    return platform::localized(QLatin1String(key), QStringLiteral("Product"));
}

}  // namespace

// The form must not be null, since it is used without a check to present the alert.
void open(BaseViewController* form, const FilePick& pickFile, const Picked& picked)
{
    using platform::ui::AlertAction;
    using platform::ui::AlertController;
    const auto style = platform::Screen::main().isTablet() ? AlertController::Style::Alert
                                                           : AlertController::Style::ActionSheet;
    auto* chooser = new AlertController(productText("ProductCreate-SelectMethod"), QString(), style);
    chooser->setObjectName(QStringLiteral("imageMethodChooser"));
    QPointer<BaseViewController> self(form);
    chooser->addAction(AlertAction{productText("ProductCreate-TakePhoto"), AlertAction::Style::Default, [self] {
                                       if (self && !platform::FilePicker::isCameraAvailable())
                                           self->showWarningAlertWithMessage(productText("ProductCreate-NoCamera"));
                                   }});
    chooser->addAction(AlertAction{productText("ProductCreate-SelectFile"), AlertAction::Style::Default,
                                   [self, pickFile, picked] {
                                       // There are two waits to cover: self is tested for the time
                                       // until the tap, and guarded() covers the time until the
                                       // picture arrives.
                                       if (self && pickFile)
                                           pickFile(self, platform::ui::guarded(self.data(), picked));
                                   }});
    // Cancel has no handler, so neither pickFile nor picked runs.
    chooser->addAction(AlertAction{platform::localized(QStringLiteral("Common-Cancel"), QStringLiteral("Common")),
                                   AlertAction::Style::Cancel, {}});
    form->presentViewController(chooser, true);
}

}  // namespace ProductPictureChooser
