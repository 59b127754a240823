#pragma once

#include "platform/ui/paged_list.h"
#include "platform/ui/weak_delegate.h"
#include "screens/pickers/older_picker_delegates.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/pull_up_sheet_controller.h"

#include <QStringList>
#include <QVariant>

#include <memory>

// The pull-up selection sheet of the older forms: one choice among all accounts (kind 0), cash
// and bank accounts (1), payment terms (11) or payment methods (12), fetched page by page, or
// among the report periods (20) and document types (21). A tapped row moves the radio mark; the
// sheet slides out and then hands the choice to its delegate: a std::shared_ptr of the record
// (Account, Term, PaymentMethod) or the shown text. Without a delegate a tap only moves the
// mark. A failed load shows the panel's no-connection state (with try again), a retry alert
// for a time-out, or a failure banner.
class SelectedItemPopupViewController : public PullUpSheetController {
    Q_OBJECT
public:
    explicit SelectedItemPopupViewController(QWidget* parent = nullptr);
    ~SelectedItemPopupViewController() override;

    qint64 selectType = 12;
    QString titleScreen;
    // The current choice: a std::shared_ptr<Account>, <Term> or <PaymentMethod>, or the text.
    QVariant itemSelected;
    SelectedItemPopupViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(SelectedItemPopupViewControllerDelegate* delegate) { delegate_ = delegate; }
    void setViewModel(std::unique_ptr<PickerViewModel> viewModel);

    QStringList rowTexts() const;
    bool isRowSelected(int row) const;
    const platform::ui::PagedListState& paging() const { return items_.state(); }

    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    int numberOfRows() const override;
    int fitContentExtra() const override { return 86; }
    QString titleObjectName() const override { return QStringLiteral("selectTitleLabel"); }
    void loadMore() override;

    // The rows before the fetched records (the tax picker's None row).
    virtual int leadingRows() const { return 0; }
    // The kind the records are fetched as; -1 for the fixed lists.
    virtual qint64 fetchedKind() const;
    virtual QString title() const;
    virtual QString textOfItem(const PickerItem& item) const;
    // Whether the item (or, for row -1, "nothing") is the current choice.
    virtual bool isChosen(const PickerItem* item) const;
    // Runs once the sheet is gone after a tap on `row` (leading rows included).
    virtual std::function<void()> answerFor(int row);
    virtual bool answers() const { return bool(delegate_); }
    // Asks for the list's first page (the fixed lists ask for nothing).
    void getApi();
    // The row at `row` (leading rows included; a row past the list comes empty).
    virtual platform::ui::TableViewCell* createCell(platform::ui::TableView* tableView,
                                                 const platform::ui::IndexPath& indexPath, int row);

    const QList<PickerItem>& items() const { return items_.rows(); }
    // The rows of the list, the leading ones included.
    int tableRows() const;

private:
    void getApi(const platform::ui::PagedListState::Request& request);
    // The answer to a page, and its failure (told by its code; the retry asks for it again).
    void getApiSuccess(const platform::ui::PagedListState::Request& request, const QList<PickerItem>& items,
                       qint64 totalPages);
    void getApiFail(const platform::ui::PagedListState::Request& request, const platform::Error& error, qint64 code);
    void retry();
    void reloadData();

    platform::ui::WeakDelegate<SelectedItemPopupViewControllerDelegate> delegate_;
    std::unique_ptr<PickerViewModel> viewModel_;
    QStringList arrayItem_;
    platform::ui::PagedList<PickerItem> items_{1};
};

// The tax picker of the line editors: a None row first, then the company's full tax list. It
// hands over the chosen tax, or tells that no tax was chosen.
class SelectTaxViewController : public SelectedItemPopupViewController {
    Q_OBJECT
public:
    explicit SelectTaxViewController(QWidget* parent = nullptr);

    std::shared_ptr<TransTax> taxSelected;  // none: no tax
    SelectTaxViewControllerDelegate* delegate() const { return taxDelegate_.get(); }
    void setDelegate(SelectTaxViewControllerDelegate* delegate) { taxDelegate_ = delegate; }
    // Asks for the first page of the company's taxes.
    void getTax();

protected:
    int numberOfRows() const override;
    int fitContentExtra() const override { return 134; }
    int snapContentExtra() const override { return 134; }
    QString titleObjectName() const override { return QStringLiteral("selectTaxLabel"); }
    int leadingRows() const override;
    qint64 fetchedKind() const override;
    QString title() const override;
    QString textOfItem(const PickerItem& item) const override;
    bool isChosen(const PickerItem* item) const override;
    std::function<void()> answerFor(int row) override;
    bool answers() const override { return bool(taxDelegate_); }
    platform::ui::TableViewCell* createCell(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath,
                                         int row) override;

private:
    platform::ui::WeakDelegate<SelectTaxViewControllerDelegate> taxDelegate_;
};

// The term picker of the older forms: the company's payment terms, page by page.
class SelectTermViewController : public SelectedItemPopupViewController {
    Q_OBJECT
public:
    explicit SelectTermViewController(QWidget* parent = nullptr);

    std::shared_ptr<Term> termSelected;
    SelectTermViewControllerDelegate* delegate() const { return termDelegate_.get(); }
    void setDelegate(SelectTermViewControllerDelegate* delegate) { termDelegate_ = delegate; }
    // Asks for the first page of the company's payment terms.
    void getTerm();

protected:
    QString titleObjectName() const override { return QStringLiteral("selectTermLabel"); }
    QString title() const override;
    bool isChosen(const PickerItem* item) const override;
    std::function<void()> answerFor(int row) override;
    bool answers() const override { return bool(termDelegate_); }
    platform::ui::TableViewCell* createCell(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath,
                                         int row) override;

private:
    platform::ui::WeakDelegate<SelectTermViewControllerDelegate> termDelegate_;
};
