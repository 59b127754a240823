// The contact detail screen with its real pages: the two tabs and the sliding line (the page the
// buttons chose kept apart from the tab a swipe shows), the screen without its transactions page,
// the reload that fills the details page and offers Edit and Delete from the record's flags, the
// deletion after its confirmation, the dialled number and the written address handed to the
// system, and the documents by date on the transactions page.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "models/contact.h"
#include "models/trans_invoice.h"
#include "platform/error.h"
#include "platform/external_url.h"
#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/page_view_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/window.h"
#include "screens/contact/cells/transaction_cell_new.h"
#include "screens/contact/contact_detail_controller.h"
#include "screens/contact/contact_routes.h"
#include "screens/contact/contact_view_model.h"
#include "screens/contact/create_contact_controller.h"
#include "utils/constants_color.h"
#include "utils/constants_font.h"
#include "utils/uifont_ext.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>

using platform::ui::AlertController;
using platform::ui::IndexPath;
using platform::ui::PageViewController;
using platform::ui::ViewController;

namespace {

// Every request the fakes receive parks its completion here, and nothing is answered until a test
// calls the entry itself. That lets a test look at the screen while it waits, then choose success
// or failure. The length of a list is also the number of requests made so far. Calling an entry
// does not remove it, so a second request in the same test is answered at index 1.
struct Calls {
    QList<ContactViewModel::DetailCompletion> details;
    QList<ContactViewModel::ContactCompletion> transactions;
    QList<ContactViewModel::ContactCompletion> deletions;
};

// Replaces the three requests these tests cover and ignores which contact they are made for. Any
// other request would go to the base class.
class FakeContacts : public ContactViewModel {
public:
    explicit FakeContacts(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    void getContactDetailWithCustomer(const std::shared_ptr<Contact>&, DetailCompletion completion) const override
    {
        calls_->details << std::move(completion);
    }
    void getContactTransactionWithContact(const std::shared_ptr<Contact>&, ContactCompletion completion) const override
    {
        calls_->transactions << std::move(completion);
    }
    void deleteContactWithCustomer(const std::shared_ptr<Contact>&, ContactCompletion completion) const override
    {
        calls_->deletions << std::move(completion);
    }

private:
    // Shared because each screen owns its own view model through a unique_ptr, while the test has
    // to see the requests of all of them in one place. The overrides are const and can still
    // append, since only the pointer is const there, not the lists behind it.
    std::shared_ptr<Calls> calls_;
};

// Stands under the detail in the navigation stack and acts as its delegate. Q_INTERFACES is what
// lets a qobject_cast reach the delegate interface from a plain object; without it such a cast
// gives null.
class Opener : public ViewController, public ContactDetailDelegate {
    Q_OBJECT
    Q_INTERFACES(ContactDetailDelegate)
public:
    void contactDidDelete(const std::shared_ptr<Contact>& contact) override { events << "deleted " + contact->displayName; }
    void contactDetailDidChange(const std::shared_ptr<Contact>& contact) override
    {
        events << "changed " + contact->displayName;
    }
    // Kept in the order of arrival, with the name of the record that was passed, so a check covers
    // both the kind of notice and the contact it carried.
    QStringList events;
};

// Builds a new record on each call, so a test can change one without touching another. Type 2
// gives the title "Vendor" and type 1 "Customer". The mobile number, dodive, is left unset on
// purpose of the placeholder check, and both permission flags are on, which offers Edit and
// Delete.
std::shared_ptr<Contact> vendor()
{
    auto c = std::make_shared<Contact>();
    c->ID = 205;
    c->type = 2;
    c->displayName = QStringLiteral("CV Sumber Kopi");
    c->associateCompany = QStringLiteral("CV Sumber Kopi");
    c->email = QStringLiteral("order@sumberkopi.test");
    c->phone = QStringLiteral("022-555-0404");
    c->shippingAddress = QStringLiteral("Jl. Contoh 205, Jakarta");
    c->billingAddress = QStringLiteral("Jl. Tagihan 205, Jakarta");
    c->isEditable = true;
    c->isDeletable = true;
    return c;
}

// One entry in the nested shape that setTransactionWithArray reads. The date is day first:
// "05/03/2024" is listed under "Mar, 05 2024". The amounts are the same for every document, since
// no check here depends on them.
QJsonObject document(qint64 id, const char* number, int type, int status, const char* date)
{
    return QJsonObject{{"transaction", QJsonObject{{"id", id}, {"transaction_no", number}, {"transaction_type_id", type}}},
                       {"transaction_status", QJsonObject{{"id", status}}},
                       {"amount", "Rp. 500.000,00"},
                       {"remaining_currency_format", "Rp. 200.000,00"},
                       {"description", QStringLiteral("Document %1").arg(number)},
                       {"transaction_date", date}};
}

class ContactDetailTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::MainQueue::setManual(true);
        // Addresses land in the list instead of leaving the test, and returning true reports each
        // of them as opened. The lambda holds this fixture, so it must not outlive it.
        platform::ExternalUrl::setOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override
    {
        // Drops the lambda that points into this fixture; left in place, an address opened later
        // would be written into a destroyed list.
        platform::ExternalUrl::setOpener({});
        ScreenTest::TearDown();
    }
    // The first call creates the opener and its window, unless the test has already done so. A
    // later call pushes one more detail on the same stack, and the member then points to the
    // newest one.
    ContactDetailController* open(const std::shared_ptr<Contact>& contact, bool hideTransactions = false)
    {
        if (!opener) {
            opener = new Opener;
            show(opener.data(), Container::Navigation);
        }
        detail = ContactRoutes::makeDetail(contact, hideTransactions, opener.data());
        // Must come before the push: the screen asks for the details as it comes up, and a view
        // model set later would miss that first request.
        detail->setViewModel(std::make_unique<FakeContacts>(calls));
        navigationController()->pushViewController(detail, false);
        processEvents();
        return detail;
    }
    // The detail answer: the same record, as the view model hands it back.
    void answerDetail(int i = 0)
    {
        // A failed ASSERT inside a helper leaves only the helper, and the calling test runs on.
        // The same holds for the asserts in chooseAction.
        ASSERT_LT(i, calls->details.size());
        calls->details[i](detail->contact(), true, std::nullopt);
        processEvents();
    }
    QString text(const char* name) { return find<LKLabel>(name)->text(); }
    // Null while the window's top controller is anything but an alert.
    AlertController* shownAlert() const { return qobject_cast<AlertController*>(window()->topViewController()); }
    // Goes the way a user does: opens the popover with the button, clicks the row of the given
    // title and waits until the transition is over. It needs an answered detail, since there is no
    // button before that.
    void chooseAction(const QString& title)
    {
        ASSERT_TRUE(detail->actionButton());
        QTest::mouseClick(detail->actionButton(), Qt::LeftButton);
        processEvents();
        // The popover lists the actions in the order of this array, so the index is also the row:
        // with Edit and Delete offered, "Delete" is row 1. A title that is not offered gives -1
        // and stops at the next check.
        const int row = int(detail->actionsArray().indexOf(title));
        ASSERT_GE(row, 0);
        ASSERT_TRUE(detail->popOver()->tableView());
        QWidget* cell = detail->popOver()->tableView()->cellForRowAtIndexPath(IndexPath{0, row});
        ASSERT_TRUE(cell);
        QTest::mouseClick(cell, Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }
    // Drags across the pager by dx points. A negative dx starts 40 points from the right edge and
    // a positive one 40 points from the left, which leaves the most room for the movement. The
    // final wait lets the slide finish, so that the checks see the settled page.
    void swipe(int dx)
    {
        PageViewController* pager = detail->pageViewController();
        const QPoint start(dx < 0 ? pager->width() - 40 : 40, pager->height() / 2);
        QTest::mousePress(pager, Qt::LeftButton, {}, start);
        QTest::mouseMove(pager, start + QPoint(dx, 0));
        QTest::mouseRelease(pager, Qt::LeftButton, {}, start + QPoint(dx, 0));
        advance(PageViewController::kSlideMs);
    }

    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    QList<QUrl> opened;
    // Both pointers turn null when their controller is destroyed. The null start is also what
    // tells open() that no opener exists yet.
    QPointer<Opener> opener;
    QPointer<ContactDetailController> detail;
};

TEST_F(ContactDetailTest, LoadsTheContactIntoTheDetailsPageAndOffersWhatTheRecordAllows)
{
    open(vendor());
    // The title is right before any answer has come, so it is taken from the record the screen was
    // opened with.
    EXPECT_EQ(detail->title(), "Vendor");
    ASSERT_EQ(calls->details.size(), 1);
    EXPECT_FALSE(detail->actionButton());  // nothing offered before the answer
    answerDetail();
    EXPECT_EQ(text("lblContactName"), "CV Sumber Kopi");
    EXPECT_EQ(text("lblEmail"), "order@sumberkopi.test");
    // No mobile number was set on this record, so its box falls back to the placeholder.
    EXPECT_EQ(text("lblDodiveNumber"), "Not available");
    EXPECT_FALSE(detail->contactDetailInfo()->containerShippingAddress()->isVisible());  // a vendor
    EXPECT_EQ(detail->actionsArray(), (QStringList{"Edit", "Delete"}));
    ASSERT_TRUE(detail->actionButton());
    screenshot("contact/contact_detail-details");

    struct Case {
        bool editable;
        bool deletable;
        QStringList actions;
    };
    // The remaining combinations of the two flags; both on was checked above. With neither, the
    // list is empty and there must be no button at all.
    const Case cases[] = {{false, false, {}}, {true, false, {"Edit"}}, {false, true, {"Delete"}}};
    for (const Case& c : cases) {
        auto contact = vendor();
        contact->type = 1;
        contact->isEditable = c.editable;
        contact->isDeletable = c.deletable;
        // answerDetail() takes index 0 by default. Without clearing, that would be the completion
        // of the detail opened earlier, and the new screen would stay unanswered.
        calls->details.clear();
        open(contact);
        EXPECT_EQ(detail->title(), "Customer");
        answerDetail();
        EXPECT_EQ(detail->actionsArray(), c.actions);
        EXPECT_EQ(detail->actionButton() != nullptr, !c.actions.isEmpty());
        EXPECT_TRUE(detail->contactDetailInfo()->containerShippingAddress()->isVisible());
    }
}

// A screen under it may have hidden the bar; the detail shows it again each time it appears.
TEST_F(ContactDetailTest, TheNavigationBarIsShownEachTimeTheScreenAppears)
{
    opener = new Opener;
    show(opener.data(), Container::Navigation);
    navigationController()->setNavigationBarHidden(true);
    open(vendor());
    EXPECT_FALSE(navigationController()->isNavigationBarHidden());

    // The second half covers coming back by a pop. The detail is not built again then, so code
    // that showed the bar only once, while loading, would pass the check above and fail here.
    auto* above = new platform::ui::ViewController;
    navigationController()->pushViewController(above, false);
    processEvents();
    navigationController()->setNavigationBarHidden(true);
    navigationController()->popViewController(false);
    processEvents();
    EXPECT_EQ(navigationController()->topViewController(), detail.data());
    EXPECT_FALSE(navigationController()->isNavigationBarHidden());
}

TEST_F(ContactDetailTest, TabButtonsChooseThePageAndASwipeMovesOnlyTheHighlight)
{
    open(vendor());
    answerDetail();
    // With two tabs the line covers one half of the screen: it starts at 0 under the details and
    // at this value under the transactions.
    const int half = platform::Screen::main().width() / 2;
    EXPECT_EQ(detail->pages().size(), 2);
    EXPECT_EQ(detail->constraintWidthLine(), half);
    EXPECT_EQ(detail->detailsButton()->text(), "DETAILS");

    QTest::mouseClick(detail->transactionButton(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(detail->currentIndex(), 1);
    EXPECT_EQ(detail->selectedMenu(), ContactDetailMenu::transaction);
    EXPECT_EQ(detail->pageViewController()->viewControllers().last(), detail->contactDetailTransaction());
    // The line slides to its place, so its position is only checked once the slide time has
    // passed.
    advance(ContactDetailController::kLineSlideMs);
    EXPECT_EQ(detail->line()->x(), half);
    EXPECT_EQ(detail->transactionButton()->palette().color(QPalette::ButtonText), QColor(Qt::white));

    // Dragging to the right brings the first page back. The highlight and the line follow it,
    // while the index does not, so the two values differ from here until the next tap.
    swipe(300);
    EXPECT_EQ(detail->selectedMenu(), ContactDetailMenu::details);
    EXPECT_EQ(detail->currentIndex(), 1);  // kept from the last tap
    advance(ContactDetailController::kLineSlideMs);
    EXPECT_EQ(detail->line()->x(), 0);
}

TEST_F(ContactDetailTest, WithoutTheTransactionsPageTheLineSpansTheWidthAndNothingSwipes)
{
    open(vendor(), true);
    answerDetail();
    EXPECT_FALSE(detail->transactionButton()->isVisible());
    EXPECT_EQ(detail->pages().size(), 1);
    EXPECT_FALSE(detail->contactDetailTransaction());
    EXPECT_EQ(detail->constraintWidthLine(), platform::Screen::main().width());
    // The same leftward drag would lead to the transactions page if it existed. Here it must
    // neither change the tab nor request any transactions.
    swipe(-300);
    EXPECT_EQ(detail->selectedMenu(), ContactDetailMenu::details);
    EXPECT_TRUE(calls->transactions.isEmpty());
    screenshot("contact/contact_detail-without-transactions");
}

// Three rounds on one screen: "No" sends no request, "Yes" with a refusal keeps the screen and
// stays silent towards the opener, and "Yes" with success tells the opener and leaves. Each round
// opens the popover afresh.
TEST_F(ContactDetailTest, DeletesOnlyAfterYesThenTellsTheOpenerAndLeaves)
{
    open(vendor());
    answerDetail();
    chooseAction("Delete");
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), "Are you sure you want to delete CV Sumber Kopi ?");
    QTest::mouseClick(shownAlert()->buttonWithTitle("No"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(calls->deletions.isEmpty());

    chooseAction("Delete");
    QTest::mouseClick(shownAlert()->buttonWithTitle("Yes"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(calls->deletions.size(), 1);

    // A refused deletion leaves everything as it was.
    calls->deletions[0](nullptr, platform::Error{.code = 422, .message = QStringLiteral("Contact has transactions")});
    processEvents();
    EXPECT_TRUE(opener->events.isEmpty());
    EXPECT_EQ(navigationController()->topViewController(), detail.data());

    // The refusal must leave the action usable. This second request is a new entry, so it is
    // answered at index 1.
    chooseAction("Delete");
    QTest::mouseClick(shownAlert()->buttonWithTitle("Yes"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(calls->deletions.size(), 2);
    // No events are processed before the next two checks, so the notice to the opener and the
    // banner have to come from within the completion itself. Leaving the screen is checked only
    // after the transition time.
    calls->deletions[1](detail->contact(), std::nullopt);
    EXPECT_EQ(opener->events, QStringList{"deleted CV Sumber Kopi"});
    EXPECT_EQ(testsupport::lastBannerText(detail->arrNotification()), "CV Sumber Kopi has been deleted");
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(navigationController()->topViewController(), opener.data());
}

TEST_F(ContactDetailTest, EditOpensTheFormOnTheShownContactAndASavedEditReloadsAndTellsTheOpener)
{
    open(vendor());
    answerDetail();
    chooseAction("Edit");
    auto* form = qobject_cast<CreateContactController*>(navigationController()->topViewController());
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isEditMode());
    EXPECT_EQ(form->contact()->ID, 205);
    // The form holds its delegate as an interface pointer, whose address may differ from that of
    // the object. Casting both sides to QObject makes the comparison one of identity.
    EXPECT_EQ(dynamic_cast<QObject*>(form->delegate()), detail.data());
    // The form is left without saving. What follows plays its report by calling the delegate
    // method directly with a record built for the purpose.
    navigationController()->popViewController(false);
    processEvents();

    auto saved = vendor();
    saved->displayName = QStringLiteral("CV Sumber Kopi Baru");
    detail->onSuccessfullyUpdatedContact(saved);
    EXPECT_EQ(testsupport::lastBannerText(detail->arrNotification()), "Contact updated");
    // One request from opening and one from the save; coming back from the form must not add a
    // third.
    EXPECT_EQ(calls->details.size(), 2);  // reloaded
    // The reload has not been answered at this point, so the opener is told at once and with the
    // saved record, not with the one the reload will bring.
    EXPECT_EQ(opener->events, QStringList{"changed CV Sumber Kopi Baru"});
}

// Only the digits (and a leading "+") of the stored number reach the dialler.
TEST_F(ContactDetailTest, CallsTheDigitsAndWritesToTheStoredAddresses)
{
    auto contact = vendor();
    // The space, the semicolon, the comma and "#*?" all fall out, leaving +62, 812, 1111, 2222 and
    // 9 joined as +62812111122229.
    contact->dodive = QStringLiteral("+62 812;1111,2222#*?9");
    // Two addresses in one field go out as a single mail to both, with the comma kept.
    contact->email = QStringLiteral("order@sumberkopi.test,cs@sumberkopi.test");
    open(contact);
    answerDetail();
    QTest::mouseClick(detail->contactDetailInfo()->containerDodiveNumber(), Qt::LeftButton);
    QTest::mouseClick(detail->contactDetailInfo()->containerEmail(), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].toString(), "tel:+62812111122229");
    EXPECT_EQ(opened[1].scheme(), "mailto");
    EXPECT_EQ(opened[1].path(), "order@sumberkopi.test,cs@sumberkopi.test");

    // A number without digits dials nothing.
    detail->contact()->dodive = QStringLiteral("n/a");
    // The number is read from the record at the moment of the call, so the change just made counts
    // although nothing was reloaded.
    detail->callPhone();
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(ContactDetailTest, TheTransactionsPageListsTheDocumentsByDateAtItsFullHeight)
{
    open(vendor());
    answerDetail();
    ContactDetailTransactionViewController* page = detail->contactDetailTransaction();
    ASSERT_TRUE(page);
    // The page has a view model of its own, and the fake given to the detail does not reach it.
    // This one has to be in place before the tab is tapped, because that tap triggers the request.
    page->setViewModel(std::make_unique<FakeContacts>(calls));  // the page loads once it is shown
    QTest::mouseClick(detail->transactionButton(), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(calls->transactions.size(), 1);
    EXPECT_TRUE(page->centerLoadingView()->isAnimating());
    EXPECT_EQ(text("lblName"), "CV Sumber Kopi");

    // The answer travels inside the record, so the record is filled before the completion hands it
    // back. Documents 1 and 3 share a date but stand apart in the array, and they must still form
    // one section of two rows.
    detail->contact()->setTransactionWithArray(QJsonArray{document(1, "PI/1", 9, 1, "05/03/2024"),
                                                          document(2, "PP/2", 10, 2, "01/02/2024"),
                                                          document(3, "PI/3", 9, 4, "05/03/2024")});
    calls->transactions[0](detail->contact(), std::nullopt);
    processEvents();
    EXPECT_FALSE(page->centerLoadingView()->isAnimating());
    platform::ui::TableView* table = page->tableView();
    ASSERT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRowsInSection(0), 2);
    EXPECT_EQ(table->numberOfRowsInSection(1), 1);
    auto* title = table->headerViewForSection(0)->findChild<LKLabel*>("lblSectionTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Mar, 05 2024");
    EXPECT_EQ(table->headerViewForSection(0)->height(), 36);
    // The date 16 points in, in the medium face at 14 points and the header text grey.
    EXPECT_EQ(title->x(), 16);
    EXPECT_EQ(title->font(), UIFontExt::fontWithName(Constants::FontName::sFProTextMedium, 14));
    EXPECT_EQ(title->palette().color(QPalette::WindowText), Constants::Color::defaultTableHeaderTextColor());
    // Section 0, row 1 is document 3: within a date the order of the array is kept. The title
    // joins the name of the type, here 9, with the number.
    auto* first = qobject_cast<TransactionCellNew*>(table->cellForRowAtIndexPath(IndexPath{0, 1}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->lblTitle->text(), "Purchase Invoice #PI/3");
    // The table is as tall as its content and so has nothing to scroll itself; the scroll view of
    // the page around it does that, and the pull below goes there too.
    EXPECT_EQ(table->height(), table->contentSize().height());
    screenshot("contact/contact_detail-transactions");

    // A pull shows only its own spinner; a failure keeps the rows.
    page->scrollView()->triggerPullToRefresh();
    processEvents();
    ASSERT_EQ(calls->transactions.size(), 2);
    EXPECT_FALSE(page->centerLoadingView()->isAnimating());
    // A failure passes a null contact, which must not be taken for an empty list.
    calls->transactions[1](nullptr, platform::Error{.code = 500, .message = QStringLiteral("Server error")});
    processEvents();
    EXPECT_FALSE(page->scrollView()->pullToRefreshControl()->isLoading());
    EXPECT_EQ(table->numberOfSections(), 2);

    // A document changed elsewhere: the page reloads with its centre spinner; an empty answer empties it.
    detail->shouldReloadPage(nullptr, true);
    // Checked without processing events, so the request has to be sent within the reload call
    // itself.
    ASSERT_EQ(calls->transactions.size(), 3);
    EXPECT_TRUE(page->centerLoadingView()->isAnimating());
    // Setting the array replaces the documents of the record instead of adding to them, which is
    // why the answer leaves no section.
    detail->contact()->setTransactionWithArray(QJsonArray());
    calls->transactions[2](detail->contact(), std::nullopt);
    processEvents();
    EXPECT_EQ(table->numberOfSections(), 0);
}

// A document without a date is not lost: it is listed last, under "-".
TEST_F(ContactDetailTest, ADocumentWithoutADateIsListedLastUnderADash)
{
    open(vendor());
    answerDetail();
    ContactDetailTransactionViewController* page = detail->contactDetailTransaction();
    ASSERT_TRUE(page);
    page->setViewModel(std::make_unique<FakeContacts>(calls));
    QTest::mouseClick(detail->transactionButton(), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(calls->transactions.size(), 1);
    // The undated document comes first in the array and is still expected in section 1, so its
    // place follows from the missing date and not from the order received.
    detail->contact()->setTransactionWithArray(
        QJsonArray{document(1, "PI/1", 9, 1, ""), document(2, "PI/2", 9, 1, "05/03/2024")});
    calls->transactions[0](detail->contact(), std::nullopt);
    processEvents();
    platform::ui::TableView* table = page->tableView();
    ASSERT_EQ(table->numberOfSections(), 2);
    auto* title = table->headerViewForSection(1)->findChild<LKLabel*>("lblSectionTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "-");
    ASSERT_EQ(table->numberOfRowsInSection(1), 1);
    auto* undated = qobject_cast<TransactionCellNew*>(table->cellForRowAtIndexPath(IndexPath{1, 0}));
    ASSERT_TRUE(undated);
    EXPECT_EQ(undated->lblTitle->text(), "Purchase Invoice #PI/1");
    screenshot("contact/contact_detail-transactions_undated");
}

}  // namespace

#include "contact_detail_controller_test.moc"
