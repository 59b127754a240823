#pragma once

// What the tests of the sales table-form base and its other-info sub-forms share: texts, records,
// typing, the alert on top, and a fixture that finds a sub-form's rows by section name.
#include "support/screen_test.h"

#include "models/trans_attachment.h"
#include "models/transaction_tag.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/window.h"
#include "screens/other_info/other_info_controller.h"
#include "screens/other_info/other_info_hooks.h"
#include "ui/screens/transaction/fake_create_form_view_model.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

namespace subformtest {

inline QString text(const char* key)
{
    return platform::Localization::shared().localized(QString::fromLatin1(key));
}

// Types at the end of what the field holds.
inline void typeAtEnd(QPlainTextEdit* field, const QString& typed)
{
    field->moveCursor(QTextCursor::End);
    QTest::keyClicks(field, typed);
}

inline std::shared_ptr<TransactionTag> tagNamed(qint64 id, const QString& name)
{
    auto tag = std::make_shared<TransactionTag>();
    tag->ID = id;
    tag->name = name;
    return tag;
}

inline std::shared_ptr<TransAttachment> attachmentAt(qint64 id)
{
    auto attachment = std::make_shared<TransAttachment>();
    attachment->ID = id;
    attachment->name = QStringLiteral("file-%1.pdf").arg(id);
    attachment->linkURLStr = QStringLiteral("https://files.lekora.test/file-%1.pdf").arg(id);
    return attachment;
}

inline platform::ui::AlertController* shownAlert(const platform::ui::Window* window)
{
    return qobject_cast<platform::ui::AlertController*>(window->topViewController());
}

inline QStringList alertButtons(const platform::ui::Window* window)
{
    QStringList titles;
    if (platform::ui::AlertController* alert = shownAlert(window)) {
        for (QPushButton* button : alert->buttons())
            titles << button->text();
    }
    return titles;
}

// A sub-form presented by a host screen, with the requests faked.
template <class Form>
class SubFormTest : public testsupport::ScreenTest {
protected:
    void TearDown() override
    {
        close();
        OtherInfoHooks::shared() = OtherInfoHooks();
        ScreenTest::TearDown();
    }

    // After the host presented `presented`: the fake goes in and the presentation ends.
    void presented(Form* presentedForm)
    {
        form = presentedForm;
        ASSERT_NE(presentedForm, nullptr);
        auto vm = std::make_unique<formtest::FakeCreateFormViewModel>();
        fake = vm.get();
        form->setViewModel(std::move(vm));
        advance(platform::ui::Window::kTransitionMs);
    }

    QStringList sectionNames() const
    {
        QStringList names;
        for (const auto& header : form->keyHeaderArray())
            names << header->name;
        return names;
    }
    int sectionOf(const QString& name) const { return int(sectionNames().indexOf(name)); }
    // The row of the named section, scrolled on screen (only rows on screen have cells).
    template <class Cell>
    Cell* rowOf(const QString& name) const
    {
        const int section = sectionOf(name);
        if (section < 0)
            return nullptr;
        form->tableview()->scrollToRow({section, 0});
        QCoreApplication::processEvents();
        return dynamic_cast<Cell*>(form->tableview()->cellForRowAtIndexPath({section, 0}));
    }
    // Save or Close, then the sheet goes.
    void leave(QPushButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        advance(0);
        advance(platform::ui::Window::kTransitionMs);
    }
    void tapAlert(const QString& title)
    {
        platform::ui::AlertController* alert = shownAlert(window());
        ASSERT_TRUE(alert) << title.toStdString();
        QTest::mouseClick(alert->buttonWithTitle(title), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }

    QPointer<Form> form;
    formtest::FakeCreateFormViewModel* fake = nullptr;
};

}  // namespace subformtest
