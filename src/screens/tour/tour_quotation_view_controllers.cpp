/*
 * Fits the sales-quote overlays to another text table and another form interface by overriding the
 * hooks their base controllers declare. Layout and stepping stay in the bases; the overrides here
 * supply text keys, look them up, and pass calls on to the delegate. The delegate is a plain
 * QObject whose interface is checked at each call, so one that is null or adopts something else is
 * skipped quietly.
 */
#include "screens/tour/tour_quotation_view_controllers.h"

#include "platform/localization.h"
#include "screens/sales/sales_container_controller.h"
#include "screens/transaction/form/create_transaction_controller.h"

// --- Step 1 ---

TourQuotation1ViewController::TourQuotation1ViewController(QWidget* parent) : TourQuotation1Controller(parent) {}

QString TourQuotation1ViewController::tourText(const char* key) const
{
    return platform::localized(key);
}

std::pair<const char*, const char*> TourQuotation1ViewController::popupKeys() const
{
    return {"tour_step1_title", "tour_step1_content"};
}

std::function<void()> TourQuotation1ViewController::answerOfNext() const
{
    // Held weakly and captured without `this`: the answer can outlive both the overlay and the
    // opener, and a destroyed opener reads as null. The opener is read now, so a delegate set
    // later does not reach an answer already handed out.
    QPointer<QObject> opener = delegate();
    return [opener] {
        if (auto* told = opener ? qobject_cast<TourQuotation1ViewControllerDelegate*>(opener.data()) : nullptr)
            told->nextStep();
    };
}

// --- Step 2 ---

TourQuotation2ViewController::TourQuotation2ViewController(QWidget* parent) : TourQuotation2Controller(parent) {}

QString TourQuotation2ViewController::tourText(const char* key) const
{
    return platform::localized(key);
}

std::pair<const char*, const char*> TourQuotation2ViewController::popupKeys() const
{
    return {"tour_step2_title", "tour_step2_content"};
}

// --- Steps 3 to 7 ---

TourQuotation3ViewController::TourQuotation3ViewController(QWidget* parent) : TourQuotation3Controller(parent) {}

QString TourQuotation3ViewController::tourText(const char* key) const
{
    return platform::localized(key);
}

std::array<TourQuotation3Controller::StepTexts, 5> TourQuotation3ViewController::stepTexts() const
{
    // In step order, index 0 being step 3, so step 7 is at index 4.
    return {{
        {"tour_step3_title", "tour_step3_content"},
        {"tour_step4_title", "tour_step4_content"},
        {"tour_step5_title", "tour_step5_content"},
        {"tour_step6_title", "tour_step6_content"},
        {"tour_step7_title", "tour_step7_content"},
    }};
}

int TourQuotation3ViewController::placeBelowInset(int step) const
{
    // The unqualified constants are this class's own, which hide the base's: step 4 gives 490, not
    // 482, and step 6 gives 662, not 655. Step 5 falls through to the base.
    return step == 4 ? kStep4Bottom : step == 6 ? kStep6Bottom : TourQuotation3Controller::placeBelowInset(step);
}

std::optional<double> TourQuotation3ViewController::formContentHeight() const
{
    auto* form = delegate() ? qobject_cast<TourQuotation3ViewControllerDelegate*>(delegate()) : nullptr;
    // No answer is kept apart from a height of 0, which a form could really report.
    if (!form)
        return std::nullopt;
    return form->getContentSizeHeight();
}

void TourQuotation3ViewController::scrollForm(double offset) const
{
    if (auto* form = delegate() ? qobject_cast<TourQuotation3ViewControllerDelegate*>(delegate()) : nullptr)
        form->scrollTableTo(offset);
}
