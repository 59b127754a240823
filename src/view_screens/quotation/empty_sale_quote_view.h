#pragma once

#include "components/base_screen_view.h"

class LKLabel;

// A screen view telling that there are no sales quotes yet: the placeholder row's title and
// explanation, centred.
class EmptySaleQuoteView : public BaseScreenView {
    Q_OBJECT
public:
    explicit EmptySaleQuoteView(QWidget* parent = nullptr);

    LKLabel* titleEmptyLabel = nullptr;
    LKLabel* descriptionEmptyLabel = nullptr;

    void setupLocalization() override;

protected:
    void initialization() override;
};
