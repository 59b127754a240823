#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class BaseViewController;

namespace platform::ui {
class AlertController;
}

// A picture handed back by an image picker: a camera shot (its edited image) or a photo of the
// library (its original image and the address of the library item).
struct ImagePickerResult {
    enum class Source { Camera, PhotoLibrary, Other };
    Source source = Source::Other;
    QImage originalImage;
    QImage editedImage;
    QUrl referenceURL;
};

// A sheet of options without title or message: an action sheet on a phone, a centred alert on a
// tablet.
platform::ui::AlertController* formOptionSheet(const QString& objectName);

// The road of a new attachment of a form, from the choice of its source to the bytes, name and
// type it is uploaded under; every form that attaches files (the view-based and table entry
// forms and the entry form's other-info page) goes through it:
// - the source sheet: "ProductCreate-TakePhoto", "TransactionCreate-PhotoVideoLibrary",
//   "TransactionCreate-Document" and "Common-Cancel";
// - this desktop has no camera (a warning says so); the open-file dialog stands for the photo
//   library (pictures) and for the document browser (pictures and PDF files);
// - a picture is sent as JPEG at quality 0.7, named "IMG_<yyyyMMdd_HHmmss>_<seconds since
//   1970>.<extension>" and typed as the JPEG it is; a second picture before the picker has closed
//   is not taken;
// - a document is read whole, up to kMaxImageFileSize bytes ("File size is too big" beyond), and
//   sent under its file name as the user sees it (decodedNameOf: "nota#12 toko.pdf", never the
//   escapes its address writes) and its type.
// What the forms' designs give differently is a setting. The upload itself is the form's.
class AttachmentSource {
public:
    // A picture whose JPEG is over the size limit.
    enum class OversizePicture { Shrink, Refuse };
    // A document that cannot be read.
    enum class UnreadableDocument { WarningAlert, Banner };

    struct Settings {
        // The seconds in a picture's name: whole, or with their fraction (so that two pictures of
        // one second get two names).
        bool secondsWithFraction = false;
        // Shrunk until it fits, or refused with the "File size is too big" banner.
        OversizePicture oversizePicture = OversizePicture::Shrink;
        // A warning alert with the reader's words, or the "File cannot be read" banner.
        UnreadableDocument unreadableDocument = UnreadableDocument::WarningAlert;
    };

    using Upload = std::function<void(const QByteArray& data, const QString& fileName, const QString& mimeType)>;

    // `screen` shows the sheet, the dialogs and the messages, and holds the pickers' answers.
    AttachmentSource(BaseViewController* screen, Upload upload);
    AttachmentSource(BaseViewController* screen, Upload upload, const Settings& settings);

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }

    void showSourceChoice();
    // This desktop has no camera: says so.
    void presentCameraPhoto();
    // The open-file dialog for pictures; the picture goes on as a photo of the library.
    void presentPhotoLibrary();
    // The open-file dialog for pictures and PDF files.
    void presentDocumentBrowser();
    void pickedImage(const ImagePickerResult& result);
    void pickedDocument(const QUrl& url);
    // From an image result until its picker has closed; a further result then is ignored.
    bool isImageSelected() const { return isImageSelected_; }

    // The largest attachment, in bytes (kMaxImageFileSize).
    static qint64 sizeLimit();
    // "IMG_<yyyyMMdd_HHmmss in the device's zone>_<seconds since 1970>.<extension>"; the seconds
    // whole, or with their fraction in the shortest text that reads back to the same number.
    static QString imageFileName(const QDateTime& moment, const QString& extension, bool secondsWithFraction);
    // The JPEG bytes at quality 0.7 of a picture shrunk until they fit the limit. Nothing for a
    // null picture.
    static std::optional<QByteArray> shrunkJpeg(const QImage& image);
    // The extension and MIME type that name `data` truthfully: the source's extension (lower
    // case) when it names the same type as the bytes, else the type's own extension.
    static QPair<QString, QString> namingOf(const QByteArray& data, const QString& sourceExtension);
    // The address's last part, decoded, cut to its base name, without quotes or control
    // characters ("attachment" when nothing is left).
    static QString decodedNameOf(const QUrl& url);

private:
    std::optional<QByteArray> pictureData(const QImage& image);
    void tooBig();
    void unreadable(const QString& readersWords);

    QPointer<BaseViewController> screen_;
    Upload upload_;
    Settings settings_;
    bool isImageSelected_ = false;
};
