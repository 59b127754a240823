#pragma once

#include "components/lk_token_select_view.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/weak_delegate.h"

#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>

class LKLabel;
class QPushButton;
class TransactionTag;

// Told when the user taps a chip's delete button, with the very tag the chip shows.
class TagCellNewDelegate {
public:
    virtual ~TagCellNewDelegate() = default;
    virtual void clickOnDeleteButton(const std::shared_ptr<TransactionTag>& tag) = 0;
};

// A removable tag of a report filter: a pill with the tag's name and a delete button. It keeps
// the tag it shows and hands exactly that tag back; the screen removes it from its filter. Only
// the delete button asks for the removal. Never wider than the screen less 32.
class TagCellNew : public platform::ui::CollectionViewCell {
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("TagCellNew");

    explicit TagCellNew(QWidget* parent = nullptr, const TagChipStyle& style = TagChipStyle());

    TagCellNewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(TagCellNewDelegate* delegate) { delegate_ = delegate; }
    const std::shared_ptr<TransactionTag>& selectedTag() const { return selectedTag_; }

    QWidget* container() const { return container_; }
    LKLabel* lblTitle() const { return lblTitle_; }
    QPushButton* btnDelete() const { return btnDelete_; }
    int maxWidthConstraint() const { return maxWidth_; }

    // Shows `tag`'s name (no text for a tag without one) and keeps the tag.
    void updateData(const std::shared_ptr<TransactionTag>& tag);
    // The delete button: hands the kept tag to the delegate; nothing before the first fill or
    // once the delegate is gone.
    void clickOnDeleteButton();

    // The size of the chip of `tag` in a collection view `collectionWidth` wide: one line is the
    // name plus 50 by 33; a name that wraps takes the collection less 32 and its height + 16.
    static QSize sizeForTag(const std::shared_ptr<TransactionTag>& tag, int collectionWidth);
    // The same rule on a name already measured.
    static QSize sizeForMeasuredName(const QSizeF& measured, int collectionWidth);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TagChipStyle style_;
    platform::ui::WeakDelegate<TagCellNewDelegate> delegate_;
    std::shared_ptr<TransactionTag> selectedTag_;
    QWidget* container_ = nullptr;
    LKLabel* lblTitle_ = nullptr;
    QPushButton* btnDelete_ = nullptr;
    int maxWidth_ = 0;
};
