/*
 * Holds the layout, notice text and closing behaviour shared by the two about screens, and the
 * view that one of them shows. A screen or view calls build once, keeps the returned labels and
 * sets their texts itself, which is how each has its own version format. The close button leads to
 * closeScreen, which dismisses the navigation stack if there is one.
 */
#include "screens/setting/app_info_view.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/bundle.h"
#include "platform/clock.h"
#include "platform/ui/navigation_controller.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace AppInfoTexts {

Labels build(QWidget* parent)
{
    Labels labels;
    // The layout is installed on the parent, and a Qt widget takes only one, so the parent must
    // not have a layout yet.
    auto* column = new QVBoxLayout(parent);
    // The notice line keeps clear of the window's bottom edge.
    column->setContentsMargins(kPadding, kPadding, kPadding, 2 * kPadding);
    column->setSpacing(kPaddingSmall);
    // This stretch and the equal one after the version share the spare height, which centres the
    // name and version above the notice line at the bottom.
    column->addStretch(1);
    labels.lblAppName = new LKLabel(parent, LKLabelStyle::forSizeCode(6, LabelWeight::Bold, UIColorExt::darkTextColor(),
                                                                      Qt::AlignCenter));
    labels.lblAppName->setObjectName(QStringLiteral("lblAppName"));
    labels.lblVersion = new LKLabel(parent, LKLabelStyle::forSizeCode(4, LabelWeight::Regular, UIColorExt::greyTextColor(),
                                                                      Qt::AlignCenter));
    labels.lblVersion->setObjectName(QStringLiteral("lblVersion"));
    labels.lblNotice = new LKLabel(parent, LKLabelStyle::forSizeCode(3, LabelWeight::Regular, UIColorExt::greyTextColor(),
                                                                     Qt::AlignCenter));
    labels.lblNotice->setObjectName(QStringLiteral("lblNotice"));
    labels.lblNotice->setWordWrap(true);
    column->addWidget(labels.lblAppName);
    column->addWidget(labels.lblVersion);
    column->addStretch(1);
    column->addWidget(labels.lblNotice);
    return labels;
}

QString noticeText()
{
    const QString leadIn = platform::Bundle::stringForKey(QStringLiteral("NoticeLeadIn"));
    const QString firstYear = platform::Bundle::stringForKey(QStringLiteral("NoticeFirstYear"));
    const QString maker = platform::Bundle::stringForKey(QStringLiteral("MakerLegalName"));
    const QString thisYear = QString::number(platform::Clock::now().date().year());
    // With the years 2019 and 2024 the first line ends in "2019 - 2024". Trimming removes the
    // space left in front by an empty lead-in and the line break left behind by an empty maker
    // name.
    return QStringLiteral("%1 %2 - %3\n%4").arg(leadIn, firstYear, thisYear, maker).trimmed();
}

void closeScreen(platform::ui::ViewController* screen)
{
    if (platform::ui::NavigationController* navigation = screen->navigationController())
        navigation->dismissViewController(true);
    else
        screen->dismissViewController(true);
}

void installCloseButton(platform::ui::ViewController* screen)
{
    QToolButton* close = KitStyles::barImageButton(QStringLiteral("btnClose"), QStringLiteral("Close"));
    // With the screen as context object, Qt drops the connection when the screen is destroyed, so
    // the lambda does not run on a dead pointer.
    QObject::connect(close, &QToolButton::clicked, screen, [screen] { closeScreen(screen); });
    screen->setLeftBarWidget(close);
}

}  // namespace AppInfoTexts

AppInfoView::AppInfoView(QWidget* parent) : BaseScreenView(parent) {}

// Built as its interface file loads: the screen view's white fill is left out, so the view keeps
// the interface file's own background.
void AppInfoView::initialization()
{
    BaseView::initialization();
    setupLocalization();
    labels_ = AppInfoTexts::build(this);
    const QJsonObject info = platform::Bundle::infoDictionary();
    labels_.lblAppName->setText(info.value(QStringLiteral("CFBundleName")).toString());
    // A missing key reads as an empty string, so without a build number "2.3.1" would show as
    // "2.3.1." with the dot kept.
    labels_.lblVersion->setText(QStringLiteral("%1.%2").arg(info.value(QStringLiteral("CFBundleShortVersionString")).toString(),
                                                           info.value(QStringLiteral("CFBundleVersion")).toString()));
    labels_.lblNotice->setText(AppInfoTexts::noticeText());
}
