/*
 * Builds the rows, the tag section and the foot buttons of the report filter views, and runs the
 * chip list under the tag row. The add functions create widgets, place them in the layouts of the
 * ground they are given and return the pointers a view needs later. ReportFilterTagChips answers
 * the collection view as data source, delegate and cell delegate, reading count and titles through
 * the functions it was given and storing no tags itself. Nothing here watches the tags, so the
 * owner must call reloadData after changing them.
 */
#include "view_screens/reports/report_filter_view_parts.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/lk_popover_view.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/reports/report_filter_ground.h"
#include "utils/constants_color.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using platform::ui::CollectionView;
using platform::ui::CollectionViewCell;
using platform::ui::IndexPath;

namespace {

const QString kTagCellIdentifier = QStringLiteral("TagCell");

}  // namespace

namespace ReportFilterViewParts {

// The label comes back through `caption` and the list as the return value. Both belong to the row,
// and neither gets its text here, so the caller has to fill them.
LKPopoverView* addListRow(const ReportFilterGround& ground, const QString& rowName, LKLabel*& caption,
                          const QString& captionName, const QString& listName)
{
    QWidget* row = ReportFilterGround::row(ground.content, rowName);
    auto* line = new QVBoxLayout(row);
    line->setContentsMargins(kPadding, kPaddingSmall, kPadding, 0);
    line->setSpacing(0);
    caption = ReportFilterGround::label(row, captionName, UIColorExt::greyTextColor(), ReportFilterGround::kCaptionSize);
    line->addWidget(caption);
    auto* list = BaseView::create<LKPopoverView>(row);
    list->setObjectName(listName);
    list->setDropdownImage(UIImageExt::imageNamed(QStringLiteral("ArrowDown-Grey")));
    list->setTitleColor(UIColorExt::mediumGreyColor());
    list->setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->setIsDynamicContent(true);
    line->addWidget(list);
    ground.column->addWidget(row);
    return list;
}

TagSection addTagSection(const ReportFilterGround& ground, const QString& titleName, std::function<void()> didTap)
{
    TagSection section;
    ground.column->addSpacing(kPaddingSmall);
    section.containerTag = ReportFilterGround::row(ground.content, QStringLiteral("containerTag"));
    auto* line = new QHBoxLayout(section.containerTag);
    line->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    line->setSpacing(kPaddingSmall);
    section.lblTitle = ReportFilterGround::label(section.containerTag, titleName, UIColorExt::darkTextColor());
    line->addWidget(section.lblTitle, 1);
    section.lblTagValue = ReportFilterGround::label(section.containerTag, QStringLiteral("lblTagValue"),
                                                    UIColorExt::mediumGreyColor());
    line->addWidget(section.lblTagValue);
    auto* chevron = new QToolButton(section.containerTag);
    chevron->setObjectName(QStringLiteral("imgTagArrow"));
    chevron->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Forward"), UIColorExt::mediumGreyColor()));
    chevron->setIconSize(QSize(16, 16));
    // A tool button would take the mouse press itself; letting it through means a tap on the arrow
    // reaches the row, whose recognizer runs `didTap`.
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    KitStyles::iconButton(chevron);
    line->addWidget(chevron);
    section.containerTag->setCursor(Qt::PointingHandCursor);
    platform::ui::addTapRecognizer(section.containerTag, std::move(didTap));

    auto* chips = new QWidget(ground.content);
    chips->setObjectName(QStringLiteral("containerChips"));
    auto* chipsLine = new QVBoxLayout(chips);
    chipsLine->setContentsMargins(0, 0, 0, 0);
    section.collectionViewTag = new CollectionView(chips);
    section.collectionViewTag->setObjectName(QStringLiteral("collectionViewTag"));
    platform::ui::setBackgroundColor(section.collectionViewTag, Qt::white);
    // Starts with no height, so a filter without tags leaves no white strip under the row.
    // ReportFilterTagChips sets the height once there are chips.
    section.collectionViewTag->setFixedHeight(0);
    chipsLine->addWidget(section.collectionViewTag);
    // Row and chips get a column of their own without spacing, so the spacing of the ground's
    // column cannot open a gap between them.
    auto* tagColumn = new QVBoxLayout;
    tagColumn->setContentsMargins(0, 0, 0, 0);
    tagColumn->setSpacing(0);
    tagColumn->addWidget(section.containerTag);
    tagColumn->addWidget(chips);
    ground.column->addLayout(tagColumn);
    return section;
}

FootButtons addFootButtons(const ReportFilterGround& ground, std::function<void()> didClear,
                           std::function<void()> didSubmit)
{
    FootButtons buttons;
    buttons.containerClearFilter = new QWidget(ground.foot);
    buttons.containerClearFilter->setObjectName(QStringLiteral("containerClearFilter"));
    auto* clearLine = new QHBoxLayout(buttons.containerClearFilter);
    clearLine->setContentsMargins(0, 0, 0, 0);
    buttons.btnClearFilter = ReportFilterGround::footButton(buttons.containerClearFilter, QStringLiteral("btnClearFilter"),
                                                            true, std::move(didClear));
    clearLine->addWidget(buttons.btnClearFilter);
    // Both foot items have stretch 1 and share the width evenly. Hiding the container, rather than
    // just the button in it, takes the whole item out of the line and frees its width for Filter.
    ground.footLine->addWidget(buttons.containerClearFilter, 1);
    buttons.btnFilter = ReportFilterGround::footButton(ground.foot, QStringLiteral("btnFilter"), false, std::move(didSubmit));
    ground.footLine->addWidget(buttons.btnFilter, 1);
    return buttons;
}

}  // namespace ReportFilterViewParts

// The collection view is used at once, so it must not be null. The functions run later, on reloads
// and taps, so whatever they capture has to stay alive as long as the list can call them.
ReportFilterTagChips::ReportFilterTagChips(CollectionView* collectionView, std::function<qint64()> count,
                                           std::function<QString(qint64)> titleAtIndex,
                                           std::function<void(qint64)> didTapAtIndex)
    : QObject(collectionView), collectionView_(collectionView), count_(std::move(count)),
      titleAtIndex_(std::move(titleAtIndex)), didTapAtIndex_(std::move(didTapAtIndex))
{
    collectionView_->registerCell<TagCell>(kTagCellIdentifier);
    platform::ui::CollectionViewFlowLayout flow;
    // An invalid size sets no common chip size; sizeForItemAtIndexPath gives each chip its own,
    // from its title.
    flow.itemSize = QSize();
    flow.minimumInteritemSpacing = kPaddingSmall;
    flow.minimumLineSpacing = kPaddingSmall;
    flow.sectionInset = QMargins(kPaddingSmall, kPaddingSmall, kPaddingSmall, kPaddingSmall);
    collectionView_->setCollectionViewLayout(flow);
    collectionView_->setDataSource(this);
    collectionView_->setDelegate(this);
    // The list grows with its chips and never scrolls.
    connect(collectionView_, &CollectionView::contentSizeChanged, this, [this](const QSize& size) {
        // The content size can include the section insets even without chips: 8 above and 8 below
        // would leave an empty list 16 points tall. Zero items therefore force the height to 0.
        height_ = numberOfItemsInSection(collectionView_, 0) > 0 ? size.height() : 0;
        collectionView_->setFixedHeight(height_);
    });
}

// Closes an emptied list directly instead of relying on contentSizeChanged, so removing the last
// tag leaves no old height behind even if no signal comes.
void ReportFilterTagChips::reloadData()
{
    collectionView_->reloadData();
    if (numberOfItemsInSection(collectionView_, 0) == 0) {
        height_ = 0;
        collectionView_->setFixedHeight(0);
    }
}

int ReportFilterTagChips::numberOfItemsInSection(CollectionView*, int)
{
    // A missing count function reads as no chips. The clamp keeps the cast to int from wrapping:
    // -1 gives 0, 3 stays 3, and 5000000000 gives 2147483647.
    const qint64 count = count_ ? count_() : 0;
    return int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

CollectionViewCell* ReportFilterTagChips::cellForItemAtIndexPath(CollectionView* collectionView,
                                                                 const IndexPath& indexPath)
{
    // The cast holds only because the constructor registers TagCell under this identifier. Cells
    // are reused, so the title is set on each call; otherwise a chip could show the tag it held
    // before.
    auto* cell = static_cast<TagCell*>(collectionView->dequeueReusableCell(kTagCellIdentifier, indexPath));
    cell->configureCellWithTitle(titleAtIndex_ ? titleAtIndex_(indexPath.row) : QString());
    cell->setDelegate(this);
    return cell;
}

QSize ReportFilterTagChips::sizeForItemAtIndexPath(CollectionView* collectionView, const IndexPath& indexPath)
{
    // Reads the title from the same function as the cell does, so the size fits the text that is
    // shown.
    return LKTokenSelectView::chipSizeForText(titleAtIndex_ ? titleAtIndex_(indexPath.row) : QString(),
                                              collectionView->width());
}

// Looks the position up at the moment of the tap instead of storing it in the cell, so it stays
// right after other chips have gone. A cell without a position, with a negative row, is ignored.
// The tag itself is not removed here: `didTapAtIndex_` has to do that and then reload.
void ReportFilterTagChips::tagCellDidClickDelete(TagCell* cell)
{
    const IndexPath indexPath = collectionView_->indexPathForCell(cell);
    if (indexPath.row >= 0 && didTapAtIndex_)
        didTapAtIndex_(indexPath.row);
}
