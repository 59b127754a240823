// The settings screen's numbers as it lies on the phone, at both phone shapes: the groups' header
// bands with their titles, the header and footer sections' room and the room below the last row.
// Each row measures the shown widgets after layout.
#include "support/laid_out.h"
#include "support/laid_out_lists.h"
#include "support/records.h"
#include "support/screen_test.h"

#include "setting_test_support.h"

#include "components/lk_label.h"
#include "platform/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/setting/setting_controller.h"

#include <QJsonArray>
#include <QJsonObject>

using testsupport::frameIn;
using testsupport::phoneName;

namespace {

class SettingLaidOut : public testsupport::ScreenTest {
protected:
    void TearDown() override
    {
        platform::Bundle::setInfoDictionaryOverride(std::nullopt);
        ScreenTest::TearDown();
    }
};

// Each group's band 50 high and as wide as the screen, in F2F2F2, its title at (16, 24), 20 high,
// in semibold 14 and 777777; the header and footer sections keep no
// band (0.01 points, no whole pixel); the list keeps 16 points below its last row.
TEST_F(SettingLaidOut, NumbersOnTheSettings)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        platform::Bundle::setInfoDictionaryOverride(settingtest::bundleWith());
        const QJsonObject company{{"id", 11}, {"name", "PT Maju Jaya"}, {"feature", QJsonObject{}}};
        testsupport::signInAs({"owner"}, company, QJsonObject{{"name", "Sari Dewi"}, {"company_lists", QJsonArray{company}}});
        auto* screen = new SettingController;
        auto companies = std::make_unique<settingtest::HeldCompanies>();
        settingtest::HeldCompanies* held = companies.get();
        screen->setCompanyViewModel(std::move(companies));
        show(screen, Container::Navigation);
        processEvents();
        held->answer();
        processEvents();
        platform::ui::TableView* table = screen->tableview();
        ASSERT_EQ(table->numberOfSections(), 5);
        QList<testsupport::LaidOutNumber> rows;
        for (int section = 1; section <= 3; ++section) {
            testsupport::laidOutHeaderHeight(table, section);
            QWidget* band = table->headerViewForSection(section);
            ASSERT_TRUE(band);
            auto* title = testsupport::findIn<LKLabel>(band, QStringLiteral("lblGroupName"));
            const QString group = QStringLiteral("group %1's ").arg(section);
            rows += {
                {group + "band height", 50, [table, section] { return testsupport::laidOutHeaderHeight(table, section); }},
                {group + "band width", phone.width(), [band] { return band->width(); }},
                {group + "band F2F2F2", 1, [band] { return testsupport::paintedTopEdgeColor(band) == QColor(0xF2, 0xF2, 0xF2); }},
                {group + "title at x", 16, [title, band] { return frameIn(title, band).left(); }},
                {group + "title at y", 24, [title, band] { return frameIn(title, band).top(); }},
                {group + "title height", 20, [title] { return title->height(); }},
                // Given as wide as the screen from x 16, the title would run 16 points past the
                // screen's edge; it ends at the band's edge instead.
                {group + "title ends at the band's edge", 0, [title, band] { return band->width() - (frameIn(title, band).right() + 1); }},
                {group + "title's face", 14, [title] { return testsupport::fontSizeOf(title); }},
                {group + "title semibold", 1, [title] { return testsupport::fontIsBold(title); }},
                {group + "title 777777", 1,
                 [title] { return title->palette().color(QPalette::WindowText) == QColor(0x77, 0x77, 0x77); }},
            };
        }
        rows += {
            {"header section's band", 0, [&] { return testsupport::laidOutHeaderHeight(table, 0); }},
            {"footer section's band", 0, [&] {
                 // No band: the footer line sits right under the last group's last row.
                 testsupport::laidOutHeaderHeight(table, 4);
                 return table->headerViewForSection(4) && table->headerViewForSection(4)->isVisible()
                            ? table->headerViewForSection(4)->height()
                            : testsupport::laidOutHeaderHeight(table, 4);
             }},
            // Where the rows fit the screen, they end at least that far above its foot.
            {"room below the last row", 16, [&] {
                 const int room = testsupport::roomBelowLastRow(table);
                 return table->contentSize().height() <= table->height() && room >= 16 ? 16 : room;
             }},
        };
        testsupport::expectLaidOut(rows);
        close();
    }
}

}  // namespace
