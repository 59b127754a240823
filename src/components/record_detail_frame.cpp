#include "components/record_detail_frame.h"

#include "components/detail_screen_parts.h"
#include "components/error_presentation.h"
#include "platform/error.h"
#include "platform/localization.h"
#include "platform/ui/navigation_controller.h"

RecordDetailFrame::RecordDetailFrame(QWidget* parent) : BaseViewController(parent) {}

RecordDetailFrame::~RecordDetailFrame()
{
    delete popover_.data();
}

void RecordDetailFrame::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
}

void RecordDetailFrame::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    removeNavigationBarLogo();
    setTitle(titleText());
}

// --- Loads -----------------------------------------------------------------------------------

void RecordDetailFrame::load(Load which)
{
    if (which == Load::Detail)
        loadDetail();
    else
        loadDocuments();
}

void RecordDetailFrame::loadStarted(Load which)
{
    (which == Load::Detail ? detailFailed_ : documentsFailed_) = false;
}

// Without a connection the panel covers the whole tab view; its button asks again for every
// load that failed.
void RecordDetailFrame::showFailure(const platform::Error& error, Load which)
{
    (which == Load::Detail ? detailFailed_ : documentsFailed_) = true;
    QPointer<RecordDetailFrame> self(this);
    const bool noConnection = error.kind() == platform::ErrorKind::NoConnection;
    showErrorMessage(
        error,
        [self, which, noConnection] {
            if (!self)
                return;
            if (noConnection)
                self->reloadFailed();
            else
                self->load(which);
        },
        ErrorPresentation::inView(failureCover(), false));
}

void RecordDetailFrame::reloadFailed()
{
    const bool detail = detailFailed_;
    const bool documents = documentsFailed_;
    if (detail)
        loadDetail();
    if (documents)
        loadDocuments();
}

void RecordDetailFrame::scrollScreenShouldRefresh(BaseScrollScreenView* screenView)
{
    if (screenView && screenView == infoPage())
        loadDetail();
    else
        loadDocuments();
}

// --- Options ---------------------------------------------------------------------------------

void RecordDetailFrame::setOptions(bool editable, bool deletable)
{
    actionDict_.clear();
    if (editable)
        actionDict_ << platform::localized("Common-Edit");
    if (deletable)
        actionDict_ << platform::localized("Common-Delete");
    // A new button after each load.
    setRightBarWidget(actionDict_.isEmpty() ? nullptr
                                            : DetailScreenParts::makeMoreButton([this] { shouldShowActionList(); }));
}

void RecordDetailFrame::shouldShowActionList()
{
    DetailScreenParts::showActionList(popover_, this, this, this, kActionListWidth);
}

qint64 RecordDetailFrame::numberOfItemsAtPopOverView(LKPopoverView*)
{
    return actionDict_.size();
}

QString RecordDetailFrame::popoverViewTitleOfItemAtIndex(LKPopoverView*, qint64 index)
{
    return actionDict_.value(index);
}

void RecordDetailFrame::popoverViewDidSelectAtIndex(LKPopoverView*, qint64 index)
{
    const QString title = actionDict_.value(index);
    if (title == platform::localized("Common-Edit"))
        editRecord();
    else if (title == platform::localized("Common-Delete"))
        deleteRecord();
}
