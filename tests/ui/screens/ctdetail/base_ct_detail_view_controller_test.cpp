/*
 * Checks how a detail editor hands its answer to the form that opened it and how it then leaves
 * the navigation stack. A small form writes down each memo it hears, and a small editor posts a
 * memo and closes, either by itself or down to the form. The fixture pushes the form over a plain
 * root screen, and the tests push editors over the form. The answer target has to be set before an
 * editor answers, since it decides which form hears the notification.
 */
#include "support/screen_test.h"

#include "models/trx_transfer.h"
#include "platform/notification_center.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/ctdetail/base_ct_detail_view_controller.h"
#include "screens/transaction/form/base_create_controller.h"
#include "ui/screens/transaction/fake_create_form_view_model.h"
#include "utils/notification_names.h"

#include <QTest>

namespace {

// A form that hears the memo answer and keeps what it hears.
class MemoForm : public BaseCreateController, public BaseCreateControllerProtocol {
public:
    // The form is its own protocol object, so the overrides below are what the base controller
    // calls; the fake view model stands where a real one would.
    MemoForm()
    {
        setProtocol(this);
        setViewModel(std::make_unique<formtest::FakeCreateFormViewModel>());
    }
    QString titleOfCreatePage() override { return QStringLiteral("Form"); }
    std::shared_ptr<Transaction> dataOfTransaction() override { return draft; }
    QStringList subEditorNotifications() override { return {kNotificationSubmitCTMemo}; }
    // A memo that is missing, or not a string, is written down as "?", which keeps it apart from a
    // memo that was sent empty.
    void didSubmitSubEditorAnswer(const SubEditorAnswer& answer) override
    {
        heard << answer.field<QString>(NotificationKey::kMemo).value_or(QStringLiteral("?"));
    }

    std::shared_ptr<Transaction> draft = std::make_shared<TRXTransfer>();
    QStringList heard;
};

// An editor whose Done answers the memo; `toForm` closes back to the form as the line editors do.
class MemoEditor : public BaseCTDetailViewController {
public:
    // Posts first and closes second, so the answer goes out while the editor is still on the
    // stack.
    void done(const QString& memo, bool toForm)
    {
        postAnswer(kNotificationSubmitCTMemo, {{NotificationKey::kMemo, memo}});
        if (toForm)
            closeToForm();
        else
            closeEditor();
    }
};

class BaseCTDetailTest : public testsupport::ScreenTest {
protected:
    // The plain controller is the root, which leaves the form a pushed screen that editors can
    // close back to.
    void SetUp() override
    {
        ScreenTest::SetUp();
        show(new platform::ui::ViewController, Container::Navigation);
        form = new MemoForm;
        navigationController()->pushViewController(form, false);
        processEvents();
    }
    // Sets the target before the push. Nothing is animated, so one round of events is enough
    // before the caller uses the editor.
    MemoEditor* pushEditor(QObject* target)
    {
        auto* editor = new MemoEditor;
        editor->setAnswerTarget(target);
        navigationController()->pushViewController(editor, false);
        processEvents();
        return editor;
    }
    platform::ui::ViewController* top() const { return navigationController()->viewControllers().last(); }

    QPointer<MemoForm> form;
};

TEST_F(BaseCTDetailTest, DoneAnswersOnlyTheFormThatOpenedTheEditorAndCloses)
{
    // Another form open elsewhere, with an editor of its own.
    MemoForm other;
    // This form is never shown, so its view is loaded by hand.
    other.loadViewIfNeeded();
    auto* stray = new MemoEditor;
    stray->setAnswerTarget(&other);
    stray->done(QStringLiteral("not for this form"), false);
    delete stray;
    // A post with a null sender comes from no editor of this form; the form must ignore it
    // although the name and the memo key match.
    platform::NotificationCenter::defaultCenter().post(kNotificationSubmitCTMemo, nullptr,
                                                       {{NotificationKey::kMemo, QStringLiteral("anyone")}});
    EXPECT_TRUE(form->heard.isEmpty());

    pushEditor(form)->done(QStringLiteral("Setoran"), false);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(form->heard, QStringList{QStringLiteral("Setoran")});
    EXPECT_TRUE(form->isValueChanged());
    EXPECT_EQ(top(), form.data());

    // The line editors close back to the form, past a picker pushed between.
    navigationController()->pushViewController(new platform::ui::ViewController, false);
    processEvents();
    // The memo is a null string here: clearing the memo is an answer too, and the form must hear
    // it as empty text, not as "?".
    pushEditor(form)->done(QString(), true);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(form->heard, (QStringList{QStringLiteral("Setoran"), QString()}));
    EXPECT_EQ(top(), form.data());

    // An editor whose form has gone answers nobody.
    auto* orphan = new MemoEditor;
    {
        // The form dies at the closing brace while the editor lives on, so the target must read
        // null afterwards and not dangle.
        MemoForm gone;
        orphan->setAnswerTarget(&gone);
    }
    EXPECT_EQ(orphan->answerTarget(), nullptr);
    delete orphan;
}

TEST_F(BaseCTDetailTest, BackAnswersNothingAndRowsWaitForTheEditorToAppear)
{
    auto* editor = new MemoEditor;
    editor->setAnswerTarget(form);
    // Loads the view ahead of the push, to see the table as it is before the editor has appeared.
    editor->loadViewIfNeeded();
    EXPECT_FALSE(editor->tableView()->allowsSelection()) << "no row is chosen while the editor slides in";
    navigationController()->pushViewController(editor, false);
    processEvents();
    EXPECT_TRUE(editor->tableView()->allowsSelection());

    QTest::mouseClick(navigationController()->navigationBar()->backButton(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(top(), form.data());
    // Leaving by the back button must neither post a memo nor mark the form as changed.
    EXPECT_TRUE(form->heard.isEmpty());
    EXPECT_FALSE(form->isValueChanged());
}

}  // namespace
