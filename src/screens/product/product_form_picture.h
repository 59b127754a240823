#pragma once

#include <functional>

class BaseViewController;
class ProductFormModel;
class QImage;

// The picture of both product forms. The chooser titled "ProductCreate-SelectMethod" (an
// alert on a tablet, an action sheet otherwise) with Take photo, Select file and Cancel. This
// desktop has no camera, so Take photo tells the user to choose a file. Each form says how a file
// is chosen and hears of the picture read from it (a null image when the file held none), for as
// long as it lives.
namespace ProductFormPicture {

using Picked = std::function<void(const QImage& image)>;
// Chooses a file for `form` and hands its picture to `picked`.
using FilePick = std::function<void(BaseViewController* form, Picked picked)>;

void openChooser(BaseViewController* form, const FilePick& pickFile, const Picked& picked);

// An edited product's stored picture, loaded from its address (nothing without one) into `model`
// while `form` lives; `shown` runs when the model took it (see storedPictureArrived).
void loadStored(BaseViewController* form, ProductFormModel& model, std::function<void()> shown);

}  // namespace ProductFormPicture
