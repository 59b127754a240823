#pragma once

#include "platform/ui/weak_delegate.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace platform::ui {

class FloatingActionButton;

// One entry of a floating button's menu: a round icon button with its title to the left. A tap
// closes the menu and runs the item's handler.
class FloatingActionButtonItem : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultSize = 42;
    static constexpr int kTitleGap = 10;

    explicit FloatingActionButtonItem(QWidget* parent = nullptr);

    QString title() const { return title_; }
    void setTitle(const QString& title);
    QFont titleFont() const { return titleFont_; }
    void setTitleFont(const QFont& font);
    QColor titleColor() const { return titleColor_; }
    void setTitleColor(const QColor& color);
    // Drawn one point below and right of the title; a clear colour draws none.
    QColor titleShadowColor() const { return titleShadowColor_; }
    void setTitleShadowColor(const QColor& color);

    QIcon icon() const { return icon_; }
    void setIcon(const QIcon& icon);
    // The name the icon's picture was looked up by, for whoever lists the menu (empty: none given).
    QString iconName() const { return iconName_; }
    void setIconName(const QString& name) { iconName_ = name; }
    QSize iconSize() const { return iconSize_; }
    void setIconSize(const QSize& size);
    // The round button behind the icon.
    QColor buttonColor() const { return buttonColor_; }
    void setButtonColor(const QColor& color);
    int size() const { return size_; }
    void setSize(int size);

    std::function<void(FloatingActionButtonItem*)> handler;

    // The floating button that holds the item (null while it belongs to none).
    FloatingActionButton* floatingButton() const { return button_; }
    // Where the round button sits inside the item.
    QRect buttonRect() const;
    // A tap from code: as a tap on the item.
    void tap();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class FloatingActionButton;
    void changed();

    QString title_;
    QFont titleFont_;
    QColor titleColor_ = Qt::white;
    QColor titleShadowColor_ = Qt::black;
    QIcon icon_;
    QString iconName_;
    QSize iconSize_{25, 25};
    QColor buttonColor_ = Qt::white;
    int size_ = kDefaultSize;
    QPointer<FloatingActionButton> button_;
};

// Told when the menu opens or closes, and when the button is tapped while it holds no items.
class FloatingActionButtonDelegate {
public:
    virtual ~FloatingActionButtonDelegate() = default;
    virtual void floatingButtonOpened(FloatingActionButton* button) { Q_UNUSED(button); }
    virtual void floatingButtonClosed(FloatingActionButton* button) { Q_UNUSED(button); }
    virtual void emptyFloatingButtonSelected(FloatingActionButton* button) { Q_UNUSED(button); }
};

// A round button floating at the bottom right of the view it is put in, with a menu of items.
// A tap opens the menu: a veil in the overlay colour covers the view, the items rise from the
// button to their places above it (the first one closest) and the button's image turns by the
// rotation angle; a tap on the veil, the button or an item closes it again. A tap while the
// button holds no items opens nothing and tells the delegate instead.
//
// A sticky button put in a scrolling view (a scroll area, its viewport or its content) moves
// itself to the scroll area, so that it keeps its place while the content scrolls; otherwise it
// sits at the bottom right of the view it was put in and moves with it. The veil and the items
// live in the same view as the button. A button can rest above a bar at the bottom of its view
// (a totals panel, an action bar) instead, so that it never hides what the bar shows. The scroll
// views it lies over keep room below their content for it (`ScrollView::floatingButtonInset`).
class FloatingActionButton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAnimationMs = 300;
    static constexpr int kDefaultSize = 56;
    static constexpr int kPadding = 14;    // from the right and bottom edges
    static constexpr int kItemSpace = 14;  // between the items, and between the button and the first
    static constexpr int kImageSize = 24;

    explicit FloatingActionButton(QWidget* parent = nullptr);
    ~FloatingActionButton() override;

    int size() const { return size_; }
    void setSize(int size);
    QColor buttonColor() const { return buttonColor_; }
    void setButtonColor(const QColor& color);
    QIcon buttonImage() const { return image_; }
    void setButtonImage(const QIcon& image);
    QColor overlayColor() const { return overlayColor_; }
    void setOverlayColor(const QColor& color);
    bool isSticky() const { return sticky_; }
    void setSticky(bool sticky);
    // Degrees the image turns while the menu opens (back while it closes).
    double rotationDegrees() const { return rotationDegrees_; }
    void setRotationDegrees(double degrees);
    // The image's current turn (between 0 and the rotation angle while it animates).
    double imageRotation() const { return rotation_; }

    FloatingActionButtonDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(FloatingActionButtonDelegate* delegate) { delegate_ = delegate; }

    // The button takes the item; removing one deletes it.
    void addItem(FloatingActionButtonItem* item);
    void removeItem(FloatingActionButtonItem* item);
    // Moves an item the button holds to the end of its menu (nothing for any other item).
    void moveItemToEnd(FloatingActionButtonItem* item);
    const QList<FloatingActionButtonItem*>& items() const { return items_; }

    bool isOpen() const { return open_; }
    void open();
    void close();
    // As a tap on the button.
    void toggle();

    // While `bar` (a view of the button's host) is shown, the button sits its padding above the
    // bar's top instead of above the host's bottom; null rests it on the host's bottom again.
    QWidget* restingAbove() const { return restingAbove_; }
    void setRestingAbove(QWidget* bar);
    // The distance of the button from the bottom edge (or the bar it rests above); kPadding unless set.
    int paddingY() const { return paddingY_; }
    void setPaddingY(int points);

    // The veil behind the open menu (it holds the items).
    QWidget* overlay() const { return overlay_; }

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class FloatingActionButtonItem;
    void itemTapped(FloatingActionButtonItem* item);
    void moveToHost();
    void place();
    // Puts the items at `progress` of the way from the button (0) to their places (1).
    void layoutItems(double progress);
    void animate(bool opening);
    // Tells the scroll views of the host that the button moved, showed or hid.
    void coverChanged();

    int size_ = kDefaultSize;
    int paddingY_ = kPadding;
    QColor buttonColor_{0x00, 0x9B, 0xDE};
    QIcon image_;
    QColor overlayColor_{0, 0, 0, 0x4D};
    bool sticky_ = false;
    double rotationDegrees_ = -45;
    double rotation_ = 0;
    double progress_ = 0;
    bool open_ = false;
    bool placing_ = false;
    WeakDelegate<FloatingActionButtonDelegate> delegate_;
    QList<FloatingActionButtonItem*> items_;
    QPointer<QWidget> host_;
    QPointer<QWidget> overlay_;
    QPointer<QWidget> restingAbove_;
};

}  // namespace platform::ui
