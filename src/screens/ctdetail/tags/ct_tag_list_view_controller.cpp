#include "screens/ctdetail/tags/ct_tag_list_view_controller.h"

#include "components/default_header.h"
#include "components/kit_styles.h"
#include "components/ui_util.h"
#include "models/select_type.h"
#include "models/transaction_tag.h"
#include "platform/localization.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/widget_colors.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "utils/constants_layout.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"

#include <QEvent>
#include <QLabel>
#include <QToolButton>

using platform::ui::CollectionView;
using platform::ui::DetailTableViewCell;
using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

const QString kTagCellIdentifier = QStringLiteral("TagCell");

}  // namespace

CTTagListViewController::CTTagListViewController(QWidget* parent) : BaseCTDetailViewController(parent) {
    setObjectName(QStringLiteral("CTTagListViewController"));
}

CTTagListViewController::~CTTagListViewController() = default;

void CTTagListViewController::viewDidLoad()
{
    BaseCTDetailViewController::viewDidLoad();
    setTitle(platform::localized("TransactionDetail-AdditionalInfo"));
    TableView* table = tableView();

    cellTag_ = UIUtil::createDetailCellWithIdentifier(QStringLiteral("cellTag"), platform::localized("Select-Tags"),
                                                      QString());
    cellTag_->setParent(table->viewport());
    cellTag_->hide();
    cellTag_->setAccessoryType(DetailTableViewCell::AccessoryType::DisclosureIndicator);
    cellTag_->textLabel()->setObjectName(QStringLiteral("lblTagTitle"));
    cellTag_->detailTextLabel()->setObjectName(QStringLiteral("lblTag"));

    cellDelete_ = UIUtil::createDetailCellWithIdentifier(QStringLiteral("cellDelete"),
                                                         platform::localized("Common-Remove"), QString());
    cellDelete_->setParent(table->viewport());
    cellDelete_->hide();
    cellDelete_->textLabel()->setObjectName(QStringLiteral("lblRemove"));
    cellDelete_->setAccessoryType(DetailTableViewCell::AccessoryType::None);
    platform::ui::setTextColor(cellDelete_->textLabel(), UIColorExt::systemRedColor());

    collectionView_ = new CollectionView(table->viewport());
    collectionView_->setObjectName(QStringLiteral("collectionView"));
    collectionView_->hide();
    collectionView_->registerCell<TagCell>(kTagCellIdentifier);
    platform::ui::CollectionViewFlowLayout layout;
    layout.sectionInset = QMargins(kPaddingSmall, kPaddingSmall, kPaddingSmall, kPaddingSmall);
    layout.minimumLineSpacing = kPaddingSmall;
    layout.minimumInteritemSpacing = kPaddingSmall;
    collectionView_->setCollectionViewLayout(layout);
    KitStyles::seeThrough(collectionView_->viewport());
    connect(collectionView_, &CollectionView::contentSizeChanged, this, [this] { chipAreaDidChangeSize(); });
    collectionView_->setDataSource(this);
    // The chips are laid out for the table's width even while the area has no height (and the
    // table does not place it).
    table->viewport()->installEventFilter(this);

    btnDone_ = KitStyles::barTextButton(QStringLiteral("btnDone"), platform::localized("Common-Done"));
    connect(btnDone_, &QToolButton::clicked, this, [this] { btnDoneDidClick(); });
    setRightBarWidget(btnDone_);

    setTagCountLabel();
    table->setDataSource(this);
    table->setDelegate(this);
}

QLabel* CTTagListViewController::lblTag() const
{
    return cellTag_ ? cellTag_->detailTextLabel() : nullptr;
}

QLabel* CTTagListViewController::lblTagTitle() const
{
    return cellTag_ ? cellTag_->textLabel() : nullptr;
}

void CTTagListViewController::setTag(const QList<std::shared_ptr<TransactionTag>>& tags)
{
    tags_ = tags;
    isRemoveRowShown_ = !tags_.isEmpty();
    setTagCountLabel();
    reloadChips();
    if (isViewLoaded())
        tableView()->reloadData();
}

void CTTagListViewController::setTagCountLabel()
{
    if (!cellTag_)
        return;
    const char* key = tags_.size() > 1 ? "ReportFilter-TagsSelected" : "ReportFilter-TagSelected";
    cellTag_->detailTextLabel()->setText(platform::localized(key).arg(tags_.size()));
}

void CTTagListViewController::reloadChips()
{
    if (collectionView_)
        collectionView_->reloadData();
}

bool CTTagListViewController::eventFilter(QObject* watched, QEvent* event)
{
    if (collectionView_ && event->type() == QEvent::Resize && watched == tableView()->viewport()
        && collectionView_->width() != tableView()->viewport()->width()) {
        collectionView_->resize(tableView()->viewport()->width(), collectionView_->height());
        reloadChips();
    }
    return BaseCTDetailViewController::eventFilter(watched, event);
}

void CTTagListViewController::chipAreaDidChangeSize()
{
    const int height = collectionView_->contentSize().height();
    const int next = height > kEmptyChipAreaHeight ? height : 0;
    if (next == heightTagCollectionView_)
        return;
    heightTagCollectionView_ = next;
    tableView()->reloadData();
}

void CTTagListViewController::btnDoneDidClick()
{
    answer(tags_);
}

void CTTagListViewController::answer(const QList<std::shared_ptr<TransactionTag>>& tags)
{
    postAnswer(kNotificationSubmitCTTag, {{NotificationKey::kTags, QVariant::fromValue(tags)}});
    closeEditor();
}

void CTTagListViewController::openTagPicker()
{
    SelectResourceOptions options;
    options.searchable = true;
    options.header = true;
    options.multipleSelect = true;
    for (const auto& tag : tags_) {
        if (auto item = PickerItem::of(SelectTypeTag, tag))
            options.initialSelected.append(*item);
    }
    // The answer is taken from this picker only, and only while it is the latest one opened.
    const quint64 opened = ++tagPickerOpenings_;
    TableSelectViewControllerDelegate answers;
    answers.didSaveResourcesOfDictionary = [self = QPointer<CTTagListViewController>(this), opened](
                                               TableSelectViewController*, const QMap<qint64, PickerItem>& resources) {
        if (self && self->tagPickerOpenings_ == opened)
            self->tableSelectViewControllerDidSaveResources(resources);
    };
    Router::gotoSelectResource(this, SelectTypeTag, options, answers);
}

void CTTagListViewController::tableSelectViewControllerDidSaveResources(const QMap<qint64, PickerItem>& resources)
{
    tags_.clear();
    for (const PickerItem& item : resources) {
        if (auto tag = item.as<TransactionTag>())
            tags_.append(tag);
    }
    reloadChips();
    setTagCountLabel();
}

int CTTagListViewController::numberOfSections(TableView*)
{
    return kSectionCount;
}

int CTTagListViewController::numberOfRowsInSection(TableView*, int section)
{
    if (section == kSectionTags)
        return 1;
    return section == kSectionRemove && isRemoveRowShown_ ? 1 : 0;
}

platform::ui::TableViewCell* CTTagListViewController::cellForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    return indexPath.section == kSectionTags ? cellTag_ : cellDelete_;
}

QWidget* CTTagListViewController::viewForHeaderInSection(TableView*, int section)
{
    auto* header = new HeaderDefaultViewUI;
    header->setObjectName(QStringLiteral("header%1").arg(section));
    return header;
}

int CTTagListViewController::heightForHeaderInSection(TableView*, int section)
{
    return section == kSectionTags || isRemoveRowShown_ ? HeaderDefaultViewUIStyle().height : 0;
}

QWidget* CTTagListViewController::viewForFooterInSection(TableView*, int section)
{
    return section == kSectionTags ? collectionView_.data() : nullptr;
}

int CTTagListViewController::heightForFooterInSection(TableView*, int section)
{
    return section == kSectionTags ? heightTagCollectionView_ : 0;
}

void CTTagListViewController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (indexPath.section == kSectionTags)
        openTagPicker();
    else if (indexPath.section == kSectionRemove)
        answer({});
}

int CTTagListViewController::numberOfItemsInSection(CollectionView*, int)
{
    return int(tags_.size());
}

platform::ui::CollectionViewCell* CTTagListViewController::cellForItemAtIndexPath(CollectionView* collectionView,
                                                                                  const IndexPath& indexPath)
{
    auto* cell = static_cast<TagCell*>(collectionView->dequeueReusableCell(kTagCellIdentifier, indexPath));
    const auto& tag = tags_.value(indexPath.row);
    cell->configureCellWithTitle(tag ? tag->name : QString());
    cell->setDelegate(this);
    return cell;
}

QSize CTTagListViewController::sizeForItemAtIndexPath(CollectionView* collectionView, const IndexPath& indexPath)
{
    const auto& tag = tags_.value(indexPath.row);
    return LKTokenSelectView::chipSizeForText(tag ? tag->name : QString(), collectionView->width());
}

void CTTagListViewController::tagCellDidClickDelete(TagCell* cell)
{
    const IndexPath indexPath = collectionView_->indexPathForCell(cell);
    if (indexPath.row < 0 || indexPath.row >= tags_.size())
        return;
    tags_.removeAt(indexPath.row);
    reloadChips();
    setTagCountLabel();
}
