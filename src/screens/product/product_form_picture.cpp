/*
 * Offers the ways to give a product a picture and fetches the picture it already has. Both paths
 * run later than the call that starts them, so their callbacks are tied to the form's life through
 * guarded(). A newly picked image goes straight to the caller's callback, while a stored one is
 * handed to the model first, and the model decides whether the form hears of it.
 */
#include "screens/product/product_form_picture.h"

#include "components/base_view_controller.h"
#include "models/product.h"
#include "platform/error.h"
#include "platform/file_picker.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/guarded.h"
#include "platform/ui/image_loader.h"
#include "screens/product/product_form_model.h"

#include <QImage>
#include <QPointer>
#include <QUrl>

namespace ProductFormPicture {

namespace {

QString productText(const char* key)
{
    return platform::localized(QLatin1String(key), QStringLiteral("Product"));
}

}  // namespace

void openChooser(BaseViewController* form, const FilePick& pickFile, const Picked& picked)
{
    using platform::ui::AlertAction;
    using platform::ui::AlertController;
    const auto style = platform::Screen::main().isTablet() ? AlertController::Style::Alert
                                                           : AlertController::Style::ActionSheet;
    auto* chooser = new AlertController(productText("ProductCreate-SelectMethod"), QString(), style);
    chooser->setObjectName(QStringLiteral("imageMethodChooser"));
    // The handlers run after this function has returned, when the form may be gone. QPointer turns
    // null once the form is destroyed, and both handlers test it before use.
    QPointer<BaseViewController> self(form);
    chooser->addAction(AlertAction{productText("ProductCreate-TakePhoto"), AlertAction::Style::Default, [self] {
                                       if (self && !platform::FilePicker::isCameraAvailable())
                                           self->showWarningAlertWithMessage(productText("ProductCreate-NoCamera"));
                                   }});
    // The handler holds copies of pickFile and picked, because the references passed in may have
    // ended by the time of the tap. With an empty pickFile the tap does nothing.
    chooser->addAction(AlertAction{productText("ProductCreate-SelectFile"), AlertAction::Style::Default,
                                   [self, pickFile, picked] {
                                       if (self && pickFile)
                                           pickFile(self, platform::ui::guarded(self.data(), picked));
                                   }});
    chooser->addAction(AlertAction{platform::localized(QStringLiteral("Common-Cancel"), QStringLiteral("Common")),
                                   AlertAction::Style::Cancel, {}});
    form->presentViewController(chooser, true);
}

// The loader's memory cache is cleared once the picture is here: the model keeps its own copy.
void loadStored(BaseViewController* form, ProductFormModel& model, std::function<void()> shown)
{
    const QUrl address = model.product()->imgURL;
    if (address.isEmpty())
        return;
    // The model is captured by reference and the guard watches the form, so the model must live at
    // least as long as the form. The error is not read: the image goes to the model either way,
    // and its answer decides whether shown runs.
    platform::ui::ImageLoader::shared().downloadImage(
        address, platform::ui::guarded(form, [&model, shown](const QImage& image, const std::optional<platform::Error>&) {
            platform::ui::ImageLoader::shared().clearMemoryCache();
            if (model.storedPictureArrived(image) && shown)
                shown();
        }));
}

}  // namespace ProductFormPicture
