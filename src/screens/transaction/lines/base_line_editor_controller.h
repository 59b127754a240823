#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/table_view.h"
#include "screens/pickers/older_picker_delegates.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class LKLabel;
class QPushButton;
class TransItem;

// The ground of the two line editors: the navy header with close, the table of line rows and
// the bottom bar with the add-another text and Save, the list of lines, deferred reloads, the
// tax picker for one line, the removal confirmation and the Save that ends editing first, checks,
// dismisses and only then reports. While it shows, the keyboard manager is on (no toolbar,
// kKeyboardDistance points above the keyboard, a tap outside the fields ends editing).
class BaseLineEditorController : public BaseViewController,
                                 public platform::ui::TableViewDataSource,
                                 public platform::ui::TableViewDelegate,
                                 public SelectTaxViewControllerDelegate {
    Q_OBJECT
public:
    static constexpr int kKeyboardDistance = 40;

    const QList<std::shared_ptr<TransItem>>& products() const { return products_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }

    void closeScreenAction();
    void addAction();

    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;

    // SelectTaxViewControllerDelegate: the tax picker's choice (or no tax) goes on the line it
    // was opened for.
    void selectTax(const std::shared_ptr<TransTax>& tax) override;
    void deletedTax() override;

protected:
    struct Texts {
        QString title;       // key of the header's title
        QString barName;     // object name of the bottom bar
        QString addName;     // object name of its add-another text
        QString addTitle;    // key of that text
        QString removeTitle;    // keys of the removal confirmation
        QString removeMessage;
    };

    explicit BaseLineEditorController(const Texts& texts, QWidget* parent = nullptr);

    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Builds the screen; `registerCells` registers the rows with the table.
    void buildEditor(const std::function<void(platform::ui::TableView*)>& registerCells);
    std::shared_ptr<TransItem> lineAt(int index) const;
    void reloadOnMainQueue(bool scrollToBottom);
    // Opens the tax picker for line `index`; its choice (or no tax) goes on that line.
    void pickTaxForLine(int index);
    // Asks before removing line `index`.
    void confirmRemoval(int index);
    // Takes `line` out of the list and shows the rest.
    void removeThisItem(const std::shared_ptr<TransItem>& line);
    // Appends a picked line and shows it at the bottom.
    void appendLine(const std::shared_ptr<TransItem>& line);
    // The rows take their new heights where they are (a description grew), without a reload.
    void remeasureRows();

    // Save's check; false keeps the screen open.
    virtual bool isValidForSave() = 0;
    // Tells the delegate and the completion the result (after the screen has gone).
    virtual std::function<void()> reportOfSave(QObject* delegate) = 0;
    // The add-another action.
    virtual void selectProduct() = 0;

    QList<std::shared_ptr<TransItem>> products_;
    platform::ui::TableView* tableview_ = nullptr;
    LKLabel* titleLabel_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QWidget* bottomBar_ = nullptr;
    LKLabel* addTitleLabel_ = nullptr;
    QPushButton* addButton_ = nullptr;

private:
    // The steps of building the screen: the texts, the header and bottom bar, the table.
    void localization();
    void initUI();
    void setupTable(const std::function<void(platform::ui::TableView*)>& registerCells);

    Texts texts_;
    QPointer<QObject> delegate_;
    int currentProductIndex_ = 0;
    bool saving_ = false;
};
