#pragma once

// The fixture of the view-based sections' tests: the section stand-ins (entry form, e-mail), the
// pages' requests held by a fake and answered with a few documents or figures on demand, and
// taps on the tab bar and swipes on the pager as a user makes them.
#include "../../screens/sales/section_stand_ins.h"
#include "../transaction/fake_transaction_pages.h"

#include "components/lk_button.h"
#include "components/lk_tab_bar_view.h"
#include "models/trans_invoice.h"
#include "models/trans_overview.h"
#include "platform/ui/swipe_pager.h"
#include "support/records.h"
#include "view_screens/sections/view_section_controller.h"

#include <QDate>
#include <QJsonObject>
#include <QTest>

namespace sectiontest {

// `count` documents of the kind, two a day counting back from 20 March 2024.
inline QList<std::shared_ptr<TransInvoice>> documents(qint64 type, int count)
{
    QList<std::shared_ptr<TransInvoice>> list;
    for (int number = 1; number <= count; ++number) {
        auto document = testsupport::document(type, 9000 + number, QString::number(20000 + number));
        const QDate date = QDate(2024, 3, 20).addDays(-(number - 1) / 2);
        document->status = number % 3 == 0 ? 3 : 1;
        document->personName = QStringLiteral("Toko Maju %1").arg(number);
        document->transactionDate = QDateTime(date, QTime(0, 0));
        document->transactionDateStr = date.toString(QStringLiteral("dd/MM/yyyy"));
        document->balanceDueStr = QStringLiteral("Rp. %1.000,00").arg(number);
        document->totalStr = QStringLiteral("Rp. %1.500,00").arg(number);
        list.append(document);
    }
    return list;
}

// The figures of an overview of the type (0 purchases, 2 expenses).
inline std::shared_ptr<TransOverview> overviewOf(qint64 type)
{
    const char* keys[3][3] = {{"open_purchase", "overdue_purchase", "payment_sent_last_30_days"},
                              {"open_invoice", "overdue_invoice", "payment_received_last_30_days"},
                              {"expense_this_month", "expense_last_30_days", "open_expense"}};
    const char* totals[3] = {"Rp. 8.000.000,00", "Rp. 750.000,00", "Rp. 2.100.000,00"};
    QJsonObject overview;
    for (int i = 0; i < 3; ++i)
        overview.insert(QLatin1String(keys[type][i]), QJsonObject{{"count", 4 - i}, {"total", totals[i]}});
    return TransOverview::initWithDictionary(overview, type);
}

class ViewSectionTest : public testsupport::SectionScreenTest {
protected:
    // Hands the section the fake request layer (for its pages and its own requests).
    void useFakes(ViewSectionController* screen)
    {
        screen->setServiceMaker([calls = calls] { return std::make_unique<pagestest::FakeTransactionPages>(calls); });
    }

    // Forgets the requests of the sections before (a new fake layer for the next one).
    void resetCalls()
    {
        calls = std::make_shared<pagestest::Calls>();
        answeredPages = 0;
        answeredOverviews = 0;
    }

    // Answers every request still waiting: each list with four documents, each overview with its
    // figures.
    void answerPages()
    {
        for (; answeredPages < calls->pages.size(); ++answeredPages) {
            const pagestest::PageCall& call = calls->pages.at(answeredPages);
            call.onSuccess(documents(call.type, 4));
        }
        for (; answeredOverviews < calls->overviews.size(); ++answeredOverviews) {
            const pagestest::OverviewCall& call = calls->overviews.at(answeredOverviews);
            call.onSuccess(overviewOf(call.type), true);
        }
        advance(0);
    }

    // The list requests for page 1 of the kind sent so far.
    int firstPageRequests(qint64 type) const
    {
        int count = 0;
        for (const pagestest::PageCall& call : calls->pages)
            if (call.type == type && call.page == 1)
                ++count;
        return count;
    }

    QStringList tabTitles(ViewSectionController* screen) const
    {
        QStringList titles;
        for (LKButton* button : screen->tabBar()->buttons())
            titles << button->text();
        return titles;
    }

    void tapTab(ViewSectionController* screen, int index)
    {
        QTest::mouseClick(screen->tabBar()->buttons().at(index), Qt::LeftButton);
        advance(1000);
    }

    // A finger drag across the pager's current item, `dx` sideways, then let go.
    void swipe(ViewSectionController* screen, int dx)
    {
        QWidget* on = screen->pagerView()->currentItemView();
        const QPoint start = on->mapToGlobal(on->rect().center());
        QTest::mousePress(on, Qt::LeftButton, {}, on->mapFromGlobal(start));
        QTest::mouseMove(on, on->mapFromGlobal(start + QPoint(dx / 2, 0)));
        QTest::mouseMove(on, on->mapFromGlobal(start + QPoint(dx, 0)));
        QTest::mouseRelease(on, Qt::LeftButton, {}, on->mapFromGlobal(start + QPoint(dx, 0)));
        advance(1000);
    }

    std::shared_ptr<pagestest::Calls> calls = std::make_shared<pagestest::Calls>();
    int answeredPages = 0;
    int answeredOverviews = 0;
};

}  // namespace sectiontest
