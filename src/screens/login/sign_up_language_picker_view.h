/*
 * Declares the language picker's view and the two interfaces that join it to its owner. The view
 * pulls counts, names and ticks through the data source and pushes taps through the delegate, so
 * the list and the selection live with the owner. It is also the data source and delegate of its
 * own table, and translates table rows into the zero-based indexes used by both interfaces.
 */
#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

#include <QString>

class LKLabel;

// What the language picker's view asks its owner.
class SignUpLanguagePickerViewDataSource {
public:
    virtual ~SignUpLanguagePickerViewDataSource() = default;
    // The view narrows this to int for the table's row count.
    virtual qint64 numberOfSupportedLanguages() = 0;
    virtual QString accountNameOfLanguageAtIndex(qint64 index) = 0;
    virtual QString languageNameAtIndex(qint64 index) = 0;
    // Asked again for every card that is drawn, so the answer has to follow the owner's current
    // selection.
    virtual bool isLanguageSelectedAtIndex(qint64 index) = 0;
};

// What the language picker's view tells its owner.
class SignUpLanguagePickerViewDelegate {
public:
    virtual ~SignUpLanguagePickerViewDelegate() = default;
    // Gets the row that was tapped, not a language identifier; the owner has to translate it.
    virtual void languageDidSelectAtIndex(qint64 index) = 0;
};

// The language picker of a sign-up form: an instruction (title and subtitle) above one card per
// language, each previewing the receivables account of the chart in that language.
class SignUpLanguagePickerView : public BaseScreenView,
                                 public platform::ui::TableViewDataSource,
                                 public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 10;
    static constexpr int kInstructionMargin = 40;
    static constexpr int kTitleSize = 20;
    static constexpr int kSubtitleMaxLines = 4;

    explicit SignUpLanguagePickerView(QWidget* parent = nullptr);

    // May be null, so the result is checked before each use.
    SignUpLanguagePickerViewDataSource* dataSource() const { return dataSource_.get(); }
    // Does not redraw anything: call reloadData() to show another source's languages.
    void setDataSource(SignUpLanguagePickerViewDataSource* dataSource) { dataSource_ = dataSource; }
    SignUpLanguagePickerViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(SignUpLanguagePickerViewDelegate* delegate) { delegate_ = delegate; }

    QWidget* containerInstruction() const { return containerInstruction_; }
    LKLabel* lblTitle() const { return lblTitle_; }
    LKLabel* lblSubtitle() const { return lblSubtitle_; }
    platform::ui::TableView* tableView() const { return tableView_; }

    // Needs the table, so it may be called only after initialization() has run.
    void reloadData();
    // Besides the texts it recalculates the subtitle's height, since another language may wrap to
    // a different number of lines.
    void setupLocalization() override;

    // TableViewDataSource / TableViewDelegate
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;

private:
    // Held weakly because the owner holds the view, not the other way round.
    platform::ui::WeakDelegate<SignUpLanguagePickerViewDataSource> dataSource_;
    platform::ui::WeakDelegate<SignUpLanguagePickerViewDelegate> delegate_;
    // This and the three pointers below are null until initialization() creates the widgets, which
    // Qt then deletes with their parent.
    QWidget* containerInstruction_ = nullptr;
    LKLabel* lblTitle_ = nullptr;
    LKLabel* lblSubtitle_ = nullptr;
    platform::ui::TableView* tableView_ = nullptr;
};
