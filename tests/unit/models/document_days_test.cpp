/*
 * Checks that grouping invoices by day page by page, as a growing list does, ends in the same
 * sections as grouping the whole list at once. Each case lists pages of documents in a small text
 * notation that documentOf turns into invoices. The test feeds the first page to reset and the
 * later ones to append, and after every page compares the result with
 * TransactionRegister::groupByDay run over all documents so far. Expected sections are thus
 * computed, not written down.
 */
#include "models/trans_invoice.h"
#include "models/transaction_register.h"
#include "platform/date_formatter.h"
#include "utils/constants_date_format.h"

#include "document_test_support.h"
#include "support/records.h"

#include <gtest/gtest.h>

namespace {

using Documents = QList<std::shared_ptr<TransInvoice>>;
using Ids = QList<QList<qint64>>;

// A document "id@dd/MM/yyyy"; "id@dd/MM/yyyy hh:mm" also sets a time on its date (the day text
// stays the day), "id@" has no date, and "id@text~dd/MM/yyyy" sends a day text that is not its date.
std::shared_ptr<TransInvoice> documentOf(const QString& spec)
{
    auto document = testsupport::document(1, spec.section('@', 0, 0).toLongLong());
    const QString when = spec.section('@', 1);
    // The day text and the date are split so that they can disagree: "2@04/03/2026~03/03/2026"
    // sends the text 04/03/2026 with the date 3 March. Without '~' both come from the same text,
    // the day text being cut at the first space.
    const QString sent = when.contains('~') ? when.section('~', 0, 0) : when.section(' ', 0, 0);
    const QString dated = when.contains('~') ? when.section('~', 1) : when;
    document->transactionDateStr = sent;
    if (!dated.isEmpty()) {
        const QString pattern = dated.contains(' ') ? QStringLiteral("dd/MM/yyyy hh:mm") : kDateFormat2;
        document->transactionDate = platform::DateFormatter(pattern, QStringLiteral("en_US_POSIX")).dateFromString(dated);
    }
    return document;
}

Documents documentsOf(const QStringList& specs)
{
    Documents documents;
    for (const QString& spec : specs)
        documents.append(documentOf(spec));
    return documents;
}

// Reduces the sections to titles and document IDs, which makes a failed comparison readable where
// shared pointers would print as addresses.
struct Grouping {
    QStringList titles;
    Ids ids;
};

Grouping groupingOf(const TransactionRegister::DocumentDays& days)
{
    Grouping grouping;
    grouping.titles = days.titles();
    for (const Documents& section : days.rowsBySection()) {
        QList<qint64> ids;
        for (const auto& document : section)
            ids.append(document->ID);
        grouping.ids.append(ids);
    }
    return grouping;
}

struct Case {
    const char* name;
    QList<QStringList> pages;
};

// The localized base loads the string tables and sets English before each case, so titles do not
// depend on a language left behind by another test.
class DocumentDaysByPage : public documenttest::LocalizedTest, public ::testing::WithParamInterface<Case> {};

}  // namespace

// Grouping page by page gives the sections of grouping every document at once: the same titles in
// the same order, and the same documents in each.
TEST_P(DocumentDaysByPage, GroupsLikeTheWholeListAtOnce)
{
    const Case& c = GetParam();
    TransactionRegister::DocumentDays byPage(TransactionRegister::documentDays(kDateFormat1));
    Documents all;
    for (qsizetype i = 0; i < c.pages.size(); ++i) {
        const Documents page = documentsOf(c.pages.at(i));
        all.append(page);
        // The first page always goes through reset, even when it is empty, and the following ones
        // through append. The checks sit inside the loop so that a wrong intermediate state is
        // caught even if a later page would hide it.
        if (i == 0)
            byPage.reset(page);
        else
            byPage.append(page);

        // Fresh output lists in every round keep sections of an earlier page out of the expected
        // result.
        QStringList titles;
        QList<Documents> groups;
        TransactionRegister::groupByDay(all, kDateFormat1, titles, groups);
        Ids ids;
        for (const Documents& group : groups) {
            QList<qint64> inGroup;
            for (const auto& document : group)
                inGroup.append(document->ID);
            ids.append(inGroup);
        }
        const Grouping paged = groupingOf(byPage);
        EXPECT_EQ(paged.titles, titles) << "after page " << i + 1;
        EXPECT_EQ(paged.ids, ids) << "after page " << i + 1;
        // This compares pointers, so the paged list must hold the very same documents in the order
        // they arrived.
        EXPECT_EQ(byPage.rows(), all);
    }
}

// The cases aim at the seams between pages. In the one with a newer date, the second page brings
// document 3 for 03/02/2024, a day already seen on page one, and document 4 for a day later than
// anything before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentDaysByPage,
    ::testing::Values(
        Case{"OneDocument", {{"1@05/03/2026"}}},
        Case{"SameDateAcrossAPageBoundary",
             {{"1@06/03/2026", "2@06/03/2026", "3@05/03/2026"}, {"4@05/03/2026", "5@04/03/2026"}, {"6@04/03/2026"}}},
        Case{"EmptyPages", {{}, {"1@05/03/2026"}, {}, {"2@05/03/2026", "3@01/03/2026"}, {}}},
        Case{"ALaterPageWithANewerDate",
             {{"1@03/02/2024", "2@01/02/2024"}, {"3@03/02/2024", "4@04/02/2024"}, {"5@02/02/2024"}}},
        Case{"DocumentsWithoutADate", {{"1@", "2@05/03/2026"}, {"3@", "4@05/03/2026", "5@"}}},
        Case{"TwoTimesOfOneDay",
             {{"1@05/03/2026 10:00", "2@05/03/2026"}, {"3@05/03/2026", "4@04/03/2026"}, {"5@05/03/2026 09:00"}}},
        Case{"ADayTextOfAnotherDay",
             {{"1@05/03/2026", "2@04/03/2026~03/03/2026"}, {"3@04/03/2026", "4@03/03/2026"}, {"5@xx~02/03/2026"}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
