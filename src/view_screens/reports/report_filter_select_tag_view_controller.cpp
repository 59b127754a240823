/*
 * Lets the user choose tags from a paged list grouped by letter and posts the choice on leaving.
 * Two independent modes, browsing_ and searching_, keep their own pages and groups, and
 * isSearching_ says which one is on screen. A request carries its mode and ticket along, so a late
 * answer goes to the list that asked and touches the view only if that list is shown.
 * selectedTags_ is common to both, so the choice outlasts a switch between them. When a list's
 * rows change, regroup has to run before the table reads them.
 */
#include "view_screens/reports/report_filter_select_tag_view_controller.h"

#include "components/form_bar_buttons.h"
#include "components/kit_styles.h"
#include "components/uitableview_ext.h"
#include "models/transaction_tag.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/reports/report_view_model.h"
#include "utils/alphabet_util.h"
#include "utils/notification_names.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using platform::ui::IndexPath;
using platform::ui::PagedListState;

namespace {

// A missing tag counts as nameless, which lets the grouping helpers and the row titles use this
// without a check.
QString nameOf(const std::shared_ptr<TransactionTag>& tag)
{
    return tag ? tag->name : QString();
}

// Tags are the same tag when their IDs are the same whole number.
bool sameTag(const std::shared_ptr<TransactionTag>& a, const std::shared_ptr<TransactionTag>& b)
{
    if (!a || !b)
        return false;
    // toLongLong reads a number as well as its text, so 12 and "12" are the same tag. The flags
    // keep two unreadable IDs, which would both come out as 0, from matching.
    bool aRead = false;
    bool bRead = false;
    const qint64 first = a->ID.toVariant().toLongLong(&aRead);
    const qint64 second = b->ID.toVariant().toLongLong(&bRead);
    return aRead && bRead && first == second;
}

}  // namespace

// Rebuilds two parallel lists from the rows: tagPerAlphabet at index i holds the tags of the
// letter at index i in alphabets. The data source methods rely on that shared index, so neither
// list may be changed alone.
void ReportFilterSelectTagViewController::Mode::regroup()
{
    const Tags& rows = list.rows();
    alphabets = AlphabetUtil::alphabetWithArray(rows, nameOf, false);
    tagPerAlphabet.clear();
    for (const QString& letter : alphabets)
        tagPerAlphabet.append(AlphabetUtil::filterWithArray(rows, nameOf, letter));
}

ReportFilterSelectTagViewController::ReportFilterSelectTagViewController(QWidget* parent)
    : ReportFilterSelectTagViewController(nullptr, parent)
{
}

// A null view model, which is what the other constructor passes, is replaced by a default
// ReportViewModel, so reportVM_ is set either way.
ReportFilterSelectTagViewController::ReportFilterSelectTagViewController(std::unique_ptr<ReportViewModel> viewModel,
                                                                         QWidget* parent)
    : BaseViewController(parent), reportVM_(viewModel ? std::move(viewModel) : std::make_unique<ReportViewModel>())
{
    setObjectName(QStringLiteral("ReportFilterSelectTagViewController"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    mView_ = BaseView::create<ReportFilterSelectTagView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    mView_->setScrollDelegate(this);
    root->addWidget(mView_);
    // The first page is requested only now that mView_ is ready, because getRemoteTag raises the
    // view's indicator at once.
    getRemoteTag(false, browsing_.list.refresh());
}

ReportFilterSelectTagViewController::~ReportFilterSelectTagViewController() = default;

void ReportFilterSelectTagViewController::setSelectedTags(const Tags& tags)
{
    selectedTags_ = tags;
    // Nulls would be counted in the label and handed back with the choice.
    selectedTags_.removeAll(nullptr);
    updateSelectedCount();
}

void ReportFilterSelectTagViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    updateSelectedCount();
    setTitle(platform::localized("ReportFilterByTag-Title"));
    // Back and Save both hand the choice back.
    FormBarButtons::installBackArrow(this, [this] { navigateBack(); }, QMargins());
    btnSave_ = KitStyles::barTextButton(QStringLiteral("btnSave"), platform::localized("Common-Save"));
    connect(btnSave_, &QToolButton::clicked, this, [this] { navigateBack(); });
    setRightBarWidget(btnSave_);
}

// Posts first and pops second, as the pop may end this screen. The choice is posted even when it
// is empty, so the receiver also learns that all tags were cleared.
void ReportFilterSelectTagViewController::navigateBack()
{
    platform::NotificationCenter::defaultCenter().post(kNotificationSelectFilterTag, nullptr,
                                                       {{NotificationKey::kSelectedTags, QVariant::fromValue(selectedTags_)}});
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

// Has to follow each change of selectedTags_, as the label keeps no link to it. With three tags
// chosen the text ends in "3 Tag".
void ReportFilterSelectTagViewController::updateSelectedCount()
{
    mView_->setSelectedTag(
        QStringLiteral("%1 %2 Tag").arg(platform::localized("Common-Selected")).arg(selectedTags_.size()));
}

// --- Pages ---

void ReportFilterSelectTagViewController::getRemoteTag(bool searchMode, const PagedListState::Request& request)
{
    mView_->setActivityIndicatorVisible(true);
    reportVM_->getTagOnPage(
        request.page, request.keyword,
        platform::ui::guarded(this, [this, searchMode, request](const ReportViewModel::Tags& tags,
                                                                const std::optional<platform::Error>& error) {
            // The mode comes from the searchMode captured with the request and not from
            // isSearching_, which may have changed meanwhile.
            Mode& mode = searchMode ? searching_ : browsing_;
            const bool isShown = searchMode == isSearching_;
            // If a browsing page lands during a search, searchMode is false and isSearching_ true,
            // so the indicator stays up for the search.
            if (isShown)
                mView_->setActivityIndicatorVisible(false);
            if (!error) {
                // An answer without a list counts as an empty page.
                tagsDidArrive(searchMode, request, tags.value_or(Tags()));
                return;
            }
            // failed() stands first so that a hidden list takes note of its failure too; only then
            // is it asked whether the view should show it.
            if (!mode.list.failed(request.ticket, *error) || !isShown)
                return;
            // The retry stays with the mode that failed, whichever list is on screen when it is
            // used.
            showErrorMessage(*error, [this, searchMode] {
                Mode& again = searchMode ? searching_ : browsing_;
                getRemoteTag(searchMode, again.list.retry());
            }, ErrorPresentation::inView(mView_, mode.list.emptyView()));
        }));
}

// An answer goes to the list that asked for it; the view hears of it only while that list is shown.
void ReportFilterSelectTagViewController::tagsDidArrive(bool searchMode, const PagedListState::Request& request,
                                                        const Tags& tags)
{
    Mode& mode = searchMode ? searching_ : browsing_;
    const bool isShown = searchMode == isSearching_;
    // Only an empty first page means there is nothing at all; an empty later page takes the normal
    // path below, where showEndOfList picks up whether the list has ended.
    if (request.page == 1 && tags.isEmpty()) {
        // Nothing at all: the empty state over what was shown, which stays as it was.
        if (mode.list.answered(request.ticket, tags) == PagedListState::Answer::Dropped || !isShown)
            return;
        if (searchMode)
            mView_->showNoResultFoundView();
        else
            mView_->showEmptyDataView();
        return;
    }
    const PagedListState::Answer answer = mode.list.answered(request.ticket, tags);
    if (answer == PagedListState::Answer::Dropped)
        return;
    // Taken before regroup so that old and new groups can be compared. If A and C were there and
    // page 2 brings a B tag and one more under A, the difference is one new section and one new
    // row.
    const QStringList lettersBefore = mode.alphabets;
    const QList<Tags> groupsBefore = mode.tagPerAlphabet;
    // Done for a hidden list as well, so its groups match its rows when it is shown again.
    mode.regroup();
    if (!isShown)
        return;
    // Comes before the table update, because the footer methods read the end flag.
    showEndOfList();
    // A later page joins the rows shown as an insertion where it only adds rows and sections.
    UITableViewExt::showPage(mView_->tableView(),
                             answer == PagedListState::Answer::Append
                                 ? platform::ui::insertionsBetween(lettersBefore, groupsBefore, mode.alphabets,
                                                                   mode.tagPerAlphabet)
                                 : std::nullopt);
}

void ReportFilterSelectTagViewController::showEndOfList()
{
    // The two settings are opposites: an ended list shows its footer and stops asking for pages,
    // an open one does the reverse.
    const bool ended = current().list.isEndOfList();
    mView_->setHasReachedEndOfPage(ended);
    mView_->setInfiniteScrollViewEnabled(!ended);
}

void ReportFilterSelectTagViewController::scrollScreenShouldRefresh(BaseScrollScreenView*)
{
    // Refreshes only the list on screen; the other keeps its pages.
    getRemoteTag(isSearching_, current().list.refresh());
}

void ReportFilterSelectTagViewController::scrollScreenShouldLoadMore(BaseScrollScreenView*)
{
    // No request goes out at the end of the list, so no answer would come to take the indicator
    // down; it is done here.
    if (current().list.isEndOfList()) {
        mView_->setActivityIndicatorVisible(false);
        mView_->setInfiniteScrollViewEnabled(false);
        return;
    }
    // loadMore() may give no request, and then nothing is sent.
    if (const auto next = current().list.loadMore())
        getRemoteTag(isSearching_, *next);
}

// --- Search ---

void ReportFilterSelectTagViewController::reportFilterDidStartSearching() {}

void ReportFilterSelectTagViewController::reportFilterSelectTagViewDidSearchWithKeyword(const QString& keyword)
{
    if (keyword.isEmpty())
        return;
    isSearching_ = true;
    keyword_ = keyword;
    // The previous keyword's hits leave both the rows and the groups before the new request, so
    // they can't mix with the new ones.
    searching_.list.clear();
    searching_.regroup();
    getRemoteTag(true, searching_.list.search(keyword));
}

void ReportFilterSelectTagViewController::reportFilterDidFinishSearching()
{
    // Changed first, because the calls below read the list on screen. Browsing kept its pages
    // during the search, so going back needs no request.
    isSearching_ = false;
    keyword_.clear();
    mView_->hideEmptyView();
    showEndOfList();
    mView_->reloadData();
}

// --- Rows ---

std::shared_ptr<TransactionTag> ReportFilterSelectTagViewController::tagAt(const IndexPath& indexPath) const
{
    const Mode& mode = current();
    // The section is checked by hand because at() requires a valid index; value() gives null for a
    // row out of range. Callers thus get null for any bad path.
    if (indexPath.section < 0 || indexPath.section >= mode.tagPerAlphabet.size())
        return nullptr;
    return mode.tagPerAlphabet.at(indexPath.section).value(indexPath.row);
}

qint64 ReportFilterSelectTagViewController::numberOfTagSections()
{
    return current().alphabets.size();
}

qint64 ReportFilterSelectTagViewController::numberOfTagsAtSection(qint64 section)
{
    // value() returns an empty group for a section out of range, which gives 0 rows.
    return current().tagPerAlphabet.value(section).size();
}

QString ReportFilterSelectTagViewController::titleOfTagHeaderAtSection(qint64 section)
{
    return current().alphabets.value(section);
}

QString ReportFilterSelectTagViewController::titleOfTagAtIndexPath(const IndexPath& indexPath)
{
    return nameOf(tagAt(indexPath));
}

bool ReportFilterSelectTagViewController::shouldSelectTitleOfTagAtIndexPath(const IndexPath& indexPath)
{
    const std::shared_ptr<TransactionTag> tag = tagAt(indexPath);
    // Compared by ID and not by pointer, since a tag handed to setSelectedTags can be another
    // object than the fetched one in this row.
    return std::any_of(selectedTags_.cbegin(), selectedTags_.cend(),
                       [&tag](const std::shared_ptr<TransactionTag>& chosen) { return sameTag(chosen, tag); });
}

void ReportFilterSelectTagViewController::reportFilterSelectTagViewDidSelectTagAtIndexPath(const IndexPath& indexPath)
{
    const std::shared_ptr<TransactionTag> tag = tagAt(indexPath);
    if (!tag)
        return;
    const auto chosen = std::find_if(selectedTags_.begin(), selectedTags_.end(),
                                     [&tag](const std::shared_ptr<TransactionTag>& entry) { return sameTag(entry, tag); });
    // A tap toggles. With 12 and 15 chosen, tapping 12 leaves 15, and tapping it again gives 15,
    // 12, as a new choice goes to the end.
    if (chosen != selectedTags_.end())
        selectedTags_.erase(chosen);
    else
        selectedTags_.append(tag);
    updateSelectedCount();
    // The marks are worked out while cells are configured, so the reload is what makes the change
    // visible.
    mView_->reloadData();
}
