// The entry form as it lies on the phone: its header bar and the green band under it, the
// sections' header and footer views by kind, the room kept below the add-other-info footer, and
// the header row's number field and the dashed box of a document without a person.
#include "support/laid_out.h"
#include "support/screen_test.h"
#include "support/widget_ground.h"

#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "models/account.h"
#include "models/contact.h"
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

#include <QImage>
#include <QLineEdit>
#include <QPointer>

namespace {

using formtest::NoListsCompanyViewModel;
using formtest::QuietFormViewModel;

// Keeps the term list's answer for the test to give; payment methods come at once, none.
class HeldTermsCompanyViewModel : public NoListsCompanyViewModel {
public:
    explicit HeldTermsCompanyViewModel(std::shared_ptr<ListCompletion<Term>> held) : held_(std::move(held)) {}
    void getTerm(qint64, const QString&, ListCompletion<Term> completion) const override { *held_ = completion; }

private:
    std::shared_ptr<ListCompletion<Term>> held_;
};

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
    // and `lines` product lines, changed by `adjust` before the form takes it.
    void open(qint64 type, int lines = 0, const std::function<void(TRXCreateNormal&)>& adjust = {})
    {
        auto draft = std::make_shared<TRXCreateNormal>();
        draft->type = type;
        draft->transactionDate = QDateTime(QDate(2025, 3, 1), QTime(9, 0));
        draft->dueDate = draft->transactionDate;
        draft->memo = QStringLiteral("Dikirim besok");
        for (int i = 0; i < lines; ++i)
            draft->addTransactionItem(testsupport::productLine(1 + i, 1000));
        if (adjust)
            adjust(*draft);
        show(new platform::ui::ViewController, Container::Navigation);
        form = new CreateTransactionController;
        form->setContactViewModel(std::make_unique<formtest::FakeEntryFormAccounts>());
        form->setViewModel(std::make_unique<QuietFormViewModel>());
        if (companyModel)
            form->setCompanyViewModel(std::move(companyModel));
        else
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

    // For a section without rows: the room between the last row above it and its footer view, that
    // is its header's height.
    int gapAboveFooterOfEmptySection(int section)
    {
        const int rowsAbove = table()->numberOfRowsInSection(section - 1);
        const platform::ui::IndexPath last = platform::ui::IndexPath::forRow(rowsAbove - 1, section - 1);
        table()->scrollToRow(last);
        processEvents();
        QWidget* footer = table()->footerViewForSection(section);
        const QWidget* above = table()->cellForRowAtIndexPath(last);
        if (!footer || !footer->isVisible() || !above)
            return -1;
        return testsupport::frameIn(footer, table()).top() - (testsupport::frameIn(above, table()).bottom() + 1);
    }

    QPointer<CreateTransactionController> form;
    std::unique_ptr<CompanyViewModel> companyModel;  // the next form's, when set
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

// The colour the text `label` paints: that of the most opaque pixel its glyphs leave on a clear
// ground (a stroke's inside is fully covered, so it shows the colour with its own alpha).
QColor paintedTextColor(QWidget* label)
{
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QColor most(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > most.alpha())
                most = pixel;
        }
    }
    return most;
}

double paintedTextOpacity(QWidget* label)
{
    return paintedTextColor(label).alphaF();
}

double paintedTextRgb(QWidget* label)
{
    return paintedTextColor(label).rgb() & 0xFFFFFF;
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
            {"empty-person outline opacity", 1, [&] { return outline.strokeColor.value_or(Qt::transparent).alphaF(); }},
            {"empty-person outline fill", 0, [&] { return outline.fillColor ? outline.fillColor->alphaF() : 0.0; }},
            {"empty-person outline left", 0, [&] { return outline.path.boundingRect().left() - outline.lineWidth / 2; }},
            {"empty-person outline top", 0, [&] { return outline.path.boundingRect().top() - outline.lineWidth / 2; }},
            {"screen ground", 0xF3F4F7, [&] { return testsupport::groundOf(form->vMain()).rgb() & 0xFFFFFF; }},
            {"table ground opacity", 0, [&] { return testsupport::groundOf(table()->viewport()).alphaF(); }},
            {"room above the header row", 0, [&] {
                 table()->setContentOffset(QPoint(0, 0));
                 processEvents();
                 return testsupport::frameIn(header, table()->viewport()).top();
             }},
            {"due date opacity without the custom term", 0.5, [&] { return paintedTextOpacity(header->lblDueDateValue); }},
            {"due date colour", 0xFFFFFF, [&] { return paintedTextRgb(header->lblDueDateValue); }},
            {"header row width", phone.width(), [&] { return testsupport::frameIn(header, table()->viewport()).width(); }},
        }, 0.01);
        // The band under the header bar, as the table scrolls.
        const auto scrolledTo = [&](int y) {
            table()->setContentOffset(QPoint(0, y));
            processEvents();
        };
        scrolledTo(0);
        testsupport::expectLaidOut({
            {"green band opacity at the top", 1, [&] { return form->greenBand()->isVisible() ? 1 : 0; }},
        });
        scrolledTo(40);
        testsupport::expectLaidOut({
            {"green band height scrolled 40", 60, [&] { return form->greenBand()->height(); }},
            {"green band opacity scrolled 40", 1, [&] { return form->greenBand()->isVisible() ? 1 : 0; }},
        });
        scrolledTo(99);
        testsupport::expectLaidOut({
            {"green band height scrolled 99", 1, [&] { return form->greenBand()->height(); }},
            {"green band opacity scrolled 99", 1, [&] { return form->greenBand()->isVisible() ? 1 : 0; }},
        });
        scrolledTo(100);
        testsupport::expectLaidOut({
            {"green band opacity scrolled 100", 0, [&] { return form->greenBand()->isVisible() ? 1 : 0; }},
        });
        close();

        // A long list: a line far below the screen lies at the estimate until it is shown.
        open(TransactionTypeSalesInvoice, 40);
        testsupport::expectLaidOut({
            {"a line not yet shown", 44, [&] {
                 return table()->rectForRowAtIndexPath(platform::ui::IndexPath::forRow(35, 1)).height();
             }},
        });
        close();

        // The due date at full opacity with the custom term; a sales quote's lines header without
        // its warehouse row; while its term list loads, the white veil over the whole screen view.
        auto terms = std::make_shared<CompanyViewModel::ListCompletion<Term>>();
        companyModel = std::make_unique<HeldTermsCompanyViewModel>(terms);
        open(TransactionTypeSalesQuote, 1, [](TRXCreateNormal& draft) {
            auto custom = std::make_shared<Term>();
            custom->ID = 7;
            custom->name = QStringLiteral("Custom");
            draft.term = custom;
            draft.isTermCustom = true;
        });
        ASSERT_TRUE(*terms);
        ASSERT_TRUE(form->vMain()->overlay());
        testsupport::expectLaidOut({
            {"loading veil colour", 0xFFFFFF, [&] { return testsupport::groundOf(form->vMain()->overlay()).rgb() & 0xFFFFFF; }},
            {"loading veil opacity", 1, [&] { return testsupport::groundOf(form->vMain()->overlay()).alphaF(); }},
            {"loading veil width, the screen view's", form->vMain()->width(), [&] { return form->vMain()->overlay()->width(); }},
            {"loading veil height, the screen view's", form->vMain()->height(), [&] { return form->vMain()->overlay()->height(); }},
            {"loading veil left", 0, [&] { return testsupport::frameIn(form->vMain()->overlay(), form->vMain()).left(); }},
            {"loading veil top", 0, [&] { return testsupport::frameIn(form->vMain()->overlay(), form->vMain()).top(); }},
        });
        (*terms)(QList<std::shared_ptr<Term>>(), 0, std::nullopt);
        processEvents();
        header = headerRow();
        ASSERT_TRUE(header);
        testsupport::expectLaidOut({
            {"due date opacity with the custom term", 1, [&] { return paintedTextOpacity(header->lblDueDateValue); }},
            {"quote's lines header, without a warehouse row", 56, [&] { return testsupport::laidOutHeaderHeight(table(), 1); }},
        }, 0.01);
        close();

        for (const auto& [type, name] : {std::pair{TransactionTypeSalesOrder, "sales order"},
                                         std::pair{TransactionTypePurchaseInvoice, "purchase invoice"},
                                         std::pair{TransactionTypePurchaseOrder, "purchase order"}}) {
            open(type, 1);
            testsupport::expectLaidOut({
                {QStringLiteral("%1's lines header with its warehouse row").arg(QLatin1String(name)), 104,
                 [&] { return testsupport::laidOutHeaderHeight(table(), 1); }},
            });
            close();
        }

        // An expense: paid later, its pay-from account dimmed; paid now, at full opacity.
        for (const bool later : {true, false}) {
            open(TransactionTypeExpense, 0, [later](TRXCreateNormal& draft) {
                draft.isPayLater = later;
                draft.payFromAccount = testsupport::account(3, QStringLiteral("Kas Kecil"));
            });
            header = headerRow();
            ASSERT_TRUE(header);
            testsupport::expectLaidOut({
                {"expense lines header, without a warehouse row", 56, [&] { return testsupport::laidOutHeaderHeight(table(), 1); }},
                {later ? "pay-from account opacity, paid later" : "pay-from account opacity, paid now", later ? 0.5 : 1,
                 [&] { return paintedTextOpacity(header->lblPayFromValue); }},
                {"pay-from account colour", 0xFFFFFF, [&] { return paintedTextRgb(header->lblPayFromValue); }},
            }, 0.01);
            close();
        }

        // The dashed outline is as high as the empty box it is drawn on, before and after a person
        // with an e-mail fills the person box.
        open(TransactionTypeSalesInvoice, 1);
        header = headerRow();
        ASSERT_TRUE(header);
        testsupport::expectLaidOut({
            {"empty-person box height", 64, [&] { return testsupport::frameIn(header->vEmptyPerson).height(); }},
            {"empty-person outline height, the empty box's", 64, [&] {
                 const platform::ui::ShapeLayer drawn = outlineOf(header->vLayerEmptyPerson);
                 return drawn.path.boundingRect().height() + drawn.lineWidth;
             }},
        }, 0.01);
        close();

        // No other information: no header over it, its footer still there.
        open(TransactionTypeSalesInvoice, 1, [](TRXCreateNormal& draft) { draft.memo.clear(); });
        ASSERT_TRUE(form->listOtherInfo().isEmpty());
        testsupport::expectLaidOut({
            {"other information's header without rows", 0, [&] { return gapAboveFooterOfEmptySection(2); }},
            {"add-other-info footer without rows", 48, [&] {
                 QWidget* footer = table()->footerViewForSection(2);
                 return footer && footer->isVisible() ? footer->height() : -1;
             }},
        });
        close();

        for (const auto& [type, name] : {std::pair{TransactionTypeReceivePayment, "received payment"},
                                         std::pair{TransactionTypePurchasePayment, "purchase payment"}}) {
            open(type);
            testsupport::expectLaidOut({
                {QStringLiteral("%1's section 1 header").arg(QLatin1String(name)), 0,
                 [&] { return testsupport::laidOutHeaderHeight(table(), 1); }},
            });
            close();
        }
    });
}
