// The screen test harness itself, on a small document screen that loads through the area's view
// model the way screens do: the view model held as a unique_ptr that a test replaces with a fake,
// and every completion guarded by the screen.
#include "support/screen_test.h"

#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/ui/guarded.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"
#include "screens/transaction/transaction_heading.h"
#include "screens/transaction/transaction_view_model.h"

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

class DocumentScreen : public platform::ui::ViewController {
public:
    DocumentScreen() : viewModel_(std::make_unique<TransactionViewModel>()) {}

    void setViewModel(std::unique_ptr<TransactionViewModel> viewModel) { viewModel_ = std::move(viewModel); }

    TransInvoice document;

protected:
    void viewDidLoad() override
    {
        auto* layout = new QVBoxLayout(this);
        title_ = new QLabel(this);
        title_->setObjectName(QStringLiteral("lblTitle"));
        layout->addWidget(title_);
        viewModel_->getDetail(document, platform::ui::guarded(this, [this](const std::shared_ptr<TransInvoice>& detail,
                                                                           const TransactionViewModel::Error& error) {
                                  title_->setText(error ? error->message : TransactionHeading::titleFor(detail.get()));
                              }));
    }

private:
    std::unique_ptr<TransactionViewModel> viewModel_;
    QLabel* title_ = nullptr;
};

// The pattern of a fake: subclass the area's view model and override what the screen calls,
// answering from a fixture or with a programmed outcome. Completions are answered at once, or
// held (outside the fake, which goes with its screen) for the test to answer later.
class FakeTransactionViewModel : public TransactionViewModel {
public:
    QJsonObject detail;                    // the answer's document, from a fixture
    std::optional<platform::Error> error;  // or a failure
    std::shared_ptr<QList<DocumentCompletion>> held;

    void getDetail(const TransInvoice& transaction, DocumentCompletion completion) const override
    {
        if (held)
            held->append(completion);
        else if (error)
            completion(nullptr, error);
        else
            completion(TransInvoice::initWithDictionary(detail, transaction.type), std::nullopt);
    }
};

using Harness = testsupport::ScreenTest;

DocumentScreen* documentScreen(std::unique_ptr<FakeTransactionViewModel> fake)
{
    auto* screen = new DocumentScreen;
    screen->document.type = TransactionTypeSalesInvoice;
    screen->setViewModel(std::move(fake));
    return screen;
}

}  // namespace

TEST_F(Harness, ShowsTheScreenPhoneShapedWithTheFakeAnswers)
{
    platform::Error noConnection;
    noConnection.domain = platform::kNetworkErrorDomain;
    noConnection.code = platform::NetworkErrorCode::kNotConnected;
    noConnection.message = QStringLiteral("No connection");
    const struct {
        std::optional<platform::Error> error;
        QString title;
    } cases[] = {
        {std::nullopt, QStringLiteral("Sales Invoice 10050")},
        {noConnection, QStringLiteral("No connection")},
    };
    for (const auto& c : cases) {
        auto fake = std::make_unique<FakeTransactionViewModel>();
        fake->detail = testsupport::fixtureObject(QStringLiteral("models/document_details.json"))
                           .value(QStringLiteral("sales_invoice"))
                           .toObject();
        fake->error = c.error;
        show(documentScreen(std::move(fake)));

        EXPECT_EQ(window()->size(), QSize(375, 812));
        EXPECT_EQ(platform::Screen::main().size(), QSize(375, 812));
        auto* title = find<QLabel>(QStringLiteral("lblTitle"));
        EXPECT_EQ(title->text(), c.title);
        EXPECT_EQ(QFontInfo(title->font()).family(), QStringLiteral("Inter"));
        close();  // the next case shows a fresh window
    }
}

TEST_F(Harness, AnAnswerForAScreenThatIsGoneDoesNothing)
{
    auto fake = std::make_unique<FakeTransactionViewModel>();
    const auto held = fake->held = std::make_shared<QList<TransactionViewModel::DocumentCompletion>>();
    show(documentScreen(std::move(fake)));
    ASSERT_EQ(held->size(), 1);
    EXPECT_EQ(find<QLabel>(QStringLiteral("lblTitle"))->text(), QString());  // still loading

    close();  // the screen closes before the answer comes
    held->first()(std::make_shared<TransInvoice>(), std::nullopt);  // must not touch the gone label
}

TEST_F(Harness, FindingFailsClearly)
{
    show(documentScreen(std::make_unique<FakeTransactionViewModel>()));
    EXPECT_NO_THROW(find(QStringLiteral("lblTitle")));
    try {
        find<QLabel>(QStringLiteral("lblMissing"));
        ADD_FAILURE() << "a missing widget was found";
    } catch (const testsupport::WidgetNotFound& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("no QLabel named \"lblMissing\""), std::string::npos) << message;
        EXPECT_NE(message.find("lblTitle:QLabel"), std::string::npos) << message;  // what is there
    }
    EXPECT_THROW(find<QPushButton>(QStringLiteral("lblTitle")), testsupport::WidgetNotFound);  // not of that type

    // Two of a name (rows of a list): the search needs the one to look below.
    auto* row = new QWidget(window()->rootViewController());
    auto* rowTitle = new QLabel(row);
    rowTitle->setObjectName(QStringLiteral("lblTitle"));
    EXPECT_THROW(find<QLabel>(QStringLiteral("lblTitle")), testsupport::WidgetNotFound);
    EXPECT_EQ(find<QLabel>(QStringLiteral("lblTitle"), row), rowTitle);
}

TEST_F(Harness, ASingleControlRunsOnTheTestClockAndIsPictured)
{
    auto* label = show(new QLabel(QStringLiteral("Saved")));
    label->setObjectName(QStringLiteral("toast"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("toast")), label);
    EXPECT_EQ(label->width(), platform::Screen::main().width());

    platform::MainQueue::after(2000, label, [label] { label->hide(); });
    advance(1999);
    EXPECT_TRUE(label->isVisible());
    advance(1);
    EXPECT_FALSE(label->isVisible());

    label->show();
    const QString path = testsupport::saveScreenshot(label, QStringLiteral("harness/single_control-shown"));
    EXPECT_TRUE(path.startsWith(testsupport::galleryDir()));
    EXPECT_EQ(QImage(path).size(), label->size());
}
