#pragma once

// The survey inputs' growth, as a table of texts and the margin each grows by: 36 points while
// one line; for a text measured h high at the input's width, h + 17, or h + 34 when the view's
// content runs more than 20 points past h (a word longer than the line, which the view breaks and
// the measure does not). Checked on the input as its screen lays it out.
#include "utils/helpers.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QList>
#include <QPlainTextEdit>
#include <QSize>
#include <QString>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace surveytest {

struct InputCase {
    const char* name;
    QString text;
    int margin;  // 0: the start height
};

inline QList<InputCase> inputCases()
{
    return {
        {"one line", QStringLiteral("Rapi"), 0},
        {"two lines", QStringLiteral("Rapi\nsekali"), 17},
        {"an empty last line", QStringLiteral("Rapi\nsekali\n"), 17},
        {"a word longer than the line", QStringLiteral("Rapi\n") + QStringLiteral("x").repeated(60), 34},
    };
}

// The input's height after `c` was typed, and every line the view lays out inside it.
inline void expectGrown(const QPlainTextEdit* input, const InputCase& c, const char* where)
{
    const double h = Helpers::findHeightForText(c.text, input->viewport()->width(), input->font());
    EXPECT_EQ(input->height(), c.margin == 0 ? 36 : int(h) + c.margin) << where << ": " << c.name;
    const int lines = int(input->document()->documentLayout()->documentSize().height());
    EXPECT_GE(input->height(), lines * QFontMetrics(input->font()).lineSpacing()) << where << ": " << c.name << " is cut";
}

// Every case at both phone sizes: `openAt(size)` shows the screen at that size and answers its
// input, `settle()` lets the typing's growth end, `done()` closes the screen.
template <class Open, class Settle, class Done>
void expectEveryCaseGrown(Open openAt, Settle settle, Done done)
{
    for (const QSize size : {QSize(375, 812), QSize(375, 667)}) {
        for (const InputCase& c : inputCases()) {
            QPlainTextEdit* input = openAt(size);
            input->setFocus();
            input->setPlainText(c.text);
            settle();
            expectGrown(input, c, size.height() == 812 ? "375 x 812" : "375 x 667");
            done();
        }
    }
}

}  // namespace surveytest
