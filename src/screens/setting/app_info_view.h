#pragma once

#include "components/base_screen_view.h"

#include <QString>

class LKLabel;
class QToolButton;
namespace platform::ui {
class ViewController;
}

// What both about screens show and how: the app's name, its version and the maker's notice line.
namespace AppInfoTexts {

struct Labels {
    LKLabel* lblAppName = nullptr;
    LKLabel* lblVersion = nullptr;
    LKLabel* lblNotice = nullptr;
};
// The three labels, centred one under the other in `parent` (which gets the layout).
Labels build(QWidget* parent);

// The notice line's two lines: the lead-in with the first year and this year (by the clock),
// then the maker's legal name; the lead-in, the name and the first year are build settings.
QString noticeText();

// Closes the presented stack that holds `screen` (or `screen` itself when presented alone).
void closeScreen(platform::ui::ViewController* screen);
// Puts the close cross at the left of the bar of `screen`: a tap closes the presented stack that
// holds it.
void installCloseButton(platform::ui::ViewController* screen);

}  // namespace AppInfoTexts

// The view of the view-based about screen: name, version as "2.3.1.120" and the notice line.
class AppInfoView : public BaseScreenView {
    Q_OBJECT
public:
    explicit AppInfoView(QWidget* parent = nullptr);

    LKLabel* lblAppName() const { return labels_.lblAppName; }
    LKLabel* lblVersion() const { return labels_.lblVersion; }
    LKLabel* lblNotice() const { return labels_.lblNotice; }

protected:
    void initialization() override;

private:
    AppInfoTexts::Labels labels_;
};
