/*
 * Builds a fixed-height bar from a style and turns clicks on its two icon buttons into delegate
 * calls. The constructor creates the children, lays them out in one row and connects the clicks;
 * the tap handlers do the forwarding.
 */
#include "components/top_bar_view.h"

#include "components/kit_styles.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

TopBarView::TopBarView(QWidget* parent, const TopBarViewStyle& st) : QWidget(parent)
{
    setFixedHeight(st.height);
    platform::ui::setBackgroundColor(this, st.background);
    // Captures `st` by reference, so it must not outlive the constructor: the default style is a
    // temporary.
    const auto iconButton = [&](const char* name, const char* image) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoRaise(true);
        button->setIcon(UIImageExt::imageNamedWithColor(QString::fromLatin1(image), st.tint));
        button->setIconSize(QSize(st.iconSize, st.iconSize));
        button->setFixedSize(st.height, st.height);
        button->setCursor(Qt::PointingHandCursor);
        KitStyles::iconButton(button);
        return button;
    };
    backBtn_ = iconButton("backBtn", "Back");
    topLabel_ = new QLabel(this);
    topLabel_->setObjectName(QStringLiteral("topLabel"));
    topLabel_->setFont(st.titleFont);
    topLabel_->setAlignment(Qt::AlignCenter);
    platform::ui::setTextColor(topLabel_, st.tint);
    createBtn_ = iconButton("createBtn", "Add");

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(backBtn_);
    // The stretch gives the label the width the buttons leave: 360 - 2 * 56 = 248 in a 360-wide
    // bar at the default height. Equal buttons keep the title centred.
    row->addWidget(topLabel_, 1);
    row->addWidget(createBtn_);
    connect(backBtn_, &QToolButton::clicked, this, &TopBarView::tapBackBtn);
    connect(createBtn_, &QToolButton::clicked, this, &TopBarView::tapCreateBtn);
}

void TopBarView::tapBackBtn()
{
    // Looked up at each tap, so a delegate set after construction needs no reconnecting.
    if (TopBarViewDelegate* d = delegate())
        d->backBtnTap();
}

void TopBarView::tapCreateBtn()
{
    if (TopBarViewDelegate* d = delegate())
        d->createBtnTap();
}
