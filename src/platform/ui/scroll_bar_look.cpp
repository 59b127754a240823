#include "platform/ui/scroll_bar_look.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyle>

namespace platform::ui {

namespace {

// The phone's scroll bars: transient (over the content, no arrow buttons, shown while moving).
class ScrollBarLookStyle : public QProxyStyle {
public:
    explicit ScrollBarLookStyle(const QString& base) : QProxyStyle(base) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ScrollBar_Transient)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void installScrollBarLook()
{
    if (dynamic_cast<ScrollBarLookStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new ScrollBarLookStyle(QApplication::style()->name()));
}

}  // namespace platform::ui
