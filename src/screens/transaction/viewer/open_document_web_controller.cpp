/*
 * Builds the full-screen document viewer and runs its share, download and close buttons. The
 * address, title and kind must be set before the view loads, since viewDidLoad reads them once to
 * choose between a failure notice, a CSV table and a web view inside vMain_. Share and download
 * read the address again when pressed. Downloads branch by kind: pictures pass through the photo
 * permission steps, other supported files go to the export picker held by saving_. Closing first
 * takes down an open share sheet or picker, and only then the viewer.
 */
#include "screens/transaction/viewer/open_document_web_controller.h"

#include "components/base_screen_view.h"
#include "components/base_view.h"
#include "components/elided_label.h"
#include "components/lk_label.h"
#include "components/lk_navigation_view_controller.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/photos.h"
#include "platform/screen.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/share_sheet.h"
#include "platform/ui/web_view.h"
#include "platform/ui/widget_colors.h"
#include "screens/shell/router.h"
#include "screens/transaction/viewer/csv_table_model.h"
#include "screens/transaction/viewer/document_viewing.h"
#include "utils/constants_service.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QScroller>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The bar's title on one line: a title wider than the room between the buttons ends in "…"
// instead of losing both ends.
using ElidedTitleLabel = Elided<LKLabel>;

}  // namespace

OpenDocumentWebController::OpenDocumentWebController(QWidget* parent) : BaseViewController(parent)
{
    setObjectName(QStringLiteral("OpenDocumentWebController"));
}

OpenDocumentWebController::~OpenDocumentWebController()
{
    // The page goes first: its last load events must not reach a half-gone viewer.
    delete webView_;
    // Null when no sheet is open, in which case the delete does nothing.
    delete popoverShareController_.data();
    qCDebug(platform::lcApp, "OpenDocumentWebController released");
}

void OpenDocumentWebController::setUrlLocalLinkText(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    urlLocalLink_ = url.scheme().isEmpty() && QDir::isAbsolutePath(text) ? QUrl::fromLocalFile(text) : url;
}

void OpenDocumentWebController::show(platform::ui::ViewController* from)
{
    if (!from)
        return;
    // The navigation controller is what gets presented, which is why dismissAction dismisses
    // through it when there is one.
    auto* navigation = new LKNavigationViewController(this);
    navigation->setModalPresentationStyle(ModalPresentationStyle::FullScreen);
    from->presentViewController(navigation, true);
}

void OpenDocumentWebController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // build() comes first because the two calls after it write to the widgets it creates.
    build();
    checkType();
    setupUI();
}

void OpenDocumentWebController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // The header bar takes the navigation bar's place.
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

// The header bar (close, title, share, download) above the content view.
void OpenDocumentWebController::build()
{
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    header_ = new QWidget(this);
    header_->setObjectName(QStringLiteral("vHeader"));
    platform::ui::setBackgroundColor(header_, UIColorExt::navyBlueColor());
    auto* row = new QHBoxLayout(header_);
    row->setContentsMargins(kPaddingTiny, 0, kPaddingTiny, 0);
    row->setSpacing(0);
    const QColor white(Qt::white);
    btnClose_ = DocumentViewing::barButton(header_, QStringLiteral("Close-Thin"), QStringLiteral("btnClose"), white);
    connect(btnClose_, &QToolButton::clicked, this, [this] { dismissAction(); });
    row->addWidget(btnClose_);
    lblTitle_ = new ElidedTitleLabel(header_, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, white, Qt::AlignCenter));
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    // With an ignored width hint a long title cannot claim room from the buttons; the stretch of 1
    // below gives the label whatever they leave.
    lblTitle_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(lblTitle_, 1);
    btnShare_ = DocumentViewing::barButton(header_, QStringLiteral("Share-Thin"), QStringLiteral("btnShare"), white);
    connect(btnShare_, &QToolButton::clicked, this, [this] { shareAction(); });
    row->addWidget(btnShare_);
    btnDownload_ = DocumentViewing::barButton(header_, QStringLiteral("Download-Thin"), QStringLiteral("btnDownload"), white);
    connect(btnDownload_, &QToolButton::clicked, this, [this] { downloadAction(); });
    row->addWidget(btnDownload_);
    column->addWidget(header_);

    vMain_ = BaseView::create<BaseScreenView>(this);
    vMain_->setObjectName(QStringLiteral("vMain"));
    column->addWidget(vMain_, 1);
}

// Goes by the address and not by documentKind_, the same test shouldDownloadFile makes, so the
// button shows just when pressing it would do something.
void OpenDocumentWebController::checkType()
{
    btnDownload_->setVisible(DocumentViewing::kindOf(urlLocalLink_) != DocumentViewing::Unsupported);
}

// Fills the header, then takes one route for the content. The table route and the web route each
// install a layout on vMain_, and a widget holds only one, so this is meant to run a single time
// per viewer.
void OpenDocumentWebController::setupUI()
{
    lblTitle_->setText(titleLocal_);
    btnShare_->setVisible(!urlLocalLink_.isEmpty());
    // The bar grows with the top padding: a padding of 20 gives a height of 64.
    header_->setFixedHeight(int(Helpers::getTopPadding()) + 44);

    // A file from anywhere but the app's own folders is not opened.
    if (urlLocalLink_.isLocalFile() && !DocumentViewing::isOwnFile(urlLocalLink_)) {
        DocumentViewing::showLoadFailure(vMain_);
        return;
    }
    // A kind set by the opener wins over the extension: Pdf with an address ending in ".csv" goes
    // to the web view, and Csv with any other ending goes to the table.
    if (documentKind_.value_or(DocumentViewing::kindOf(urlLocalLink_)) == DocumentViewing::Csv) {
        showCsvTable();
        return;
    }
    webView_ = platform::ui::WebView::make(vMain_);
    // Without a web view the content stays blank, but the header and its buttons keep working.
    if (!webView_)
        return;
    webView_->setObjectName(QStringLiteral("webView"));
    auto* fill = new QVBoxLayout(vMain_);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(webView_);
    // Connected before the load starts, so that no start or finish signal is missed.
    connect(webView_, &platform::ui::WebView::loadStarted, this, [this] { webViewDidStartProvisionalNavigation(); });
    connect(webView_, &platform::ui::WebView::loadFinished, this, [this](bool ok) { webViewDidFinish(ok); });
    // With no address there is nothing to load, and returning here keeps the activity indicator
    // from running without a finish signal to stop it.
    if (urlLocalLink_.isEmpty())
        return;
    // The overlay covers the content from the start of the one load.
    webViewDidStartProvisionalNavigation();
    DocumentViewing::load(webView_, urlLocalLink_, Constants::Endpoint::timeOut);
}

// A CSV file as a table: its heading line as the column headings, every later line one row, and
// the title lines an export puts above its headings as a title over the table. The file is read
// once and its cells are shown through a model over it; a finger's drag moves the table either
// way, as on a phone, and never picks a cell.
void OpenDocumentWebController::showCsvTable()
{
    QFile file(urlLocalLink_.toLocalFile());
    // A web address is not fetched for the table; it ends in the failure notice just like a file
    // that cannot be opened.
    if (!urlLocalLink_.isLocalFile() || !file.open(QIODevice::ReadOnly)) {
        DocumentViewing::showLoadFailure(vMain_);
        return;
    }
    csvTable_ = new QTableView(vMain_);
    csvTable_->setObjectName(QStringLiteral("csvTable"));
    // setModel does not take ownership, so the table is made the model's parent and deletes it
    // along with itself.
    auto* model = new CsvTableModel(CsvDocument::fromUtf8(file.readAll()), csvTable_);
    csvTable_->setModel(model);
    csvTable_->verticalHeader()->hide();
    csvTable_->horizontalHeader()->setSectionsClickable(false);
    csvTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    csvTable_->setSelectionMode(QAbstractItemView::NoSelection);
    csvTable_->setFocusPolicy(Qt::NoFocus);
    csvTable_->setWordWrap(false);
    csvTable_->setFrameShape(QFrame::NoFrame);
    // Scrolling by pixel lets the content follow a drag smoothly; scrolling by item would jump a
    // whole column or row at a time.
    csvTable_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    csvTable_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The left-button gesture makes a mouse drag scroll the table as well. It is grabbed on the
    // viewport, the widget that receives the presses over the cells.
    QScroller::grabGesture(csvTable_->viewport(), QScroller::LeftMouseButtonGesture);
    // Measures the cells, so it has to come after setModel.
    csvTable_->resizeColumnsToContents();
    auto* fill = new QVBoxLayout(vMain_);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    // The title sits in the layout above the table and not inside it, so it stays in place while
    // the table scrolls. Two title lines become one label with a line break between them.
    if (!model->titleLines().isEmpty()) {
        csvTitle_ = new LKLabel(vMain_, LKLabelStyle::forSizeCode(2, LabelWeight::Bold, UIColorExt::darkTextColor()));
        csvTitle_->setObjectName(QStringLiteral("csvTitle"));
        csvTitle_->setWordWrap(true);
        csvTitle_->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
        csvTitle_->setText(model->titleLines().join(QLatin1Char('\n')));
        fill->addWidget(csvTitle_);
    }
    fill->addWidget(csvTable_);
}

// Runs once directly from setupUI and again on each loadStarted. It clears an earlier failure
// notice before the indicator appears.
void OpenDocumentWebController::webViewDidStartProvisionalNavigation()
{
    vMain_->hideEmptyView();
    vMain_->setActivityIndicatorVisible(true);
}

void OpenDocumentWebController::webViewDidFinish(bool ok)
{
    // The indicator stops on success and failure alike, before any notice is shown.
    vMain_->setActivityIndicatorVisible(false);
    if (ok)
        return;
    // A failed load says so over the content instead of leaving an endless spinner.
    DocumentViewing::showLoadFailure(vMain_);
}

// --- Share ---

void OpenDocumentWebController::shareAction()
{
    // The button is hidden for an empty address, but this method is public and can be called
    // without it.
    if (urlLocalLink_.isEmpty())
        return;
    // A share while an earlier sheet is open closes that sheet only, never the viewer.
    platform::ui::ShareSheet::toggle(popoverShareController_, urlLocalLink_, this, btnShare_, this);
}

// Takes down one layer per press: the share sheet, then the export picker, then the viewer.
// Dismissing the picker counts as a cancel, and the viewer stays open.
void OpenDocumentWebController::dismissAction()
{
    if (popoverShareController_ && popoverShareController_->isShown()) {
        popoverShareController_->dismiss();
        return;
    }
    if (saving_.picker() && saving_.picker()->isPresented()) {
        saving_.picker()->dismiss();
        return;
    }
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->dismissViewController(true);
    else
        dismissViewController(true);
}

// --- Download ---

void OpenDocumentWebController::downloadAction()
{
    shouldDownloadFile();
}

void OpenDocumentWebController::shouldDownloadFile()
{
    const DocumentViewing::Kind kind = DocumentViewing::kindOf(urlLocalLink_);
    if (kind == DocumentViewing::Unsupported)
        return;
    // For example, an address ending in "png" goes to the photo library, and one ending in "pdf"
    // to the export picker.
    if (DocumentViewing::isPicture(kind))
        saveImage();
    else
        saveFile();
}

void OpenDocumentWebController::saveImage()
{
    // The status is read afresh on every press, so a permission changed in the settings counts the
    // next time.
    handlePhoto(platform::Photos::authorizationStatus());
}

// Handles the current status and also the answer to a permission request, so a fresh answer goes
// through the same branches. The callbacks are passed by position: ask for permission, report an
// unsupported device, offer the settings, save. Changing their order would attach them to the
// wrong status.
void OpenDocumentWebController::handlePhoto(int status)
{
    DocumentViewing::followPhotoStatus(
        status, {[this] {
                     platform::Photos::requestAuthorization(
                         platform::ui::guarded(this, [this](int answer) { handlePhoto(answer); }));
                 },
                 [this] { showToastWithMessage(platform::localized("Download-DeviceUnsupported", "Common")); },
                 [this] {
                     Router::showAlert(this, platform::localized("Common-Warning", "Common"), platform::localized("Download-PhotosPermissionPrompt", "Common"),
                                       platform::localized(
                                           QStringLiteral("Notification-GoToSettings"), QStringLiteral("Setting")),
                                       platform::localized("Common-Ignore", "Common"), [](bool openSettings) {
                                           // Opening the settings does not resume the save; the
                                           // user has to press download again afterwards.
                                           if (openSettings)
                                               platform::Photos::openSettings();
                                       });
                 },
                 [this] { saveImageToLibrary(); }});
}

void OpenDocumentWebController::saveImageToLibrary()
{
    saving_.savePicture(urlLocalLink_, vMain_);
}

void OpenDocumentWebController::saveFile()
{
    // saving_ keeps hold of the picker, which is how dismissAction finds an open one.
    saving_.exportFile(urlLocalLink_);
}
