#pragma once

#include "components/lk_token_select_view.h"
#include "platform/ui/collection_view.h"

#include <QObject>
#include <QString>

#include <functional>

class LKLabel;
class LKPopoverView;
class QPushButton;
class QVBoxLayout;
struct ReportFilterGround;

// The pieces the view-based report filters share, on the ground of the report filter screens
// (ReportFilterGround): a caption over a drop-down list, the tag section with its chips, and
// the Clear and Filter buttons at the foot.
namespace ReportFilterViewParts {

// A white row named `rowName` with `caption` over a drop-down list named `listName`.
LKPopoverView* addListRow(const ReportFilterGround& ground, const QString& rowName, LKLabel*& caption,
                          const QString& captionName, const QString& listName);

struct TagSection {
    QWidget* containerTag = nullptr;  // the tappable row: its caption, the method text, an arrow
    LKLabel* lblTitle = nullptr;
    LKLabel* lblTagValue = nullptr;
    platform::ui::CollectionView* collectionViewTag = nullptr;  // the chips, under the row
};
// The tag row (caption named `titleName`) and, under it, the chip list; a tap on the row runs
// `didTap`.
TagSection addTagSection(const ReportFilterGround& ground, const QString& titleName, std::function<void()> didTap);

struct FootButtons {
    QWidget* containerClearFilter = nullptr;
    QPushButton* btnClearFilter = nullptr;
    QPushButton* btnFilter = nullptr;
};
FootButtons addFootButtons(const ReportFilterGround& ground, std::function<void()> didClear,
                           std::function<void()> didSubmit);

}  // namespace ReportFilterViewParts

// The chips of a report filter's tags in a collection view: one TagCell per tag, sized by the
// kit's chip rule, 8 points of inset and spacing, and the list always as tall as its chips so
// that it never scrolls. A tap on a chip hands its position to `didTapAtIndex`. The three
// functions are asked on every reload; the chips live as long as the collection view.
class ReportFilterTagChips : public QObject,
                             public platform::ui::CollectionViewDataSource,
                             public platform::ui::CollectionViewDelegate,
                             public TagCellDelegate {
    Q_OBJECT
public:
    ReportFilterTagChips(platform::ui::CollectionView* collectionView, std::function<qint64()> count,
                         std::function<QString(qint64)> titleAtIndex, std::function<void(qint64)> didTapAtIndex);

    void reloadData();
    // The height the list keeps: the height of its chips.
    int heightCollectionViewTag() const { return height_; }

    int numberOfItemsInSection(platform::ui::CollectionView* collectionView, int section) override;
    platform::ui::CollectionViewCell* cellForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                                             const platform::ui::IndexPath& indexPath) override;
    QSize sizeForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                 const platform::ui::IndexPath& indexPath) override;
    void tagCellDidClickDelete(TagCell* cell) override;

private:
    platform::ui::CollectionView* collectionView_;
    std::function<qint64()> count_;
    std::function<QString(qint64)> titleAtIndex_;
    std::function<void(qint64)> didTapAtIndex_;
    int height_ = 0;
};
