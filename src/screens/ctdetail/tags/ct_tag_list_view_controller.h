#pragma once

#include "components/lk_token_select_view.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/table_view.h"
#include "screens/ctdetail/base_ct_detail_view_controller.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QToolButton>

#include <memory>

class QLabel;
class TransactionTag;
struct PickerItem;

// The tags editor: the chosen tags as removable chips under the row that opens the tag picker
// (which lists, searches and creates tags), a Remove row, and Done. Done answers the form with
// kNotificationSubmitCTTag {"Tags": the chips' tags}; Remove with an empty list; Back with
// nothing. The list the form handed in is never changed. The chips change only by a tap on a
// chip (which removes it) and by the Save of the tag picker this editor opened.
class CTTagListViewController : public BaseCTDetailViewController,
                                public platform::ui::TableViewDataSource,
                                public platform::ui::TableViewDelegate,
                                public platform::ui::CollectionViewDataSource,
                                public TagCellDelegate {
    Q_OBJECT
public:
    enum Section { kSectionTags, kSectionRemove, kSectionCount };
    // The chip area counts as empty up to this content height.
    static constexpr int kEmptyChipAreaHeight = 20;

    explicit CTTagListViewController(QWidget* parent = nullptr);
    ~CTTagListViewController() override;

    // The form's tags (none: an empty list); the Remove row shows only when there are some.
    void setTag(const QList<std::shared_ptr<TransactionTag>>& tags);
    const QList<std::shared_ptr<TransactionTag>>& tags() const { return tags_; }

    platform::ui::DetailTableViewCell* cellTag() const { return cellTag_; }
    platform::ui::DetailTableViewCell* cellDelete() const { return cellDelete_; }
    QLabel* lblTag() const;
    QLabel* lblTagTitle() const;
    platform::ui::CollectionView* collectionView() const { return collectionView_; }
    // The height the chip area is given (0 while it holds no chips).
    int heightTagCollectionView() const { return heightTagCollectionView_; }
    bool isRemoveRowShown() const { return isRemoveRowShown_; }

    // The Done button of the navigation bar.
    QToolButton* btnDone() const { return btnDone_; }
    void btnDoneDidClick();
    // The Save of the tag picker this editor opened: the chips become the saved tags (in the
    // picker's order).
    void tableSelectViewControllerDidSaveResources(const QMap<qint64, PickerItem>& resources);
    void setTagCountLabel();

    using platform::ui::CollectionViewDataSource::numberOfSections;
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

    int numberOfItemsInSection(platform::ui::CollectionView* collectionView, int section) override;
    platform::ui::CollectionViewCell* cellForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                                             const platform::ui::IndexPath& indexPath) override;
    QSize sizeForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                 const platform::ui::IndexPath& indexPath) override;
    void tagCellDidClickDelete(TagCell* cell) override;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openTagPicker();
    void answer(const QList<std::shared_ptr<TransactionTag>>& tags);
    void reloadChips();
    void chipAreaDidChangeSize();

    QList<std::shared_ptr<TransactionTag>> tags_;
    bool isRemoveRowShown_ = false;
    int heightTagCollectionView_ = 0;
    QPointer<platform::ui::DetailTableViewCell> cellTag_;
    QPointer<platform::ui::DetailTableViewCell> cellDelete_;
    QPointer<platform::ui::CollectionView> collectionView_;
    quint64 tagPickerOpenings_ = 0;
    QPointer<QToolButton> btnDone_;
};
