#pragma once

class QGridLayout;
class QWidget;

namespace platform::ui {
class ActivityIndicator;
}

// The first-load spinner of the warehouse screens: named "loadingIcon", centred over the other
// widgets of the one-cell `stack`, hidden while stopped.
platform::ui::ActivityIndicator* addPageSpinner(QGridLayout* stack, QWidget* parent);
// Starts (`visible`) or stops the spinner.
void setPageSpinnerVisible(platform::ui::ActivityIndicator* spinner, bool visible);
