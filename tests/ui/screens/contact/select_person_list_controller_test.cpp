// The person picker: texts by contact type, sections by initial in arrival order, one search
// request at a time, the paging (page 2 at once, later pages near the end, an empty later page,
// a failed page), and the answers of both openers once the picker has closed.
#include "support/bottom_room.h"
#include "support/records.h"
#include "support/screen_test.h"

#include "fake_person_search.h"

#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/trx_create_normal.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/sheet.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/contact/cells/customer_table_view_cell.h"
#include "screens/contact/contact_create_view_controller.h"
#include "screens/contact/contact_routes.h"
#include "screens/contact/contact_view_model.h"
#include "screens/contact/select_edit_person_controller.h"
#include "screens/contact/select_person_list_controller.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using platform::ui::IndexPath;
using platform::ui::ViewController;
using platform::ui::Window;

// The sales-by-customer filter's side: told of the picked customer.
class PersonFilterOpener : public ViewController, public SelectPersonListControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(SelectPersonListControllerDelegate)
public:
    QList<std::shared_ptr<Contact>> picked;
    // Whether the picker had gone when the contact arrived.
    QList<bool> pickerGone;
    void selectedContact(const std::shared_ptr<Contact>& contact) override
    {
        picked << contact;
        pickerGone << (presentedViewController() == nullptr);
    }
};

namespace {

ContactViewModel::Contacts people(const QStringList& names, qint64 firstID = 1)
{
    ContactViewModel::Contacts list;
    for (const QString& name : names) {
        auto person = testsupport::contact(firstID++, name);
        person->email = name.toLower().remove(QLatin1Char(' ')) + QStringLiteral("@example.com");
        list << person;
    }
    return list;
}

class SelectPersonListControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        opener = show(new PersonFilterOpener);
    }

    SelectPersonListController* open(const std::function<void(SelectPersonListController*)>& setUp = {})
    {
        picker = new SelectPersonListController;
        picker->setViewModel(std::make_unique<FakePersonSearch>(calls));
        if (setUp)
            setUp(picker);
        opener->presentViewController(picker, true);
        advance(Window::kTransitionMs);
        return picker;
    }
    void answer(int call, const ContactViewModel::Contacts& contacts, qint64 totalPages)
    {
        (*calls)[call].completion(contacts, totalPages, std::nullopt);
        processEvents();
    }
    void fail(int call, int code)
    {
        (*calls)[call].completion(std::nullopt, 0, platform::Error{QString(), code, QStringLiteral("Server error"), 0, {}});
        processEvents();
    }
    void type(const QString& text)
    {
        picker->txtSearch()->setFocus();
        QTest::keyClicks(picker->txtSearch(), text);
    }
    QStringList names(int section) const
    {
        QStringList list;
        for (const auto& contact : picker->contacts().value(section))
            list << contact->displayName;
        return list;
    }

    std::shared_ptr<QList<PersonSearchCall>> calls = std::make_shared<QList<PersonSearchCall>>();
    PersonFilterOpener* opener = nullptr;
    QPointer<SelectPersonListController> picker;
};

// The darkest grey drawn inside the field's frame: the colour of its text at full strength.
int darkestInside(QWidget* field)
{
    const QImage picture = field->grab().toImage();
    int darkest = 255;
    for (int y = 3; y < picture.height() - 3; ++y)
        for (int x = 3; x < picture.width() - 3; ++x)
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
    return darkest;
}

// The 16 points under the rows are the list's bottom content inset: the list reaches the picker's
// bottom and its last row scrolls into them.
TEST_F(SelectPersonListControllerTest, TheLastRowScrollsIntoTheSixteenPointsBelowTheRows)
{
    open();
    QStringList names;
    for (char letter = 'A'; letter <= 'T'; ++letter)
        names << QStringLiteral("%1 Trading").arg(QLatin1Char(letter));
    answer(0, people(names), 1);
    testsupport::expectRowsScrollIntoBottomRoom(picker->tableview(), picker->vMain(), 16);
}

TEST_F(SelectPersonListControllerTest, TheTextsFollowTheContactType)
{
    const struct {
        qint64 type;
        const char* title;
        const char* placeholder;
        const char* create;
    } cases[] = {
        {ContactTypeVendor, "Vendor List", "Search vendor", "Create new vendor"},
        {ContactTypeCustomer, "Customer List", "Search", "Create new customer"},
    };
    for (const auto& c : cases) {
        open([&](SelectPersonListController* p) { p->setContactType(c.type); });
        EXPECT_EQ(picker->lblTitle()->text(), QString::fromUtf8(c.title)) << c.type;
        EXPECT_EQ(picker->txtSearch()->placeholderText(), QString::fromUtf8(c.placeholder)) << c.type;
        // The placeholder is drawn in #B4B4B4, not in a paler form of the text colour.
        EXPECT_EQ(picker->txtSearch()->palette().color(QPalette::PlaceholderText), QColor(0xB4, 0xB4, 0xB4));
        EXPECT_NEAR(darkestInside(picker->txtSearch()), 0xB4, 6) << c.type;
        EXPECT_EQ(picker->lblCreatePerson()->text(), QString::fromUtf8(c.create)) << c.type;
        EXPECT_EQ(picker->btnCancel()->text(), QStringLiteral("Cancel"));
        EXPECT_FALSE(picker->vCancel()->isVisible());
        // 16 points kept under the rows, inside the list, which reaches the picker's bottom.
        EXPECT_EQ(picker->tableview()->geometry().bottom() + 1, picker->vMain()->height()) << c.type;
        EXPECT_EQ(picker->tableview()->contentInset().bottom(), 16) << c.type;
        ASSERT_EQ(calls->size(), 1);
        EXPECT_EQ(calls->at(0).type, c.type);
        EXPECT_EQ(calls->at(0).page, 1);
        EXPECT_EQ(calls->at(0).keyword, QString());
        QTest::mouseClick(picker->btnCancel(), Qt::LeftButton);
        advance(Window::kTransitionMs);
        EXPECT_EQ(opener->presentedViewController(), nullptr);
        calls->clear();
    }
    EXPECT_TRUE(opener->picked.isEmpty());  // cancel tells nobody
}

// Sections keep the order in which their initials first arrived; a later page joins them; a
// contact sent twice is listed twice; the last row of a section has no line, also once a later
// page has put rows after the row that was last.
TEST_F(SelectPersonListControllerTest, PageTwoComesAtOnceLaterPagesNearTheEndAndSectionsKeepArrivalOrder)
{
    open();
    screenshot("contact/select_person_list-loading");
    answer(0, people({"Bravo Trading", "alpha store", "Charlie Mart", "Bolt Supply", "42 Supplies", "Cahaya Abadi",
                      "Delta Niaga", "Dwi Karya", "Eka Jaya", "Fajar Baru"}),
           3);
    auto* table = picker->tableview();
    const auto rowAt = [&](int row, int section) {
        return qobject_cast<CustomerTableViewCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(row, section)));
    };
    ASSERT_TRUE(rowAt(1, 0));
    EXPECT_EQ(rowAt(1, 0)->titleLabel()->text(), QStringLiteral("Bolt Supply"));
    EXPECT_TRUE(rowAt(1, 0)->lineView()->isHidden()) << "the last of B on page 1";
    ASSERT_EQ(calls->size(), 2);  // page 2 without scrolling
    EXPECT_EQ(calls->at(1).page, 2);
    EXPECT_TRUE(picker->isCallingApi());
    answer(1, people({"Beta Works", "Gita Sari", "Hana Mulia", "Indah Permai", "Joko Santoso", "Kencana",
                      "Lestari", "Mitra Usaha", "Nusantara", "Bravo Trading"},
                     11),
           3);
    EXPECT_EQ(calls->size(), 2);  // page 3 waits for the end of the list

    EXPECT_EQ(picker->characterArray().mid(0, 5), (QStringList{"B", "A", "C", "4", "D"}));
    EXPECT_EQ(names(0), (QStringList{"Bravo Trading", "Bolt Supply", "Beta Works", "Bravo Trading"}));
    EXPECT_EQ(names(1), QStringList{"alpha store"});
    EXPECT_EQ(table->loadMoreDistance(), SelectPersonListController::kLoadMoreDistance);
    auto* first = rowAt(0, 0);
    auto* bolt = rowAt(1, 0);
    auto* beta = rowAt(2, 0);
    auto* lastOfB = rowAt(3, 0);
    auto* alone = rowAt(0, 1);
    ASSERT_TRUE(first && bolt && beta && lastOfB && alone);
    EXPECT_FALSE(first->lineView()->isHidden());
    EXPECT_EQ(bolt->titleLabel()->text(), QStringLiteral("Bolt Supply"));
    EXPECT_FALSE(bolt->lineView()->isHidden()) << "no longer the last of B: a line between it and Beta Works";
    EXPECT_EQ(beta->titleLabel()->text(), QStringLiteral("Beta Works"));
    EXPECT_FALSE(beta->lineView()->isHidden());
    EXPECT_TRUE(lastOfB->lineView()->isHidden());
    EXPECT_TRUE(alone->lineView()->isHidden());
    EXPECT_EQ(first->emailLabel()->text(), QStringLiteral("bravotrading@example.com"));
    screenshot("contact/select_person_list-paged");

    // Scrolled to the end: page 3, the last, and then no more.
    table->setContentOffset(QPoint(0, table->contentSize().height()));
    processEvents();
    ASSERT_EQ(calls->size(), 3);
    EXPECT_EQ(calls->at(2).page, 3);
    answer(2, people({"Omega"}, 30), 3);
    EXPECT_TRUE(picker->pagingState().isEndOfList());
    EXPECT_FALSE(table->isLoadMoreEnabled());
    table->setContentOffset(QPoint(0, table->contentSize().height()));
    processEvents();
    EXPECT_EQ(calls->size(), 3);
}

TEST_F(SelectPersonListControllerTest, OneOrNoPageAsksForNothingMore)
{
    for (const qint64 totalPages : {qint64(1), qint64(0)}) {
        open();
        answer(0, people({"Ana", "Budi"}), totalPages);
        EXPECT_EQ(calls->size(), 1) << totalPages;
        EXPECT_TRUE(picker->pagingState().isEndOfList());
        EXPECT_FALSE(picker->tableview()->isLoadMoreEnabled());
        picker->closeAction();
        advance(Window::kTransitionMs);
        calls->clear();
    }
}

// An empty later page ends the list and keeps what it shows; a failed page keeps the list and
// its paging, and the next load-more asks for that page again.
TEST_F(SelectPersonListControllerTest, AnEmptyLaterPageEndsTheListAndAFailedPageIsAskedForAgain)
{
    open();
    answer(0, people({"Ana", "Budi", "Citra"}), 5);
    ASSERT_EQ(calls->size(), 2);
    fail(1, 500);
    EXPECT_EQ(picker->contacts().size(), 3);
    EXPECT_FALSE(picker->pagingState().isEndOfList());
    picker->tableview()->triggerLoadMore();
    ASSERT_EQ(calls->size(), 3);
    EXPECT_EQ(calls->at(2).page, 2);

    answer(2, {}, 5);
    EXPECT_EQ(picker->characterArray(), (QStringList{"A", "B", "C"}));
    EXPECT_TRUE(picker->pagingState().isEndOfList());
    picker->tableview()->triggerLoadMore();
    EXPECT_EQ(calls->size(), 3);
}

// Offline before any contact came: the failure banner, and over the list a view that says there
// is no connection (the list would stay blank once the banner has gone) with Try Again, which asks
// for the first page again; a service failure shows its text with Retry. The search stays in reach.
TEST_F(SelectPersonListControllerTest, AFirstPageThatFailsSaysWhyOverTheListAndTriesAgain)
{
    const struct {
        int code;
        QString title;
        QString button;
    } cases[] = {{-1009, platform::localized("NoConnection-Title"), platform::localized("Common-TryAgain")},
                 {-1005, platform::localized("NoConnection-Title"), platform::localized("Common-TryAgain")},
                 {500, QStringLiteral("Server error"), platform::localized("Common-Retry")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        calls->clear();
        open();
        fail(0, c.code);
        advance(Window::kTransitionMs);
        auto* vMain = picker->findChild<BaseScreenView*>("vMain");
        ASSERT_TRUE(vMain);
        LKEmptyView* why = vMain->emptyView();
        ASSERT_TRUE(why);
        EXPECT_TRUE(why->isVisible());
        EXPECT_EQ(why->textLabel()->text(), c.title);
        EXPECT_EQ(why->btnAction()->text(), c.button);
        EXPECT_EQ(why->geometry(), picker->tableview()->geometry()) << "the search stays in reach";
        if (c.code < 0)
            EXPECT_EQ(testsupport::lastBannerText(picker->arrNotification()), platform::localized("NoConnection-Detail"));
        if (c.code == -1009)
            screenshot("contact/select_person_list-offline");

        QTest::mouseClick(why->btnAction(), Qt::LeftButton);
        advance(Window::kTransitionMs);
        ASSERT_EQ(calls->size(), 2);
        EXPECT_EQ(calls->at(1).page, 1);
        answer(1, people({"Ana", "Budi"}), 1);
        EXPECT_FALSE(vMain->emptyView() && vMain->emptyView()->isVisible());
        EXPECT_EQ(picker->contacts().size(), 2);
        close();
        opener = show(new PersonFilterOpener);
    }
}

TEST_F(SelectPersonListControllerTest, ATimedOutPageOffersARetryOfThatPage)
{
    open();
    answer(0, people({"Ana", "Budi"}), 4);
    fail(1, -1001);
    advance(Window::kTransitionMs);
    auto* alert = qobject_cast<platform::ui::AlertController*>(picker->presentedViewController());
    ASSERT_TRUE(alert);
    QTest::mouseClick(alert->buttonWithTitle("Retry"), Qt::LeftButton);
    advance(Window::kTransitionMs);
    ASSERT_EQ(calls->size(), 3);
    EXPECT_EQ(calls->at(2).page, 2);
    EXPECT_EQ(picker->contacts().value(0).size(), 1);
}

// Typing while a page loads sends nothing; the answer in flight is shown, then page 1 of the
// latest text replaces it. Clearing asks for page 1 without text.
TEST_F(SelectPersonListControllerTest, TypingWhileAPageLoadsSettlesOnTheLatestText)
{
    open();
    type("to");
    EXPECT_EQ(calls->size(), 1);  // one request at a time
    EXPECT_TRUE(picker->vCancel()->isVisible());
    answer(0, people({"Ana", "Budi"}), 1);
    EXPECT_EQ(picker->characterArray(), (QStringList{"A", "B"}));  // the answer in flight is shown
    ASSERT_EQ(calls->size(), 2);
    EXPECT_EQ(calls->at(1).keyword, QStringLiteral("to"));
    EXPECT_EQ(calls->at(1).page, 1);
    screenshot("contact/select_person_list-searching");

    answer(1, people({"Toko Maju", "Toko Sinar"}), 1);
    EXPECT_EQ(picker->characterArray(), QStringList{"T"});
    EXPECT_EQ(names(0), (QStringList{"Toko Maju", "Toko Sinar"}));

    type("x");
    answer(2, {}, 0);
    EXPECT_TRUE(picker->contacts().isEmpty());
    screenshot("contact/select_person_list-empty");

    QTest::mouseClick(picker->vCancel(), Qt::LeftButton);
    EXPECT_FALSE(picker->vCancel()->isVisible());
    EXPECT_EQ(picker->txtSearch()->text(), QString());
    ASSERT_EQ(calls->size(), 4);
    EXPECT_EQ(calls->at(3).keyword, QString());
    EXPECT_EQ(calls->at(3).page, 1);
}

TEST_F(SelectPersonListControllerTest, AnAnswerAfterThePickerClosedChangesNothing)
{
    open();
    picker->closeAction();
    advance(Window::kTransitionMs);
    processEvents();
    ASSERT_TRUE(picker.isNull());
    answer(0, people({"Ana"}), 3);
    EXPECT_EQ(calls->size(), 1);
    EXPECT_TRUE(opener->picked.isEmpty());
}

TEST_F(SelectPersonListControllerTest, TheReportFilterGetsATappedOrCreatedCustomerOnceThePickerHasClosed)
{
    std::unique_ptr<ViewController> screen(ContactRoutes::makeSelectPersonListForReportFilter(ContactTypeCustomer, opener));
    auto* made = qobject_cast<SelectPersonListController*>(screen.get());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->isFromReportFilter());
    EXPECT_EQ(made->delegate(), opener);
    EXPECT_EQ(made->modalPresentationStyle(), ViewController::ModalPresentationStyle::OverFullScreen);
    screen.reset();

    const auto setUp = [this](SelectPersonListController* p) {
        p->setIsFromReportFilter(true);
        p->setDelegate(opener);
    };
    open(setUp);
    answer(0, people({"Ana", "Budi"}), 1);
    picker->didSelectRowAtIndexPath(picker->tableview(), IndexPath::forRow(0, 1));
    EXPECT_TRUE(opener->picked.isEmpty());  // not before the picker has closed
    advance(Window::kTransitionMs);
    ASSERT_EQ(opener->picked.size(), 1);
    EXPECT_EQ(opener->picked[0]->displayName, QStringLiteral("Budi"));
    EXPECT_TRUE(opener->pickerGone[0]);

    // A new customer: the creation form opens with the picker as its delegate; the created
    // customer goes to the filter after the picker has closed, and is not listed.
    open(setUp);
    answer(1, people({"Ana"}), 1);
    picker->createPersonAction();
    advance(0);
    advance(Window::kTransitionMs);
    auto* stack = qobject_cast<platform::ui::NavigationController*>(picker->presentedViewController());
    ASSERT_NE(stack, nullptr);
    auto* form = qobject_cast<ContactCreateViewController*>(stack->topViewController());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->delegate(), static_cast<ContactCreateViewControllerDelegate*>(picker.data()));
    picker->dismissViewController(false);  // the form closes itself before it answers
    processEvents();
    auto created = testsupport::contact(99, QStringLiteral("Citra Baru"));
    picker->onSuccessfullyCreatedContact(created);
    advance(Window::kTransitionMs);
    ASSERT_EQ(opener->picked.size(), 2);
    EXPECT_EQ(opener->picked[1], created);
    EXPECT_TRUE(opener->pickerGone[1]);
}

// With a draft, a listed contact passes the document contact sheet (its name locked for an
// invoice, free for an expense); a sheet closed without saving leaves the picker open, a saved
// one closes both and the contact as saved goes to onSelectContact.
TEST_F(SelectPersonListControllerTest, WithADraftATappedContactPassesTheContactSheetFirst)
{
    const struct {
        qint64 type;
        bool nameLocked;
    } cases[] = {{TransactionTypePurchaseInvoice, true}, {TransactionTypeExpense, false}};
    for (const auto& c : cases) {
        auto draft = std::make_shared<TRXCreateNormal>();
        draft->type = c.type;
        QList<std::shared_ptr<Contact>> selected;
        open([&](SelectPersonListController* p) {
            p->setContactType(ContactTypeVendor);
            p->setCreateOjbect(draft);
            p->setOnSelectContact([&selected](const std::shared_ptr<Contact>& contact) { selected << contact; });
        });
        EXPECT_EQ(picker->isShouldDisableName(), c.nameLocked);
        answer(0, people({"Vendor Satu"}), 1);
        picker->didSelectRowAtIndexPath(picker->tableview(), IndexPath::forRow(0, 0));
        advance(0);
        advance(Window::kTransitionMs);
        auto* sheet = qobject_cast<SelectEditPersonController*>(picker->presentedViewController());
        ASSERT_NE(sheet, nullptr) << c.type;
        EXPECT_EQ(sheet->txtName()->isEnabled(), !c.nameLocked) << c.type;
        EXPECT_EQ(sheet->delegate(), picker.data());

        sheet->closeAction();
        advance(600);
        advance(Window::kTransitionMs);
        EXPECT_EQ(opener->presentedViewController(), picker.data());
        EXPECT_TRUE(selected.isEmpty());

        picker->didSelectRowAtIndexPath(picker->tableview(), IndexPath::forRow(0, 0));
        advance(0);
        advance(Window::kTransitionMs);
        sheet = qobject_cast<SelectEditPersonController*>(picker->presentedViewController());
        ASSERT_NE(sheet, nullptr);
        advance(platform::ui::SheetStyle::documentContact().openMs + 20);
        sheet->txtEmail()->setText(QStringLiteral("baru@example.com"));
        sheet->selectAction();
        advance(600);
        advance(Window::kTransitionMs);
        advance(Window::kTransitionMs);
        EXPECT_EQ(opener->presentedViewController(), nullptr) << c.type;
        ASSERT_EQ(selected.size(), 1) << c.type;
        EXPECT_EQ(selected[0]->displayName, QStringLiteral("Vendor Satu"));
        EXPECT_EQ(selected[0]->email, QStringLiteral("baru@example.com"));
        calls->clear();
    }
}

TEST_F(SelectPersonListControllerTest, WithADraftACreatedContactSkipsTheSheet)
{
    QList<std::shared_ptr<Contact>> selected;
    open([&](SelectPersonListController* p) {
        p->setCreateOjbect(std::make_shared<TRXCreateNormal>());
        p->setOnSelectContact([&selected](const std::shared_ptr<Contact>& contact) { selected << contact; });
    });
    auto created = testsupport::contact(7, QStringLiteral("Pelanggan Baru"));
    picker->onSuccessfullyCreatedContact(created);
    EXPECT_TRUE(selected.isEmpty());
    advance(Window::kTransitionMs);
    EXPECT_EQ(opener->presentedViewController(), nullptr);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0], created);
}

}  // namespace

#include "select_person_list_controller_test.moc"
