#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/pull_up_sheet_controller.h"

#include <memory>

class Term;

// Told of the payment term chosen in the term sheet, once the sheet is gone.
class NewSelectTermControllerDelegate {
public:
    virtual ~NewSelectTermControllerDelegate() = default;
    virtual void selectTerm(const std::shared_ptr<Term>& term) = 0;
};

// The pull-up term picker of the entry form: the company's payment terms as radio rows with the
// current term marked. Every request asks for page 0, as the entry form's own term list does, and
// its answer replaces the list; the end-of-list loader stays on until the page counter reaches
// the answer's page count. A tapped term moves the mark; the sheet slides out and then tells its
// delegate (and its completion). A company without terms shows the empty state.
class NewSelectTermController : public PullUpSheetController {
    Q_OBJECT
public:
    using Completion = std::function<void(const std::shared_ptr<Term>& term)>;

    explicit NewSelectTermController(QWidget* parent = nullptr);
    ~NewSelectTermController() override;

    std::shared_ptr<Term> termSelected;
    NewSelectTermControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(NewSelectTermControllerDelegate* delegate) { delegate_ = delegate; }
    void setCompletion(Completion completion) { completion_ = std::move(completion); }
    void setViewModel(std::unique_ptr<PickerViewModel> viewModel);

    const QList<PickerItem>& arrayTerm() const { return arrayTerm_; }
    bool isCallingApi() const { return isCallingApi_; }
    qint64 page() const { return page_; }
    bool isEndOfPage() const { return isEndOfPage_; }

    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    int numberOfRows() const override;
    QString titleObjectName() const override { return QStringLiteral("selectTermLabel"); }
    void loadMore() override;

private:
    void getTermList();
    void reloadData();

    std::unique_ptr<PickerViewModel> viewModel_;
    platform::ui::WeakDelegate<NewSelectTermControllerDelegate> delegate_;
    Completion completion_;
    QList<PickerItem> arrayTerm_;
    bool isCallingApi_ = false;
    bool isEndOfPage_ = false;
    qint64 page_ = 1;
    bool loaded_ = false;
};
