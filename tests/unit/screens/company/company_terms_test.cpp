// Reading the payment-term list of the term sheets: the terms of "data" (possibly none), the
// total pages as a whole number, and the wrong shape as "Invalid Response Format".
#include "models/term.h"
#include "screens/company/company_view_model.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

// An empty list and a missing list are kept apart: "data" as [] gives no terms and no error, while
// a missing "data", or an object in its place, is the format error. The second "Net" row has no
// day count and is still read.
TEST(CompanyViewModelTerms, ReadsTheTermsOfDataOrTellsTheShapeWasWrong)
{
    const struct {
        const char* answer;
        std::optional<QStringList> names;  // none: the format error
        // Total pages given as text count as 0, without spoiling the terms beside them.
        qint64 totalPages;
    } cases[] = {
        {"{}", std::nullopt, 0},
        {R"({"data": {"id": 2}})", std::nullopt, 0},
        {"[]", std::nullopt, 0},
        {R"({"data": [], "total_pages": 0})", QStringList{}, 0},
        {R"({"data": [{"id": 2, "name": "Net 15", "longetivity": 15}, {"id": 3, "name": "Net 30"}],
             "total_pages": 2})",
         QStringList{"Net 15", "Net 30"}, 2},
        {R"({"data": [{"id": 2, "name": "Net 15"}], "total_pages": "2"})", QStringList{"Net 15"}, 0},
    };
    for (const auto& c : cases) {
        const QJsonDocument document = QJsonDocument::fromJson(c.answer);
        const QJsonValue answer = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        int calls = 0;
        CompanyViewModel::readTerms(answer, [&](const auto& terms, qint64 totalPages, const auto& error) {
            ++calls;
            // A fatal assertion inside the completion leaves only the lambda. It keeps the lines
            // below from dereferencing a list that is not there.
            ASSERT_EQ(terms.has_value(), c.names.has_value()) << c.answer;
            if (!terms) {
                ASSERT_TRUE(error) << c.answer;
                EXPECT_EQ(error->code, 200);
                EXPECT_EQ(error->message, "Invalid Response Format");
                return;
            }
            QStringList names;
            for (const auto& term : *terms)
                names << term->name;
            EXPECT_EQ(names, *c.names) << c.answer;
            EXPECT_EQ(totalPages, c.totalPages) << c.answer;
            EXPECT_FALSE(error) << c.answer;
        });
        // Fails if the completion never ran, which would otherwise skip every check above.
        EXPECT_EQ(calls, 1) << c.answer;
    }
}
