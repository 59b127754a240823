/*
 * Builds a view filled edge to edge by one collection view, and answers that collection's
 * questions with fixed sample chips.
 */
#include "screens/reports/filter/report_filter_tag_footer.h"

#include "components/lk_token_select_view.h"

#include <QVBoxLayout>

using platform::ui::CollectionView;
using platform::ui::CollectionViewCell;
using platform::ui::IndexPath;

ReportFilterTagFooter::ReportFilterTagFooter(QWidget* parent) : BaseScreenView(parent) {}

void ReportFilterTagFooter::initialization()
{
    BaseScreenView::initialization();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    collectionView_ = new CollectionView(this);
    collectionView_->setObjectName(QStringLiteral("collectionView"));
    // The identifier must stay the same as the one dequeued in cellForItemAtIndexPath, where the
    // static_cast relies on TagCell being the class registered under it.
    collectionView_->registerCell<TagCell>(QStringLiteral("TagCell"));
    column->addWidget(collectionView_);
}

int ReportFilterTagFooter::numberOfItemsInSection(CollectionView*, int)
{
    // The section number is ignored, so any section asked about is said to hold ten chips.
    return kSampleCount;
}

CollectionViewCell* ReportFilterTagFooter::cellForItemAtIndexPath(CollectionView* collectionView,
                                                                  const IndexPath& indexPath)
{
    auto* cell = static_cast<TagCell*>(collectionView->dequeueReusableCell(QStringLiteral("TagCell"), indexPath));
    cell->configureCellWithTitle(QStringLiteral("abc-123"));
    return cell;
}
