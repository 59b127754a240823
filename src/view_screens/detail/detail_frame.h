#pragma once

#include "components/base_view_controller.h"
#include "models/title_content_object.h"
#include "platform/error.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/table_view.h"
#include "screens/other_info/cells/photo_list_table_view_cell.h"
#include "screens/other_info/cells/tags_table_view_cell.h"
#include "screens/shell/csat_special_view_controller_delegate.h"
#include "view_screens/detail/expense/sale_detail_footer_view.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class BaseScreenView;
class DetailTransactionViewControllerDelegate;
class LKLabel;
class QPushButton;
class QVBoxLayout;
class TotalsPanel;
class TransInvoice;
class TransactionViewModel;

namespace DetailTableParts {
struct Chrome;
}
namespace platform::ui {
class ShareSheet;
}

// The frame of the detail screens that draw their own header bar over one stored document (the
// sales and purchase detail, the expense detail, the payment detail): the bar with back, history
// and options, a table of the document's information card, its foldable lines and its foldable
// other information (tags and attachments among them), the amounts panel under the table, and
// the floating menu. It reads the document on load, on pull-to-refresh and after every change
// made here, and shows a failed request in one way: the no-connection view, the error view with
// Retry while nothing is shown, else the toast form. The option sheet's delete asks first, then
// leaves; approve asks first, then reads the document again; the PDF opens in the viewer.
//
// A detail derives from it, answers the requests (`requestDetail` and its siblings) and fills the
// parts that are its own (the card, the lines, the other information, the amounts, the menu);
// what else differs between the details is in `Settings`.
class DetailFrame : public BaseViewController,
                    public platform::ui::TableViewDataSource,
                    public platform::ui::TableViewDelegate,
                    public platform::ui::FloatingActionButtonDelegate,
                    public TagsTableViewCellDelegate,
                    public PhotoListTableViewCellDelegate,
                    public SaleDetailFooterViewDelegate,
                    public CSATSpecialViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(SaleDetailFooterViewDelegate CSATSpecialViewControllerDelegate)
public:
    static constexpr int kSectionHeaderHeight = 48;
    static constexpr int kNoSectionViewHeight = 0;
    static constexpr int kInfoSection = 0;
    static constexpr int kLinesSection = 1;
    static constexpr int kOtherInfoSection = 2;

    // What the details do differently, each given by the detail in its constructor.
    static constexpr int kSmallFloatingIconSize = 24;

    struct Settings {
        // The amounts panel's shadow, given once the screen first appears.
        qreal panelShadowAlpha = 0.1;
        qreal panelShadowX = 0;
        // On a phone with a home indicator the approve block is taller (not for the expense,
        // which has none).
        bool panelClearOfHomeIndicator = true;
        // Under the other information: "Last updated" with the history button; without it (the
        // payment) plain room of `otherInfoFooterHeight`, so that its rows clear the panel.
        bool lastUpdatedFooter = true;
        int otherInfoFooterHeight = 0;
        // After a delete the screen leaves by itself when no opener took it; the expense detail
        // leaves that to its opener.
        bool leavesAfterDelete = true;
        // After an approval with the survey to show: the sales and purchase detail reads the
        // document again once the survey closes; the payment detail at once, under the survey.
        bool readsAgainAfterSurvey = true;
        // The floating menu's icon size (the sales and purchase and the expense menus take the
        // smaller `kSmallFloatingIconSize`); 0 keeps the kit's.
        int floatingIconSize = 0;
    };

    // One item of the floating menu.
    struct FloatingAction {
        QString name;
        QString title;
        QString icon;
        std::function<void()> run;
    };

    explicit DetailFrame(const Settings& settings, QWidget* parent = nullptr);
    ~DetailFrame() override;

    const Settings& settings() const { return settings_; }

    // --- Inputs of the opener ---

    // Held weakly: told of a delete and, on back after a change, to reload (when it adopts
    // DetailTransactionViewControllerDelegate).
    QObject* delegate() const { return delegate_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }
    // Set by an opener that wants the reload answer on back whatever happened here.
    bool isReloadParent() const { return isReloadParent_; }
    void setIsReloadParent(bool reload) { isReloadParent_ = reload; }

    // --- State ---

    // A detail request has answered (success or failure): the table has its sections from then on.
    bool isCallDetail() const { return isCallDetail_; }
    // A delete or an approval is under way.
    bool isLoading() const { return isLoading_; }
    // Something changed here: back asks the opener to reload.
    bool isReloadPageParent() const { return isReloadPageParent_; }
    // "Rp." or "(US)$".
    QString currentcy() const { return currentcy_; }
    QList<std::shared_ptr<HeaderObject>> arrayHeader;
    QList<std::shared_ptr<TitleContentObject>> arrayTitleOfOtherInfo;

    // --- Outlets ---

    QPointer<BaseScreenView> mainView;
    QPointer<QWidget> headerBar;
    QPointer<LKLabel> titleLabel;
    QPointer<QPushButton> backButton;
    QPointer<QPushButton> historyButton;
    QPointer<QPushButton> optionButton;
    QPointer<platform::ui::TableView> tableview;
    // Each detail names it as its own outlet.
    QPointer<TotalsPanel> amountsPanel;
    // Made with the frame, hidden while the menu has no item.
    QPointer<platform::ui::FloatingActionButton> btnAction;

    // --- Steps and actions ---

    void getTransactionDetail(bool refresh);
    void backAction();
    virtual void historyAction() = 0;
    void optionAction();
    void deleteTransactionConfirmation();
    void deleteTransaction();
    void approveAction();
    void callApproveApi();
    // The satisfaction popup of a feature (CSATType) over the detail, which it tells when it
    // closes; false when none opens.
    bool openCSAT(qint64 type);
    // Logs the detail's PDF event, then fetches and opens the PDF.
    void downloadAction();
    void shareTransactionLink();
    // A section header's tap: opens or closes that section.
    void clickHeader(bool isOpened, qint64 index);

    // --- Table ---

    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

    // --- Answers ---

    void clickFooterAt(qint64 index) override;
    void reloadTags() override;
    void selectedAttachment(const std::shared_ptr<TransAttachment>& attachment) override;
    void floatingButtonOpened(platform::ui::FloatingActionButton* button) override;
    void floatingButtonClosed(platform::ui::FloatingActionButton* button) override;
    void closeCSATScreen(bool isSent) override;

    // The banner's key after a delete ("TransactionQuote-DeleteSuccess").
    static QString deleteSuccessKey(qint64 type);

protected:
    using Table = platform::ui::TableView;
    using Row = platform::ui::IndexPath;
    using Cell = platform::ui::TableViewCell;
    using Error = std::optional<platform::Error>;
    using DocumentAnswer = std::function<void(const std::shared_ptr<TransInvoice>& document, const Error& error)>;
    using FlagAnswer = std::function<void(bool flag, const Error& error)>;
    using TextAnswer = std::function<void(const QString& text, const Error& error)>;
    // The PDF's local file, or a failure: `retryable` when the user may ask again from the
    // failure display, else (a second fetch, an address not of the service's making) a toast.
    using PdfAnswer = std::function<void(const std::optional<QUrl>& file, const Error& error, bool retryable)>;

    // The shown document (null before the opener gives one).
    const std::shared_ptr<TransInvoice>& document() const { return document_; }
    void setDocument(const std::shared_ptr<TransInvoice>& document) { document_ = document; }
    void markReloadPageParent() { isReloadPageParent_ = true; }
    // The amounts panel switches the currency by the document's.
    QString& currentcyToFill() { return currentcy_; }
    DetailTransactionViewControllerDelegate* openerDelegate() const;

    // --- The detail's requests, each answered once ---

    virtual void requestDetail(DocumentAnswer answer) = 0;
    virtual void requestDelete(FlagAnswer answer) = 0;
    virtual void requestPdf(PdfAnswer answer) = 0;
    // Details that offer no approval or share link never ask.
    virtual void requestApprove(FlagAnswer answer);
    virtual void requestShareLink(TextAnswer answer);

    // --- The detail's own parts ---

    // The bar's buttons between history and options (the payment's PDF button).
    virtual void addBarButtons(const DetailTableParts::Chrome& chrome);
    // The frame is built: the detail registers the cells of its card and its lines, names its
    // outlets and sets up its panel.
    virtual void didBuild() = 0;
    // The texts of the title and the amounts panel; run on load and after an approval.
    virtual void localization() = 0;
    // The amounts panel filled from the document (and shown by the frame).
    virtual void setupViewBottom() = 0;
    // `arrayHeader` (the lines' and the other information's headers) and the other information
    // (`addOtherInfo`) of the document; run on every load, which opens both sections again.
    virtual void initData() = 0;
    virtual int lineCount() const = 0;
    virtual Cell* infoCell(Table* table, const Row& indexPath) = 0;
    // Null for a row the document does not have.
    virtual Cell* lineCell(Table* table, const Row& indexPath) = 0;
    virtual void didSelectLine(int row);
    virtual bool showsHistory() const;
    virtual bool offersEdit() const = 0;
    virtual bool offersDelete() const = 0;
    virtual void editDocument() {}
    // The event logged after an approval; empty for none.
    virtual QString approvalEvent() const { return QString(); }
    // The event logged when the user asks for the PDF; empty for none.
    virtual QString pdfEvent() const = 0;
    virtual QList<FloatingAction> floatingActions() const { return {}; }

    void addOtherInfo(const QString& title, const QString& content);
    // Fetches the PDF and opens it in the viewer.
    void exportDocument();
    // The three-way display of a failed action; `retry` runs only when the user asks.
    void showActionFailure(const platform::Error& error, void (DetailFrame::*retry)());
    // The opened form may have gone already: this screen never takes itself off.
    void popFormOver(bool animated);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void build();
    void showDocument();
    void setupRightBarButtonItems();
    void setupActionButton();
    void approvalSuccess();
    void openPdf(const QUrl& file);

    const Settings settings_;
    std::shared_ptr<TransInvoice> document_;
    QPointer<QObject> delegate_;
    QPointer<platform::ui::ShareSheet> shareSheet_;
    QString currentcy_ = QStringLiteral("Rp.");
    bool isReloadParent_ = false;
    bool isCallDetail_ = false;
    bool isLoading_ = false;
    bool isReloadPageParent_ = false;
    // The document has been shown once: a failed reload keeps it on screen.
    bool hasShownDocument_ = false;
    // The amounts panel has its shadow.
    bool once_ = false;
};

// A detail whose requests go through the transaction view model (the sales and purchase detail,
// the payment detail).
class TransactionDetailFrame : public DetailFrame {
    Q_OBJECT
public:
    explicit TransactionDetailFrame(const Settings& settings, QWidget* parent = nullptr);
    ~TransactionDetailFrame() override;

    // A test hands the screen a fake before it loads.
    void setViewModel(std::unique_ptr<TransactionViewModel> viewModel);

protected:
    // The service makes the PDF and names the address to fetch it from; otherwise the request
    // layer saves the document's PDF itself.
    virtual bool exportsThroughAddress() const = 0;

    void requestDetail(DocumentAnswer answer) override;
    void requestDelete(FlagAnswer answer) override;
    void requestApprove(FlagAnswer answer) override;
    void requestShareLink(TextAnswer answer) override;
    void requestPdf(PdfAnswer answer) override;

private:
    std::unique_ptr<TransactionViewModel> viewModel_;
};
