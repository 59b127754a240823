// A sales order with a deposit, turned into an invoice from its detail: the invoice's form keeps
// the order's dates (its due date is the order's, a term after today) and counts the order's
// deposit as already received, so its balance due is what is left of the order.

#include "document_journey.h"

#include "models/trx_create_normal.h"
#include "platform/clock.h"
#include "screens/transaction/lines/deposit_controller.h"

#include <QDate>

using walk::click;
using walk::shown;
using walk::waitFor;

namespace {

class OrderConversionJourney : public walk::DocumentJourney {
protected:
    static inline QString order;
    static inline QString orderDueDate;
    static inline QString orderBalanceDue;

    // Scrolls the form's table until the user sees `name` of its totals, and taps it.
    static void tapInTotals(CreateTransactionController* form, const QString& name)
    {
        auto* totals = waitForShown<QWidget>(QStringLiteral("vTotals"));
        QWidget* control = totals ? totals->findChild<QWidget*>(name) : nullptr;
        ASSERT_TRUE(control && form->tableView()) << name.toStdString() << "\n" << where();
        platform::ui::TableView* table = form->tableView();
        if (!walk::reachable(control)) {
            const int top = control->mapTo(table->viewport(), QPoint(0, 0)).y() + table->contentOffset().y();
            table->setContentOffset(QPoint(0, std::max(0, top - table->viewport()->height() / 2)));
        }
        ASSERT_TRUE(waitFor([&] { return walk::reachable(control) && platform::ui::Animation::running() == 0; }))
            << name.toStdString() << "\n" << where();
        click(control);
    }

    // Opens the form's more amounts. The first tap after the line sheet has closed may be taken
    // by nothing (the walk saw it so); the user taps again.
    static void openMoreAmounts(CreateTransactionController* form)
    {
        for (int tap = 0; tap < 2 && !form->transaction()->isShowMoreAmount; ++tap) {
            tapInTotals(form, QStringLiteral("btnMoreAmount"));
            waitFor([&] { return form->transaction()->isShowMoreAmount; }, 3000);
        }
        ASSERT_TRUE(form->transaction()->isShowMoreAmount) << where();
    }

    // The due date the entry form on top shows.
    static QString formDueDate()
    {
        auto* value = shown<QLabel>(QStringLiteral("lblDueDateValue"));
        return value ? value->text() : QString();
    }

    // Scrolls the form's table back up, as the user does, until its header with the due date is
    // in sight (the totals below the lines push it out of the window).
    static void scrollToDueDate(CreateTransactionController* form)
    {
        ASSERT_TRUE(form->tableView()) << where();
        const auto inSight = [] {
            auto* value = shown<QLabel>(QStringLiteral("lblDueDateValue"));
            return value && walk::reachable(value);
        };
        while (!inSight() && turnWheel(form->tableView(), 120)) {
        }
        ASSERT_TRUE(inSight()) << where();
    }
};

constexpr auto kDeposit = "25000";

}  // namespace

TEST_F(OrderConversionJourney, TheOwnerSignsOn)
{
    startAndSignOn();
}

TEST_F(OrderConversionJourney, ASalesOrderIsSavedWithADeposit)
{
    openSection(QStringLiteral("Sales"));
    walkSalesQuoteTour();
    auto* section = waitForScreen<SectionContainerController>();
    ASSERT_TRUE(section) << where();
    // The strip brings the order tab into sight past the invoice tab.
    tapTab(section, QStringLiteral("Invoice"));
    tapTab(section, QStringLiteral("Order"));
    auto* form = openCreateForm(QStringLiteral("create order"));
    ASSERT_TRUE(form) << where();
    fillPersonAndLine(form, QStringLiteral("Siti"), QStringLiteral("Siti Rahma"), QStringLiteral("54321"));
    const QString total = formBalanceDue();

    // The more amounts, then a deposit of 25.000 on the form's deposit sheet.
    openMoreAmounts(form);
    tapInTotals(form, QStringLiteral("btnAddOtherField"));
    // The sheet's "Deposit" row, once the sheet has come all the way up.
    const auto depositRow = []() -> QWidget* {
        if (QWidget* label = walk::shownLabel(QStringLiteral("Deposit")))
            return label;
        return walk::shownButton(QStringLiteral("Deposit"));
    };
    ASSERT_TRUE(waitFor([&] { return depositRow() && platform::ui::Animation::running() == 0; })) << where();
    click(depositRow());
    auto* sheet = waitForScreen<DepositController>();
    ASSERT_TRUE(sheet) << where();
    auto* amount = waitForShown<QLineEdit>(QStringLiteral("txtAmount"));
    ASSERT_TRUE(amount) << where();
    retypeAmount(amount, QString::fromLatin1(kDeposit));
    ASSERT_TRUE(waitFor([&] { return figures(amount->text()) == QLatin1String(kDeposit); })) << where();
    picture(QStringLiteral("order-deposit"));
    click(waitForShown<QWidget>(QStringLiteral("btnAdd")));
    ASSERT_TRUE(waitFor([&] {
        return topScreen<CreateTransactionController>() == form && walk::noneShown<DepositController>();
    })) << where();
    ASSERT_TRUE(waitFor([&] { return figures(formBalanceDue()) != figures(total); })) << where();
    EXPECT_EQ(figures(formBalanceDue()).toLongLong(), figures(total).toLongLong() - QByteArray(kDeposit).toLongLong());
    orderBalanceDue = formBalanceDue();
    scrollToDueDate(form);
    orderDueDate = formDueDate();
    ASSERT_FALSE(orderDueDate.isEmpty()) << where();
    picture(QStringLiteral("order-filled"));

    order = createFromForm(QStringLiteral("Create order"), QStringLiteral("SO/"));
    ASSERT_FALSE(order.isEmpty());
    picture(QStringLiteral("order-saved"));
}

TEST_F(OrderConversionJourney, TheInvoiceMadeFromTheOrderKeepsItsDueDateAndCountsItsDepositAsReceived)
{
    ASSERT_FALSE(order.isEmpty());
    tapDetailMenu(QStringLiteral("Convert to invoice"));
    auto* form = waitForScreen<CreateTransactionController>();
    ASSERT_TRUE(form) << where();
    ASSERT_TRUE(waitFor([] { return !formBalanceDue().isEmpty() && !formDueDate().isEmpty(); })) << where();
    // The order's due date, which lies a term after today, not today's.
    EXPECT_EQ(formDueDate().toStdString(), orderDueDate.toStdString());
    EXPECT_NE(formDueDate(), platform::Clock::now().date().toString(QStringLiteral("dd/MM/yyyy")));
    // The deposit counts as received: the balance due is what the order left.
    EXPECT_EQ(figures(formBalanceDue()).toStdString(), figures(orderBalanceDue).toStdString());
    picture(QStringLiteral("invoice-from-order"));
}
