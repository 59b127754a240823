#pragma once

#include "components/base_view_controller.h"
#include "platform/error.h"
#include "screens/transaction/form/attachment_source.h"

#include <QDateTime>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QToolButton>
#include <QUrl>
#include <QVariantMap>

#include <memory>
#include <optional>

class CreateFormViewModel;

class TransAttachment;
class TransInvoice;
class Transaction;

// One answer of a field sub-editor (or of a form's own account picker), read from its
// notification. The editors post a key with a null value to clear the field, so a key that is
// there without a value reads as the empty value of its type; a key that is not there leaves the
// field alone. A value of another type than the form expects is no answer either.
class SubEditorAnswer {
public:
    SubEditorAnswer(QString name, QVariantMap userInfo) : name_(std::move(name)), userInfo_(std::move(userInfo)) {}

    QString name() const { return name_; }
    const QVariantMap& userInfo() const { return userInfo_; }
    bool contains(const QString& key) const { return userInfo_.contains(key); }

    // Nothing when the key is not there (or holds another type); T{} when it holds null (a
    // cleared field: a null record, "", an empty list); else the value.
    template <class T>
    std::optional<T> field(const QString& key) const
    {
        const auto it = userInfo_.constFind(key);
        if (it == userInfo_.constEnd())
            return std::nullopt;
        if (!it->isValid() || it->isNull())
            return T{};
        if (it->metaType() == QMetaType::fromType<T>())
            return it->value<T>();
        if constexpr (std::is_same_v<T, QString> || std::is_arithmetic_v<T>) {
            if (it->canConvert<T>())
                return it->value<T>();
        }
        return std::nullopt;
    }
    // A record of the answer: nothing when the key is not there, a null record when it is cleared.
    template <class T>
    std::optional<std::shared_ptr<T>> record(const QString& key) const
    {
        return field<std::shared_ptr<T>>(key);
    }

private:
    QString name_;
    QVariantMap userInfo_;
};

// What a view-based entry form tells its base (BaseCreateController) and answers it. The first
// two are asked always; the others have the answer of a form that does not give one.
class BaseCreateControllerProtocol {
public:
    virtual ~BaseCreateControllerProtocol() = default;

    // The navigation title.
    virtual QString titleOfCreatePage() = 0;
    // The draft the form edits: the body of the save, its `UUIDString` the attachment token.
    virtual std::shared_ptr<Transaction> dataOfTransaction() = 0;
    // A form that gives a variant shows the close icon in place of the back arrow.
    virtual std::optional<qint64> variantTypeOfTransaction() { return std::nullopt; }

    virtual void onSuccessfullyUploadedAttachment(const std::shared_ptr<TransAttachment>& attachment) { Q_UNUSED(attachment); }
    virtual void onSuccessfullyDeletedAttachment(qint64 attachmentID) { Q_UNUSED(attachmentID); }
    virtual void onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document) { Q_UNUSED(document); }
    // After the base has shown the failure.
    virtual void onFailureCreatedTransactionWithError(const platform::Error& error, int responseCode)
    {
        Q_UNUSED(error);
        Q_UNUSED(responseCode);
    }
    virtual void onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>& document) { Q_UNUSED(document); }
    virtual void onFailureUpdatedTransactionWithError(const platform::Error& error, int responseCode)
    {
        Q_UNUSED(error);
        Q_UNUSED(responseCode);
    }
    // Right before the form is left through its back button.
    virtual void isCheckSaveBefore() {}
    // Checked before a save; false stops it (the form has shown its message). Nothing: valid.
    virtual std::optional<bool> isDataValid() { return std::nullopt; }
    // Right before the form pops itself.
    virtual void releaseAllObject() {}
    // The attachment token when the draft has none.
    virtual std::optional<QString> getUUIDString() { return std::nullopt; }

    // The sub-editor notifications the form listens to while it is on the navigation stack
    // (kNotificationSubmitCT...), sent to it (by the editors it opened, their answer target, or by
    // itself), and each answer, in the order posted: the expense-line editor's
    // "Contact" reaches the form before its "Item". The base has set `isValueChanged` first.
    virtual QStringList subEditorNotifications() { return {}; }
    virtual void didSubmitSubEditorAnswer(const SubEditorAnswer& answer) { Q_UNUSED(answer); }
};

// The base of the view-based entry forms (bank transfer, withdrawal and deposit; the expense,
// purchase and payment forms): the navigation bar with the save button, leaving with the discard
// prompt, saving (validation, the create-option sheets of purchase and expense drafts, the create
// or update request and its outcome), the sub-editors' answers, and attachments (the source
// sheet, the pickers, naming and encoding, upload with the draft's token, opening, deletion).
//
// A save that timed out may have reached the service: its retry sends the same draft with the
// same token again, and the service answers a repeated token with the document it stored first.
class BaseCreateController : public BaseViewController {
    Q_OBJECT
public:
    explicit BaseCreateController(QWidget* parent = nullptr);
    ~BaseCreateController() override;

    BaseCreateControllerProtocol* protocol() const { return protocol_; }
    void setProtocol(BaseCreateControllerProtocol* protocol) { protocol_ = protocol; }
    // Set by the form when it is created: the save updates the stored document.
    bool isEdit() const { return isEdit_; }
    void setIsEdit(bool edit) { isEdit_ = edit; }
    // The user changed something; decides whether leaving asks first. The base sets it after an
    // attachment change and a sub-editor answer, and never clears it.
    bool isValueChanged() const { return isValueChanged_; }
    void setIsValueChanged(bool changed) { isValueChanged_ = changed; }
    // The localised text of the option picked in a create-option sheet ("" before any).
    QString createType() const { return createType_; }
    void setCreateType(const QString& type) { createType_ = type; }
    // From an image result until its picker has closed; a further result then is ignored.
    bool isImageSelected() const { return attachments_.isImageSelected(); }

    void setViewModel(std::unique_ptr<CreateFormViewModel> viewModel);
    const CreateFormViewModel& viewModel() const { return *viewModel_; }

    // Leaving: with changes the discard prompt first; then isCheckSaveBefore and backToPreviousPage.
    void backButtonDidTap();
    // releaseAllObject, then pops the form, animated.
    void backToPreviousPage();
    // Save: validation, then the update, an option sheet or the create.
    void btnSubmitDidSelect();
    virtual void showCreateInvoiceAcctionSheet(const std::shared_ptr<Transaction>& draft);
    virtual void showCreateOrderAcctionSheet(const std::shared_ptr<Transaction>& draft);
    void showCreateExpenseAcctionSheet(const std::shared_ptr<Transaction>& draft);
    void createTransaction(const std::shared_ptr<Transaction>& draft);

    // Attachments, picked through the form's AttachmentSource (whole seconds in a picture's name,
    // a picture over the limit shrunk, a document under its address's last part as written, an
    // unreadable one told in a warning).
    void showAttachmentPickerOption() { attachments_.showSourceChoice(); }
    void presentCamera() { attachments_.presentCameraPhoto(); }
    void presentPhotoLibrary() { attachments_.presentPhotoLibrary(); }
    void presentDocumentBrowser() { attachments_.presentDocumentBrowser(); }
    void imagePickerControllerDidFinishPickingMediaWithInfo(const ImagePickerResult& result)
    {
        attachments_.pickedImage(result);
    }
    void documentPickerDidPickDocumentAtURL(const QUrl& url) { attachments_.pickedDocument(url); }
    // The largest document any form takes, in bytes (kMaxImageFileSize); a larger one is refused
    // with a failure banner before it is read.
    static qint64 documentSizeLimit() { return AttachmentSource::sizeLimit(); }
    void uploadAttachmentWithData(const QByteArray& data, const QString& fileName, const QString& mimeType);
    // Opens the attachment in the kit's in-app browser (web addresses only).
    void shouldSelectAttachment(const std::shared_ptr<TransAttachment>& attachment) override;
    // Asks, then deletes.
    void shouldDeleteAttachment(const std::shared_ptr<TransAttachment>& attachment);
    // An edit form drops the attachment from the draft at once (the update leaves it out); a new
    // form deletes the upload first.
    void deleteAttachmentWithID(qint64 attachmentID);

    // Removes the form from every notification it observes.
    void unregisterNotification();

    // The save button ("btnSubmit").
    QToolButton* submitButton() const { return btnSubmit_; }

protected:
    // Saving a new draft once it is valid: the option sheet of its kind, or the create at once.
    virtual void submitNewDraft(const std::shared_ptr<Transaction>& draft);
    // An option sheet whose choices are these localised texts (shown with a capital first
    // letter) and Cancel; a choice becomes `createType` and creates the draft.
    void showCreateOptionSheet(const std::shared_ptr<Transaction>& draft, const QStringList& options);
    // The road of a new attachment, whose settings a form may change when it is made.
    AttachmentSource& attachmentSource() { return attachments_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    bool navigationShouldPopOnBackButton() override;

private:
    void saveDraft(const std::shared_ptr<Transaction>& draft, bool edit);
    void showSaveFailure(const platform::Error& error, const std::shared_ptr<Transaction>& draft, bool edit);
    void registerSubEditorNotifications();

    BaseCreateControllerProtocol* protocol_ = nullptr;
    std::unique_ptr<CreateFormViewModel> viewModel_;
    bool isEdit_ = false;
    bool isValueChanged_ = false;
    QString createType_;
    QPointer<QToolButton> btnSubmit_;
    AttachmentSource attachments_;
};
