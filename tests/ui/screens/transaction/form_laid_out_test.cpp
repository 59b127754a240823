// The entry form as it lies on the phone: its header bar and the green band under it, the
// sections' header and footer views by kind, the room kept below the add-other-info footer, and
// the header row's number field and the dashed box of a document without a person.
#include "support/laid_out.h"
#include "support/screen_test.h"

#include "models/enum_util.h"
#include "models/term.h"
#include "models/trans_item.h"
#include "models/trx_create_normal.h"
#include "models/warehouse.h"
#include "platform/secure_store.h"
#include "platform/ui/layer.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "screens/company/company_view_model.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/form/create_transaction_header_cell.h"
#include "screens/transaction/form/create_transaction_hooks.h"
#include "screens/transaction/form/create_transaction_view_model.h"
#include "session/realm_util.h"
#include "support/records.h"
#include "fake_entry_form_accounts.h"
#include "quiet_form_models.h"
#include "utils/helpers.h"

#include <QLineEdit>
#include <QPointer>

namespace {

using formtest::NoListsCompanyViewModel;
using formtest::QuietFormViewModel;

class FormLaidOutTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::SecureStore::standard().setSecret(QStringLiteral("@test.entry.laid.out"));
        RealmUtil::setupRealm();
        testsupport::signInAs({"owner"}, testsupport::companyWith(false, true));
        CreateTransactionHooks::shared() = CreateTransactionHooks();
    }
    void TearDown() override
    {
        CreateTransactionHooks::shared() = CreateTransactionHooks();
        ScreenTest::TearDown();
        platform::SecureStore::standard().setSecret(QString());
    }

    // Opens the form on a draft of `type` with a memo (so that the other information has a row)
    // and `lines` product lines.
    void open(qint64 type, int lines = 0)
    {
        auto draft = std::make_shared<TRXCreateNormal>();
        draft->type = type;
        draft->transactionDate = QDateTime(QDate(2025, 3, 1), QTime(9, 0));
        draft->dueDate = draft->transactionDate;
        draft->memo = QStringLiteral("Dikirim besok");
        for (int i = 0; i < lines; ++i)
            draft->addTransactionItem(testsupport::productLine(1 + i, 1000));
        show(new platform::ui::ViewController, Container::Navigation);
        form = new CreateTransactionController;
        form->setContactViewModel(std::make_unique<formtest::FakeEntryFormAccounts>());
        form->setViewModel(std::make_unique<QuietFormViewModel>());
        form->setCompanyViewModel(std::make_unique<NoListsCompanyViewModel>());
        form->setTransaction(draft);
        navigationController()->pushViewController(form, false);
        processEvents();
    }

    platform::ui::TableView* table() const { return form->tableView(); }
    CreateTransactionHeaderCell* headerRow()
    {
        table()->scrollToRow(platform::ui::IndexPath::forRow(0, 0));
        processEvents();
        return qobject_cast<CreateTransactionHeaderCell*>(
            table()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, 0)));
    }
    // How far the add-other-info footer's bottom stands above the table's, scrolled to the end.
    int roomBelowFooter() const
    {
        testsupport::roomBelowLastRow(table());
        QWidget* footer = table()->footerViewForSection(2);
        return footer ? table()->height() - (testsupport::frameIn(footer, table()).bottom() + 1) : -1;
    }

    QPointer<CreateTransactionController> form;
};

// The dashed outline the empty-person box is drawn with.
platform::ui::ShapeLayer outlineOf(QWidget* box)
{
    const QList<platform::ui::ShapeLayer> shapes = platform::ui::Layer::of(box)->sublayers();
    return shapes.isEmpty() ? platform::ui::ShapeLayer{} : shapes.first();
}

// How far the top edge of a rounded outline starts in from its left: its corners' radius.
double cornerRadiusOf(const QPainterPath& path)
{
    const QRectF box = path.boundingRect();
    double first = box.right();
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        for (const QPointF& point : polygon) {
            if (qAbs(point.y() - box.top()) < 1e-6)
                first = std::min(first, point.x());
        }
    }
    return first - box.left();
}

}  // namespace

// The header bar 44 high under the top inset, the green band 100 high at the top of the table,
// no header over the header row, the lines header 104 high with its warehouse row (56 for an
// expense, without it, and none for a payment), the other information's header 56 and its footer
// 48, the bottom inset below it; the number field's prompt in half-white and the empty-person
// box's dashed outline: 8-point corners, as wide as the screen less 32, in 0x84B4C0, a 1-point
// line of 8-point dashes and 4-point gaps.
TEST_F(FormLaidOutTest, NumbersOnTheLaidOutForm)
{
    atEachPhoneSize([&](const QSize& phone) {
        open(TransactionTypeSalesInvoice, 6);
        ASSERT_EQ(table()->numberOfSections(), 3);
        ASSERT_FALSE(form->listOtherInfo().isEmpty());
        CreateTransactionHeaderCell* header = headerRow();
        ASSERT_TRUE(header);
        const platform::ui::ShapeLayer outline = outlineOf(header->vLayerEmptyPerson);
        testsupport::expectLaidOut({
            {"header bar height", int(Helpers::getTopPadding()) + 44, [&] { return find<QWidget>("vNavigation")->height(); }},
            {"header bar width", phone.width(), [&] { return find<QWidget>("vNavigation")->width(); }},
            {"green band height at the top", 100, [&] { return form->greenBand()->height(); }},
            {"header row's section header", 0, [&] { return testsupport::laidOutHeaderHeight(table(), 0); }},
            {"header row's section footer", 0, [&] { return testsupport::laidOutFooterHeight(table(), 0); }},
            {"lines header with its warehouse row", 104, [&] { return testsupport::laidOutHeaderHeight(table(), 1); }},
            {"lines header width", phone.width(), [&] { return table()->headerViewForSection(1)->width(); }},
            {"lines' section footer", 0, [&] { return testsupport::laidOutFooterHeight(table(), 1); }},
            {"other information's header", 56, [&] { return testsupport::laidOutHeaderHeight(table(), 2); }},
            {"add-other-info footer", 48, [&] { return testsupport::laidOutFooterHeight(table(), 2); }},
            {"add-other-info footer width", phone.width(), [&] { return table()->footerViewForSection(2)->width(); }},
            {"room below the add-other-info footer", int(Helpers::getBottomPadding()), [&] { return roomBelowFooter(); }},
            {"number prompt colour", 0xFFFFFF, [&] {
                 return header->txtTransactionNo->palette().color(QPalette::PlaceholderText).rgb() & 0xFFFFFF;
             }},
            {"number prompt opacity", 0.5, [&] {
                 return header->txtTransactionNo->palette().color(QPalette::PlaceholderText).alphaF();
             }},
            {"empty-person outline width", phone.width() - 32, [&] {
                 return outline.path.boundingRect().width() + outline.lineWidth;
             }},
            {"empty-person outline corner radius", 8, [&] {
                 return cornerRadiusOf(outline.path);
             }},
            {"empty-person outline colour", 0x84B4C0, [&] { return outline.strokeColor.value_or(Qt::black).rgb() & 0xFFFFFF; }},
            {"empty-person outline line width", 1, [&] { return outline.lineWidth; }},
            {"empty-person outline dash", 8, [&] { return outline.lineDashPattern.value(0, -1); }},
            {"empty-person outline gap", 4, [&] { return outline.lineDashPattern.value(1, -1); }},
        }, 0.01);
        close();
        open(TransactionTypeExpense);
        testsupport::expectLaidOut({
            {"expense lines header, without a warehouse row", 56, [&] { return testsupport::laidOutHeaderHeight(table(), 1); }},
        });
        close();
        open(TransactionTypeReceivePayment);
        testsupport::expectLaidOut({
            {"payment's section 1 header", 0, [&] { return testsupport::laidOutHeaderHeight(table(), 1); }},
        });
        close();
    });
}
