#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/collection_view.h"

// A strip of tag chips of the tag filter's family. As a data source it answers one section of
// ten sample chips; it does not make itself its collection's data source, and no screen shows it.
class ReportFilterTagFooter : public BaseScreenView, public platform::ui::CollectionViewDataSource {
    Q_OBJECT
public:
    static constexpr int kSampleCount = 10;

    explicit ReportFilterTagFooter(QWidget* parent = nullptr);

    platform::ui::CollectionView* collectionView() const { return collectionView_; }
    int heightCollectionView() const { return heightCollectionView_; }

    int numberOfItemsInSection(platform::ui::CollectionView* collectionView, int section) override;
    platform::ui::CollectionViewCell* cellForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                                             const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;

private:
    platform::ui::CollectionView* collectionView_ = nullptr;
    int heightCollectionView_ = 0;
};
