#pragma once

// What the sub-editor and picker tests share: the screen pushed over a plain opener (standing in
// for the form that opened it), the answers that reach the opener, and the answers that reach a
// second form, which must never hear an answer meant for the opener.
#include "platform/notification_center.h"
#include "platform/ui/index_path.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "support/screen_test.h"
#include "utils/notification_names.h"

#include <QList>
#include <QPointer>
#include <QTest>
#include <QVariantMap>

namespace ctdetailtest {

struct Answer {
    QString name;
    QVariantMap userInfo;
};

class AnswerTest : public testsupport::ScreenTest {
protected:
    // Every name an editor of this area answers with.
    static QStringList answerNames();

    void SetUp() override
    {
        ScreenTest::SetUp();
        opener = new platform::ui::ViewController;
        opener->setObjectName(QStringLiteral("opener"));
        show(opener.data(), Container::Navigation);
        otherForm = std::make_unique<QObject>();
        auto& center = platform::NotificationCenter::defaultCenter();
        for (const QString& name : answerNames()) {
            center.addObserver(
                opener, name, [this](const platform::Notification& n) { answers.append({n.name, n.userInfo}); },
                opener);
            center.addObserver(
                otherForm.get(), name,
                [this](const platform::Notification& n) { otherAnswers.append({n.name, n.userInfo}); }, otherForm.get());
        }
    }
    void TearDown() override
    {
        otherForm.reset();
        ScreenTest::TearDown();
    }

    // Pushes `screen` over the opener and lets the push end.
    template <class T>
    T* push(T* screen)
    {
        navigationController()->pushViewController(screen, true);
        advance(platform::ui::Window::kTransitionMs);
        processEvents();
        return screen;
    }
    platform::ui::ViewController* top() const { return navigationController()->topViewController(); }
    bool backAtOpener() const { return top() == opener.data(); }
    void finishTransitions()
    {
        advance(platform::ui::Window::kTransitionMs);
        processEvents();
    }

    void tapRow(platform::ui::TableView* table, int row, int section = 0)
    {
        const auto path = platform::ui::IndexPath::forRow(row, section);
        table->scrollToRow(path);
        processEvents();
        auto* cell = table->cellForRowAtIndexPath(path);
        ASSERT_NE(cell, nullptr) << "row " << row << " of section " << section;
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(20, cell->height() / 2));
        processEvents();
    }

    QPointer<platform::ui::ViewController> opener;
    std::unique_ptr<QObject> otherForm;
    QList<Answer> answers;
    QList<Answer> otherAnswers;
};

inline QStringList AnswerTest::answerNames()
{
    return {kNotificationSubmitCTTerm,       kNotificationSubmitCTTax,         kNotificationSubmitCTShippingFee,
            kNotificationSubmitCTMessage,    kNotificationSubmitCTMemo,        kNotificationSubmitCTCustomerRefNo,
            kNotificationSubmitCTVendorRefNo, kNotificationSubmitCTTag,        kNotificationSubmitCTBillingAddress};
}

}  // namespace ctdetailtest
