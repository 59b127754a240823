#pragma once

// The ground of the document sections' tests: their real pages (the document lists and the
// overview), whose requests a fake holds until the test answers them, and stand-ins only for the
// tour overlays, which no area has built.
#include "../transaction/fake_transaction_lists.h"

#include "platform/ui/view_controller.h"
#include "screens/transaction/transaction_view_model.h"
#include "support/screen_test.h"

#include <QJsonObject>
#include <QList>

#include <QObject>
#include <QString>

#include <memory>

namespace testsupport {

// A screen no area has built (a tour overlay): its inputs stay as dynamic properties (delegate,
// tab frame, ...), and it shows its name.
class StandInScreen : public platform::ui::ViewController {
    Q_OBJECT
public:
    explicit StandInScreen(const QString& name);

protected:
    void viewDidLoad() override;

private:
    QString name_;
};

// The overview requests a section sent, their completions held for the test to answer.
struct OverviewRequests {
    QList<qint64> types;
    QList<TransactionViewModel::OverviewCompletion> held;

    // Answers the oldest request still held with `answer` read as the service's answer.
    void answer(const QJsonObject& answer);
    // Fails the oldest request still held (no connection).
    void fail();
};

class FakeOverviewViewModel : public TransactionViewModel {
public:
    explicit FakeOverviewViewModel(std::shared_ptr<OverviewRequests> requests) : requests_(std::move(requests)) {}
    void getOverview(qint64 overviewType, OverviewCompletion completion) const override
    {
        requests_->types.append(overviewType);
        requests_->held.append(std::move(completion));
    }

private:
    std::shared_ptr<OverviewRequests> requests_;
};

// The fixture of the section screens' tests: a store with its secret, the real list and overview
// pages asking `pageCalls`, the app's entry form and e-mail screen, no tour overlays.
class SectionScreenTest : public ScreenTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Answers every page request still waiting: each list with six documents of its kind, each
    // overview with its figures.
    void answerPages();
    // The requests for page 1 of the kind's list sent so far: one per load or reload of the list.
    int firstPageRequests(qint64 type) const;
    // The requests for the figures of the overview type sent so far.
    int overviewRequests(qint64 overviewType) const;

    std::shared_ptr<listtest::Calls> pageCalls = std::make_shared<listtest::Calls>();

private:
    qsizetype answeredLists_ = 0;
    qsizetype answeredOverviews_ = 0;
};

}  // namespace testsupport
