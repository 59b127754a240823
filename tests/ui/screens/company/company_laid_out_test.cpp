// The view-based company profile's numbers as it lies on the phone, at both phone shapes: the
// header with its round picture, name and edit mark, the column of inputs with their gaps, the
// two check-box rows and the Save button at the foot. Each row measures the shown widgets after
// layout. The fifths of the grid (6.4, 12.8 and 3.2 points) lie on whole pixels: 6, 13 and 3.
#include "support/laid_out.h"
#include "support/laid_out_lists.h"
#include "support/records.h"
#include "support/screen_test.h"

#include "company_twin_fixtures.h"
#include "ui/screens/setting/setting_test_support.h"
#include "components/bordered_text_view.h"
#include "components/lk_label.h"
#include "components/material_text_field.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/image_view.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/shell/router.h"
#include "screens/company/company_controller.h"
#include "screens/company/list_of_company_controller.h"
#include "screens/company/company_name_controller.h"
#include "screens/company/company_view.h"
#include "screens/company/company_view_controller.h"
#include "screens/company/transaction_settings_view.h"
#include "screens/company/transaction_settings_view_controller.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

using platform::ui::IndexPath;
using testsupport::frameIn;
using testsupport::phoneName;

namespace {

// Adds no state to the screen harness. Each test builds its screens in locals and closes them at
// the end of every pass, because the whole set-up is repeated for each phone size.
class CompanyLaidOut : public testsupport::ScreenTest {};

// The caption label of the scroll content that says `key`'s text.
QWidget* captionOf(QWidget* content, const char* key)
{
    // Compares with the localized text and not with a fixed English one, so a changed translation
    // does not break the search.
    const QString text = platform::localized(QLatin1String(key));
    for (LKLabel* label : content->findChildren<LKLabel*>())
        if (label->text() == text)
            return label;
    // Null tells the caller that the caption is missing; the profile test asserts on it before any
    // measuring uses the pointer.
    return nullptr;
}

TEST_F(CompanyLaidOut, NumbersOnTheCompanyProfile)
{
    // The phone size is set before the screen is built, so the whole layout is made for that size,
    // and the pass ends by closing the window.
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        auto calls = std::make_shared<companytwins::Calls>();
        companytwins::signInWith(companytwins::company({{"logo", ""}}));
        show(new platform::ui::ViewController, Container::Navigation);
        auto* screen = new CompanyViewController;
        // Set before the push, so that requests the screen makes while it loads already go to the
        // fake.
        screen->setRequests(std::make_unique<companytwins::FakeCompanyRequests>(calls));
        // Pushed without animation, so handling the pending events is enough to get the final
        // layout; no transition has to be waited out.
        navigationController()->pushViewController(screen, false);
        processEvents();
        CompanyView* view = screen->mView();
        QWidget* header = view->companyContainer();
        QWidget* picture = view->imgCompany();
        QWidget* names = view->companyNameContainer();
        QWidget* name = view->lblCompanyName();
        QWidget* edit = find<QWidget>(QStringLiteral("imgEdit"), view);
        platform::ui::ScrollView* scroll = view->scrollView();
        QWidget* content = scroll->contentWidget();
        QWidget* companyCaption = captionOf(content, "Options-CompanyAddress");
        QWidget* shippingCaption = captionOf(content, "Options-ShippingAddress");
        // Both captions are measured below, and the other gaps are taken from them, so a missing
        // one ends the test here and not inside a measurement.
        ASSERT_TRUE(companyCaption && shippingCaption);
        QWidget* showLogo = view->containerShowLogo();
        QWidget* showLogoTitle = find<QWidget>(QStringLiteral("lblShowLogoTitle"), view);
        QWidget* monthly = view->containerReceiveMonthlyPerformance();
        QWidget* monthlyTitle = view->lblReceiveMonthlyPerformanceTitle();
        QWidget* showLogoBox = view->checkBox(CompanyView::CheckBoxShowLogo);
        QWidget* monthlyBox = view->checkBox(CompanyView::CheckBoxReceiveMonthlyPerformance);
        QPushButton* save = view->btnSave();
        // Positions are taken in the scroll content's own coordinates, so they do not depend on
        // how far it is scrolled.
        const auto top = [content](QWidget* w) { return frameIn(w, content).top(); };
        // QRect::bottom() is the last row of pixels inside the rectangle, so 1 is added to get the
        // first one below it. The e-mail field at 16, 40 high, has bottom() 55 and gives 56; with
        // the phone field's top at 80 the gap is 24.
        const auto bottom = [content](QWidget* w) { return frameIn(w, content).bottom() + 1; };
        const auto left = [view](QWidget* w) { return frameIn(w, view).left(); };
        // The same correction applies to right(). In a view 375 wide, a field from 16 that is 343
        // wide has right() 358, and 375 - 359 leaves 16.
        const auto rightRoom = [view](QWidget* w) { return view->width() - (frameIn(w, view).right() + 1); };

        // Each row pairs an expected number with a function that measures it later, in
        // expectLaidOut(). Most vertical numbers are gaps to the neighbour above, so one wrong gap
        // does not upset the rows below it. Added up, the e-mail lies at 16 to 56, the phone at 80
        // to 120, the address caption at 144 to 184 and the address box at 187 to 267.
        QList<testsupport::LaidOutNumber> rows{
            {"header at the top", 0, [&] { return frameIn(header, view).top(); }},
            {"header as wide as the view", view->width(), [&] { return header->width(); }},
            {"picture width", 50, [&] { return picture->width(); }},
            {"picture height", 50, [&] { return picture->height(); }},
            {"picture round", 25, [&] { return testsupport::cornerRadiusOf(picture); }},
            {"picture below the header's top", 16, [&] { return frameIn(picture, header).top(); }},
            {"picture centred", 0, [&] {
                 // Compares the room on the left with the room on the right. In a header 375 wide
                 // the 50 wide picture leaves 325, split into 162 and 163: 1 apart, which counts
                 // as centred. A larger difference is returned as it is, so a failure shows its
                 // size.
                 const int apart = std::abs(frameIn(picture, header).left() - (header->width() - (frameIn(picture, header).right() + 1)));
                 return apart <= 1 ? 0 : apart;  // an odd room splits one pixel apart
             }},
            {"name row below the picture", 16,
             [&] { return frameIn(names, header).top() - (frameIn(picture, header).bottom() + 1); }},
            {"name row in from the left", 16, [&] { return frameIn(names, header).left(); }},
            {"name row in from the right", 16, [&] { return header->width() - (frameIn(names, header).right() + 1); }},
            {"name row above the header's foot", 16, [&] { return header->height() - (frameIn(names, header).bottom() + 1); }},
            {"edit mark after the name", 6, [&] { return frameIn(edit, names).left() - (frameIn(name, names).right() + 1); }},
            {"edit mark width", 14, [&] { return edit->width(); }},
            {"inputs under the header", 0, [&] { return frameIn(scroll, view).top() - (frameIn(header, view).bottom() + 1); }},
            {"inputs end above Save", 13, [&] { return frameIn(save, view).top() - (frameIn(scroll, view).bottom() + 1); }},
            {"e-mail below the inputs' top", 16, [&] { return top(view->textFieldEmail()); }},
            {"phone below the e-mail", 24, [&] { return top(view->textFieldPhone()) - bottom(view->textFieldEmail()); }},
            {"address caption below the phone", 24, [&] { return top(companyCaption) - bottom(view->textFieldPhone()); }},
            {"address below its caption", 3, [&] { return top(view->txtCompanyAddress()) - bottom(companyCaption); }},
            {"shipping caption below the address", 13, [&] { return top(shippingCaption) - bottom(view->txtCompanyAddress()); }},
            {"shipping address below its caption", 3, [&] { return top(view->txtShippingAddress()) - bottom(shippingCaption); }},
            {"fax below the shipping address", 24, [&] { return top(view->textFieldFax()) - bottom(view->txtShippingAddress()); }},
            {"website below the fax", 24, [&] { return top(view->textFieldWebsite()) - bottom(view->textFieldFax()); }},
            {"tax number below the website", 24,
             [&] { return top(view->textFieldCompanyTaxNumber()) - bottom(view->textFieldWebsite()); }},
            {"show-logo row below the tax number", 24, [&] { return top(showLogo) - bottom(view->textFieldCompanyTaxNumber()); }},
            {"monthly row below the show-logo row", 3, [&] { return top(monthly) - bottom(showLogo); }},
            {"monthly row above the inputs' end", 16, [&] { return content->height() - bottom(monthly); }},
            {"address box height", 80, [&] { return view->txtCompanyAddress()->height(); }},
            {"shipping box height", 80, [&] { return view->txtShippingAddress()->height(); }},
            {"address caption height", 40, [&] { return companyCaption->height(); }},
            {"shipping caption height", 40, [&] { return shippingCaption->height(); }},
            {"show-logo title height", 40, [&] { return showLogoTitle->height(); }},
            {"show-logo title in from the row's left", 16, [&] { return frameIn(showLogoTitle, showLogo).left(); }},
            {"show-logo row as wide as the view", view->width(), [&] { return showLogo->width(); }},
            {"monthly title height", 48, [&] { return monthlyTitle->height(); }},
            {"monthly title four fifths of the window", 0.8 * window()->width(), [&] { return monthlyTitle->width(); }},
            {"monthly title in from the row's left", 16, [&] { return frameIn(monthlyTitle, monthly).left(); }},
            {"monthly box as high as its title", 48, [&] { return monthlyBox->height(); }},
            {"monthly box in from the right", 16, [&] { return monthly->width() - (frameIn(monthlyBox, monthly).right() + 1); }},
            {"show-logo box height", 48, [&] { return showLogoBox->height(); }},
            {"show-logo row as high as its title", 40, [&] { return showLogo->height(); }},
            {"show-logo box level with its title", 0, [&] { return frameIn(showLogoBox, view).top() - frameIn(showLogoTitle, view).top(); }},
            {"show-logo box as wide as the monthly box", 0, [&] { return showLogoBox->width() - monthlyBox->width(); }},
            {"show-logo box in from the right", 16, [&] { return rightRoom(showLogoBox); }},
            {"Save height", 40, [&] { return save->height(); }},
            {"Save in from the left", 16, [&] { return left(save); }},
            {"Save in from the right", 16, [&] { return rightRoom(save); }},
            {"Save above the foot", 13 + platform::Screen::main().safeAreaInsets().bottom(),
             [&] { return view->height() - (frameIn(save, view).bottom() + 1); }},
        };
        // The five single-line inputs share height and side gaps. Their functions capture the
        // field by value, because they run after the loop, when its variable no longer exists.
        for (QWidget* field : QList<QWidget*>{view->textFieldEmail(), view->textFieldPhone(), view->textFieldFax(),
                                              view->textFieldWebsite(), view->textFieldCompanyTaxNumber()}) {
            rows.append({field->objectName() + QStringLiteral(" height"), 40, [field] { return field->height(); }});
            rows.append({field->objectName() + QStringLiteral(" in from the left"), 16, [left, field] { return left(field); }});
            rows.append({field->objectName() + QStringLiteral(" in from the right"), 16, [rightRoom, field] { return rightRoom(field); }});
        }
        testsupport::expectLaidOut(rows);
        // Taken at one phone shape only, scrolled to the foot of the form. The show-logo box is 48
        // high in a row of 40 and starts level with it, so it hangs 8 below; with a gap of 3 it
        // reaches 5 into the monthly row, which the picture shows.
        if (phone.height() == 812) {
            scroll->setContentOffset(QPoint(0, scroll->contentSize().height()));
            processEvents();
            screenshot("company/company_profile-hanging_show_logo_box");
        }
        close();
    }
}

// The view-based transaction settings: each row's top within its section, as given (9.6, 59.2,
// 123.2 ... on the whole pixel nearest: 10, 59, 123 ...), rows 19 in from both sides (19.2), the
// sections 702 and 534 high (702.4, 534.4), the purchase section right under the sales one, and
// Save 16 in from the sides, 40 high, 13 (12.8) above the foot.
TEST_F(CompanyLaidOut, NumbersOnTheTransactionSettings)
{
    // Builds the screen as the profile test above does: size first, then the sign-in, then the
    // fake requests, and last a push without animation.
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        auto calls = std::make_shared<companytwins::Calls>();
        companytwins::signInWith(companytwins::company({}));
        show(new platform::ui::ViewController, Container::Navigation);
        auto* screen = new TransactionSettingsViewController;
        screen->setRequests(std::make_unique<companytwins::FakeCompanyRequests>(calls));
        navigationController()->pushViewController(screen, false);
        processEvents();
        TransactionSettingsView* view = screen->mView();
        QWidget* sales = view->containerBodySales();
        QWidget* purchase = view->containerBodyPurchase();
        // Qt layouts leave hidden widgets out, so the tops and heights below mean something only
        // while both sections are shown.
        ASSERT_TRUE(sales->isVisible() && purchase->isVisible());
        struct Row {
            const char* name;
            int top;
        };
        // Turns each name and top into three measurements: the top within the section and the room
        // of 19 on either side. Tops are counted from the section's own edge, so the purchase rows
        // do not depend on the height of the sales section.
        const auto rowsOf = [this, view](QWidget* section, const QList<Row>& given) {
            QList<testsupport::LaidOutNumber> rows;
            for (const Row& row : given) {
                QWidget* widget = find<QWidget>(QLatin1String(row.name), section);
                // The widget and the section are captured by value, since these functions run only
                // after rowsOf() has returned and its locals are gone.
                rows.append({QStringLiteral("%1's top").arg(QLatin1String(row.name)), row.top,
                             [widget, section] { return frameIn(widget, section).top(); }});
                rows.append({QStringLiteral("%1 in from the left").arg(QLatin1String(row.name)), 19,
                             [widget, section] { return frameIn(widget, section).left(); }});
                rows.append({QStringLiteral("%1 in from the right").arg(QLatin1String(row.name)), 19,
                             [widget, section] { return section->width() - (frameIn(widget, section).right() + 1); }});
            }
            Q_UNUSED(view);
            return rows;
        };
        // The numbers hang together: the sales message box at 230 is 80 high and ends at 310, 13
        // above the next caption at 323. The check-box rows follow each other every 48, from 470
        // to 662.
        QList<testsupport::LaidOutNumber> rows = rowsOf(sales, {
            {"txtSalesTerm", 59}, {"txtSalesShipping", 123}, {"lblSalesMessage", 187}, {"txtSalesMessage", 230},
            {"lblSalesDeliverySlipMessage", 323}, {"txtSalesDeliverySlipMessage", 366},
            {"checkBoxRow0", 470}, {"checkBoxRow1", 518}, {"checkBoxRow2", 566}, {"checkBoxRow3", 614}, {"checkBoxRow4", 662},
        });
        // The check-box numbering runs on from the sales section, 5 to 8, while the tops start
        // over from the purchase section's edge. The step is again 48, from 334 to 478.
        rows += rowsOf(purchase, {
            {"txtPurchaseTerm", 59}, {"txtPurchaseShipping", 123}, {"lblPurchaseOrderMessage", 187},
            {"txtPurchaseOrderMessage", 230}, {"checkBoxRow5", 334}, {"checkBoxRow6", 382}, {"checkBoxRow7", 430},
            {"checkBoxRow8", 478},
        });
        QPushButton* save = view->btnSave();
        // These functions capture by reference, which holds because expectLaidOut() runs in the
        // same pass while the locals still exist. Save's distance from the foot grows with the
        // phone's safe area: an inset of 34 would make it 47.
        rows += {
            {"sales section height", 702, [&] { return sales->height(); }},
            {"purchase section height", 534, [&] { return purchase->height(); }},
            {"purchase under the sales section", 0, [&] { return frameIn(purchase, view).top() - (frameIn(sales, view).bottom() + 1); }},
            {"sale message box height", 80, [&] { return find<QWidget>(QStringLiteral("txtSalesMessage"), sales)->height(); }},
            {"Save height", 40, [&] { return save->height(); }},
            {"Save in from the left", 16, [&] { return frameIn(save, view).left(); }},
            {"Save in from the right", 16, [&] { return view->width() - (frameIn(save, view).right() + 1); }},
            {"Save above the foot", 13 + platform::Screen::main().safeAreaInsets().bottom(),
             [&] { return view->height() - (frameIn(save, view).bottom() + 1); }},
        };
        testsupport::expectLaidOut(rows);
        close();
    }
}

// The company name editor: the name typed in 14 points; Save, while it may not save, on EFEFF4
// framed 1 point wide in black, and once it may, on 009BDE without a frame.
TEST_F(CompanyLaidOut, NumbersOnTheCompanyNameEditor)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        auto* opener = show(new platform::ui::ViewController, Container::Navigation);
        Router::gotoCompanyName(opener, QStringLiteral("PT Maju Jaya"));
        // The push is animated here, so the transition has to end before sizes and painted colours
        // are read.
        advance(platform::ui::Window::kTransitionMs);
        auto* editor = qobject_cast<CompanyNameController*>(navigationController()->topViewController());
        ASSERT_TRUE(editor);
        QPushButton* save = editor->btnSave();
        // grab() paints the button anew on every call, so the colour is that of the button's state
        // when the measurement runs, not when this function is made.
        const auto middleColour = [save] {
            const QImage picture = save->grab().toImage();
            return picture.pixelColor(4, picture.height() / 2);  // inside the frame, clear of the title
        };
        // Colour checks give a bool, which becomes 1 or 0, so an expected 1 means that the colour
        // matches. Font size and frame width are compared as real numbers.
        testsupport::expectLaidOut({
            {"name's face", 14, [&] { return testsupport::fontSizeOf(editor->txtCompanyName()->textField()); }},
            {"disabled Save framed in black", 1, [&] { return testsupport::paintedTopEdgeColor(save) == QColor(Qt::black); }},
            {"disabled Save's frame 1 high", 1, [&] { return testsupport::paintedTopEdgeWidth(save); }},
            {"disabled Save on EFEFF4", 1, [&] { return middleColour() == QColor(0xEF, 0xEF, 0xF4); }},
        });
        QLineEdit* field = editor->txtCompanyName()->textField();
        field->setFocus();
        // Save is off while the name is the one the editor was opened with; typing more characters
        // makes a difference and switches it on.
        QTest::keyClicks(field, QStringLiteral(" Baru"));
        processEvents();
        ASSERT_TRUE(save->isEnabled());
        // The top edge having the fill's own colour is the proof that there is no frame: a frame
        // would show its own colour there, as the black one does above.
        testsupport::expectLaidOut({
            {"enabled Save unframed on 009BDE", 1, [&] { return testsupport::paintedTopEdgeColor(save) == QColor(0x00, 0x9B, 0xDE); }},
        });
        close();
    }
}

// The company profile: its seven inputs and Save's title in 14 points; Save, until a change, on
// EFEFF4 framed 1 point wide in black.
TEST_F(CompanyLaidOut, NumbersOnTheCompanyProfileForm)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        // Signing in comes before the route, because this screen builds its form from the selected
        // company.
        testsupport::signInAs({"owner"}, testsupport::with(testsupport::fixtureObject("session/company.json"),
                                                           QJsonObject{{"logo", QJsonValue::Null}}));
        auto* host = show(new platform::ui::ViewController, Container::Navigation);
        Router::gotoCompanyEdit(host);
        auto* screen = qobject_cast<CompanyController*>(navigationController()->topViewController());
        ASSERT_TRUE(screen);
        // Replaced right after the route and before the transition is run, so the requests are
        // held from then on.
        screen->setViewModel(std::make_unique<settingtest::HeldCompanies>());
        advance(platform::ui::Window::kTransitionMs);
        QList<testsupport::LaidOutNumber> rows;
        for (const char* name : {"txtEmail", "txtPhone", "txtFax", "txtWebsite", "txtTaxNumber"}) {
            // The pointer is declared inside the loop and captured by value, so each row goes on
            // measuring its own field after the loop has moved on.
            QWidget* input = find<MaterialTextField>(QLatin1String(name), screen)->textField();
            rows.append({QStringLiteral("%1's face").arg(QLatin1String(name)), 14, [input] { return testsupport::fontSizeOf(input); }});
        }
        for (const char* name : {"txtCompanyAddress", "txtShippingAddress"}) {
            // The text is drawn by the plain-text editor inside the bordered view, so its font is
            // the one to measure; if there is no such child, the bordered view itself is measured.
            QWidget* input = find<BorderedTextView>(QLatin1String(name), screen)->findChild<QPlainTextEdit*>();
            if (!input)
                input = find<BorderedTextView>(QLatin1String(name), screen);
            rows.append({QStringLiteral("%1's face").arg(QLatin1String(name)), 14, [input] { return testsupport::fontSizeOf(input); }});
        }
        QPushButton* save = screen->btnSave();
        rows += {
            {"Save's face", 14, [&] { return testsupport::fontSizeOf(save); }},
            {"disabled Save framed in black", 1, [&] { return testsupport::paintedTopEdgeColor(save) == QColor(Qt::black); }},
            {"disabled Save's frame 1 high", 1, [&] { return testsupport::paintedTopEdgeWidth(save); }},
            {"disabled Save on EFEFF4", 1, [&] {
                 // Reads a point 4 from the left edge at half height: past the 1 wide frame and
                 // before the centred title, so only the fill colour is met.
                 const QImage picture = save->grab().toImage();
                 return picture.pixelColor(4, picture.height() / 2) == QColor(0xEF, 0xEF, 0xF4);
             }},
        };
        testsupport::expectLaidOut(rows);
        close();
    }
}

// The company list: 30 points above the first row and 16 below the last, into which the last row
// scrolls; no inset at the sides (every row the list's width, at its left edge); each row as
// high as its cell's layout needs.
TEST_F(CompanyLaidOut, NumbersOnTheCompanyList)
{
    // Gives 24 companies, with ids 11 to 34 and names to match. A list this long has to scroll,
    // which the measurement of the room below the last row relies on.
    QJsonArray companies;
    for (int i = 0; i < 24; ++i)
        companies.append(QJsonObject{{"id", 11 + i}, {"name", QStringLiteral("Company %1").arg(11 + i)}, {"feature", QJsonObject{}}});
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        // The first company is the selected one, and the whole array goes in as the list the user
        // can choose from.
        testsupport::signInAs({"owner"}, companies.first().toObject(), QJsonObject{{"company_lists", companies}});
        auto* host = new platform::ui::ViewController;
        show(host, Container::Navigation);
        Router::gotoListOfCompany(host);
        advance(platform::ui::Window::kTransitionMs);
        auto* list = qobject_cast<ListOfCompanyController*>(navigationController()->topViewController());
        ASSERT_TRUE(list);
        platform::ui::TableView* table = list->tableview();
        // The row count is checked first, because the measurements below ask for cells by index.
        ASSERT_EQ(table->numberOfRowsInSection(0), 24);
        QList<testsupport::LaidOutNumber> rows{
            {"room above the first row", 30, [&] {
                 // Called for its effect on the row's layout; the height it returns is not used.
                 // The offset is then set back to 0, because the cell's top is measured against
                 // the table and moves with scrolling: 30 at offset 0 would read 10 at offset 20.
                 testsupport::laidOutRowHeight(table, IndexPath::forRow(0, 0));
                 table->setContentOffset(QPoint(0, 0));
                 processEvents();
                 return frameIn(table->cellForRowAtIndexPath(IndexPath::forRow(0, 0)), table).top();
             }},
        };
        for (int row = 0; row < 3; ++row) {
            // The row number is captured by value; the loop variable is gone by the time the
            // measurement runs.
            rows.append({QStringLiteral("row %1 at the left edge").arg(row), 0, [table, row] {
                             testsupport::laidOutRowHeight(table, IndexPath::forRow(row, 0));
                             return frameIn(table->cellForRowAtIndexPath(IndexPath::forRow(row, 0)), table).left();
                         }});
            rows.append({QStringLiteral("row %1 as wide as the list").arg(row), table->viewport()->width(),
                         [table, row] { return testsupport::laidOutRowWidth(table, IndexPath::forRow(row, 0)); }});
            rows.append({QStringLiteral("row %1 as high as its cell needs").arg(row), 0, [table, row] {
                             const int height = testsupport::laidOutRowHeight(table, IndexPath::forRow(row, 0));
                             QWidget* cell = table->cellForRowAtIndexPath(IndexPath::forRow(row, 0));
                             // Gives the difference between the row's height and what its cell
                             // asks for, so 0 is a perfect fit, and a row of 64 around a cell
                             // needing 60 would report 4. A cell whose height depends on its width
                             // is asked at its actual width, others by their size hint.
                             return height - (cell->hasHeightForWidth() ? cell->heightForWidth(cell->width()) : cell->sizeHint().height());
                         }});
        }
        // Scrolled to the end twice: the rows met on the way are measured the first time, and the
        // end then rests where their real heights put it.
        rows.append({"room below the last row", 16, [&] {
                         testsupport::roomBelowLastRow(table);
                         return testsupport::roomBelowLastRow(table);
                     }});
        testsupport::expectLaidOut(rows);
        close();
    }
}

}  // namespace
