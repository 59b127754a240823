/*
 * Edits the tags and method of a shared filter object, acting as both data source and delegate of
 * its ReportFilterTagView. The picker, the removal of a chip and the tag notification each write
 * to the filter first and then call tagsDidChange, which makes the view read the tags again. A
 * change of method takes a shorter way and renews only the popover's choice. Both ways of going
 * back run through navigateBack, so the finish notification is posted on either.
 */
#include "screens/reports/filter/report_filter_tag_view_controller.h"

#include "components/kit_styles.h"
#include "models/report_filter.h"
#include "models/select_type.h"
#include "models/transaction_tag.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/notification_center.h"
#include "platform/ui/bar_button.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "utils/notification_names.h"

#include <QVBoxLayout>

ReportFilterTagViewController::ReportFilterTagViewController(QWidget* parent) : BaseViewController(parent)
{
    // The view is made in the constructor and not in viewDidLoad, so initWithFilter can fill it
    // straight away.
    mView_ = BaseView::create<ReportFilterTagView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDelegate(this);
    mView_->setDataSource(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView_);
}

ReportFilterTagViewController* ReportFilterTagViewController::initWithFilter(const std::shared_ptr<ReportFilter>& filter)
{
    auto* screen = new ReportFilterTagViewController;
    screen->updateData(filter);
    return screen;
}

void ReportFilterTagViewController::updateData(const std::shared_ptr<ReportFilter>& filter)
{
    // Stored before the view is touched, because reloadData leads the view back to this object for
    // the count and titles.
    filter_ = filter;
    mView_->reloadData();
    mView_->setSelectedTagCount(filter_ ? filter_->tags.size() : 0);
    // Without a filter the screen shows method 0, include all, and not an empty choice.
    mView_->setFilterMethodValue(filter_ ? filter_->method : 0);
}

void ReportFilterTagViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto& center = platform::NotificationCenter::defaultCenter();
    // Removing first keeps a single observer even if this runs again; with two, one notification
    // would replace the tags twice.
    center.removeObserver(this, kNotificationSelectFilterTag);
    center.addObserver(this, kNotificationSelectFilterTag,
                       [this](const platform::Notification& note) { filterTagDidSelectWithNotification(note.userInfo); });
    setBackButtonTitle(QStringLiteral(" "));
    // Its own back arrow in place of the bar's: leaving tells the opener first.
    platform::ui::BarButton* back = KitStyles::barBackArrow();
    connect(back, &QToolButton::clicked, this, [this] { navigateBack(); });
    setLeftBarWidget(back);
    setTitle(platform::localized("ReportFilterByTag-Title"));
}

void ReportFilterTagViewController::navigateBack()
{
    // Posted ahead of the pop and outside its check, so it goes out even when there is no
    // navigation controller. The filter is sent as it stands and can be a null pointer if none was
    // set, which receivers have to allow for.
    platform::NotificationCenter::defaultCenter().post(kNotificationReportFilterTagFinish, nullptr,
                                                       {{NotificationKey::kFilter, QVariant::fromValue(filter_)}});
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

bool ReportFilterTagViewController::navigationShouldPopOnBackButton()
{
    navigateBack();
    // False keeps the bar from popping by itself: navigateBack has already done so, and a second
    // pop would take the opener away too.
    return false;
}

qint64 ReportFilterTagViewController::numberOfFilterTags()
{
    return filter_ ? filter_->tags.size() : 0;
}

QString ReportFilterTagViewController::titleOfFilterTagAtIndex(qint64 index)
{
    // A null entry in the list yields an empty title but is still counted by numberOfFilterTags,
    // so indexes stay in step with the filter.
    if (!filter_ || index < 0 || index >= filter_->tags.size() || !filter_->tags.at(index))
        return QString();
    return filter_->tags.at(index)->name;
}

void ReportFilterTagViewController::reportFilterDidClickSelectTags()
{
    if (!filter_)
        return;
    SelectResourceOptions options;
    options.searchable = true;
    options.header = true;
    options.multipleSelect = true;
    // The present tags become the picker's starting choice. Saving replaces the whole list, so a
    // tag that PickerItem::of gives no item for is not offered as chosen here.
    for (const std::shared_ptr<TransactionTag>& tag : std::as_const(filter_->tags))
        if (const std::optional<PickerItem> item = PickerItem::of(SelectTypeTag, tag))
            options.initialSelected.append(*item);
    TableSelectViewControllerDelegate answers;
    answers.didSaveResourcesOfDictionary = platform::ui::guarded(
        this, [this](TableSelectViewController*, const QMap<qint64, PickerItem>& resources) {
            tableSelectViewControllerDidSaveResources(resources);
        });
    Router::gotoSelectResource(this, SelectTypeTag, options, answers);
}

void ReportFilterTagViewController::tableSelectViewControllerDidSaveResources(const QMap<qint64, PickerItem>& resources)
{
    if (!filter_)
        return;
    filter_->tags.clear();
    // QMap is walked in ascending key order, so the tags end up sorted by key and not in the order
    // they were picked. An empty map leaves the filter without tags.
    for (const PickerItem& item : resources) {
        std::shared_ptr<TransactionTag> tag = item.as<TransactionTag>();
        // An item that carries no TransactionTag gets a new one with just the ID and name; its
        // other fields keep their defaults.
        if (!tag) {
            tag = std::make_shared<TransactionTag>();
            tag->ID = item.ID;
            tag->name = item.name;
        }
        filter_->tags.append(tag);
    }
    tagsDidChange();
}

void ReportFilterTagViewController::reportFilterDidClickDeleteTagAtIndex(qint64 index)
{
    if (!filter_ || index < 0 || index >= filter_->tags.size())
        return;
    // Later tags move down by one: after removing index 1 of three, the former index 2 is 1. The
    // chips therefore have to be reloaded before indexes are used again.
    filter_->tags.removeAt(index);
    tagsDidChange();
}

void ReportFilterTagViewController::reportFilterDidClickFilterMethod(qint64 method)
{
    if (!filter_)
        return;
    filter_->method = method;
    mView_->setFilterMethodValue(filter_->method);
}

// "SelectedTags" replaces the tags; a notification without a list of tags there changes nothing.
void ReportFilterTagViewController::filterTagDidSelectWithNotification(const QVariantMap& userInfo)
{
    using Tags = QList<std::shared_ptr<TransactionTag>>;
    const QVariant selected = userInfo.value(NotificationKey::kSelectedTags);
    // The type must match exactly. A missing key gives an invalid QVariant, and value() on a wrong
    // type would give an empty list and wipe the tags. An empty list of the right type does pass
    // and clears them.
    if (!filter_ || selected.metaType() != QMetaType::fromType<Tags>())
        return;
    filter_->tags = selected.value<Tags>();
    tagsDidChange();
}

// Needs a filter: it is used here unchecked, and each caller returns early when there is none.
void ReportFilterTagViewController::tagsDidChange()
{
    mView_->reloadData();
    mView_->setSelectedTagCount(filter_->tags.size());
}
