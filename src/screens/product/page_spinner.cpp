#include "screens/product/page_spinner.h"

#include "platform/ui/activity_indicator.h"

#include <QGridLayout>

platform::ui::ActivityIndicator* addPageSpinner(QGridLayout* stack, QWidget* parent)
{
    auto* spinner = new platform::ui::ActivityIndicator(parent);
    spinner->setObjectName(QStringLiteral("loadingIcon"));
    spinner->setHidesWhenStopped(true);
    stack->addWidget(spinner, 0, 0, Qt::AlignCenter);
    return spinner;
}

void setPageSpinnerVisible(platform::ui::ActivityIndicator* spinner, bool visible)
{
    if (!spinner)
        return;
    if (visible)
        spinner->startAnimating();
    else
        spinner->stopAnimating();
}
