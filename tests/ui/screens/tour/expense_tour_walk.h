#pragma once

// What both form-steps overlays of the expense tour are pictured in: each language with the text
// its tables give the last step, on a phone, a tablet and a 568-point screen, every step in turn.
#include "components/tour_overlay_controller.h"
#include "screens/tour/tour_expense_step2_controller.h"

#include <gtest/gtest.h>

#include <QSize>
#include <QString>

#include <functional>

namespace expensetourtest {

struct Language {
    const char* code;
    const char* lastStep;
};
inline const Language kLanguages[] = {
    {"en", "After filling in the expense, tap the \"Create\" button to create it."},
    {"id", "Setelah mengisi biaya, ketuk tombol \"Buat\" untuk membuatnya."},
};

struct Device {
    const char* name;
    QSize screen;
};
inline const Device kDevices[] = {{"phone", {375, 812}}, {"tablet", {768, 1024}}, {"small", {320, 568}}};

inline QString pictureName(const char* overlay, const Language& language, const Device& device)
{
    return QStringLiteral("tour/%1_%2_%3")
        .arg(QString::fromLatin1(overlay), QString::fromLatin1(language.code), QString::fromLatin1(device.name));
}

// Shows steps 2 to 6 in turn, each pictured as "<name>-step<N>", going on with `next`; then checks
// that step 6 shows one callout with the language's text.
inline void walkSteps(TourExpenseStep2Controller* overlay, const Language& language, const QString& name,
                      const std::function<void(const QString&)>& picture, const std::function<void()>& next)
{
    for (int step = 2; step <= 6; ++step) {
        ASSERT_EQ(overlay->currentStep(), step);
        picture(name + QStringLiteral("-step%1").arg(step));
        if (step < 6)
            next();
    }
    const bool tablet = overlay->tabletCallout(6)->isVisible();
    TourCalloutView* last = tablet ? overlay->tabletCallout(6) : overlay->phoneCallout(6);
    EXPECT_TRUE(last->isVisible());
    EXPECT_NE(overlay->phoneCallout(6)->isVisible(), overlay->tabletCallout(6)->isVisible());
    EXPECT_EQ(last->contentLabel()->text(), QString::fromUtf8(language.lastStep));
}

}  // namespace expensetourtest
