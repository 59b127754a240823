#include "section_stand_ins.h"
#include "app/storyboards.h"

#include "platform/secure_store.h"
#include "platform/ui/screen_factory.h"
#include "session/realm_util.h"
#include "screens/transaction/transaction_storyboard.h"

#include <QLabel>
#include <QVBoxLayout>

namespace testsupport {

namespace {

void caption(QWidget* page, const QString& text)
{
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(text, page);
    label->setObjectName(QStringLiteral("lblStandIn"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel { color: #777777; font-size: 14px; }"));
    layout->addWidget(label);
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    page->setPalette(palette);
}

}  // namespace

void StandInListPage::viewDidLoad()
{
    isLoadedPage_ = true;
    caption(this, QStringLiteral("Documents of kind %1").arg(transactionType_));
}

void StandInOverviewPage::viewDidLoad()
{
    caption(this, QStringLiteral("Overview %1").arg(overviewType_));
}

StandInScreen::StandInScreen(const QString& name) : name_(name) {}

void StandInScreen::viewDidLoad()
{
    caption(this, name_);
}

void SectionScreenTest::SetUp()
{
    ScreenTest::SetUp();
    platform::SecureStore::standard().setSecret(QStringLiteral("@test.session.key"));
    RealmUtil::setupRealm();
    registerSectionStandIns();
}

void SectionScreenTest::TearDown()
{
    ScreenTest::TearDown();
    platform::SecureStore::standard().setSecret(QString());
}

void OverviewRequests::answer(const QJsonObject& answer)
{
    if (held.isEmpty())
        return;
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
    held.takeFirst()(nullptr, false, error);
}

void registerSectionStandIns(bool withTours)
{
    // The app's screens first (the entry form and the e-mail screen are the real ones), then the
    // stand-ins over them.
    AppStoryboards::registerAll();
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(TransactionStoryboard::kName, QStringLiteral("TransactionListController"),
                           [] { return new StandInListPage; });
    factory.registerScreen(TransactionStoryboard::kName, QStringLiteral("TransactionOverviewController"),
                           [] { return new StandInOverviewPage; });
    // The tour overlays stay registered for the process: they answer only while a test wants them.
    static bool toursWanted = false;
    toursWanted = withTours;
    const std::pair<QString, QString> tours[] = {
        {QStringLiteral("SaleExpensesTour"), QStringLiteral("TourExpenseStep1Controller")},
        {QStringLiteral("TourQuote"), QStringLiteral("TourQuotation1Controller")},
        {QStringLiteral("TourQuote"), QStringLiteral("TourQuotation2Controller")},
    };
    for (const auto& tour : tours)
        factory.registerScreen(tour.first, tour.second, [name = tour.second]() -> platform::ui::ViewController* {
            return toursWanted ? new StandInScreen(name) : nullptr;
        });
}

}  // namespace testsupport
