/*
 * Builds the descriptions of how a screen tells a failure, and prepares the error's kind and text
 * for them. Each factory starts from the defaults or from a simpler factory and changes only the
 * fields that differ, so a change to `inView` also reaches `picker` and `toldBesideView`.
 */
#include "components/error_presentation.h"

#include "components/base_screen_view.h"
#include "platform/error.h"
#include "platform/localization.h"

ErrorPresentation ErrorPresentation::toast()
{
    return {};
}

ErrorPresentation ErrorPresentation::banner()
{
    ErrorPresentation shown;
    shown.message = Message::Banner;
    return shown;
}

ErrorPresentation ErrorPresentation::retryAlert()
{
    ErrorPresentation shown;
    shown.offlineRetries = true;
    return shown;
}

ErrorPresentation ErrorPresentation::inView(BaseScreenView* view, bool nothingShown,
                                            const platform::ui::Placement& placement)
{
    ErrorPresentation shown;
    shown.view = view;
    shown.nothingShown = nothingShown;
    shown.placement = placement;
    return shown;
}

ErrorPresentation ErrorPresentation::inView(BaseScreenView* view, platform::ui::PagedListState::EmptyView shown,
                                            const platform::ui::Placement& placement)
{
    // Only the Error empty view counts as nothing shown; with any other state the error view is
    // not asked for.
    return inView(view, shown == platform::ui::PagedListState::EmptyView::Error, placement);
}

ErrorPresentation ErrorPresentation::picker(BaseScreenView* view, bool nothingShown,
                                            const platform::ui::Placement& placement)
{
    ErrorPresentation shown = inView(view, nothingShown, placement);
    shown.message = Message::Banner;
    shown.noAnswerIsNoConnection = true;
    return shown;
}

ErrorPresentation ErrorPresentation::toldBesideView(BaseScreenView* view, bool nothingShown,
                                                    const platform::ui::Placement& placement)
{
    ErrorPresentation shown = inView(view, nothingShown, placement);
    shown.toldBesideNoConnectionView = true;
    return shown;
}

ErrorPresentation ErrorPresentation::toldBesideView(BaseScreenView* view, platform::ui::PagedListState::EmptyView shown,
                                                    const platform::ui::Placement& placement)
{
    return toldBesideView(view, shown == platform::ui::PagedListState::EmptyView::Error, placement);
}

platform::ErrorKind ErrorPresentation::kindOf(const platform::Error& error) const
{
    // Only a presentation with the flag set, as `picker` does, reads code 0 this way; for others
    // the error's own kind stands.
    if (noAnswerIsNoConnection && error.code == 0)
        return platform::ErrorKind::NoConnection;
    return error.kind();
}

QString ErrorPresentation::shownText(const QString& message)
{
    if (message.size() <= kShownChars)
        return message;
    // A text of 301 units keeps its first 299, which with the ellipsis makes 300. If unit 299 is
    // the low half of a surrogate pair, the cut moves to 298 and the high half goes too.
    qsizetype end = kShownChars - 1;  // room for the ellipsis
    if (message.at(end).isLowSurrogate())
        --end;  // never half of a character
    return message.left(end) + QChar(0x2026);
}

QString ErrorPresentation::messageOf(const QString& message)
{
    // A message of blanks alone counts as empty. Trimming serves this test only: a message with
    // text keeps its outer blanks.
    if (!message.trimmed().isEmpty())
        return shownText(message);
    return platform::Localization::shared().localized(QStringLiteral("Common-SomethingWentWrong"));
}
