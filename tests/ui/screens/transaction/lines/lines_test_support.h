#pragma once
// Fakes and record builders shared by the screen tests of the line pickers, line editors and
// amount sheets.
#include "models/account.h"
#include "models/account_category.h"
#include "models/product.h"
#include "models/trans_tax.h"
#include "models/unit.h"
#include "models/warehouse.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/view_controller.h"
#include "screens/transaction/lines/lines_hooks.h"
#include "screens/product/product_view_model.h"
#include "support/screen_test.h"

#include <QJsonValue>
#include <QLabel>
#include <QList>
#include <QPlainTextEdit>
#include <QString>
#include <QTest>

#include <functional>
#include <memory>

namespace linestest {

// One list request the screen sent, with its completion held for the test to answer.
struct ProductCall {
    int page = 0;
    qint64 createType = 0;
    QString keyword;
    qint64 warehouseID = 0;
    ProductViewModel::ProductPage completion;
};
struct AccountCall {
    qint64 type = 0;
    qint64 priority = 0;
    int page = 0;
    QString keyword;
    ProductViewModel::AccountPage completion;
};
struct TaxCall {
    qint64 taxID = 0;
    ProductViewModel::TaxAnswer completion;
};
struct StockCall {
    QList<qint64> itemIDs;
    QJsonValue warehouseID;
    ProductViewModel::StockAnswer completion;
};

// What a fake saw; kept outside the fake, which goes with its screen.
struct Calls {
    QList<ProductCall> products;
    QList<AccountCall> accounts;
    QList<TaxCall> taxes;
    QList<StockCall> stocks;
};

class FakeLinesViewModel : public ProductViewModel {
public:
    explicit FakeLinesViewModel(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}

    void getSearchProductOnPage(int page, qint64 createType, const QString& keyword, qint64 warehouseID,
                                ProductPage completion) const override
    {
        calls_->products.append({page, createType, keyword, warehouseID, completion});
    }
    void getAccount(qint64 type, qint64 priority, int page, const QString& keyword,
                    AccountPage completion) const override
    {
        calls_->accounts.append({type, priority, page, keyword, completion});
    }
    void getTaxDetailForID(qint64 taxID, TaxAnswer completion) const override
    {
        calls_->taxes.append({taxID, completion});
    }
    void getStockInfoForProducts(const QList<qint64>& itemIDs, const QJsonValue& warehouseID,
                                 StockAnswer completion) const override
    {
        calls_->stocks.append({itemIDs, warehouseID, completion});
    }

private:
    std::shared_ptr<Calls> calls_;
};

inline std::shared_ptr<Product> product(qint64 id, const QString& name, double quantity = 10, bool tracked = true,
                                        qint64 sellTax = 0)
{
    auto p = std::make_shared<Product>();
    p->ID = id;
    p->name = name;
    p->code = QStringLiteral("P-%1").arg(id);
    p->buyingPriceStr = QStringLiteral("Rp. 10.000,00");
    p->sellingPriceStr = QStringLiteral("Rp. 15.000,00");
    p->quantity = quantity;
    p->quantityStr = QString::number(quantity);
    p->unit = std::make_shared<Unit>();
    p->unit->name = QStringLiteral("Pcs");
    p->isTrackInventory = tracked;
    if (sellTax > 0) {
        p->sellTax = std::make_shared<TransTax>();
        p->sellTax->ID = sellTax;
    }
    return p;
}

inline QList<std::shared_ptr<Product>> products(const QStringList& names, qint64 firstID = 1)
{
    QList<std::shared_ptr<Product>> list;
    for (const QString& name : names)
        list.append(product(firstID++, name));
    return list;
}

inline std::shared_ptr<Account> account(qint64 id, const QString& name, const QString& category)
{
    auto a = std::make_shared<Account>();
    a->ID = id;
    a->name = name;
    a->number = QStringLiteral("6-%1").arg(id);
    a->category = std::make_shared<AccountCategory>();
    a->category->name = category;
    return a;
}

inline std::shared_ptr<Warehouse> warehouse(qint64 id, const QString& name)
{
    auto w = std::make_shared<Warehouse>();
    w->ID = QJsonValue(id);
    w->name = name;
    return w;
}

// The fixture of the line screens' tests: a plain root screen to present them over, and the
// pickers of other areas back to their plain defaults after each test.
class LinesScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        root = new platform::ui::ViewController;
        show(root);
    }
    void TearDown() override
    {
        LinesHooks::shared() = LinesHooks();
        ScreenTest::TearDown();
    }

    // Types four lines into the description of row 0: the row grows with it and row 1 moves
    // down as far, without a reload.
    void expectDescriptionGrowsItsRow(const std::function<QWidget*(int)>& row, QPlainTextEdit* description)
    {
        const int rowBefore = row(0)->height();
        const int nextBefore = row(1)->y();
        description->setFocus();
        QTest::keyClicks(description, "Giling halus");
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(description, Qt::Key_Return);
            QTest::keyClicks(description, "baris berikutnya");
        }
        processEvents();
        const int grown = description->height() - 42;
        EXPECT_GT(grown, 0);
        EXPECT_GE(row(0)->height(), rowBefore + grown);
        EXPECT_GE(row(1)->y(), nextBefore + grown);
    }

    // The remove prompt that `screen` shows over itself: an alert with its title and message whose
    // first button is Cancel as the cancel button and whose second is Remove; null when none shows.
    platform::ui::AlertController* expectRemovePrompt(platform::ui::ViewController* screen, const QString& title,
                                                      const QString& message)
    {
        auto* alert = qobject_cast<platform::ui::AlertController*>(screen->presentedViewController());
        EXPECT_TRUE(alert);
        if (!alert)
            return nullptr;
        EXPECT_EQ(alert->preferredStyle(), platform::ui::AlertController::Style::Alert);
        EXPECT_EQ(testsupport::findIn<QLabel>(alert, QStringLiteral("alertTitle"))->text(), title);
        EXPECT_EQ(testsupport::findIn<QLabel>(alert, QStringLiteral("alertMessage"))->text(), message);
        const QList<platform::ui::AlertAction> actions = alert->actions();
        EXPECT_EQ(actions.size(), 2);
        if (actions.size() == 2) {
            EXPECT_EQ(actions[0].title, "Cancel");
            EXPECT_EQ(actions[0].style, platform::ui::AlertAction::Style::Cancel);
            EXPECT_EQ(actions[1].title, "Remove");
            EXPECT_EQ(actions[1].style, platform::ui::AlertAction::Style::Default);
        }
        return alert;
    }

    platform::ui::ViewController* root = nullptr;
};

}  // namespace linestest
