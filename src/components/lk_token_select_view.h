#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/weak_delegate.h"
#include "utils/uicolor_ext.h"

#include <QColor>
#include <QFont>

class LKLabel;
class LKTokenSelectView;
class QPushButton;
class TagCell;

namespace platform::ui {
class ImageView;
}

// The picked tokens of a token select view. Unanswered: no chips, empty texts.
class LKTokenSelectViewDataSource {
public:
    virtual ~LKTokenSelectViewDataSource() = default;
    virtual qint64 numberOfSelectedToken() { return 0; }
    virtual QString titleOfTokenAtIndex(qint64 index)
    {
        Q_UNUSED(index);
        return QString();
    }
};

// Told when the box is tapped (open the list of choices) and when a chip is tapped (remove it).
class LKTokenSelectViewDelegate {
public:
    virtual ~LKTokenSelectViewDelegate() = default;
    virtual void shouldOpenTokenList() {}
    virtual void tokenDidClickDeleteAtIndex(qint64 index) { Q_UNUSED(index); }
};

class TagCellDelegate {
public:
    virtual ~TagCellDelegate() = default;
    virtual void tagCellDidClickDelete(TagCell* cell) { Q_UNUSED(cell); }
};

// How the chips look.
struct TagChipStyle {
    QFont font;                                          // the chip text: regular 14 points
    QColor textColor = UIColorExt::navyBlueColor();
    QColor chipColor = UIColorExt::detailBlueColor();
    QColor iconColor = UIColorExt::navyBlueColor();
    int horizontalPadding = 16;  // text to the chip's left edge
    int iconGap = 8;             // text to the delete icon
    int iconSide = 18;
    int rightPadding = 8;        // delete icon to the chip's right edge
    int verticalPadding = 8;
    int displayCornerRadius = 14;  // the display chip; the removable chip is a pill

    TagChipStyle();
};

// The body of a chip: `icon` after the text in a row on the chip colour, made inside `cell`;
// `title` gets the text label.
QWidget* makeTagChipBody(QWidget* cell, const TagChipStyle& style, LKLabel*& title, QWidget* icon);
// The chip's delete button ("btnDelete"): the close icon, flat.
QPushButton* makeTagChipDeleteButton(const TagChipStyle& style);

// A removable chip: a pill with the text and a delete icon. A tap anywhere on it (the icon
// included) tells the delegate, which removes the item. Never wider than the screen less 32.
class TagCell : public platform::ui::CollectionViewCell {
    Q_OBJECT
public:
    explicit TagCell(QWidget* parent = nullptr, const TagChipStyle& style = TagChipStyle());

    TagCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(TagCellDelegate* delegate) { delegate_ = delegate; }

    QWidget* container() const { return container_; }
    LKLabel* lblTitle() const { return lblTitle_; }
    QPushButton* btnDelete() const { return btnDelete_; }
    int maxWidthConstraint() const { return maxWidth_; }

    void configureCellWithTitle(const QString& title);
    void cellDidTap();

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TagChipStyle style_;
    platform::ui::WeakDelegate<TagCellDelegate> delegate_;
    QWidget* container_ = nullptr;
    LKLabel* lblTitle_ = nullptr;
    QPushButton* btnDelete_ = nullptr;
    int maxWidth_ = 0;
};

// A display chip with a close icon and no behaviour of its own; 14-point corners, never wider
// than the screen less 32.
class TagCollectionViewCell : public platform::ui::CollectionViewCell {
    Q_OBJECT
public:
    explicit TagCollectionViewCell(QWidget* parent = nullptr, const TagChipStyle& style = TagChipStyle());

    QWidget* container() const { return container_; }
    LKLabel* lblTitle() const { return lblTitle_; }
    platform::ui::ImageView* closeIcon() const { return closeIcon_; }
    int maxWidthConstraint() const { return maxWidth_; }

    void configureCellWithTitle(const QString& title);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TagChipStyle style_;
    QWidget* container_ = nullptr;
    LKLabel* lblTitle_ = nullptr;
    platform::ui::ImageView* closeIcon_ = nullptr;
    int maxWidth_ = 0;
};

// How the token box looks.
struct LKTokenSelectViewStyle {
    QColor backgroundColor = UIColorExt::solitudeBlueColor();
    QColor boxColor = QColor(Qt::white);
    QColor titleColor = UIColorExt::darkGreyColor();
    QColor subtitleColor = UIColorExt::mediumGreyColor();
    int boxCornerRadius = 4;
    int collectionViewHeight = 120;  // the chip area while the filter-method row shows
    int filterMethodHeight = 44;
};

// The box of picked tokens: a title and subtitle in a tappable box that opens the list of
// choices, the chips of the picked tokens (sized from their text, packed from the left), and an
// optional filter-method row. It removes nothing itself: the owner removes a token when told
// and calls reloadData().
class LKTokenSelectView : public BaseScreenView,
                          public platform::ui::CollectionViewDataSource,
                          public platform::ui::CollectionViewDelegate,
                          public TagCellDelegate {
    Q_OBJECT
public:
    explicit LKTokenSelectView(QWidget* parent = nullptr, const LKTokenSelectViewStyle& style = LKTokenSelectViewStyle());

    LKTokenSelectViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(LKTokenSelectViewDataSource* dataSource) { dataSource_ = dataSource; }
    LKTokenSelectViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(LKTokenSelectViewDelegate* delegate) { delegate_ = delegate; }

    QWidget* containerTokenSelect() const { return containerTokenSelect_; }
    LKLabel* lblTitleTokenSelect() const { return lblTitle_; }
    LKLabel* lblSubtitleTokenSelect() const { return lblSubtitle_; }
    platform::ui::CollectionView* collectionViewToken() const { return collectionViewToken_; }
    QWidget* containerFilterMethod() const { return containerFilterMethod_; }
    // Whether the chip area has its fixed height, and whether the filter-method row is collapsed.
    bool isCollectionViewHeightActive() const { return collectionViewHeightActive_; }
    bool isFilterMethodHideActive() const { return filterMethodHideActive_; }

    void configureViewWithTitle(const QString& title, const QString& subtitle);
    void setTokenSelectTitle(const QString& title);
    void setTokenSelectSubtitle(const QString& subtitle);
    void setFilterMethodVisible(bool visible);
    void reloadData();

    // The chip size for a text in a collection of `collectionWidth`: one line is the text plus 50
    // by 33; a text that wraps takes the full width (the collection less 32) and its height + 16.
    static QSize chipSizeForText(const QString& text, int collectionWidth);
    // The same rule on a text already measured inside the box of (collection less 32) - 52 by 1000.
    static QSize chipSizeForMeasuredText(const QSizeF& measured, int collectionWidth);

    // The box's tap: asks the owner to open its list.
    void tokenSelectDidTap();

    // Collection answers.
    int numberOfItemsInSection(platform::ui::CollectionView* collectionView, int section) override;
    platform::ui::CollectionViewCell* cellForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                                             const platform::ui::IndexPath& indexPath) override;
    QSize sizeForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                 const platform::ui::IndexPath& indexPath) override;
    void tagCellDidClickDelete(TagCell* cell) override;

protected:
    void initialization() override;

private:
    QString titleAt(qint64 index);
    void applyHeights();

    LKTokenSelectViewStyle style_;
    platform::ui::WeakDelegate<LKTokenSelectViewDataSource> dataSource_;
    platform::ui::WeakDelegate<LKTokenSelectViewDelegate> delegate_;
    QWidget* containerTokenSelect_ = nullptr;
    LKLabel* lblTitle_ = nullptr;
    LKLabel* lblSubtitle_ = nullptr;
    platform::ui::CollectionView* collectionViewToken_ = nullptr;
    QWidget* containerFilterMethod_ = nullptr;
    bool collectionViewHeightActive_ = true;
    bool filterMethodHideActive_ = false;
};
