// The four text editors (memo, message, reference number, multi-line text): each shows the value
// it was handed, answers its own name and key to the form that opened it (Done with the text as
// typed, Remove with the empty text), and answers nothing on Back.
#include "answer_test.h"

#include "components/default_header.h"
#include "platform/localization.h"
#include "screens/ctdetail/text/ct_customer_ref_no_view_controller.h"
#include "screens/ctdetail/text/ct_memo_view_controller.h"
#include "screens/ctdetail/text/ct_message_view_controller.h"
#include "screens/ctdetail/text/ct_multiline_message_view_controller.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

#include <functional>

namespace {

using Make = std::function<CTTextDetailViewController*(const QString& value)>;

struct Editor {
    const char* name;
    const char* picture;  // the gallery name of its filled state
    Make make;
    QString header;
    QString answerName;
    QString answerKey;
    const char* textViewName;
};

QList<Editor> editors()
{
    const auto refNo = [](qint64 type) {
        return [type](const QString& value) {
            auto* editor = new CTCustomerRefNoViewController;
            editor->setCustomerRefNoValue(value);
            editor->setTransactionCreateType(type);
            return editor;
        };
    };
    const QString vendorHeader = platform::localized("TransactionDetail-VendorRefNumber");
    QList<Editor> list{
        {"memo", "ct_memo",
         [](const QString& value) {
             auto* editor = new CTMemoViewController;
             editor->setMemoValue(value);
             return editor;
         },
         platform::localized("TransactionDetail-Memo"), kNotificationSubmitCTMemo, NotificationKey::kMemo, "txtMemo"},
        {"message", "ct_message",
         [](const QString& value) {
             auto* editor = new CTMessageViewController;
             editor->setMessageValue(value);
             return editor;
         },
         platform::localized("TransactionDetail-Message"), kNotificationSubmitCTMessage, NotificationKey::kMessage,
         "txtMessage"},
        {"reference of a sale", "ct_customer_ref_no", refNo(0), platform::localized("TransactionDetail-CustomerRefNumber"),
         kNotificationSubmitCTCustomerRefNo, NotificationKey::kCustomerRefNo, "txtCustomerRefNo"},
        {"billing address", "ct_multiline_message",
         [](const QString& value) {
             auto* editor = new CTMultilineMessageViewController;
             editor->configureViewWithHeaderTitle(platform::localized("ContactDetail-BillingAddress"), value,
                                                  NotificationKey::kBillingAddress,
                                                  kNotificationSubmitCTBillingAddress);
             return editor;
         },
         platform::localized("ContactDetail-BillingAddress"), kNotificationSubmitCTBillingAddress,
         NotificationKey::kBillingAddress, "txtMessage"},
    };
    // Every other form edits the vendor's reference.
    for (qint64 type : {1, 2, 3, 4})
        list.append({"reference of a purchase, expense or bank document", type == 1 ? "ct_vendor_ref_no" : "", refNo(type),
                     vendorHeader,
                     kNotificationSubmitCTVendorRefNo, NotificationKey::kVendorRefNo, "txtCustomerRefNo"});
    return list;
}

class CTTextDetailViewControllerTest : public ctdetailtest::AnswerTest {
protected:
    CTTextDetailViewController* open(const Editor& editor, const QString& value)
    {
        screen = editor.make(value);
        screen->setAnswerTarget(opener);
        return push(screen.data());
    }
    QString header(int section) const
    {
        auto* view = qobject_cast<HeaderDefaultViewUI*>(screen->tableView()->headerViewForSection(section));
        return view ? view->lblTitle()->text() : QStringLiteral("<none>");
    }
    void expectOneAnswer(const Editor& editor, const QString& text)
    {
        ASSERT_EQ(answers.size(), 1);
        EXPECT_EQ(answers.first().name, editor.answerName);
        EXPECT_EQ(answers.first().userInfo.keys(), QStringList{editor.answerKey});
        EXPECT_EQ(answers.first().userInfo.value(editor.answerKey).toString(), text);
        EXPECT_TRUE(otherAnswers.isEmpty()) << "the answer reaches the opening form only";
        finishTransitions();
        EXPECT_TRUE(backAtOpener());
    }

    QPointer<CTTextDetailViewController> screen;
};

TEST_F(CTTextDetailViewControllerTest, EachEditorShowsItsValueAndAnswersTheTextAsTypedOnDone)
{
    for (const Editor& editor : editors()) {
        SCOPED_TRACE(editor.name);
        answers.clear();
        open(editor, "Jl. Sudirman 1");
        EXPECT_EQ(screen->title(), platform::localized("TransactionDetail-AdditionalInfo"));
        auto* textView = find<QPlainTextEdit>(editor.textViewName, screen);
        EXPECT_EQ(textView->toPlainText(), "Jl. Sudirman 1");
        EXPECT_EQ(header(0), editor.header);
        EXPECT_EQ(header(1), "") << "sections after the first have no header text";
        EXPECT_EQ(screen->lblRemove()->text(), platform::localized("Common-Remove"));
        if (*editor.picture)
            screenshot(QStringLiteral("ctdetail/%1-filled").arg(editor.picture));

        // Blanks and line breaks travel as typed.
        textView->setPlainText(QStringLiteral("  \n"));
        QTest::mouseClick(screen->btnDone(), Qt::LeftButton);
        expectOneAnswer(editor, QStringLiteral("  \n"));
    }
}

TEST_F(CTTextDetailViewControllerTest, RemoveAnswersTheEmptyTextAndBackAnswersNothing)
{
    for (const Editor& editor : editors()) {
        SCOPED_TRACE(editor.name);
        answers.clear();
        open(editor, QString());
        EXPECT_EQ(screen->textView()->toPlainText(), "");
        if (QString(editor.name) == "memo")
            screenshot("ctdetail/ct_memo-empty");
        tapRow(screen->tableView(), 0, CTTextDetailViewController::kSectionRemove);
        expectOneAnswer(editor, QString());

        open(editor, "PO-778");
        navigationController()->popViewController(false);
        finishTransitions();
        EXPECT_TRUE(backAtOpener());
        EXPECT_EQ(answers.size(), 1) << "Back answers nothing";
    }
}

TEST_F(CTTextDetailViewControllerTest, AnEditorWithoutAnOpeningFormAnswersNobody)
{
    auto* editor = new CTMemoViewController;
    editor->setMemoValue("Setoran");
    push(editor);
    QTest::mouseClick(editor->btnDone(), Qt::LeftButton);
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_TRUE(otherAnswers.isEmpty());
}

}  // namespace
