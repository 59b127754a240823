/*
 * Lays out the tag filter and passes messages between its controls and two outside parties, a data
 * source that holds the tags and a delegate told of the user's choices. Chip counts, titles and
 * sizes are asked of the data source on each request and not kept here, so a change of tags shows
 * only after reloadData. When the content size of the collection changes, the height of the list
 * is set from it. The chosen method is kept here as an index into two parallel lists, one of
 * values and one of captions.
 */
#include "screens/reports/filter/report_filter_tag_view.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using platform::ui::CollectionView;
using platform::ui::CollectionViewCell;
using platform::ui::ImageView;
using platform::ui::IndexPath;

namespace {

constexpr int kRowCornerRadius = 4;
constexpr int kMethodRowHeight = 56;

// A white rounded row of the screen.
QWidget* makeRow(QWidget* parent, const QString& name)
{
    auto* row = new QWidget(parent);
    row->setObjectName(name);
    platform::ui::Layer* layer = platform::ui::Layer::of(row);
    layer->setBackgroundColor(Qt::white);
    layer->setCornerRadius(kRowCornerRadius);
    return row;
}

}  // namespace

ReportFilterTagView::ReportFilterTagView(QWidget* parent) : BaseScreenView(parent) {}

// Has to run before reloadData, setSelectedTagCount or setFilterMethodValue is called, because the
// widgets they use are null until they are made here.
void ReportFilterTagView::initialization()
{
    BaseScreenView::initialization();
    platform::ui::setBackgroundColor(this, UIColorExt::solitudeBlueColor());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kPaddingSmall);

    containerSelectTag_ = makeRow(this, QStringLiteral("containerSelectTag"));
    auto* selectRow = new QHBoxLayout(containerSelectTag_);
    selectRow->setContentsMargins(kPadding, kPaddingSmall + kPaddingTiny, kPadding, kPaddingSmall + kPaddingTiny);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(kPaddingTiny);
    lblSelectTagTitle_ = LKLabel::initWithMediumBoldLabelSize(2, UIColorExt::darkGreyColor());
    lblSelectTagTitle_->setObjectName(QStringLiteral("lblSelectTagTitle"));
    lblSelectTagValue_ = LKLabel::initWithLabelSize(1, UIColorExt::mediumGreyColor());
    lblSelectTagValue_->setObjectName(QStringLiteral("lblSelectTagValue"));
    texts->addWidget(lblSelectTagTitle_);
    texts->addWidget(lblSelectTagValue_);
    // The stretch of 1 gives the texts all the spare width and so holds the arrow at the right
    // edge.
    selectRow->addLayout(texts, 1);
    auto* chevron = new ImageView(UIImageExt::imageNamed(QStringLiteral("ArrowDown-Grey")),
                                  ImageView::ContentMode::ScaleAspectFit, containerSelectTag_);
    chevron->setFixedSize(kIconSideMenuSize, kIconSideMenuSize);
    selectRow->addWidget(chevron, 0, Qt::AlignVCenter);
    column->addWidget(containerSelectTag_);

    // 1. The chips.
    collectionViewTag_ = new CollectionView(this);
    collectionViewTag_->setObjectName(QStringLiteral("collectionViewTag"));
    collectionViewTag_->registerCell<TagCell>(QStringLiteral("TagCell"));
    platform::ui::CollectionViewFlowLayout flow;
    flow.sectionInset = QMargins(kPaddingSmall, kPaddingSmall, kPaddingSmall, kPaddingSmall);
    flow.minimumInteritemSpacing = kPaddingSmall;
    flow.minimumLineSpacing = kPaddingSmall;
    // No common size is set because chips differ with their text; sizeForItemAtIndexPath supplies
    // the size of each one.
    flow.itemSize = QSize();
    collectionViewTag_->setCollectionViewLayout(flow);
    collectionViewTag_->setDataSource(this);
    collectionViewTag_->setDelegate(this);
    // Lets the view's own background show between the chips.
    platform::ui::setBackgroundColor(collectionViewTag_->viewport(), Qt::transparent);
    collectionViewTag_->viewport()->setAutoFillBackground(false);
    // The list starts collapsed, and only collectionContentSizeDidChange gives it a height later.
    collectionViewTag_->setFixedHeight(0);
    column->addWidget(collectionViewTag_);
    // 2. Its height follows its content.
    connect(collectionViewTag_, &CollectionView::contentSizeChanged, this,
            [this] { collectionContentSizeDidChange(); });

    auto* methodRow = makeRow(this, QStringLiteral("containerFilterMethod"));
    methodRow->setFixedHeight(kMethodRowHeight);
    auto* methodLine = new QHBoxLayout(methodRow);
    methodLine->setContentsMargins(kPadding, 0, kPadding, 0);
    lblFilterMethodTitle_ = LKLabel::initWithMediumBoldLabelSize(2, UIColorExt::darkGreyColor());
    lblFilterMethodTitle_->setObjectName(QStringLiteral("lblFilterMethodTitle"));
    methodLine->addWidget(lblFilterMethodTitle_, 1);
    popoverFilterMethod_ = BaseView::create<LKPopoverView>(methodRow);
    popoverFilterMethod_->setObjectName(QStringLiteral("popoverFilterMethod"));
    methodLine->addWidget(popoverFilterMethod_);
    column->addWidget(methodRow);
    // Takes up the leftover height, so the rows stay at the top while the chip list grows or
    // collapses.
    column->addStretch(1);

    // 3. The row opens the picker.
    containerSelectTag_->setCursor(Qt::PointingHandCursor);
    platform::ui::addTapRecognizer(containerSelectTag_, [this] { selectTagDidSelect(); });

    // 4. The methods in list order.
    filterMethod_ = {0, 1};
    filterMethodDisplay_ = {platform::localized("ReportFilter-IncludeAll"), platform::localized("ReportFilter-Either")};

    // 5. The method list.
    popoverFilterMethod_->setDataSource(this);
    popoverFilterMethod_->setDelegate(this);
    popoverFilterMethod_->setTitleColor(UIColorExt::mediumGreyColor());
    popoverFilterMethod_->setDropdownImage(UIImageExt::imageNamed(QStringLiteral("ArrowDown-Grey")));

    // 6. Captions.
    lblSelectTagTitle_->setText(platform::localized("ReportFilter-FilterTag"));
    lblFilterMethodTitle_->setText(platform::localized("ReportFilter-FilterMethod"));
}

void ReportFilterTagView::reloadData()
{
    collectionViewTag_->reloadData();
}

void ReportFilterTagView::setSelectedTagCount(qint64 count)
{
    // A negative count is treated like 0.
    lblSelectTagValue_->setText(count <= 0 ? platform::localized("Common-Choose")
                                           : platform::localized("ReportFilter-TagsSelected").arg(count));
}

void ReportFilterTagView::setFilterMethodValue(qint64 method)
{
    // The value is turned into a list index, and indexOf gives -1 for a value not listed. For
    // example, 1 gives index 1 and the caption for either, while 7 gives -1 and an empty title.
    selectedFilterMethodIndex_ = filterMethod_.indexOf(method);
    popoverFilterMethod_->setTitle(selectedFilterMethodIndex_ >= 0 ? filterMethodDisplay_.value(selectedFilterMethodIndex_)
                                                                   : QString());
}

void ReportFilterTagView::selectTagDidSelect()
{
    if (ReportFilterTagViewDelegate* delegate = delegate_.get())
        delegate->reportFilterDidClickSelectTags();
}

void ReportFilterTagView::collectionContentSizeDidChange()
{
    const int height = collectionViewTag_->contentSize().height();
    // The section insets can give the content some height even without chips, so a test for 0
    // would not be enough to collapse the list. A content height of 20 gives 0, and 21 is kept as
    // 21.
    heightCollectionViewTag_ = height <= kCollapsedContentHeight ? 0 : height;
    collectionViewTag_->setFixedHeight(heightCollectionViewTag_);
}

// Used both for filling a chip and for measuring it, so the size is worked out from the very text
// that is shown.
QString ReportFilterTagView::titleAt(qint64 index)
{
    ReportFilterTagViewDataSource* source = dataSource_.get();
    return source ? source->titleOfFilterTagAtIndex(index) : QString();
}

int ReportFilterTagView::numberOfItemsInSection(CollectionView*, int)
{
    ReportFilterTagViewDataSource* source = dataSource_.get();
    const qint64 count = source ? source->numberOfFilterTags() : 0;
    // The data source counts in 64 bits and the collection in int. Clamping first turns a negative
    // count into 0 and holds a huge one at the int maximum, where a bare cast could wrap.
    return int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

CollectionViewCell* ReportFilterTagView::cellForItemAtIndexPath(CollectionView* collectionView, const IndexPath& indexPath)
{
    auto* cell = static_cast<TagCell*>(collectionView->dequeueReusableCell(QStringLiteral("TagCell"), indexPath));
    cell->configureCellWithTitle(titleAt(indexPath.row));
    // Set each time a cell is handed out, so that a tap on the chip reaches tagCellDidClickDelete
    // whether the cell is new or reused.
    cell->setDelegate(this);
    return cell;
}

QSize ReportFilterTagView::sizeForItemAtIndexPath(CollectionView* collectionView, const IndexPath& indexPath)
{
    return LKTokenSelectView::chipSizeForText(titleAt(indexPath.row), collectionView->width());
}

void ReportFilterTagView::tagCellDidClickDelete(TagCell* cell)
{
    // The position is looked up at the moment of the tap and not stored in the cell, because
    // removing a chip shifts the ones after it. A negative row means the cell has no place in the
    // list, and the tap is dropped.
    const IndexPath indexPath = collectionViewTag_->indexPathForCell(cell);
    if (indexPath.row < 0)
        return;
    // Nothing is removed here: the delegate changes the tags and then calls reloadData.
    if (ReportFilterTagViewDelegate* delegate = delegate_.get())
        delegate->reportFilterDidClickDeleteTagAtIndex(indexPath.row);
}

qint64 ReportFilterTagView::numberOfItemsAtPopOverView(LKPopoverView*)
{
    return filterMethod_.size();
}

QString ReportFilterTagView::popoverViewTitleOfItemAtIndex(LKPopoverView*, qint64 index)
{
    // Unlike at(), value() gives an empty string for an index outside the list.
    return filterMethodDisplay_.value(index);
}

bool ReportFilterTagView::popoverViewShouldSelectItemAtIndex(LKPopoverView*, qint64 index)
{
    // Compares indexes and not method values, so at most one row is answered with true.
    return index == selectedFilterMethodIndex_;
}

void ReportFilterTagView::popoverViewDidSelectAtIndex(LKPopoverView*, qint64 index)
{
    // Guards the at() below, which needs a valid index.
    if (index < 0 || index >= filterMethod_.size())
        return;
    // Only the index is stored here. The title is set in setFilterMethodValue, which the
    // controller calls when it is told of the choice.
    selectedFilterMethodIndex_ = index;
    if (ReportFilterTagViewDelegate* delegate = delegate_.get())
        delegate->reportFilterDidClickFilterMethod(filterMethod_.at(index));
}
