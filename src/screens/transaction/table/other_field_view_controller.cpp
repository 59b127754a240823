#include "screens/transaction/table/other_field_view_controller.h"

#include "screens/transaction/transaction_storyboard.h"

#include <cmath>

OtherFieldViewController::OtherFieldViewController(QWidget* parent) : NewOtherFieldController(parent)
{
    setStoryboardIdentifier(TransactionStoryboard::kOtherFieldViewController);
    // The choice comes through the base sheet and goes on to this sheet's own delegate.
    NewOtherFieldController::setDelegate(this);
}

void OtherFieldViewController::selectOtherField(const QString& name)
{
    if (auto* delegate = otherFieldDelegate_.get())
        delegate->selectedOtherField(name);
}

void OtherFieldViewController::panGestureView(double translation, bool ended)
{
    NewOtherFieldController::panelDragged(int(std::lround(translation)), ended);
}
