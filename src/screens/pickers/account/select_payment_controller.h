#pragma once

#include "models/account.h"
#include "platform/debouncer.h"
#include "platform/ui/paged_list.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"
#include "screens/other_info/bottom_sheet_controller.h"
#include "screens/contact/contact_view_model.h"
#include "screens/pickers/cells/payment_header_view_ui.h"

#include <QList>
#include <QStringList>

#include <memory>

class BaseScreenView;
class LKLabel;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class ActivityIndicator;
}

// Told of the account picked in the account picker sheet, after the sheet has gone.
class SelectPaymentControllerDelegate {
public:
    virtual ~SelectPaymentControllerDelegate() = default;
    virtual void selectAccount(const std::shared_ptr<Account>& account, qint64 type, bool isPayFrom) = 0;
};

// The account picker sheet of the pay-from and deposit-to fields: accounts of one kind, ten a
// page as the user scrolls, grouped under their category's name in the order they arrive, with
// a search of its own (one second after the last keystroke). A tapped row closes the sheet and,
// once it has gone, the delegate receives the account.
//
// The full list and the search each page through their own paged-list state: an answer is bound
// to the list that asked for it, and an answer no longer awaited (an older search, a list left)
// is dropped.
class SelectPaymentController : public BottomSheetController,
                                public platform::ui::TableViewDataSource,
                                public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kTitleHeight = 56;
    static constexpr int kSectionHeaderHeight = PaymentHeaderViewUI::kHeight;
    static constexpr int kFooterHeight = 44;
    static constexpr int kRowHeight = 71;
    static constexpr int kInitialHeight = 134;
    // The room of the list while it shows the error or no-connection view.
    static constexpr int kFailureViewHeight = 400;
    static constexpr int kSearchDelayMs = 1000;
    static constexpr int kCloseDelayMs = 400;
    static constexpr int kKeyboardDistance = 80;
    static constexpr int kDefaultKeyboardHeight = 240;
    static constexpr int kCancelSearchWidth = 71;  // the search bar's trailing room for the cancel control
    static constexpr int kCancelSlideMs = 300;

    explicit SelectPaymentController(QWidget* parent = nullptr);
    ~SelectPaymentController() override;

    // Inputs, set before the sheet is shown.
    bool isPayForm = false;
    qint64 selectedID = 0;
    qint64 type = 0;  // SelectType, handed back unchanged
    SelectPaymentControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(SelectPaymentControllerDelegate* delegate) { delegate_ = delegate; }
    void setViewModel(std::unique_ptr<ContactViewModel> viewModel);

    LKLabel* titleLabel() const { return titleLabel_; }
    QPushButton* closeButton() const { return closeButton_; }
    QWidget* searchView() const { return searchView_; }
    QLineEdit* txtSearch() const { return txtSearch_; }
    QPushButton* clearButton() const { return clearButton_; }
    QWidget* cancelSearchView() const { return cancelSearchView_; }
    QPushButton* cancelSearchButton() const { return cancelSearchButton_; }
    platform::ui::TableView* tableView() const { return tableView_; }
    platform::ui::ActivityIndicator* loadingActivity() const { return loadingActivity_; }

    bool isSearching() const { return isSearching_; }
    QString keySearch() const { return keySearch_; }
    const QStringList& characterArray() const { return characterArray_; }
    const QList<QList<std::shared_ptr<Account>>>& accounts() const { return accounts_; }
    const QStringList& searchingAlphabets() const { return searchingAlphabets_; }
    const QList<QList<std::shared_ptr<Account>>>& searchingPerAlphabet() const { return searchingPerAlphabet_; }
    const platform::ui::PagedListState& fullListState() const { return full_.state(); }
    const platform::ui::PagedListState& searchState() const { return search_.state(); }
    bool hasReachedEndOfPage() const;
    std::shared_ptr<Account> accountSelected() const { return accountSelected_; }
    int heighOfMainView() const { return heighOfMainView_; }
    int currentTopMain() const { return currentTopMain_; }

    // Content height: 40 per group and 71 per account of the full list.
    int heightContent() const;
    int heightOfKeyBoard() const { return heightOfKeyBoard_; }
    // Group names and groups of a page merged into a pair: a new name opens a group at the end,
    // a known one takes the account at the end of its group.
    static void bindingAccountData(const QList<std::shared_ptr<Account>>& page, QStringList& names,
                                   QList<QList<std::shared_ptr<Account>>>& groups);

    void closeButtonAction();
    void cancelSearchButtonAction();
    void clearButtonAction();
    void loadMore();
    // The table again, or for `nextPage` the rows a later page added at the ends of the sections.
    void reloadData(bool nextPage = false);

    // Table
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void snapBack(int ms) override;

private:
    void build();
    void localization();
    void getAccountList(const platform::ui::PagedListState::Request& request, bool searching);
    void textFieldDidChange(const QString& text);
    void getHintsFromTextField(const QString& text);
    void endSearch();
    void hideCancelSearchView(bool hide);
    void keyboardWillShow(int keyboardHeight);
    void fitSheet();
    void updateConstraintTopMainView();
    const QStringList& activeNames() const;
    const QList<QList<std::shared_ptr<Account>>>& activeGroups() const;
    std::shared_ptr<Account> accountAt(const platform::ui::IndexPath& indexPath) const;

    LKLabel* titleLabel_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QWidget* searchView_ = nullptr;
    QLineEdit* txtSearch_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QWidget* cancelSearchView_ = nullptr;
    LKLabel* cancelLabel_ = nullptr;
    QPushButton* cancelSearchButton_ = nullptr;
    BaseScreenView* listView_ = nullptr;
    platform::ui::TableView* tableView_ = nullptr;
    platform::ui::ActivityIndicator* loadingActivity_ = nullptr;

    std::unique_ptr<ContactViewModel> contactVM_;
    platform::ui::WeakDelegate<SelectPaymentControllerDelegate> delegate_;
    // Both lists end at the last page the answer counts: the reader leaves out accounts numbered
    // "0", so a page may bring fewer than ten while more follow.
    using Accounts = platform::ui::PagedList<std::shared_ptr<Account>>;
    Accounts full_{platform::ui::PagedListState::kDefaultPageSize, platform::ui::PagedListState::EndRule::PageCount};
    Accounts search_{platform::ui::PagedListState::kDefaultPageSize, platform::ui::PagedListState::EndRule::PageCount};
    QStringList characterArray_;
    QList<QList<std::shared_ptr<Account>>> accounts_;
    QStringList searchingAlphabets_;
    QList<QList<std::shared_ptr<Account>>> searchingPerAlphabet_;
    bool isSearching_ = false;
    QString keySearch_;
    platform::Debouncer searchDebouncer_{kSearchDelayMs};
    platform::ui::IndexPath selectedIndex_;
    std::shared_ptr<Account> accountSelected_;
    int heighOfMainView_ = 0;
    int topPadding_ = 0;
    int heightOfKeyBoard_ = 0;  // while the keyboard shows
    int currentTopMain_ = 0;
    bool picked_ = false;
};
