/*
 * Puts fakes behind the real list and overview pages and lets a test decide when their requests
 * are answered. SetUp registers page builders that share one record, pageCalls, so it has to run
 * before a section creates its pages. Page requests land there with their completions, to be
 * counted or to be answered by answerPages. The section's own overview request takes a separate
 * path through OverviewRequests, answered or failed oldest first.
 */
#include "section_stand_ins.h"

#include "platform/secure_store.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/list/transaction_list_controller.h"
#include "screens/transaction/overview/transaction_overview_controller.h"
#include "screens/transaction/transaction_storyboard.h"
#include "session/realm_util.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace testsupport {

StandInScreen::StandInScreen(const QString& name) : name_(name) {}

void StandInScreen::viewDidLoad()
{
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(name_, this);
    label->setObjectName(QStringLiteral("lblStandIn"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

void SectionScreenTest::SetUp()
{
    ScreenTest::SetUp();
    platform::SecureStore::standard().setSecret(QStringLiteral("@test.session.key"));
    RealmUtil::setupRealm();
    // The real pages, asking the fake for their documents and figures (the registrations go
    // back to the app's at the end of the test).
    auto& factory = platform::ui::ScreenFactory::shared();
    // Each page gets its own fake, but all of them write to the record captured here. A test must
    // clear that record and not point pageCalls at a new one, which these pages would not use.
    factory.registerScreen(TransactionStoryboard::kName, QStringLiteral("TransactionListController"), [calls = pageCalls] {
        auto* page = new TransactionListController;
        page->setViewModel(std::make_unique<listtest::FakeTransactionLists>(calls));
        return page;
    });
    factory.registerScreen(TransactionStoryboard::kName, QStringLiteral("TransactionOverviewController"),
                           [calls = pageCalls] {
                               auto* page = new TransactionOverviewController;
                               page->setViewModel(std::make_unique<listtest::FakeTransactionLists>(calls));
                               return page;
                           });
}

void SectionScreenTest::TearDown()
{
    ScreenTest::TearDown();
    platform::SecureStore::standard().setSecret(QString());
}

void SectionScreenTest::answerPages()
{
    // A test may have forgotten the requests before.
    answeredLists_ = std::min(answeredLists_, pageCalls->lists.size());
    answeredOverviews_ = std::min(answeredOverviews_, pageCalls->overviews.size());
    for (; answeredLists_ < pageCalls->lists.size(); ++answeredLists_) {
        const listtest::ListCall& call = pageCalls->lists.at(answeredLists_);
        // The third argument steps by the six documents of a page: 1 for page 1, 7 for page 2, 13
        // for page 3.
        call.completion(listtest::page(call.type, 6, int(call.page - 1) * 6 + 1), std::nullopt, 1);
    }
    for (; answeredOverviews_ < pageCalls->overviews.size(); ++answeredOverviews_) {
        const listtest::OverviewCall& call = pageCalls->overviews.at(answeredOverviews_);
        call.completion(listtest::overviewOf(call.overviewType), true, std::nullopt);
    }
    advance(0);
    processEvents();
}

// Answered requests still count, since answerPages leaves them in the record; requests for later
// pages don't, so paging on can't pass for a reload.
int SectionScreenTest::firstPageRequests(qint64 type) const
{
    int count = 0;
    for (const listtest::ListCall& call : pageCalls->lists)
        count += call.type == type && call.page == 1 ? 1 : 0;
    return count;
}

int SectionScreenTest::overviewRequests(qint64 overviewType) const
{
    int count = 0;
    for (const listtest::OverviewCall& call : pageCalls->overviews)
        count += call.overviewType == overviewType ? 1 : 0;
    return count;
}

void OverviewRequests::answer(const QJsonObject& answer)
{
    if (held.isEmpty())
        return;
    // `types` keeps answered requests while `held` loses them: with three sent and one answered, 3
    // - 2 gives index 1, the second request. This has to be read before takeFirst shortens `held`.
    const qint64 type = types.at(types.size() - held.size());
    TransactionViewModel::readOverviewAnswer(type, answer, held.takeFirst());
}

void OverviewRequests::fail()
{
    if (held.isEmpty())
        return;
    platform::Error error;
    error.code = -1009;
    error.message = QStringLiteral("The Internet connection appears to be offline.");
    // Leaves `types` as it is, so the index worked out in answer() still fits after a failure.
    held.takeFirst()(nullptr, false, error);
}

}  // namespace testsupport
