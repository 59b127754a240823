// The view-based contact screens' numbers as they lie on the phone, at both phone shapes: the
// section's tab strip and create button, the list's end-of-list footer, and the detail's tabs,
// More list, framed boxes and document days. Each row measures the shown widgets after layout.
#include "support/laid_out.h"
#include "support/laid_out_lists.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "support/test_support.h"

#include "../../screens/contact/fake_contact_lists.h"

#include "components/lk_label.h"
#include "components/lk_popover_view.h"
#include "components/lk_tab_bar_view.h"
#include "models/contact.h"
#include "models/trans_invoice.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/popover.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "view_screens/contacts/contact_detail_info_view.h"
#include "view_screens/contacts/contact_detail_transaction_view.h"
#include "view_screens/contacts/contact_detail_view.h"
#include "view_screens/contacts/contact_detail_view_controller.h"
#include "view_screens/contacts/contact_table_view.h"
#include "view_screens/contacts/contact_table_view_controller.h"
#include "view_screens/contacts/contact_view_controller.h"

#include <QFontInfo>
#include <QPushButton>

using fakecontacts::Calls;
using fakecontacts::FakeContacts;
using platform::ui::IndexPath;
using testsupport::frameIn;
using testsupport::phoneName;

namespace {

std::shared_ptr<Contact> contactNamed(qint64 id, const QString& name)
{
    auto c = std::make_shared<Contact>();
    c->ID = id;
    c->type = 1;
    c->displayName = name;
    c->associateCompany = QStringLiteral("Toko %1").arg(id);
    c->dodive = QStringLiteral("0812555019");
    c->email = QStringLiteral("agus@majujaya.co.id");
    c->isEditable = true;
    c->isDeletable = true;
    return c;
}

class ContactViewsLaidOut : public testsupport::ScreenTest {
protected:
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
};

// The section: the tab strip as wide as the screen and 50 high; the 50-point create button whose
// items are titled in 14 points with their 40-point icons.
TEST_F(ContactViewsLaidOut, NumbersOnTheContactsSection)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        calls = std::make_shared<Calls>();
        testsupport::signInAs({"owner"});
        auto* section = new ContactViewController;
        section->setViewModelMaker([this] { return std::make_unique<FakeContacts>(calls); });
        show(section, Container::Navigation);
        processEvents();
        LKTabBarView* tabs = section->tabBar();
        platform::ui::FloatingActionButton* create = section->actionButton();
        ASSERT_TRUE(tabs && create);
        ASSERT_EQ(create->items().size(), 2);
        QList<testsupport::LaidOutNumber> rows{
            {"tab strip width", phone.width(), [&] { return frameIn(tabs).width(); }},
            {"tab strip height", 50, [&] { return frameIn(tabs).height(); }},
            {"create button width", 50, [&] { return create->width(); }},
            {"create button height", 50, [&] { return create->height(); }},
        };
        for (platform::ui::FloatingActionButtonItem* item : create->items()) {
            rows.append({item->objectName() + QStringLiteral("'s face"), 14,
                         [item] { return QFontInfo(item->titleFont()).pixelSize(); }});
            rows.append({item->objectName() + QStringLiteral("'s icon width"), 40, [item] { return item->iconSize().width(); }});
            rows.append({item->objectName() + QStringLiteral("'s icon height"), 40, [item] { return item->iconSize().height(); }});
        }
        testsupport::expectLaidOut(rows);
        close();
    }
}

// A list page that has reached its end: the last letter's footer 44 high and as wide as the list,
// its text in 14 points; every other footer none (the 0.1 points given take no whole pixel).
TEST_F(ContactViewsLaidOut, NumbersOnTheContactList)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        calls = std::make_shared<Calls>();
        testsupport::signInAs({"owner"});
        auto* page = new ContactTableViewController;
        page->setType(1);
        page->setViewModel(std::make_unique<FakeContacts>(calls));
        show(page, Container::Navigation);
        processEvents();
        ASSERT_FALSE(calls->lists.isEmpty());
        ContactTableViewController::Contacts contacts{contactNamed(1, QStringLiteral("Andi")), contactNamed(2, QStringLiteral("Budi")),
                                                      contactNamed(3, QStringLiteral("Citra"))};
        calls->lists.last().completion(contacts, false, std::nullopt);
        processEvents();
        platform::ui::TableView* table = page->mView()->tableView();
        const int last = table->numberOfSections() - 1;
        ASSERT_GT(last, 0);
        testsupport::laidOutFooterHeight(table, last);
        QWidget* footer = table->footerViewForSection(last);
        ASSERT_TRUE(footer);
        auto* text = qobject_cast<QLabel*>(footer);
        if (!text)
            text = footer->findChild<QLabel*>();
        ASSERT_TRUE(text);
        QList<testsupport::LaidOutNumber> rows{
            {"end footer height", 44, [&] { return testsupport::laidOutFooterHeight(table, last); }},
            {"end footer width", table->width(), [&] { return footer->width(); }},
            {"end footer's face", 14, [&] { return testsupport::fontSizeOf(text); }},
        };
        for (int section = 0; section < last; ++section)
            rows.append({QStringLiteral("letter %1's footer").arg(section), 0,
                         [table, section] { return testsupport::laidOutFooterHeight(table, section); }});
        testsupport::expectLaidOut(rows);
        close();
    }
}

// The detail: the tab strip 50 high and as wide as the screen; the More list 120 wide, pointing
// 40 points left of the right edge; the mobile and e-mail boxes framed in the toolkit's light
// grey, one pixel wide (the 0.3 points given, to the whole pixel); the default term's row 52 high
// (51.5 to the whole pixel); no footer under a day of documents (0.1 points, no whole pixel).
TEST_F(ContactViewsLaidOut, NumbersOnTheContactDetail)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        calls = std::make_shared<Calls>();
        testsupport::signInAs({"owner"});
        show(new platform::ui::ViewController, Container::Navigation);
        auto* screen = new ContactDetailViewController;
        screen->setViewModel(std::make_unique<FakeContacts>(calls));
        screen->setContact(contactNamed(7, QStringLiteral("Agus Prasetyo")));
        navigationController()->pushViewController(screen, false);
        processEvents();
        advance(ContactDetailView::kBuildDelayMs);
        ASSERT_FALSE(calls->details.isEmpty());
        auto& detail = calls->details.last();
        detail.completion(detail.contact, true, std::nullopt);
        processEvents();
        ASSERT_FALSE(calls->transactions.isEmpty());
        auto& documents = calls->transactions.last();
        auto invoice = std::make_shared<TransInvoice>();
        invoice->type = 1;
        invoice->status = 1;
        invoice->transactionNo = QStringLiteral("SI-1");
        invoice->totalStr = QStringLiteral("Rp. 1.500.000,00");
        documents.contact->arrTransactionDate = {QStringLiteral("Mar, 05 2024"), QStringLiteral("Jan, 02 2024")};
        documents.contact->transactionPerDate = {{invoice}, {invoice}};
        documents.completion(documents.contact, std::nullopt);
        processEvents();

        LKTabBarView* tabs = screen->mView()->tabBar();
        ContactDetailInfoView* info = screen->mView()->infoView();
        ASSERT_TRUE(tabs && info);
        info->setDefaultTermVisible(true);
        processEvents();
        QList<testsupport::LaidOutNumber> rows{
            {"tab strip width", phone.width(), [&] { return frameIn(tabs).width(); }},
            {"tab strip height", 50, [&] { return frameIn(tabs).height(); }},
            {"default term row height", 52, [&] { return info->containerDefaultTerm->height(); }},
        };
        for (QWidget* box : {info->containerDodiveNumber, info->containerEmail}) {
            rows.append({box->objectName() + QStringLiteral("'s border width"), 1, [box] { return testsupport::borderWidthOf(box); }});
            rows.append({box->objectName() + QStringLiteral("'s border light grey"), 1,
                         [box] { return testsupport::borderColorOf(box) == QColor(0xAA, 0xAA, 0xAA); }});
        }
        platform::ui::TableView* days = screen->mView()->transactionView()->tableView;
        for (int section = 0; section < days->numberOfSections(); ++section)
            rows.append({QStringLiteral("day %1's footer").arg(section), 0,
                         [days, section] { return testsupport::laidOutFooterHeight(days, section); }});
        testsupport::expectLaidOut(rows);

        auto* more = window()->findChild<QPushButton*>(QStringLiteral("btnMore"));
        ASSERT_TRUE(more && more->isVisible());
        more->click();
        advance(500);
        ASSERT_TRUE(screen->popover());
        testsupport::expectLaidOut(testsupport::moreListNumbers(window(), screen->popover(), 120));
        close();
    }
}

}  // namespace
