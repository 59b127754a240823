#pragma once

// What the deposit and withdrawal form tests share: the form pushed over a plain opener screen with
// its requests held for the test to answer, and the few ways the tests look at it.
#include "platform/ui/alert_controller.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/index_path.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "support/laid_out.h"
#include "support/screen_test.h"
#include "fake_form_requests.h"

#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <type_traits>

namespace cashbanktest {

template <class FormT>
class BankFormTest : public testsupport::ScreenTest {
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
        auto vm = std::make_unique<FakeRequests>();
        fake = vm.get();
        form->setViewModel(std::move(vm));
        form->initWithTransaction(draft);
        if (delegate)
            form->setDelegate(delegate);
        navigationController()->pushViewController(form, false);
        processEvents();
        return form;
    }

    // The open sub-editor closes: the form appears again.
    void closeEditor()
    {
        navigationController()->popViewController(false);
        advance(platform::ui::Window::kTransitionMs);
        processEvents();
    }
    QString topName() const { return navigationController()->topViewController()->objectName(); }
    QString detail(platform::ui::DetailTableViewCell* cell) const { return cell->detailTextLabel()->text(); }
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
    // The row's cell as it lies on screen (-1 when it has none).
    int laidOutRowHeight(int section, int row) const
    {
        return testsupport::laidOutRowHeight(form->mView()->tableView(), platform::ui::IndexPath::forRow(row, section));
    }
    int rowHeight(int section, int row) const
    {
        return form->mView()->tableView()->rectForRowAtIndexPath(platform::ui::IndexPath::forRow(row, section)).height();
    }

    QPointer<FormT> form;
    FakeRequests* fake = nullptr;
};

}  // namespace cashbanktest
