#pragma once

#include "components/base_view_controller.h"
#include "models/enum_util.h"
#include "platform/ui/floating_action_button.h"
#include "screens/transaction/detail/transaction_detail_rules.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "screens/transaction/transaction_view_model.h"

#include <QPointer>
#include <QPushButton>
#include <QUrl>

#include <functional>
#include <memory>

class BaseScreenView;
class QLabel;
class TotalsPanel;
class TransInvoice;

// The detail screen of sales and purchase documents, expenses and payments (storyboard
// "Transaction", identifier "TransactionDetailController"). For now it shows the document's
// kind and number; the screen reads the full document from the service itself.
class TransactionDetailController : public BaseViewController {
    Q_OBJECT
public:
    explicit TransactionDetailController(QWidget* parent = nullptr);

    // The document to show.
    std::shared_ptr<TransInvoice> detail() const { return detail_; }
    void setDetail(const std::shared_ptr<TransInvoice>& detail);

protected:
    void viewDidLoad() override;

private:
    void showDocument();

    std::shared_ptr<TransInvoice> detail_;
    QLabel* heading_ = nullptr;

    // Totals panel, approval, menus, options and PDF (transaction_detail_extension.cpp)
public:
    // The actions of the approve button, the option button and the download button.
    void approveAction();
    void optionAction();
    void downloadAction();

    // The totals panel in the bottom area, made on first use.
    TotalsPanel* totalsPanel();

    // Steps of the bind after each load, in the screen's order.
    void setupRightBarButtonItems();
    void setupViewBottomForPayment();
    void setupViewBottom();
    void setupApproveNew();
    // Asks the service whether the user may approve the document; one check at a time.
    void checkIfUserCanApprove();

    // The approval log is offered in the menus.
    bool showApprovalLog() const;

    // The floating menu of documents, and that of payments, built anew from the document.
    void setupActionButton();
    void setupFloatingButtonForPaymentTransaction();
    // The menu's button image follows its state.
    void floatingButtonOpened(platform::ui::FloatingActionButton* button);
    void floatingButtonClosed(platform::ui::FloatingActionButton* button);

private:
    void callApproval();
    void logApprovalEvent();

    void selectOptionSheet();
    bool isSupportedEditOption() const;
    bool isCheckEditable() const;
    bool isSupportedInvoiceDeleteOption() const;
    bool isSupportedEditDraftTransaction() const;
    void deleteTransactionConfirmation();
    void deleteTransactionConfirmation(std::function<void(bool)> completion);
    void callDeleteApi();
    void logDeleteAnalytics();
    void bindingSuccessDelete();

    void downloadTransaction();
    void exportOrderType();
    void downloadFromUrl(const QUrl& url);
    void downloadFromDetail();
    // Opens a downloaded PDF in the document viewer.
    void openDownloadedFile(const QUrl& fileUrl);

    // The menu's button, made on first use and emptied for a new menu.
    platform::ui::FloatingActionButton* prepareActionButton();
    void setupFloatItem(const TransactionDetailRules::MenuItem& entry);
    void runMenuAction(TransactionDetailRules::MenuAction action);
    void convertTo(TransactionVariantType variant);
    void createPayment();
    void shareLinkAction();

    QPointer<TotalsPanel> totalsPanel_;

    // The screen's own members that the block above reads, as the screen declares them; they
    // go when the block joins the screen.
public:
    void setViewModel(std::unique_ptr<TransactionViewModel> viewModel) { transactionVM = std::move(viewModel); }
    TransactionViewModel* viewModel() const { return transactionVM.get(); }
    TransactionDetailControllerDelegate* delegate() const
    {
        return qobject_cast<TransactionDetailControllerDelegate*>(delegate_.data());
    }
    QObject* delegateObject() const { return delegate_; }
    void setDelegateObject(QObject* delegate) { delegate_ = delegate; }
    void getDetail(bool isPullRefresh);
    void localization();
    bool isCheckRoleHistory() const;

    QPointer<BaseScreenView> vMain;
    QPointer<QPushButton> btnHistory;
    QPointer<QPushButton> btnOption;
    QPointer<QWidget> vBottom;
    QPointer<platform::ui::FloatingActionButton> btnAction;
    bool isReloadPageParent = false;
    bool isCallingAPI = false;
    bool userCanApprove = false;
    QString currentcy = QStringLiteral("Rp.");
    bool isFromDraftTransaction = false;

private:
    QPointer<QObject> delegate_;
    bool isLoading = false;
    std::unique_ptr<TransactionViewModel> transactionVM = std::make_unique<TransactionViewModel>();
};
