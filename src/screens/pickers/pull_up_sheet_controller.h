#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/sheet.h"
#include "platform/ui/table_view.h"

#include <functional>

class BaseScreenView;
class LKLabel;
namespace platform::ui {
class ActivityIndicator;
}

// The ground of the pull-up pickers: a ui::Sheet of the pull-up kind whose panel holds a title, a
// spinner and a list of 48-point radio rows. The sheet is presented over the opener, parks below the screen,
// slides in when it has appeared, fits its panel to its rows after each load, follows a drag on
// the panel (a drag down to 150 points above the bottom edge closes it), and leaves either
// without a choice (close control or drag) or after one, when the subclass tells its delegate
// once the sheet is gone.
class PullUpSheetController : public BaseViewController,
                              public platform::ui::TableViewDataSource,
                              public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kInitialPanelHeight = 134;
    static constexpr int kRowHeight = 48;
    static constexpr int kFitMs = 300;
    static constexpr int kCloseMs = 500;
    static constexpr int kChoiceDelayMs = 400;
    static constexpr int kChoiceCloseMs = 300;

    explicit PullUpSheetController(QWidget* parent = nullptr);

    const platform::ui::SheetStyle& sheetStyle() const { return sheet_->sheetStyle(); }
    QWidget* cancelView() const { return sheet_->backdrop(); }
    BaseScreenView* mainView() const { return mainView_; }
    LKLabel* titleLabel() const { return titleLabel_; }
    platform::ui::TableView* tableView() const { return tableView_; }
    platform::ui::ActivityIndicator* loadingActivity() const { return loadingActivity_; }

    // The panel's placement: its top edge from the top of the screen and its height, in points.
    int topMainViewConstraint() const { return sheet_->panelTop(); }
    int heightMainViewConstraint() const { return height_; }
    double heighOfMainView() const { return heighOfMainView_; }
    double currentTopMain() const { return currentTopMain_; }
    double topPadding() const { return topPadding_; }

    // The close control: slides out over 0.5 s and tells nobody.
    void closeButtonAction();
    // A drag of the panel by `translation` points (positive downwards); `ended` when the finger lifted.
    void panGestureView(double translation, bool ended);

    int heightForRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // The rows the panel is fitted to.
    virtual int numberOfRows() const = 0;
    // Added to the rows' height when the panel is fitted to them and when it snaps back.
    virtual int fitContentExtra() const { return 56; }
    virtual int snapContentExtra() const { return 86; }
    // The object name of the title label.
    virtual QString titleObjectName() const { return QStringLiteral("selectTilteLabel"); }

    // Fits the panel to its rows, animated (after each load).
    void updateConstraintTable();
    // Puts the panel back at its resting place, animated.
    void updateConstraintTopMainView();
    // Slides the panel out over `ms`, fading the backdrop, then dismisses the sheet (animated).
    void closeView(int ms);
    // After a choice: waits 0.4 s, slides out over 0.3 s, dismisses the sheet without animation
    // and then runs `tell` (when the sheet is still there at each step).
    void closeAfterChoice(std::function<void()> tell);

    // The load-more trigger at the end of the list: on while `enabled`.
    void setLoadMoreEnabled(bool enabled);
    void stopLoadMore();
    // What the load-more trigger runs.
    virtual void loadMore() {}

    double screenHeight() const;

private:
    // Puts the panel at `top_` with the height `height_`, resting there, over `ms`.
    void animatePanel(int ms);

    platform::ui::Sheet* sheet_ = nullptr;
    BaseScreenView* mainView_ = nullptr;
    LKLabel* titleLabel_ = nullptr;
    platform::ui::TableView* tableView_ = nullptr;
    platform::ui::ActivityIndicator* loadingActivity_ = nullptr;
    QWidget* closeButton_ = nullptr;
    int top_ = 0;
    int height_ = kInitialPanelHeight;
    double heighOfMainView_ = 0;
    double topPadding_ = 0;
    double currentTopMain_ = 0;
};
