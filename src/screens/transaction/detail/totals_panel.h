#pragma once

#include "components/base_view.h"

#include <QString>

#include <functional>

class LKButton;
class LKLabel;
class QAbstractButton;
class TransInvoice;

namespace platform::ui {
class ImageView;
}

// The totals panel at the bottom of the transaction detail screen: the sums of the shown
// document over its approval line. Documents show the subtotal, a "more amounts" line that
// expands into up to seven detail rows (by a tap on it, or a drag on the panel: up expands,
// down collapses) and the balance due; payments show the total payment amount, the withholding
// and the total amount. The bottom line exists twice, plain and with the approve button; the
// screen's approval rule picks one (setApproveLineVisible).
//
// Amounts are the service's texts with a sign in front; the "more amounts" summary, and a tax
// that several summary rows of one name add up to, are formatted here behind the screen's
// currency prefix ("Rp." or "(US)$"). Every child is a member under its outlet name and
// carries that name as objectName.
class TotalsPanel : public BaseView {
    Q_OBJECT
public:
    explicit TotalsPanel(QWidget* parent = nullptr);

    // How long a drag animates the panel open or closed.
    static constexpr int kExpandAnimationMs = 200;

    // --- Filling ---

    // The fixed captions (the screen's localisation step).
    void localization();
    // The document layout from `document`; switches `currentcy` to "(US)$" for a document in
    // US dollars (it never switches back). The expanded or collapsed state is kept.
    void setupViewBottom(const TransInvoice& document, QString& currentcy);
    // The payment layout from `document`.
    void setupViewBottomForPayment(const TransInvoice& document);
    // The document layout with one line per tax (taxes that share a name keep lines of their
    // own): `currentcy` becomes "(US)$" for a document in US dollars and "Rp." otherwise.
    void setupViewBottomPerTax(const TransInvoice& document, QString& currentcy);
    // The document layout for an expense: `currentcy` becomes "(US)$" for one in US dollars and
    // "Rp." otherwise; each tax has a line of its own, and payments made show whatever the status.
    // An expense has only taxes, withholding and payments under its subtotal: no other row shows,
    // and "more amounts" is the taxes less the withholding and the payments.
    void setupViewBottomForExpense(const TransInvoice& expense, QString& currentcy);
    // Shows the approve line in place of the plain one, or the plain one.
    void setApproveLineVisible(bool visible);
    // On a phone with a home indicator (`bottomInset` above 0): the plain bottom line keeps the
    // inset free under it, and the approve line takes `approveLineHeight` with its content at the
    // top (the room under it is the indicator's). An inset of 0 gives both their own heights.
    void keepClearOfHomeIndicator(int bottomInset, int approveLineHeight);

    // --- Expanding ---

    // Shows the filler of the expanded block exactly when none of the seven rows shows.
    void canExpandView();
    // Applies the toggle's state (expanded when checked) at once.
    void expandMoreAmount();
    // The tap on the "more amounts" line: inverts the state, at once.
    void loadMoreAmountAction();
    // One change of a drag on the panel, `up` points upwards (the finger's movement against the
    // screen's y axis). Nothing while the drag is switched off or for no vertical movement;
    // otherwise up expands and down collapses, animated over kExpandAnimationMs, and further
    // drags are refused until the animation ends.
    void panGestureView(double up);
    // The drag's switch: off for payments (the screen's bind step).
    bool isPanGestureEnabled() const { return panGestureEnabled_; }
    void setPanGestureEnabled(bool enabled) { panGestureEnabled_ = enabled; }
    bool isExpanded() const;
    // The name of the arrow's image now ("ic-sale-down-blue" or "ic-sale-up-blue").
    QString moreAmountImageName() const { return moreAmountImageName_; }

    // --- Texts the panel builds ---

    struct TaxTexts {
        QString captions;  // one line per tax
        QString amounts;   // one signed amount per line
    };
    // The tax lines of the document: one per tax name, in the order of first appearance, the
    // rows of one name added up.
    static TaxTexts taxTexts(const TransInvoice& document, const QString& currentcy);
    // The tax lines of an expense: one per tax, in order, with the service's amount; taxes that
    // share a name keep lines of their own.
    static TaxTexts taxLinesPerTax(const TransInvoice& document);
    // What "more amounts" adds to the subtotal: the balance due less the subtotal for purchase
    // invoices and orders, else the shipping and taxes less deposit, withholding, payments and
    // discounts.
    static double moreAmounts(const TransInvoice& document);
    static double moreAmountsOfExpense(const TransInvoice& expense);
    // "-Rp. 2.000,5", "Rp. 0", "(US)$ 12,5".
    static QString moreAmountsText(const TransInvoice& document, const QString& currentcy);

    // The document detail's shadow on `vShadowBottom`, its path the panel's bounds as they are now
    // grown by the spread: the screen gives it again on every layout pass of the panel.
    void applyShadow();

    // --- What the screen hears ---

    std::function<void()> onApprove;   // the approve button
    std::function<void()> onDownload;  // the download button (kept hidden by the screen)

    // --- Outlets ---

    QWidget* vShadowBottom = nullptr;  // the panel itself: it carries the shadow
    QWidget* vSubtotal = nullptr;
    LKLabel* lblSubtotalTitle = nullptr;
    LKLabel* lblSubtotalValue = nullptr;
    LKLabel* lblMoreAmounts = nullptr;
    platform::ui::ImageView* imgSaleDown = nullptr;
    LKLabel* lblMoreAmountValue = nullptr;
    QAbstractButton* btnMoreAmount = nullptr;
    QWidget* vEmpty = nullptr;
    QWidget* vContainItemsOfSubtotal = nullptr;
    QWidget* discountPerLineView = nullptr;
    LKLabel* discountPerLineTitleLabel = nullptr;
    LKLabel* discountPerLineValueLabel = nullptr;
    QWidget* discountView = nullptr;
    LKLabel* discountTitleLabel = nullptr;
    LKLabel* discountValueLabel = nullptr;
    QWidget* taxView = nullptr;
    LKLabel* taxTitleLabel = nullptr;
    LKLabel* taxValueLabel = nullptr;
    QWidget* shippingFeeView = nullptr;
    LKLabel* shippingFeeTitleLabel = nullptr;
    LKLabel* shippingFeeValueLabel = nullptr;
    QWidget* withholdingView = nullptr;
    LKLabel* withholdingTitleLabel = nullptr;
    LKLabel* withholdingValueLabel = nullptr;
    QWidget* depositView = nullptr;
    LKLabel* depositTitleLabel = nullptr;
    LKLabel* depositValueLabel = nullptr;
    QWidget* paymentPaidView = nullptr;
    LKLabel* paymentPaidTitleLabel = nullptr;
    LKLabel* paymentPaidValueLabel = nullptr;
    QWidget* emptyExtensionView = nullptr;
    QWidget* vTotalPayment = nullptr;
    LKLabel* lblTotalPaymentTitle = nullptr;
    LKLabel* lblTotalPaymentValue = nullptr;
    LKLabel* lblWithholdingTitle = nullptr;
    LKLabel* lblWithholdingValue = nullptr;
    QWidget* vLineBalanceDue = nullptr;  // the divider above the bottom line
    QWidget* balanceDueNormalView = nullptr;
    LKLabel* balanceDueTitleLabel = nullptr;
    LKLabel* balanceDueValueLabel = nullptr;
    QWidget* balanceDueApproveView = nullptr;
    LKLabel* balanceDueTitleApprove = nullptr;
    LKLabel* balanceDueValueApprove = nullptr;
    LKButton* btnApproval = nullptr;
    LKButton* btnDownload = nullptr;

protected:
    void initialization() override;

private:
    void build();
    // The seven detail rows, in order.
    QList<QWidget*> detailRows() const;
    void setMoreAmountImage(const QString& name);
    void animateExpandMoreAmount();

    bool panGestureEnabled_ = true;
    bool dragDecided_ = false;  // the current drag has made its change
    QString moreAmountImageName_;
};
