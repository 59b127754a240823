#pragma once

#include "components/lk_popover_view.h"
#include "platform/ui/table_view.h"
#include "screens/ctdetail/account/ct_account_list_view_controller.h"
#include "screens/ctdetail/base_ct_detail_view_controller.h"

#include <QList>
#include <QVariantMap>

#include <memory>

class Account;
class CTAmountCell;
class CTPopoverCell;
class CTRemoveCell;
class CreateFormViewModel;
class HorizontalSubtitleCell;

// The ground of the document-wide amount editors (discount, deposit, withholding): under the
// title "Amount-Other" with a Done button, one titled section of rows, each optional: a unit row
// ("Rp" a value in the company currency, "%" a percentage), the amount row, an account row that
// opens the account picker, the editor's own rows; then a section with the Remove row.
//
// The amount row takes "0123456789," only and regroups with at most 6 decimals, capped at 100
// while the unit is a percentage; choosing a unit regroups the amount at once. While no account is
// chosen, each appearance asks for the first account of the editor's kind and takes it.
class CTAmountEditorViewController : public BaseCTDetailViewController,
                                     public platform::ui::TableViewDataSource,
                                     public platform::ui::TableViewDelegate,
                                     public LKPopoverViewDataSource,
                                     public LKPopoverViewDelegate,
                                     public CTAccountListViewControllerDelegate {
    Q_OBJECT
public:
    // Which rows an editor has and what they say.
    struct Layout {
        QString headerKey;          // the first section's header
        int rowHeight = 44;
        QString unitTitleKey;       // empty: no unit row
        QString amountTitleKey;
        QString amountPlaceholder;  // in value mode; "%" in percent mode
        int fitMargin = 5;          // room the amount's font fitting keeps at the field's right end
        bool accountRow = false;
        qint64 accountSelectType = 0;  // the account picker's SelectType
        qint64 defaultAccountType = 0;
        qint64 defaultAccountPriority = 0;
    };

    explicit CTAmountEditorViewController(const Layout& layout, QWidget* parent = nullptr);
    ~CTAmountEditorViewController() override;

    // A test hands in a fake before the screen loads.
    void setViewModel(std::unique_ptr<CreateFormViewModel> viewModel);

    // Done and the Remove row: each answers the form and closes the editor, or explains why not.
    virtual void btnDoneDidClick() = 0;

    // The chosen account (none allowed) and its name on the account row.
    void setAccount(const std::shared_ptr<Account>& account);
    std::shared_ptr<Account> selectedAccount() const { return selectedAccount_; }
    // The first account of the editor's kind becomes the chosen one.
    void getDefaultAccount();

    qint64 unitType() const { return unitType_; }
    bool isCurrencyMode() const { return unitType_ == 0; }

    CTPopoverCell* cellUnit() const { return cellUnit_; }
    CTAmountCell* cellAmount() const { return cellAmount_; }
    HorizontalSubtitleCell* cellAccount() const { return cellAccount_; }
    CTRemoveCell* cellDelete() const { return cellDelete_; }
    LKPopoverView* popoverUnit() const;

    // CTAccountListViewControllerDelegate
    void accountDidSelect(const std::shared_ptr<Account>& account) override;

    // LKPopoverViewDataSource / LKPopoverViewDelegate: the unit list, "Rp" then "%", unticked.
    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;

    // TableViewDataSource / TableViewDelegate
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The editor's own rows, after the amount (and account) rows; made once while the view loads.
    virtual QList<platform::ui::TableViewCell*> makeOwnRows() { return {}; }
    // The Remove row was tapped.
    virtual void remove() = 0;
    // The unit's title: "Rp" for 0, "%" for any other type.
    virtual QString unitTitle(qint64 type) const;

    // The unit: its title, the amount's mode and placeholder; nothing is regrouped.
    void setUnit(qint64 type);
    // The chosen account when it has an identifier; otherwise none, after the failure banner with
    // the text of `blankKey`.
    std::shared_ptr<Account> requiredAccount(const QString& blankKey);
    // The amount to answer: the field's text without grouping points, "0" when it is empty.
    QString amountForAnswer() const;
    // Posts the answer to the opening form and closes the editor.
    void answer(const QString& name, const QVariantMap& userInfo);

private:
    void build();
    void openAccountPicker();

    Layout layout_;
    std::unique_ptr<CreateFormViewModel> viewModel_;
    CTPopoverCell* cellUnit_ = nullptr;
    CTAmountCell* cellAmount_ = nullptr;
    HorizontalSubtitleCell* cellAccount_ = nullptr;
    CTRemoveCell* cellDelete_ = nullptr;
    QList<platform::ui::TableViewCell*> rows_;
    std::shared_ptr<Account> selectedAccount_;
    qint64 unitType_ = 0;
};
