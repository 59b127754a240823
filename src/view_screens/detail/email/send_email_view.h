#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/weak_delegate.h"

#include <QString>

class KeyboardDoneBar;
class LKLabel;
class MaterialTextField;
class QPlainTextEdit;
namespace platform::ui {
class ImageView;
}

// Told of every edit of the e-mail form, each with the whole current text, exactly as typed.
class SendEmailViewDelegate {
public:
    virtual ~SendEmailViewDelegate() = default;
    virtual void emailToDidChangeWithText(const QString& text) { Q_UNUSED(text); }
    virtual void emailCcDidChangeWithText(const QString& text) { Q_UNUSED(text); }
    virtual void messageDidChangeWithText(const QString& text) { Q_UNUSED(text); }
};

// What a screen keeps of the form's reports: the three texts as last typed ("" before any).
struct SendEmailTexts : public SendEmailViewDelegate {
    QString emailTo = QStringLiteral("");
    QString emailCc = QStringLiteral("");
    QString emailBodyMessage = QStringLiteral("");

    void emailToDidChangeWithText(const QString& text) override { emailTo = text; }
    void emailCcDidChangeWithText(const QString& text) override { emailCc = text; }
    void messageDidChangeWithText(const QString& text) override { emailBodyMessage = text; }
};

// The form that e-mails a stored document as a PDF: the recipients (To, several separated by
// commas) with the copy recipients (Cc) and the sender shown read-only on the dark panel, then
// the message and a framed box naming the attached file. It keeps nothing but what its controls
// show and checks nothing: its screen holds the texts, checks them and shows the recipient
// error. A tap on either panel outside a control closes the keyboard; while the message is
// edited a Close bar shows above the keyboard.
class SendEmailView : public BaseScreenView {
    Q_OBJECT
public:
    explicit SendEmailView(QWidget* parent = nullptr);
    // A new form filling `screen`, reporting to `delegate`.
    static SendEmailView* installIn(QWidget* screen, SendEmailViewDelegate* delegate);

    SendEmailViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(SendEmailViewDelegate* delegate) { delegate_ = delegate; }

    QWidget* containerDetail() const { return containerDetail_; }
    MaterialTextField* txtFieldTo() const { return txtFieldTo_; }
    MaterialTextField* txtFieldCc() const { return txtFieldCc_; }
    LKLabel* lblFromTitle() const { return lblFromTitle_; }
    LKLabel* lblFrom() const { return lblFrom_; }
    LKLabel* lblInstruction() const { return lblInstruction_; }
    QWidget* containerMessage() const { return containerMessage_; }
    QPlainTextEdit* txtMessage() const { return txtMessage_; }
    QWidget* containerAttachment() const { return containerAttachment_; }
    platform::ui::ImageView* imgAttachment() const { return imgAttachment_; }
    LKLabel* lblAttachmentName() const { return lblAttachmentName_; }
    KeyboardDoneBar* accessoryView() const { return accessoryView_; }

    // The sender and the attached file's name, shown as given.
    void configureViewWithCompanyEmail(const QString& companyEmail, const QString& attachmentName);
    // The message as the recipient field's error line (code 100), animated; it stays until set again.
    void setEmailToErrorWithMessage(const QString& message);
    // Closes the keyboard wherever it is open in the form.
    void hideKeyboard();
    // The handlers of each edit: the field's or the message's whole text to the delegate.
    void emailToDidChange(MaterialTextField* field);
    void emailCcDidChange(MaterialTextField* field);
    void textViewDidChange(QPlainTextEdit* textView);

protected:
    void initialization() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void setupAccessoryView();

    platform::ui::WeakDelegate<SendEmailViewDelegate> delegate_;
    QWidget* containerDetail_ = nullptr;
    MaterialTextField* txtFieldTo_ = nullptr;
    LKLabel* lblInstruction_ = nullptr;
    MaterialTextField* txtFieldCc_ = nullptr;
    LKLabel* lblFromTitle_ = nullptr;
    LKLabel* lblFrom_ = nullptr;
    QWidget* containerMessage_ = nullptr;
    QPlainTextEdit* txtMessage_ = nullptr;
    QWidget* containerAttachment_ = nullptr;
    platform::ui::ImageView* imgAttachment_ = nullptr;
    LKLabel* lblAttachmentName_ = nullptr;
    KeyboardDoneBar* accessoryView_ = nullptr;
};
