#pragma once

#include <functional>

class BaseViewController;
class QImage;

// The picture step of both product forms: the chooser titled "ProductCreate-SelectMethod" (an
// alert on a tablet, an action sheet otherwise) with Take photo, Select file and Cancel. This
// desktop has no camera, so Take photo tells the user to choose a file. Each form says how a file
// is chosen and hears of the picture read from it (a null image when the file held none), for as
// long as it lives.
namespace ProductPictureChooser {

using Picked = std::function<void(const QImage& image)>;
// Chooses a file for `form` and hands its picture to `picked`.
using FilePick = std::function<void(BaseViewController* form, Picked picked)>;

void open(BaseViewController* form, const FilePick& pickFile, const Picked& picked);

}  // namespace ProductPictureChooser
