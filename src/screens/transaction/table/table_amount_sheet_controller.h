#pragma once

#include "screens/transaction/lines/amount_sheet_controller.h"

#include <QtGlobal>

#include <functional>
#include <memory>

class Account;
class LKLabel;
class QPushButton;

// The ground of the table forms' extra-amount sheets (withholding, discount, deposit): the amount
// sheet with its numbers, a title bar with the remove and Add buttons, the close control, the
// account picker of the sheets that book to an account, and the keyboard. The withholding sheet
// raises its own panel above the keyboard and holds the drag while it shows; the discount and
// deposit sheets switch the keyboard manager on while they are visible.
class TableAmountSheetController : public AmountSheetController {
    Q_OBJECT
public:
    enum class Keyboard { RaisePanel, Manager };

    LKLabel* titleLabel() const { return titleLabel_; }
    QPushButton* addButton() const { return addButton_; }
    QPushButton* deleteButton() const { return deleteButton_; }

    // The close control: the sheet goes over 0.5 s and tells its opener nothing.
    void closeAppAction();

protected:
    TableAmountSheetController(const Metrics& metrics, Keyboard keyboard, QWidget* parent);

    // The title named `titleName` with the remove button "deleteButton" and Add "addButton".
    void buildTitleBar(const QString& titleName, std::function<void()> onDelete, std::function<void()> onAdd);
    // A value row named `rowName` under a caption; a tap on it runs `tapped`.
    LKLabel* addChoiceRow(const QString& rowName, LKLabel** caption, const QString& valueName,
                          std::function<void()> tapped);
    // Closes over 0.3 s and, once the sheet has gone, runs `answer` (the opener's callback).
    void closeAndAnswer(std::function<void()> answer);
    // The account picker of `selectType` in its own stack, on the next turn of the main queue,
    // with `selectedID` marked; `picked` hears of the account chosen while the sheet is there.
    void presentAccountPicker(qint64 selectType, qint64 selectedID,
                              std::function<void(const std::shared_ptr<Account>&)> picked);
    void endEditing();

    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void backdropTapped() override { closeAppAction(); }

    LKLabel* titleLabel_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;

private:
    void keyboardWillShow(int height);
    void keyboardWillHide();

    Keyboard keyboard_;
};
