/*
 * Lays out the editor for one expense line as a table and carries the user's edits and clicks to a
 * delegate. Data comes in through the setExpense... methods as finished display texts, and goes
 * out through CTExpenseDetailViewDelegate as raw typed text or bare events. The view holds no
 * amounts: parsing, limits and formatting belong to the delegate, which may answer an edit by
 * setting a row's text again. By its bases the view is data source and delegate of a table and
 * delegate of the text cells, so row questions and cell edits both arrive at its own overrides.
 */
#pragma once

#include "components/base_screen_view.h"
#include "components/text_field_subtitle_cell.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

class KitRowCell;
class LKLabel;
class QPushButton;

namespace platform::ui {
class DetailTableViewCell;
}

// What the expense line editor's view tells its controller.
class CTExpenseDetailViewDelegate {
public:
    virtual ~CTExpenseDetailViewDelegate() = default;
    // Gets the text as it stands in the field, not a number. The implementing controller parses
    // it, and may call setExpenseAmountToPay() from inside this call when the amount exceeds the
    // balance due.
    virtual void expenseAmountToPayDidChange(const QString& text) = 0;
    // Comes with its counterpart below as a pair around an edit: the controller puts a plain
    // editable text in the field here, and the currency text back at the end.
    virtual void expenseAmountShouldStartEditing() = 0;
    virtual void expenseAmountShouldEndEditing() = 0;
    virtual void expenseDescriptionDidChange(const QString& text) = 0;
    virtual void expenseDidClickChange() = 0;
    virtual void expenseDidClickRemove() = 0;
};

// The expense line editor's rows: the paid expense's number with its Change button, the line's
// description, the expense's total and balance due, the amount to pay, and Remove in a section of
// its own. The rows are made once and shown as they are given their texts.
class CTExpenseDetailView : public BaseScreenView,
                            public platform::ui::TableViewDataSource,
                            public platform::ui::TableViewDelegate,
                            public TextViewCellDelegate,
                            public TextFieldSubtitleCellDelegate {
    Q_OBJECT
public:
    // Values count from 0, so kRowCount, kept last, equals the number of rows before it, here 5. A
    // new row belongs before it.
    enum Row { kRowExpenseNumber, kRowDescription, kRowTotal, kRowBalanceDue, kRowAmountToPay, kRowCount };
    static constexpr int kSectionDetail = 0;
    static constexpr int kSectionRemove = 1;
    static constexpr int kDescriptionHeight = 88;
    static constexpr int kRemoveHeight = 44;
    static constexpr int kChangeWidth = 120;
    static constexpr int kSectionGap = 32;

    explicit CTExpenseDetailView(QWidget* parent = nullptr);

    CTExpenseDetailViewDelegate* delegate() const { return delegate_.get(); }
    // The view does not own the delegate. In this editor the delegate is the controller, which is
    // also the view's parent.
    void setDelegate(CTExpenseDetailViewDelegate* delegate) { delegate_ = delegate; }

    platform::ui::TableView* tableView() const { return tableView_; }
    KitRowCell* cellExpenseNumber() const { return cellExpenseNumber_; }
    LKLabel* lblExpenseNumber() const { return lblExpenseNumber_; }
    QPushButton* btnChange() const { return btnChange_; }
    TextViewCell* cellDescription() const { return cellDescription_; }
    platform::ui::DetailTableViewCell* cellTotal() const { return cellTotal_; }
    platform::ui::DetailTableViewCell* cellBalanceDue() const { return cellBalanceDue_; }
    TextFieldSubtitleCell* cellAmountToPay() const { return cellAmountToPay_; }
    KitRowCell* cellRemove() const { return cellRemove_; }

    // Each puts a ready display text into its row.
    void setExpenseNumber(const QString& text);
    void setExpenseDescription(const QString& text);
    void setExpenseTotal(const QString& text);
    void setExpenseBalanceDue(const QString& text);
    // Takes two kinds of text: the currency form while the row is only shown, and the edit form
    // during typing.
    void setExpenseAmountToPay(const QString& text);

    void btnChangeDidClick();

    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

    void textViewCellTextDidChangeWithText(TextViewCell* cell, const QString& text) override;
    // The view has one cell of this type, the amount to pay, just as it has one TextViewCell, the
    // description.
    void textFieldSubtitleCellSubtitleDidChangeWithText(TextFieldSubtitleCell* cell, const QString& text) override;
    void textFieldSubtitleCellDidFinishEditing(TextFieldSubtitleCell* cell) override;
    void textFieldSubtitleCellDidStartEditing(TextFieldSubtitleCell* cell) override;

protected:
    // C++ does not dispatch a virtual call made in a base class constructor to this override, so
    // it has to run on a fully constructed view. The controller makes the view with
    // BaseView::create, not with a plain new.
    void initialization() override;

private:
    void build();
    platform::ui::DetailTableViewCell* amountRow(const char* name, const char* titleKey);
    // Declared without a body, so it can be used only where its definition is visible.
    template <class T>
    T* adopt(T* cell);

    platform::ui::WeakDelegate<CTExpenseDetailViewDelegate> delegate_;
    platform::ui::TableView* tableView_ = nullptr;
    KitRowCell* cellExpenseNumber_ = nullptr;
    LKLabel* lblExpenseNumber_ = nullptr;
    QPushButton* btnChange_ = nullptr;
    TextViewCell* cellDescription_ = nullptr;
    platform::ui::DetailTableViewCell* cellTotal_ = nullptr;
    platform::ui::DetailTableViewCell* cellBalanceDue_ = nullptr;
    TextFieldSubtitleCell* cellAmountToPay_ = nullptr;
    KitRowCell* cellRemove_ = nullptr;
    LKLabel* lblRemove_ = nullptr;
};
