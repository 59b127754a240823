#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/share_sheet.h"
#include "screens/transaction/viewer/document_viewing.h"

#include <QPointer>
#include <QUrl>

#include <optional>

class BaseScreenView;
class LKLabel;
class QTableView;
class QToolButton;
namespace platform::ui {
class WebView;
}

// Shows one document (a file the app has downloaded, or a web address) full screen under a header
// bar with its title and three buttons: close, share and download. Download puts a picture ("png",
// "jpg") into the photo library after the user's permission, and a "pdf", "csv", "xls" or "xlsx"
// file wherever the user chooses in the export picker; share offers the document's address.
class OpenDocumentWebController : public BaseViewController {
    Q_OBJECT
    // The opener's inputs: the document's address (a file or web address) and its title.
    Q_PROPERTY(QString urlLocalLink READ urlLocalLinkText WRITE setUrlLocalLinkText)
    Q_PROPERTY(QString titleLocal READ titleLocal WRITE setTitleLocal)
public:
    explicit OpenDocumentWebController(QWidget* parent = nullptr);
    ~OpenDocumentWebController() override;

    QUrl urlLocalLink() const { return urlLocalLink_; }
    void setUrlLocalLink(const QUrl& url) { urlLocalLink_ = url; }
    // The address as text: with a scheme as it stands, an absolute path as that file.
    QString urlLocalLinkText() const { return urlLocalLink_.toString(); }
    void setUrlLocalLinkText(const QString& text);
    QString titleLocal() const { return titleLocal_; }
    void setTitleLocal(const QString& title) { titleLocal_ = title; }
    // The kind to show the document as, whatever its address ends in; without one the
    // address's extension decides. A CSV file shows as a table, every other kind in the web view.
    std::optional<DocumentViewing::Kind> documentKind() const { return documentKind_; }
    void setDocumentKind(std::optional<DocumentViewing::Kind> kind) { documentKind_ = kind; }

    BaseScreenView* vMain() const { return vMain_; }
    platform::ui::WebView* webView() const { return webView_; }
    // The table of a CSV document (none for other kinds).
    QTableView* csvTable() const { return csvTable_; }
    // The CSV file's title lines above its table (null when the file has none).
    LKLabel* csvTitle() const { return csvTitle_; }
    // The share sheet of the last share while it is open.
    platform::ui::ShareSheet* popoverShareController() const { return popoverShareController_; }
    LekoraDocumentPickerViewController* documentPicker() const { return saving_.picker(); }

    void shareAction();
    void dismissAction();
    // Wraps the viewer in a navigation stack of its own and presents it full screen from `from`.
    void show(platform::ui::ViewController* from);
    void downloadAction();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void setupUI();
    void checkType();
    void shouldDownloadFile();
    void saveImage();
    void handlePhoto(int status);
    void saveFile();
    void saveImageToLibrary();

private:
    void build();
    void showCsvTable();
    void webViewDidStartProvisionalNavigation();
    void webViewDidFinish(bool ok);

    QUrl urlLocalLink_;
    QString titleLocal_;
    std::optional<DocumentViewing::Kind> documentKind_;
    QWidget* header_ = nullptr;
    LKLabel* lblTitle_ = nullptr;
    QToolButton* btnClose_ = nullptr;
    QToolButton* btnShare_ = nullptr;
    QToolButton* btnDownload_ = nullptr;
    BaseScreenView* vMain_ = nullptr;
    platform::ui::WebView* webView_ = nullptr;
    QTableView* csvTable_ = nullptr;
    LKLabel* csvTitle_ = nullptr;
    QPointer<platform::ui::ShareSheet> popoverShareController_;
    DocumentViewing::Saving saving_{this};
};
