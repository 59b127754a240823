#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/paged_list_state.h"
#include "platform/ui/table_view.h"
#include "screens/transaction/lines/line_sections.h"

#include <QPointer>
#include <QtPlugin>

#include <functional>
#include <memory>

class Account;
class BaseScreenView;
class ProductViewModel;
class Product;
class QLineEdit;
class QPushButton;
class TransItem;
class TRXCreateNormal;
class Warehouse;
class LKLabel;

namespace platform::ui {
class ActivityIndicator;
}

// Told of the line picked in the line picker, after the picker has closed.
class SelectProductListControllerDelegate {
public:
    virtual ~SelectProductListControllerDelegate() = default;
    virtual void selectProduct(const std::shared_ptr<TransItem>& item, const std::shared_ptr<Warehouse>& warehouse) = 0;
};
#define SelectProductListControllerDelegate_iid "SelectProductListControllerDelegate"
Q_DECLARE_INTERFACE(SelectProductListControllerDelegate, SelectProductListControllerDelegate_iid)

// The full-screen list from which one line is added to a document: products of the sales or
// purchase side (searched page by page with the chosen warehouse), or expense accounts in
// expense mode, in titled sections. The chosen row becomes a line (with its tax's full record
// fetched first) handed back after the picker has closed.
//
// Inputs, set before it loads: `setDelegate`, `setWarehouse`, `setVariantType`, `setIsExpenses`,
// `setCreateType`; or `openForDraft` with a completion.
class SelectProductListController : public BaseViewController,
                                    public platform::ui::TableViewDataSource,
                                    public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    // The height of a group's header, which titles its rows.
    static constexpr int kSectionHeaderHeight = 40;

    using Completion =
        std::function<void(const std::shared_ptr<TransItem>& item, const std::shared_ptr<Warehouse>& warehouse)>;

    explicit SelectProductListController(QWidget* parent = nullptr);
    ~SelectProductListController() override;

    // A picker set up for `draft` the way the router sets it up; `completion` gets the line.
    static SelectProductListController* initForDraft(const TRXCreateNormal& draft, Completion completion);

    void setViewModel(std::unique_ptr<ProductViewModel> viewModel);
    void setDelegate(QObject* delegate) { delegate_ = delegate; }
    void setCompletion(Completion completion) { completion_ = std::move(completion); }
    void setWarehouse(const std::shared_ptr<Warehouse>& warehouse) { warehouse_ = warehouse; }
    std::shared_ptr<Warehouse> warehouse() const { return warehouse_; }
    void setVariantType(qint64 variantType) { variantType_ = variantType; }
    qint64 variantType() const { return variantType_; }
    void setIsExpenses(bool isExpenses) { isExpenses_ = isExpenses; }
    bool isExpenses() const { return isExpenses_; }
    void setCreateType(qint64 createType) { createType_ = createType; }
    qint64 createType() const { return createType_; }

    // What the list shows now.
    const LineSections<Product>& products() const { return products_; }
    const LineSections<Account>& accounts() const { return accounts_; }
    const platform::ui::PagedListState& pagingState() const { return paging_; }

    // Actions of the controls.
    void closeScreenButtonTouchUpInside();
    void searchTextfieldEditingChanged();
    void cancelButtonTouchUpInside();
    void selectedWarehouseButtonTouchUpInside();
    void createNewProductTouchUpInside();

    // The warehouse picker's answers: the chosen warehouse, or its none row (no warehouse).
    void tableSelectViewControllerDidSelectResource(const std::shared_ptr<Warehouse>& warehouse);
    void tableSelectViewControllerDidSelectNoneResource();
    // The product create screen's answers, once it has closed: the new (or saved) product goes
    // back as a line, without the tax look-up.
    void onSuccessfullyCreatedProduct(const std::shared_ptr<Product>& product);
    void onSuccessfullyUpdatedProduct(const std::shared_ptr<Product>& product);

    // The list's answers.
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    // The classic form (SelectProductionListViewController): its own texts, paging that ends on a
    // short page, a copy of the opener's warehouse, the no-result view for an empty search and
    // failures shown by their code.
    void setClassic(bool classic);
    bool isClassic() const { return classic_; }
    void viewDidLoad() override;
    virtual void handBack(QObject* delegate, const std::shared_ptr<TransItem>& item,
                          const std::shared_ptr<Warehouse>& warehouse);

private:
    void showFailure(const platform::Error& error);
    void showEmptyResult();
    void build();
    // The list: the rows of the picker's form, automatic heights, the end-of-list loader.
    void setupTableView();
    void localization();
    void initUI();
    void updateWarehouseTitle();
    // Page 1 again with the search text (after a search, a cancel or a warehouse change).
    void resetPage();
    // The request of the mode again at the current page (the retry of a failure).
    void callAPI();
    void loadNextPage();
    void send(const platform::ui::PagedListState::Request& request);
    void getListProduct(const platform::ui::PagedListState::Request& request);
    void getAccountSelectData(const platform::ui::PagedListState::Request& request);
    // Files a page's rows under their titles (the list emptied first for a page that replaces it).
    void bindingProductData(const QList<std::shared_ptr<Product>>& products, bool replace);
    void bindingAccountData(const QList<std::shared_ptr<Account>>& accounts, bool replace);
    void handleAnswer(quint64 ticket, const QString& keyword, int itemCount, int totalPages,
                      const std::optional<platform::Error>& error, const std::function<void(bool replace)>& apply);
    // The table again (or, for `nextPage`, the rows a later page added), the spinners stopped.
    void reloadData(bool nextPage = false);
    QString searchText() const;
    void getTaxDetail(const std::shared_ptr<TransItem>& item);
    void selectedProductAndClosedScreen(const std::shared_ptr<TransItem>& item);

    std::unique_ptr<ProductViewModel> viewModel_;
    QPointer<QObject> delegate_;
    Completion completion_;
    std::shared_ptr<Warehouse> warehouse_;
    qint64 variantType_ = 0;
    bool isExpenses_ = false;
    qint64 createType_ = 0;

    LineSections<Product> products_;
    LineSections<Account> accounts_;
    // The newer form ends on the total of pages only; the classic one on a short page too.
    platform::ui::PagedListState paging_{platform::ui::PagedListState::kDefaultPageSize,
                                         platform::ui::PagedListState::EndRule::PageCount};
    bool handingBack_ = false;
    bool restartPending_ = false;
    bool classic_ = false;

    BaseScreenView* mainView_ = nullptr;
    QWidget* headerView_ = nullptr;
    LKLabel* titleLabel_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QLineEdit* searchTextfield_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    platform::ui::ActivityIndicator* loadingIcon_ = nullptr;
    QWidget* warehouseView_ = nullptr;
    LKLabel* warhouseTitleLabel_ = nullptr;
    LKLabel* warehouseValueLabel_ = nullptr;
    QWidget* viewCreateProduct_ = nullptr;
    LKLabel* createNewProductTitleLabel_ = nullptr;
    platform::ui::TableView* tableView_ = nullptr;
};
