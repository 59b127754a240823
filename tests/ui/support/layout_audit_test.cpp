// The layout audit that every screen picture passes: each fault a user would see on a painted
// screen is named with its widget, and a plain, readable screen passes clean.
#include "support/layout_audit.h"
#include "support/screen_test.h"

#include "platform/ui/floating_action_button.h"
#include "platform/ui/popover.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class LayoutAuditTest : public testsupport::ScreenTest {
protected:
    // A plain screen with one readable title; each case spoils it in one way.
    QWidget* screen()
    {
        auto* screen = new platform::ui::ViewController;
        screen->setAutoFillBackground(true);
        QPalette palette = screen->palette();
        palette.setColor(QPalette::Window, Qt::white);
        screen->setPalette(palette);
        title = new QLabel(QStringLiteral("Balance due"), screen);
        title->setObjectName(QStringLiteral("lblTitle"));
        title->setGeometry(20, 20, 200, 30);
        return screen;
    }

    QStringList audit()
    {
        processEvents();
        return testsupport::auditLayout(window(), window()->grab().toImage());
    }

    static void setTextColor(QLabel* label, const QColor& color)
    {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }

    QLabel* title = nullptr;
};

TEST_F(LayoutAuditTest, aReadableScreenPassesClean)
{
    show(screen());
    EXPECT_EQ(audit(), QStringList());
}

TEST_F(LayoutAuditTest, eachFaultIsNamedWithItsWidget)
{
    struct Case {
        const char* what;
        std::function<void(QWidget* screen, QLabel* title)> spoil;
        const char* finding;
    };
    const QList<Case> cases = {
        {"white on near-white",
         [](QWidget*, QLabel* title) { setTextColor(title, QColor(0xF4, 0xF6, 0xF8)); },
         "lblTitle:QLabel \"Balance due\" contrasts"},
        {"too long for its label",
         [](QWidget*, QLabel* title) { title->setText(QStringLiteral("Balance due on the last day of the month")); },
         "does not fit"},
        {"partly outside the window",
         [](QWidget*, QLabel* title) { title->move(340, 20); },
         "is cut off by the window"},
        {"cut off by a parent that does not scroll",
         [](QWidget* screen, QLabel* title) {
             auto* box = new QWidget(screen);
             box->setObjectName(QStringLiteral("viewBox"));
             box->setGeometry(20, 20, 60, 30);
             title->setParent(box);
             title->move(0, 0);
             title->show();
         },
         "is cut off by viewBox:QWidget"},
        {"under the floating button",
         [](QWidget* screen, QLabel* title) {
             // The button keeps to the bottom right corner, where a total's amount often ends.
             title->setGeometry(240, 750, 120, 30);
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
    platform::ui::Popover popover;
    popover.showAtPoint(content, QPoint(100, 100), window());
    advance(400);
    const QStringList findings = audit();
    ASSERT_EQ(findings.size(), 1) << findings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(findings.first().contains(QLatin1String("with an empty card"))) << findings.first().toStdString();
    popover.dismiss();
    advance(400);
}

TEST_F(LayoutAuditTest, contrastRatioFollowsTheReadingRule)
{
    EXPECT_NEAR(testsupport::contrastRatio(qRgb(0, 0, 0), qRgb(255, 255, 255)), 21.0, 0.01);
    EXPECT_NEAR(testsupport::contrastRatio(qRgb(255, 255, 255), qRgb(255, 255, 255)), 1.0, 0.01);
    EXPECT_GT(testsupport::contrastRatio(qRgb(0x77, 0x77, 0x77), qRgb(255, 255, 255)), 3.0);
    EXPECT_LT(testsupport::contrastRatio(qRgb(0xBB, 0xBB, 0xBB), qRgb(255, 255, 255)), 3.0);
}

}  // namespace
