// The contact list picker: letter groups across pages, the search caught up after an answer,
// the cancel button, the empty and no-result areas, and the contact handed back directly or
// through the confirmation popup.
#include "support/picker_answers.h"
#include "support/screen_test.h"
#include "support/told_failure.h"

#include "platform/ui/sheet.h"
#include "platform/screen.h"

#include "fake_picker_view_model.h"

#include "components/lk_label.h"
#include "platform/ui/window.h"
#include "screens/contact/cells/customer_table_view_cell.h"
#include "screens/pickers/cells/header_selected_view.h"
#include "screens/pickers/customer_list_view_controller.h"
#include "screens/pickers/select_customer_view_controller.h"

#include "utils/constants_color.h"
#include "utils/uicolor_ext.h"

#include <algorithm>
#include <optional>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using platform::ui::IndexPath;
using platform::ui::ViewController;
using namespace pickerfixtures;

namespace {

class CustomerListViewControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        opener = show(new ViewController);
    }
    CustomerListViewController* open(qint64 type, bool direct)
    {
        picker = new CustomerListViewController;
        log = withWaitingRequests(picker.data());
        picker->selectType = type;
        picker->isDontShowEditCustomerPopup = direct;
        picker->setDelegate(&answers);
        opener->presentViewController(picker, true);
        advance(platform::ui::Window::kTransitionMs);
        return picker;
    }
    void answer(int i, const QList<PickerItem>& items, qint64 total)
    {
        log->calls[i].onSuccess(items, total);
        processEvents();
    }
    ViewController* opener = nullptr;
    QPointer<CustomerListViewController> picker;
    std::shared_ptr<FakePickerViewModel::Log> log;
    testsupport::PickerAnswers answers;
    const QList<std::shared_ptr<Contact>>& heard = answers.contacts;
};

TEST_F(CustomerListViewControllerTest, GroupsByLetterAndCatchesUpWithTheTextTypedDuringARequest)
{
    open(17, true);
    ASSERT_EQ(log->calls.size(), 1);
    EXPECT_EQ(log->calls[0].kind, 17);
    answer(0, {contact(1, QStringLiteral("budi"), QString(), 17), contact(2, QStringLiteral("Ana"), QString(), 17),
               contact(3, QStringLiteral("Bayu"), QStringLiteral("bayu@example.com"), 17)},
           2);
    EXPECT_EQ(picker->keyArray(), (QStringList{"B", "A"}));
    EXPECT_EQ(picker->valueArray().at(0).size(), 2);
    {
        // Each group is headed by its letter in the picker's own 40-point header.
        std::unique_ptr<QWidget> made(picker->viewForHeaderInSection(nullptr, 1));
        auto* header = qobject_cast<HeaderSelectedView*>(made.get());
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->titleLabel()->text(), QStringLiteral("A"));
        EXPECT_EQ(picker->heightForHeaderInSection(nullptr, 1), 40);
    }
    screenshot(QStringLiteral("pickers/customer_list-content"));

    QTest::keyClicks(picker->searchTextfield(), QStringLiteral("ayu"));
    ASSERT_EQ(log->calls.size(), 2);  // the first letter went out at once, the rest waits
    EXPECT_EQ(log->calls[1].keyword, QStringLiteral("a"));
    EXPECT_EQ(picker->cancelButton()->width(), CustomerListViewController::kCancelWidth);
    answer(1, {contact(2, QStringLiteral("Ana"), QString(), 17)}, 1);
    ASSERT_EQ(log->calls.size(), 3);
    EXPECT_EQ(log->calls[2].keyword, QStringLiteral("ayu"));
    EXPECT_EQ(log->calls[2].page, 1);
    answer(2, {contact(3, QStringLiteral("Bayu"), QString(), 17)}, 1);
    EXPECT_EQ(picker->keyArray(), QStringList{"B"});

    QTest::mouseClick(picker->cancelButton(), Qt::LeftButton);
    ASSERT_EQ(log->calls.size(), 4);
    EXPECT_TRUE(log->calls[3].keyword.isEmpty());
    EXPECT_EQ(log->calls[3].page, 1);
    EXPECT_TRUE(picker->searchTextfield()->text().isEmpty());
}

// The header's close button shows its icon alone and the search field is the kit's light box
// with a thin grey border: neither draws the desktop's frame.
// A failed first page: the no-connection view (also for no answer at all) or the error view over
// the empty list, and beside it the retry alert for a time-out or the failure banner otherwise.
TEST_F(CustomerListViewControllerTest, AFailedFirstPageIsToldByItsCodeBesideTheView)
{
    for (const testsupport::ToldFailure& c : testsupport::pickerFormFailures()) {
        SCOPED_TRACE(c.code);
        open(1, true);
        ASSERT_EQ(log->calls.size(), 1);
        log->calls[0].onFailure(failure(c.code, QStringLiteral("Server error")), c.code);
        processEvents();
        testsupport::expectToldThenAskAgain(picker, find<BaseScreenView>("mainView"), window(), c,
                                            QStringLiteral("Server error"),
                                            [this] { advance(platform::ui::Window::kTransitionMs); });
        EXPECT_EQ(log->calls.size(), 2) << "the same page asked again";
        picker->dismissViewController(false);
        advance(platform::ui::Window::kTransitionMs);
        advance(6000);
    }
}

TEST_F(CustomerListViewControllerTest, TheCloseButtonAndTheSearchFieldDrawNoDesktopFrame)
{
    open(16, true);
    answer(0, {contact(1, QStringLiteral("Ana"), QString(), 16)}, 1);
    auto* close = find<QToolButton>(QStringLiteral("btnClose"));
    QLineEdit* search = picker->searchTextfield();
    const QImage shot = window()->grab().toImage();
    const auto at = [&](QWidget* widget, QPoint point) { return shot.pixelColor(widget->mapTo(window(), point)); };
    EXPECT_EQ(at(close, QPoint(0, close->height() / 2)), QColor(Qt::white));
    EXPECT_EQ(at(close, QPoint(close->width() / 2, 0)), QColor(Qt::white));
    EXPECT_EQ(at(search, QPoint(0, search->height() / 2)), Constants::Color::borderColor());
    EXPECT_EQ(at(search, QPoint(search->width() - 3, search->height() / 2)), UIColorExt::fieldGroundColor());
    // The empty field's placeholder is drawn in the pickers' placeholder grey at full strength, not
    // in a paler form of the text colour.
    const QImage field = search->grab().toImage();
    int darkest = 255;
    for (int y = 3; y < field.height() - 3; ++y)
        for (int x = 3; x < field.width() - 3; ++x)
            darkest = std::min(darkest, qGray(field.pixel(x, y)));
    EXPECT_NEAR(darkest, qGray(UIColorExt::placeholderGreyColor().rgb()), 6);
}

// Vendors have their own texts; customers and any other kind the customer texts.
TEST_F(CustomerListViewControllerTest, TheTitleCreateEntryAndPlaceholderFollowTheKind)
{
    struct Case {
        qint64 type;
        const char* title;
        const char* create;
        const char* placeholder;
    } cases[] = {{17, "Vendor List", "Create new vendor", "Search vendor"},
                 {16, "Customer List", "Create new customer", "Search"},
                 {15, "Customer List", "Create new customer", "Search"}};
    for (const auto& c : cases) {
        open(c.type, true);
        EXPECT_EQ(picker->titleLabel()->text(), QLatin1String(c.title)) << c.type;
        EXPECT_EQ(picker->createNewCustomerTitleLabel()->text(), QLatin1String(c.create)) << c.type;
        EXPECT_EQ(picker->searchTextfield()->placeholderText(), QLatin1String(c.placeholder)) << c.type;
        picker->closeScreenAction();
        advance(platform::ui::Window::kTransitionMs);
    }
}

TEST_F(CustomerListViewControllerTest, TheHeaderIsTheTopInsetAnd44PointsHigh)
{
    for (int inset : {0, 44}) {
        platform::Screen::main().setSafeAreaInsets(QMargins(0, inset, 0, 0));
        open(16, true);
        EXPECT_EQ(picker->constraintHeaderView()->height(), inset + 44) << inset;
        picker->closeScreenAction();
        advance(platform::ui::Window::kTransitionMs);
    }
    platform::Screen::main().setSafeAreaInsets(QMargins());
}

TEST_F(CustomerListViewControllerTest, AnEmptySearchShowsTheNoResultAreaAndADirectPickIsHeardAfterTheClose)
{
    open(16, true);
    answer(0, {}, 0);
    EXPECT_TRUE(picker->viewEmpty()->isVisible());
    EXPECT_EQ(picker->viewEmpty()->findChild<QWidget*>(QStringLiteral("emptySearchView")), nullptr);
    QTest::keyClicks(picker->searchTextfield(), QStringLiteral("x"));
    answer(1, {}, 0);
    EXPECT_NE(picker->viewEmpty()->findChild<QWidget*>(QStringLiteral("emptySearchView")), nullptr);
    screenshot(QStringLiteral("pickers/customer_list-no_result"));
    picker->searchTextfield()->setText(QStringLiteral("sit"));
    answer(2, {contact(5, QStringLiteral("Siti"), QString())}, 1);
    EXPECT_FALSE(picker->viewEmpty()->isVisible());
    picker->didSelectRowAtIndexPath(picker->tableview(), IndexPath{0, 0});
    EXPECT_TRUE(heard.isEmpty());
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0]->ID, 5);
}

TEST_F(CustomerListViewControllerTest, WithThePopupTheCheckedContactIsHandedBack)
{
    open(16, false);
    answer(0, {contact(7, QStringLiteral("Toko Jaya"), QStringLiteral("jaya@example.com"))}, 1);
    picker->didSelectRowAtIndexPath(picker->tableview(), IndexPath{0, 0});
    advance(platform::ui::Window::kTransitionMs);
    auto* popup = qobject_cast<SelectCustomerViewController*>(picker->presentedViewController());
    ASSERT_NE(popup, nullptr);
    advance(platform::ui::SheetStyle::contactPopup().openMs + 20);
    popup->nameTextfield()->setText(QStringLiteral("Toko Jaya Abadi"));
    popup->selectAction();
    advance(SelectCustomerViewController::kSelectOutMs + 20);
    advance(platform::ui::Window::kTransitionMs);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0]->displayName, QStringLiteral("Toko Jaya Abadi"));
    EXPECT_EQ(opener->presentedViewController(), nullptr);
}

}  // namespace

namespace {

// Each contact shows as a person row: its name over its e-mail (an empty second line without
// one) and a separator under every row but the last of its letter group, also when the group
// holds one contact.
TEST_F(CustomerListViewControllerTest, PersonRowsShowNameAndEmailWithoutASeparatorUnderTheLastOfAGroup)
{
    open(16, true);
    answer(0, {contact(1, QStringLiteral("Budi"), QStringLiteral("budi@example.com"), 16),
               contact(2, QStringLiteral("Bayu"), QString(), 16), contact(3, QStringLiteral("Ana"), QString(), 16)},
           1);
    processEvents();
    struct Row {
        IndexPath at;
        QString name, email;
        bool line;
    } rows[] = {{IndexPath::forRow(0, 0), QStringLiteral("Budi"), QStringLiteral("budi@example.com"), true},
                {IndexPath::forRow(1, 0), QStringLiteral("Bayu"), QString(), false},
                {IndexPath::forRow(0, 1), QStringLiteral("Ana"), QString(), false}};
    for (const Row& row : rows) {
        auto* cell = qobject_cast<CustomerTableViewCell*>(picker->tableview()->cellForRowAtIndexPath(row.at));
        ASSERT_NE(cell, nullptr) << row.name.toStdString();
        EXPECT_EQ(cell->titleLabel()->text(), row.name);
        EXPECT_EQ(cell->emailLabel()->text(), row.email);
        EXPECT_EQ(cell->lineView()->isVisibleTo(cell), row.line) << row.name.toStdString();
    }
    screenshot(QStringLiteral("pickers/customer_list-person_rows"));
}

// A later page that adds a contact to a letter group on screen moves the group's last row up: the
// row that was last now shows its separator and the new last row none.
TEST_F(CustomerListViewControllerTest, ALaterPageGivesTheRowThatWasLastOfItsGroupASeparator)
{
    open(16, true);
    answer(0, {contact(1, QStringLiteral("Budi"), QString(), 16), contact(2, QStringLiteral("Bayu"), QString(), 16)}, 2);
    auto* table = picker->tableview();
    const auto lineAt = [&](int row) {
        auto* cell = qobject_cast<CustomerTableViewCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
        return cell ? std::optional<bool>(cell->lineView()->isVisibleTo(cell)) : std::nullopt;
    };
    EXPECT_EQ(lineAt(1), false);
    table->triggerLoadMore();
    ASSERT_EQ(log->calls.size(), 2);
    EXPECT_EQ(log->calls[1].page, 2);
    answer(1, {contact(3, QStringLiteral("Bima"), QString(), 16)}, 2);
    ASSERT_EQ(table->numberOfRowsInSection(0), 3);
    EXPECT_EQ(lineAt(0), true);
    EXPECT_EQ(lineAt(1), true) << "Bayu is no longer the last of B";
    EXPECT_EQ(lineAt(2), false);
    screenshot(QStringLiteral("pickers/customer_list-later_page"));
}

}  // namespace
