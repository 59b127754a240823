#pragma once

// Stand-ins for the screens a document section opens by identifier: the document list and the
// overview pages ("Transaction"), the entry form, the e-mail screen and the tour overlays. Each
// records what the section set on it and asked of it, and shows its name for the pictures.
#include "platform/ui/view_controller.h"
#include "screens/transaction/section_page.h"
#include "screens/transaction/transaction_view_model.h"
#include "support/screen_test.h"

#include <QJsonObject>
#include <QList>

#include <QObject>
#include <QRect>
#include <QString>
#include <QVariant>

#include <memory>

namespace testsupport {

class StandInListPage : public platform::ui::ViewController, public SectionListPage {
    Q_OBJECT
public:
    qint64 transactionType() const override { return transactionType_; }
    void setTransactionType(qint64 type) override { transactionType_ = type; }
    bool isLoadedPage() const override { return isLoadedPage_; }
    void clearSearch() override { ++clearSearchCount; }

    int clearSearchCount = 0;

protected:
    // A list counts as loaded once its view is set up.
    void viewDidLoad() override;

private:
    qint64 transactionType_ = 0;
    bool isLoadedPage_ = false;
};

class StandInOverviewPage : public platform::ui::ViewController, public SectionOverviewPage {
    Q_OBJECT
public:
    qint64 overviewType() const { return overviewType_; }
    void setOverviewType(qint64 type) override { overviewType_ = type; }
    void reloadApi() override { ++reloadCount; }

    int reloadCount = 0;

protected:
    void viewDidLoad() override;

private:
    qint64 overviewType_ = -1;
};

// Any other screen: its inputs stay as dynamic properties (transaction, delegate, ...).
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

// The fixture of the section screens' tests: a store with its secret, the stand-ins registered.
class SectionScreenTest : public ScreenTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Registers the stand-ins in place of the real screens: the two pages in "Transaction", the entry
// form ("CreateTransaction"), the e-mail screen ("NewSendEmail"), and the tour overlays
// ("TourQuote", "SaleExpensesTour") when `withTours`.
void registerSectionStandIns(bool withTours = false);

}  // namespace testsupport
