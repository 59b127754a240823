#pragma once

#include "screens/tour/tour_quotation1_controller.h"
#include "screens/tour/tour_quotation2_controller.h"
#include "screens/tour/tour_quotation3_controller.h"

// The view-based sales-quote tour, each overlay made from its own interface file. They behave as
// the sales-quote tour's overlays do, with their texts from the default table ("tour_step1_title"
// ...). Step 1 tells an opener that adopts TourQuotation1ViewControllerDelegate (`nextStep`);
// steps 3 to 7 ask a form that adopts TourQuotation3ViewControllerDelegate, and stand steps 4 and 6
// 490 and 662 points under the top inset.

class TourQuotation1ViewController : public TourQuotation1Controller {
    Q_OBJECT
public:
    explicit TourQuotation1ViewController(QWidget* parent = nullptr);

protected:
    QString tourText(const char* key) const override;
    std::pair<const char*, const char*> popupKeys() const override;
    std::function<void()> answerOfNext() const override;
};

class TourQuotation2ViewController : public TourQuotation2Controller {
    Q_OBJECT
public:
    explicit TourQuotation2ViewController(QWidget* parent = nullptr);

protected:
    QString tourText(const char* key) const override;
    std::pair<const char*, const char*> popupKeys() const override;
};

class TourQuotation3ViewController : public TourQuotation3Controller {
    Q_OBJECT
public:
    static constexpr int kStep4Bottom = 490;
    static constexpr int kStep6Bottom = 662;

    explicit TourQuotation3ViewController(QWidget* parent = nullptr);

protected:
    QString tourText(const char* key) const override;
    std::array<StepTexts, 5> stepTexts() const override;
    const char* okKey() const override { return "tour_step7_okGotIt"; }
    int placeBelowInset(int step) const override;
    std::optional<double> formContentHeight() const override;
    void scrollForm(double offset) const override;
};
