#pragma once

#include "platform/ui/weak_delegate.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QWidget>

class NewExpandableHeader;
class QLabel;
class QToolButton;

// Told when the arrow of a foldable section's header is pressed; it owns the section's state
// and tells the sections apart by the header's tag.
class NewExpandableHeaderDelegate {
public:
    virtual ~NewExpandableHeaderDelegate() = default;
    virtual void expandableHeaderDidTap(NewExpandableHeader* newExpandableHeader) = 0;
};

struct NewExpandableHeaderStyle {
    QFont titleFont = UIFontExt::customRegularFont(14);
    QColor titleColor = UIColorExt::mediumGreyColor();
    QColor arrowColor = UIColorExt::mediumGreyColor();
    QColor background = UIColorExt::whiteGrayColor();
    int arrowSize = 20;
    int buttonSize = 44;
};

// The header of a table section the user folds and unfolds: the title in capitals and an arrow
// turned to show the state it is given (a quarter turn folded, a half turn unfolded). It keeps
// no state of its own: a press only tells the delegate, which flips the section and configures
// the header again.
class NewExpandableHeader : public QWidget {
    Q_OBJECT
public:
    explicit NewExpandableHeader(QWidget* parent = nullptr, const NewExpandableHeaderStyle& st = NewExpandableHeaderStyle());

    QLabel* lblTitle() const { return lblTitle_; }
    QToolButton* btnExpand() const { return btnExpand_; }
    // The arrow's turn in degrees.
    int arrowRotation() const { return rotation_; }

    // The section number, which the delegate reads.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    NewExpandableHeaderDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(NewExpandableHeaderDelegate* delegate) { delegate_ = delegate; }

    void configure(const QString& title, bool isExpanded);

private:
    void setArrowRotation(int degrees);
    void headerButtonTouchUpInside();

    NewExpandableHeaderStyle st_;
    QLabel* lblTitle_ = nullptr;
    QToolButton* btnExpand_ = nullptr;
    int rotation_ = 0;
    int tag_ = 0;
    platform::ui::WeakDelegate<NewExpandableHeaderDelegate> delegate_;
};
