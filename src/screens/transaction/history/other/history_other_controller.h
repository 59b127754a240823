#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/page_view_controller.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>

class BaseScreenView;
class QLabel;
class TransInvoice;

// The payments and returns of a sales or purchase invoice, or the payments of an expense
// (storyboard "Transaction", identifier "HistoryOtherController"): one or two tabs under a bar
// whose underline slides to the selected title, over a pager of "HistoryOtherItemController"
// pages that each load the related documents of one kind. A tap on a title or a swipe of the
// pages moves between them.
class HistoryOtherController : public BaseViewController,
                               public platform::ui::PageViewControllerDataSource,
                               public platform::ui::PageViewControllerDelegate {
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<TransInvoice> detail READ detail WRITE setDetail)
public:
    using ViewController = platform::ui::ViewController;
    using PageViewController = platform::ui::PageViewController;

    static constexpr int kUnderlineMs = 300;
    static constexpr int kUnderlineHeight = 4;

    explicit HistoryOtherController(QWidget* parent = nullptr);

    // The document whose history is shown; set by the opener before the screen loads.
    std::shared_ptr<TransInvoice> detail() const { return detail_; }
    void setDetail(const std::shared_ptr<TransInvoice>& detail) { detail_ = detail; }

    // Where the underline goes for the selected tab, in points from the bar's leading edge, on a
    // screen `screenWidth` wide: under the first title (`titleWidth` being that title's width in
    // the bold face plus 4), centred on the only tab of an expense, or under the second title
    // (`secondTitle` being its frame in the second tab).
    struct Underline {
        double offset = 0;
        double width = 0;
    };
    static Underline underlineFor(qint64 index, bool expense, double titleWidth, double screenWidth,
                                  const QRectF& secondTitle);

    void firstAction();
    void secondAction();
    // The page of each tab, made on first use and kept.
    const QList<QPointer<ViewController>>& pages();
    // One page listing the documents of `type` related to the document.
    virtual ViewController* createPackageView(qint64 type);

    qint64 currentIndex() const { return currentIndex_; }
    const QStringList& tabName() const { return tabName_; }
    // Where the underline is headed (it slides there over kUnderlineMs).
    Underline underline() const { return underline_; }
    PageViewController* pageViewController() const { return pageViewController_; }

    ViewController* pageViewControllerViewControllerBefore(PageViewController* pager, ViewController* page) override;
    ViewController* pageViewControllerViewControllerAfter(PageViewController* pager, ViewController* page) override;
    void pageViewControllerDidFinishAnimating(PageViewController* pager, bool finished,
                                              const QList<ViewController*>& previousViewControllers,
                                              bool completed) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    ViewController* childForAppearance() const override { return pageViewController_; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void localization();
    void setupView();
    void setCurrentIndex(qint64 index);
    void setPageIndex(qint64 index);
    void activeFirstButton(bool active);
    void activeSecondButton(bool active);
    // The underline's frame for an offset and width along the menu (its lower edge).
    QRect underlineFrame(const QRectF& frame) const;
    void placeUnderline(const QRectF& frame);
    QList<ViewController*> pageList();

    std::shared_ptr<TransInvoice> detail_;
    BaseScreenView* vMain_ = nullptr;
    QWidget* vMenu_ = nullptr;
    QWidget* vTab1_ = nullptr;
    QLabel* lblFirst_ = nullptr;
    QWidget* vTab2_ = nullptr;
    QLabel* lblSecond_ = nullptr;
    QWidget* vLine_ = nullptr;
    QWidget* vContainer_ = nullptr;
    QStringList tabName_;
    qint64 currentIndex_ = 0;
    Underline underline_;
    PageViewController* pageViewController_ = nullptr;
    std::optional<QList<QPointer<ViewController>>> pages_;
};
