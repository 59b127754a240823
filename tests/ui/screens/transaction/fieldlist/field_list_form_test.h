#pragma once

// What the expense and payment form tests share: the form pushed over a plain opener screen with
// its requests held for the test to answer, answers sent to it as its sub-editors send theirs, and
// the few ways the tests look at it.
#include "../fake_create_form_view_model.h"

#include "platform/notification_center.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/index_path.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "support/screen_test.h"

#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <type_traits>

namespace fieldlisttest {

template <class FormT>
class FieldListFormTest : public testsupport::ScreenTest {
protected:
    using Draft = typename std::remove_cvref_t<decltype(std::declval<FormT&>().transaction())>::element_type;

    // The form on `draft`, pushed over a plain screen named "opener"; `delegate` (none for null)
    // is told of a created document.
    template <class Delegate>
    FormT* pushForm(const std::shared_ptr<Draft>& draft, Delegate* delegate)
    {
        auto* root = new platform::ui::ViewController;
        root->setObjectName(QStringLiteral("opener"));
        show(root, Container::Navigation);
        form = new FormT;
        auto vm = std::make_unique<formtest::FakeCreateFormViewModel>();
        fake = vm.get();
        form->setViewModel(std::move(vm));
        form->initWithTransaction(draft);
        if (delegate)
            form->setDelegate(delegate);
        navigationController()->pushViewController(form, false);
        processEvents();
        return form;
    }

    // An answer sent to the form by one of its own sub-editors (or by `sender`).
    void post(const QString& name, const QVariantMap& userInfo, QObject* sender = nullptr)
    {
        platform::NotificationCenter::defaultCenter().post(name, sender ? sender : form.data(), userInfo);
    }
    // A sub-editor opens over the form, answers, and closes: the form appears again.
    void throughEditor(const QString& name, const QVariantMap& userInfo)
    {
        navigationController()->pushViewController(new platform::ui::ViewController, false);
        post(name, userInfo);
        navigationController()->popViewController(false);
        advance(platform::ui::Window::kTransitionMs);
        processEvents();
    }
    QString topName() const { return navigationController()->topViewController()->objectName(); }
    platform::ui::AlertController* shownAlert() const
    {
        return qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    }
    void save()
    {
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        processEvents();
    }
    std::shared_ptr<Draft> draft() const { return form->transaction(); }
    int rowHeight(int section, int row) const
    {
        return form->mView()->tableView()->rectForRowAtIndexPath(platform::ui::IndexPath::forRow(row, section)).height();
    }

    QPointer<FormT> form;
    formtest::FakeCreateFormViewModel* fake = nullptr;
};

}  // namespace fieldlisttest
