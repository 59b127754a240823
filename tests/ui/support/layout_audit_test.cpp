// The layout audit that every screen picture passes: each fault a user would see on a painted
// screen is named with its widget, and a plain, readable screen passes clean.
#include "support/layout_audit.h"
#include "support/screen_test.h"

#include <gtest/gtest-spi.h>

#include "platform/ui/floating_action_button.h"
#include "platform/ui/popover.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_colors.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds a small white screen, spoils or changes it, shows it in the test window and compares the
// findings of testsupport::auditLayout with the text expected. The table tests share one order:
// screen() makes a fresh screen and points title at its label, the case changes both, show() puts
// the screen up, audit() reads it and close() clears the window for the next case. The audit gets
// the live widgets and a grabbed picture of them, so events have to run before it. Later tests
// cover what must pass in spite of weak contrast or overlap, and the last one goes through
// saveScreenshot() and reads the report it leaves.
class LayoutAuditTest : public testsupport::ScreenTest {
protected:
    // A plain screen with one readable title; each case spoils it in one way.
    QWidget* screen()
    {
        auto* screen = new platform::ui::ViewController;
        // A child widget paints its palette's Window colour only with auto fill on. The colour
        // pair test depends on this, as it sets nothing but that palette colour to change what
        // lies behind the title.
        screen->setAutoFillBackground(true);
        QPalette palette = screen->palette();
        palette.setColor(QPalette::Window, Qt::white);
        screen->setPalette(palette);
        title = new QLabel(QStringLiteral("Balance due"), screen);
        title->setObjectName(QStringLiteral("lblTitle"));
        // Spans x 20 to 220 and y 20 to 50, well inside a window 375 wide. The cases place their
        // own widgets in relation to this rectangle.
        title->setGeometry(20, 20, 200, 30);
        return screen;
    }

    QStringList audit()
    {
        // Pending layout and show events run first, so that the widget geometry and the grabbed
        // picture describe the same state.
        processEvents();
        return testsupport::auditLayout(window(), window()->grab().toImage());
    }

    static void setTextColor(QLabel* label, const QColor& color)
    {
        // Starts from the label's own palette so that its other roles stay as they are; WindowText
        // is the role a QLabel draws its text with.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }

    // Null until screen() has run. The screen made last is its parent, so a case must not use it
    // after that screen is gone.
    QLabel* title = nullptr;
};

TEST_F(LayoutAuditTest, aReadableScreenPassesClean)
{
    // The baseline for the tables below: as the unspoiled screen gives no finding, a finding there
    // comes from the case's own change.
    show(screen());
    EXPECT_EQ(audit(), QStringList());
}

TEST_F(LayoutAuditTest, eachFaultIsNamedWithItsWidget)
{
    // `spoil` runs before the screen is shown. `finding` is matched as a part of the message, so
    // some cases check the widget's name and others just the reason.
    struct Case {
        const char* what;
        std::function<void(QWidget* screen, QLabel* title)> spoil;
        const char* finding;
    };
    // The first colour on white has a contrast of about 1.08 to 1. In the window case the title,
    // 200 wide, moves to x 340 and would end at 540, past the window's 375.
    const QList<Case> cases = {
        {"white on near-white",
         [](QWidget*, QLabel* title) { setTextColor(title, QColor(0xF4, 0xF6, 0xF8)); },
         "lblTitle:QLabel \"Balance due\" contrasts"},
        {"too long for its label",
         [](QWidget*, QLabel* title) { title->setText(QStringLiteral("Balance due on the last day of the month")); },
         "does not fit"},
        {"too long for its button",
         [](QWidget* screen, QLabel*) {
             // Placed at y 100, below the title's bottom edge at 50, so that the title stays
             // readable and the narrow button is the one thing to report.
             auto* button = new QPushButton(QStringLiteral("Select all documents"), screen);
             button->setObjectName(QStringLiteral("btnSelect"));
             button->setFlat(true);
             button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
             button->setGeometry(20, 100, 60, 40);
         },
         "btnSelect:QPushButton \"Select all documents\" does not fit its button"},
        {"partly outside the window",
         [](QWidget*, QLabel* title) { title->move(340, 20); },
         "is cut off by the window"},
        {"cut off by a parent that does not scroll",
         [](QWidget* screen, QLabel* title) {
             auto* box = new QWidget(screen);
             box->setObjectName(QStringLiteral("viewBox"));
             // The box is 60 wide and the title keeps its width of 200, so the box clips the text
             // although all of it would fit in the window.
             box->setGeometry(20, 20, 60, 30);
             title->setParent(box);
             title->move(0, 0);
             // Qt makes a widget invisible when setParent() moves it and asks for a new show();
             // the case needs a visible label.
             title->show();
         },
         "is cut off by viewBox:QWidget"},
        {"under the floating button",
         [](QWidget* screen, QLabel* title) {
             // The button keeps to the bottom right corner, where a total's amount often ends.
             title->setGeometry(240, 750, 120, 30);
             // No geometry is set for the button, as it places itself. The title ends 15 points
             // from the right edge and 32 from the bottom of a 375 x 812 window, so another window
             // size would need other numbers above.
             auto* button = new platform::ui::FloatingActionButton(screen);
             button->setObjectName(QStringLiteral("btnAction"));
             button->show();
         },
         "is covered by btnAction:platform::ui::FloatingActionButton"},
    };
    for (const Case& c : cases) {
        QWidget* s = screen();
        c.spoil(s, title);
        show(s);
        const QStringList findings = audit();
        // Exactly one finding is asked for, so a fault reported twice, or a second one caused by
        // the same change, fails too. ASSERT also guards first() against an empty list.
        ASSERT_EQ(findings.size(), 1) << c.what << ": " << findings.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(findings.first().contains(QLatin1String(c.finding)))
            << c.what << ": " << findings.first().toStdString();
        close();
    }
}

TEST_F(LayoutAuditTest, aPopoverWithNothingPaintedIsFound)
{
    QWidget* s = screen();
    auto* content = new QWidget;
    content->resize(120, 80);  // nothing painted on it
    show(s);
    // Shown after the screen, since it is placed in that screen's window. The clock then moves 400
    // ms so that the audit does not catch the card just as it starts to open.
    platform::ui::Popover popover;
    popover.showAtPoint(content, QPoint(100, 100), window());
    advance(400);
    const QStringList findings = audit();
    ASSERT_EQ(findings.size(), 1) << findings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(findings.first().contains(QLatin1String("with an empty card"))) << findings.first().toStdString();
    // The popover is a local object, so it is dismissed and given time on the test clock before it
    // goes out of scope.
    popover.dismiss();
    advance(400);
}

TEST_F(LayoutAuditTest, contrastRatioFollowsTheReadingRule)
{
    // Black on white is (1 + 0.05) / (0 + 0.05) = 21 and equal colours give 1. The two greys lie
    // on either side of 3: #777777 on white is about 4.48, #BBBBBB about 1.92.
    EXPECT_NEAR(testsupport::contrastRatio(qRgb(0, 0, 0), qRgb(255, 255, 255)), 21.0, 0.01);
    EXPECT_NEAR(testsupport::contrastRatio(qRgb(255, 255, 255), qRgb(255, 255, 255)), 1.0, 0.01);
    EXPECT_GT(testsupport::contrastRatio(qRgb(0x77, 0x77, 0x77), qRgb(255, 255, 255)), 3.0);
    EXPECT_LT(testsupport::contrastRatio(qRgb(0xBB, 0xBB, 0xBB), qRgb(255, 255, 255)), 3.0);
}

}  // namespace

// The design's own pairs of palette colours pass; the same text colour on another background, or
// another text colour on the same background, is still found.
TEST_F(LayoutAuditTest, theDesignsOwnColourPairsPassAndNoOthers)
{
    struct Case {
        QColor text;
        QColor background;
        bool found;
    };
    // The ratio alone does not decide here: #BBBBBB on white is about 1.92 to 1 and white on
    // #FFB700 about 1.75, yet both pass as pairs. The last two rows reuse passing text colours on
    // backgrounds they are not paired with.
    const QList<Case> cases = {
        {QColor(0x57, 0xC1, 0xE8), Qt::white, false},
        {Qt::white, QColor(0x57, 0xC1, 0xE8), false},
        {Qt::white, QColor(0xFF, 0xB7, 0x00), false},
        {Qt::white, QColor(0xA4, 0xD5, 0x5D), false},
        {QColor(0x00, 0x9B, 0xDE), QColor(0xF2, 0xF2, 0xF7), false},
        {QColor(0xBC, 0xBE, 0xC0), Qt::white, false},
        {QColor(0xB3, 0xE1, 0xF5), QColor(0x00, 0x9B, 0xDE), false},
        {QColor(0xBB, 0xBB, 0xBB), Qt::white, false},
        {QColor(0x57, 0xC1, 0xE8), QColor(0xF4, 0xF4, 0xF4), true},
        {QColor(0xBB, 0xBB, 0xBB), QColor(0xF3, 0xF4, 0xF7), true},
    };
    for (const Case& c : cases) {
        // Names the pair in a failure, such as "#bbbbbb on #f3f4f7", as the cases have no label of
        // their own.
        SCOPED_TRACE(QStringLiteral("%1 on %2").arg(c.text.name(), c.background.name()).toStdString());
        QWidget* s = screen();
        QPalette palette = s->palette();
        palette.setColor(QPalette::Window, c.background);
        s->setPalette(palette);
        setTextColor(title, c.text);
        show(s);
        // EXPECT lets the remaining pairs run after a failure. The second audit() is evaluated
        // just for the failure message.
        EXPECT_EQ(audit().size(), c.found ? 1 : 0) << audit().join(QLatin1Char('\n')).toStdString();
        close();
    }
}

// A row under the floating button is no fault in a list that keeps room for the button: the user
// scrolls it clear.
TEST_F(LayoutAuditTest, aRowUnderTheButtonOfAListThatScrollsClearIsNoFault)
{
    auto* screen = new platform::ui::ViewController;
    platform::ui::setBackgroundColor(screen, Qt::white);
    auto* column = new QVBoxLayout(screen);
    // Without margins the list reaches the window's edges, so its right-aligned amounts run
    // beneath the button.
    column->setContentsMargins(0, 0, 0, 0);
    auto* list = new platform::ui::ScrollView(screen);
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    for (int i = 1; i <= 30; ++i) {
        auto* row = new QLabel(QStringLiteral("Rp. %1.000.000,00").arg(i), content);
        row->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Thirty rows of at least 40 make 1200 points or more, taller than the 812 of the window,
        // so the list has to scroll.
        row->setMinimumHeight(40);
        rows->addWidget(row);
    }
    list->setContentWidget(content);
    column->addWidget(list);
    // Created after the list, so Qt stacks it above the rows.
    auto* button = new platform::ui::FloatingActionButton(screen);
    button->setObjectName(QStringLiteral("btnAction"));
    show(screen);
    processEvents();
    // Checks the premise first: the list has reserved room for the button. Without that room a
    // clean audit would not show that the exception works.
    ASSERT_GT(list->floatingButtonInset(), 0);
    EXPECT_EQ(audit(), QStringList());
}

// Text that a screen hides or dims on purpose is no fault: the text of a control that is switched
// off, and text under a cover laid over a whole part. A button whose style sheet aligns its text
// left is read where that text is painted.
TEST_F(LayoutAuditTest, textHiddenOnPurposeIsNoFaultAndLeftAlignedButtonsAreReadWhereTheyPaint)
{
    struct Case {
        const char* what;
        std::function<void(QWidget* screen, QLabel* title)> change;
        const char* finding;  // empty: the screen passes
    };
    const QList<Case> cases = {
        {"a switched-off control in grey",
         [](QWidget*, QLabel* title) {
             // QPalette::setColor() without a group sets the disabled colours as well, so the grey
             // stays when the label is switched off.
             setTextColor(title, QColor(0xD5, 0xD5, 0xD6));
             title->setEnabled(false);
         },
         ""},
        {"under a see-through cover over the whole part",
         [](QWidget* screen, QLabel*) {
             auto* cover = new QWidget(screen);
             // Covers x 10 to 310 and y 10 to 70, which holds the whole title. Being created later
             // it lies on top, and alpha 0xAA lets about a third of the text through.
             cover->setGeometry(10, 10, 300, 60);
             platform::ui::setBackgroundColor(cover, QColor(255, 255, 255, 0xAA));
         },
         ""},
        {"a left-aligned row button",
         [](QWidget* screen, QLabel*) {
             auto* button = new QPushButton(QStringLiteral("Discount"), screen);
             button->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; padding-left: 16px; }"));
             button->setGeometry(0, 100, 375, 50);
         },
         ""},
        {"a left-aligned row button painted white on white",
         [](QWidget* screen, QLabel*) {
             // The counterpart of the case before, with the same size and alignment: white text
             // has to be found, so left-aligned buttons are really read and not skipped.
             auto* button = new QPushButton(QStringLiteral("Deposit"), screen);
             button->setObjectName(QStringLiteral("btnDeposit"));
             button->setStyleSheet(
                 QStringLiteral("QPushButton { border: none; text-align: left; padding-left: 16px; color: white; }"));
             button->setGeometry(0, 100, 375, 50);
         },
         "btnDeposit:QPushButton \"Deposit\" is not painted"},
    };
    for (const Case& c : cases) {
        QWidget* s = screen();
        c.change(s, title);
        show(s);
        const QStringList findings = audit();
        // An empty string stands for a screen that must pass; testing its first character avoids
        // comparing pointers.
        if (*c.finding == '\0') {
            EXPECT_EQ(findings, QStringList()) << c.what;
        } else {
            ASSERT_EQ(findings.size(), 1) << c.what << ": " << findings.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(findings.first().contains(QLatin1String(c.finding))) << c.what << ": " << findings.first().toStdString();
        }
        close();
    }
}

// A finding fails the test that took the picture, and is written beside the picture.
TEST_F(LayoutAuditTest, aFindingFailsTheTestThatTookThePicture)
{
    QWidget* s = screen();
    setTextColor(title, QColor(0xF4, 0xF6, 0xF8));
    show(s);
    processEvents();
    // Google Test catches the failure raised inside and passes only if there is exactly one,
    // non-fatal, with this text. The finding therefore does not fail this test itself.
    EXPECT_NONFATAL_FAILURE(testsupport::saveScreenshot(window(), QStringLiteral("harness/audit-finding")),
                            "lblTitle:QLabel \"Balance due\" contrasts");
    QFile report(testsupport::galleryDir() + QStringLiteral("/harness/audit-finding.audit.txt"));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.readAll().contains("lblTitle:QLabel"));
    // Takes the report away again, so that the finding made on purpose does not stay in the
    // gallery.
    report.remove();
}
