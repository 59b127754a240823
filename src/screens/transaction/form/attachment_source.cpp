/*
 * Turns a user's choice of picture or document into bytes, a file name and a MIME type for the
 * upload callback. The choice sheet leads to a file picker, whose answer goes to pickedImage or
 * pickedDocument. Pictures are encoded again as JPEG and named after the moment of picking, while
 * documents keep their bytes and a cleaned form of their own name. Both paths apply the same size
 * limit, though the settings can have a large picture shrunk instead of refused. Problems are
 * shown on the screen, which may be gone by the time an answer arrives and is therefore checked
 * before use.
 */
#include "screens/transaction/form/attachment_source.h"

#include "components/base_view_controller.h"
#include "components/error_presentation.h"
#include "components/kit_styles.h"
#include "platform/clock.h"
#include "platform/date_formatter.h"
#include "platform/file_picker.h"
#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/guarded.h"
#include "utils/constants_date_format.h"
#include "utils/constants_page_size.h"
#include "utils/localized_text.h"
#include "utils/uiimage_ext.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QMimeDatabase>

using platform::ui::AlertAction;
using platform::ui::AlertController;

namespace {

// A picture is sent as JPEG at quality 0.7.
constexpr int kPictureQuality = 70;

}  // namespace

// A tablet gets the centred alert style and other devices the action sheet. The sheet comes back
// without actions: the caller adds them and presents it, and can find it again by its object name.
AlertController* formOptionSheet(const QString& objectName)
{
    auto* sheet = new AlertController(QString(), QString(),
                                      platform::Screen::main().isTablet() ? AlertController::Style::Alert
                                                                          : AlertController::Style::ActionSheet,
                                      KitStyles::alert());
    sheet->setObjectName(objectName);
    return sheet;
}

AttachmentSource::AttachmentSource(BaseViewController* screen, Upload upload)
    : AttachmentSource(screen, std::move(upload), Settings())
{
}

AttachmentSource::AttachmentSource(BaseViewController* screen, Upload upload, const Settings& settings)
    : screen_(screen)
    , upload_(std::move(upload))
    , settings_(settings)
{
}

qint64 AttachmentSource::sizeLimit()
{
    return kMaxImageFileSize;
}

// --- The source and its pickers ---

void AttachmentSource::showSourceChoice()
{
    BaseViewController* screen = screen_;
    if (!screen)
        return;
    auto* sheet = formOptionSheet(QStringLiteral("attachmentSourceSheet"));
    // The guard is tied to the screen while the lambda captures this, so the source has to live at
    // least as long as its screen. The same holds for the pickers' callbacks below.
    sheet->addAction({text("ProductCreate-TakePhoto", "Product"), AlertAction::Style::Default,
                      platform::ui::guarded(screen, [this] { presentCameraPhoto(); })});
    sheet->addAction({text("TransactionCreate-PhotoVideoLibrary", "Transaction"), AlertAction::Style::Default,
                      platform::ui::guarded(screen, [this] { presentPhotoLibrary(); })});
    sheet->addAction({text("TransactionCreate-Document", "Transaction"), AlertAction::Style::Default,
                      platform::ui::guarded(screen, [this] { presentDocumentBrowser(); })});
    sheet->addAction({text("Common-Cancel", "Common"), AlertAction::Style::Cancel, {}});
    screen->presentViewController(sheet, true);
}

void AttachmentSource::presentCameraPhoto()
{
    // The only camera a form could use is the device's own.
    if (screen_ && !platform::FilePicker::isCameraAvailable())
        screen_->showWarningAlertWithMessage(text("TransactionCreate-NoCamera", "Transaction"));
}

void AttachmentSource::presentPhotoLibrary()
{
    BaseViewController* screen = screen_;
    if (!screen)
        return;
    platform::FilePicker::chooseFile(
        screen, platform::FilePicker::Kind::Images, platform::ui::guarded(screen, [this](const QString& path) {
            QImageReader reader(path);
            // Applies the orientation stored in the file to the pixels. Without it a photo taken
            // sideways would be encoded again lying on its side.
            reader.setAutoTransform(true);
            const QImage image = reader.read();
            // A file that holds no picture the app can read is said so in the app's words, not
            // the image reader's.
            if (image.isNull()) {
                screen_->showWarningAlertWithMessage(text("ProductCreate-NotAPicture", "Product"));
                return;
            }
            ImagePickerResult result;
            result.source = ImagePickerResult::Source::PhotoLibrary;
            result.originalImage = image;
            // Only the extension of this address is used later, as a candidate for the upload's
            // file name.
            result.referenceURL = QUrl::fromLocalFile(path);
            pickedImage(result);
        }));
}

void AttachmentSource::presentDocumentBrowser()
{
    BaseViewController* screen = screen_;
    if (!screen)
        return;
    platform::FilePicker::chooseFile(screen, platform::FilePicker::Kind::ImagesAndPdf,
                                     platform::ui::guarded(screen, [this](const QString& path) {
                                         pickedDocument(QUrl::fromLocalFile(path));
                                     }));
}

// --- A picture ---

QString AttachmentSource::imageFileName(const QDateTime& moment, const QString& extension, bool secondsWithFraction)
{
    const QString stamp = platform::DateFormatter(kDateFormatImageFilename).stringFromDate(moment);
    // For a moment 1700000000250 ms after the epoch this gives "1700000000.25" with the fraction
    // and "1700000000" without it. The shortest form drops trailing zeros, so a whole second has
    // no decimal point even when the fraction is asked for.
    const QString seconds =
        secondsWithFraction
            ? QString::number(double(moment.toMSecsSinceEpoch()) / 1000.0, 'f', QLocale::FloatingPointShortest)
            : QString::number(moment.toSecsSinceEpoch());
    return QStringLiteral("IMG_%1_%2.%3").arg(stamp, seconds, extension);
}

// Fits the picture to the limit first and encodes it afterwards; nothing comes back if either step
// fails, and no message is shown for it here.
std::optional<QByteArray> AttachmentSource::shrunkJpeg(const QImage& image)
{
    const std::optional<QImage> fitting = UIImageExt::compressWithMaxSize(image, kMaxImageFileSize);
    if (!fitting)
        return std::nullopt;
    const QByteArray data = UIImageExt::jpegData(*fitting, kPictureQuality);
    if (data.isEmpty())
        return std::nullopt;
    return data;
}

// The bytes decide the type, and the source's extension is kept only if it stands for that same
// type. With JPEG bytes, "JPG" becomes "jpg" and is kept, while "png" maps to image/png, does not
// match, and gives way to the preferred suffix of image/jpeg.
QPair<QString, QString> AttachmentSource::namingOf(const QByteArray& data, const QString& sourceExtension)
{
    const QMimeDatabase mimes;
    const QMimeType type = mimes.mimeTypeForData(data);
    const QString extension = sourceExtension.toLower();
    if (!extension.isEmpty() &&
        mimes.mimeTypeForFile(QStringLiteral("file.") + extension, QMimeDatabase::MatchExtension) == type)
        return {extension, type.name()};
    // A type may have no suffix registered, and the name still needs something after its dot.
    QString own = type.preferredSuffix();
    if (own.isEmpty())
        own = QStringLiteral("bin");
    return {own, type.name()};
}

// With Shrink a large picture is made to fit; otherwise it is encoded as it is and refused with a
// message if too big. An empty answer means there is nothing to upload.
std::optional<QByteArray> AttachmentSource::pictureData(const QImage& image)
{
    if (settings_.oversizePicture == OversizePicture::Shrink)
        return shrunkJpeg(image);
    if (image.isNull())
        return std::nullopt;
    const QByteArray data = UIImageExt::jpegData(image, kPictureQuality);
    if (data.isEmpty())
        return std::nullopt;
    // The limit is compared with the encoded size, not with that of the file picked, and a picture
    // of exactly the limit passes.
    if (data.size() > sizeLimit()) {
        tooBig();
        return std::nullopt;
    }
    return data;
}

void AttachmentSource::pickedImage(const ImagePickerResult& result)
{
    // One picture is handled at a time: the flag stays set until the queued reset at the end has
    // run, and a second result before that is dropped.
    if (isImageSelected_ || !screen_)
        return;
    isImageSelected_ = true;
    // Read before the encoding, so that the name carries the moment of picking however long the
    // work takes.
    const QDateTime now = platform::Clock::now();
    QImage image;
    QString sourceExtension;
    switch (result.source) {
    case ImagePickerResult::Source::PhotoLibrary:
        image = result.originalImage;
        sourceExtension = QFileInfo(result.referenceURL.path()).suffix();
        break;
    case ImagePickerResult::Source::Camera:
        // A camera picture has no file behind it, so the extension stays empty and namingOf takes
        // the suffix from the bytes.
        image = result.editedImage;
        break;
    case ImagePickerResult::Source::Other:
        break;
    }
    if (!image.isNull()) {
        // The bytes are always JPEG, so they are named and typed as JPEG whatever the source was.
        if (const std::optional<QByteArray> data = pictureData(image)) {
            const auto [extension, mimeType] = namingOf(*data, sourceExtension);
            if (upload_)
                upload_(*data, imageFileName(now, extension, settings_.secondsWithFraction), mimeType);
        }
    }
    // The picker closes; a result arriving before it has gone is not taken.
    if (screen_)
        platform::MainQueue::after(0, screen_.data(), [this] { isImageSelected_ = false; });
}

// --- A document ---

QString AttachmentSource::decodedNameOf(const QUrl& url)
{
    // The last part as the address writes it, decoded; an encoded separator inside it still
    // separates, so only what follows the last one is kept.
    const QString encoded = QString::fromUtf8(url.toEncoded(QUrl::RemoveQuery | QUrl::RemoveFragment));
    // For an address ending in "a%2Fb.pdf" the last part decodes to "a/b.pdf", and the next line
    // reduces that to "b.pdf". Backslashes are cut the same way, so no folder part is left in the
    // name.
    QString name = QUrl::fromPercentEncoding(encoded.section(QLatin1Char('/'), -1).toUtf8());
    name = name.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    QString kept;
    kept.reserve(name.size());
    for (const QChar c : std::as_const(name)) {
        // Quotes, line breaks and invisible formatting marks, such as those that reverse the text
        // direction, are dropped, so the name stays on one line and reads as it is written.
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c.category() == QChar::Other_Control ||
            c.category() == QChar::Other_Format || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            continue;
        kept.append(c);
    }
    kept = kept.trimmed();
    // Starts true so that an empty name counts as well: "", "." and ".." all become "attachment",
    // whereas ".txt" is kept.
    bool onlyDots = true;
    for (const QChar c : std::as_const(kept))
        onlyDots = onlyDots && c == QLatin1Char('.');
    return onlyDots ? QStringLiteral("attachment") : kept;
}

void AttachmentSource::tooBig()
{
    if (screen_)
        screen_->showFailedNotificationWithMessage(text("File size is too big", "Transaction"));
}

// The banner shows a fixed text of the app, while the alert builds its message from the file
// reader's own words.
void AttachmentSource::unreadable(const QString& readersWords)
{
    if (!screen_)
        return;
    if (settings_.unreadableDocument == UnreadableDocument::Banner)
        screen_->showFailedNotificationWithMessage(text("File cannot be read", "Transaction"));
    else
        screen_->showWarningAlertWithMessage(ErrorPresentation::messageOf(readersWords));
}

// Checks run from cheap to costly: the reported size, then opening, then reading. Each failure
// shows one message and ends the attempt, so the upload callback gets complete data or is not
// called.
void AttachmentSource::pickedDocument(const QUrl& url)
{
    const QString path = url.toLocalFile();
    const qint64 limit = sizeLimit();
    const QFileInfo info(path);
    // A file over the limit is never read whole.
    if (info.isFile() && info.size() > limit) {
        tooBig();
        return;
    }
    QFile file(path);
    // A missing path is not a regular file either; opening comes before the folder check so that
    // it is reported with the reader's own error.
    if (!file.open(QIODevice::ReadOnly)) {
        unreadable(file.errorString());
        return;
    }
    if (!info.isFile()) {  // a folder
        unreadable(QString());
        return;
    }
    // At most one byte more than the limit: a file that grew since it was looked at is refused too.
    const QByteArray data = file.read(limit + 1);
    // A read that fails midway can still return the bytes it got so far, and these must not go out
    // as a whole document.
    if (file.error() != QFileDevice::NoError) {
        unreadable(file.errorString());
        return;
    }
    if (data.size() > limit) {
        tooBig();
        return;
    }
    // Name and contents are both consulted, since either alone can be ambiguous. The path as
    // picked is used here, and the cleaned name only for the upload.
    const QString mimeType = QMimeDatabase().mimeTypeForFileNameAndData(path, data).name();
    if (upload_)
        upload_(data, decodedNameOf(url), mimeType);
}
