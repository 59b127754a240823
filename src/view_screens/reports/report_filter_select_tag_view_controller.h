#pragma once

#include "components/base_scroll_screen_view.h"
#include "components/base_view_controller.h"
#include "platform/ui/paged_list.h"
#include "view_screens/reports/report_filter_select_tag_view.h"

#include <QList>
#include <QStringList>

#include <memory>

class QToolButton;
class ReportViewModel;
class TransactionTag;

// The company's tags for a report filter, many at a time: in sections by first letter (in the
// order the names first come), 20 a page as the list is scrolled to its end (the list ends at a
// page of fewer than kItemPerPage, ten: a last page of 10 to 19 tags costs one more request that
// brings none), searchable. The
// browse list and the search list page on their own; ending a search shows the browse list as
// it was. A tap marks or unmarks a tag (the same ID counts as the same tag). Back and Save both
// post "notificationSelectFilterTag" with the chosen tags under "SelectedTags" and leave.
class ReportFilterSelectTagViewController : public BaseViewController,
                                            public ReportFilterSelectTagViewDataSource,
                                            public ReportFilterSelectTagViewDelegate,
                                            public BaseScrollScreenViewDelegate {
    Q_OBJECT
public:
    using Tags = QList<std::shared_ptr<TransactionTag>>;
    // The list ends at an answer shorter than this; the service sends up to 20 a page.
    static constexpr int kEndOfListBelow = platform::ui::PagedListState::kDefaultPageSize;

    // The first page of every tag is asked for as the screen is made, before it is shown, through
    // the screen's own view model or `viewModel` (a test's fake).
    explicit ReportFilterSelectTagViewController(QWidget* parent = nullptr);
    explicit ReportFilterSelectTagViewController(std::unique_ptr<ReportViewModel> viewModel, QWidget* parent = nullptr);
    ~ReportFilterSelectTagViewController() override;
    // The tags chosen so far, in their order; set before the screen loads.
    void setSelectedTags(const Tags& tags);
    const Tags& selectedTags() const { return selectedTags_; }

    ReportFilterSelectTagView* mView() const { return mView_; }
    QToolButton* btnSave() const { return btnSave_; }
    bool isSearching() const { return isSearching_; }
    QString keyword() const { return keyword_; }
    // The section letters of the list shown.
    QStringList alphabets() const { return current().alphabets; }

    // Posts the chosen tags, then leaves the stack.
    void navigateBack();

    // ReportFilterSelectTagViewDataSource
    qint64 numberOfTagSections() override;
    qint64 numberOfTagsAtSection(qint64 section) override;
    QString titleOfTagHeaderAtSection(qint64 section) override;
    QString titleOfTagAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    bool shouldSelectTitleOfTagAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    // ReportFilterSelectTagViewDelegate
    void reportFilterDidStartSearching() override;
    void reportFilterDidFinishSearching() override;
    void reportFilterSelectTagViewDidSearchWithKeyword(const QString& keyword) override;
    void reportFilterSelectTagViewDidSelectTagAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    // BaseScrollScreenViewDelegate
    void scrollScreenShouldRefresh(BaseScrollScreenView* screenView) override;
    void scrollScreenShouldLoadMore(BaseScrollScreenView* screenView) override;

protected:
    void viewDidLoad() override;

private:
    // One list and its letter sections: the browse list or the search list.
    struct Mode {
        platform::ui::PagedList<std::shared_ptr<TransactionTag>> list{kEndOfListBelow};
        QStringList alphabets;
        QList<Tags> tagPerAlphabet;
        void regroup();
    };

    Mode& current() { return isSearching_ ? searching_ : browsing_; }
    const Mode& current() const { return isSearching_ ? searching_ : browsing_; }
    void getRemoteTag(bool searchMode, const platform::ui::PagedListState::Request& request);
    void tagsDidArrive(bool searchMode, const platform::ui::PagedListState::Request& request, const Tags& tags);
    std::shared_ptr<TransactionTag> tagAt(const platform::ui::IndexPath& indexPath) const;
    void showEndOfList();
    void updateSelectedCount();

    std::unique_ptr<ReportViewModel> reportVM_;
    ReportFilterSelectTagView* mView_ = nullptr;
    QToolButton* btnSave_ = nullptr;
    Tags selectedTags_;
    Mode browsing_;
    Mode searching_;
    QString keyword_;
    bool isSearching_ = false;
};
