/*
 * Builds the page's widgets once, in the constructor, and from then on only shows, hides, refills
 * and recolours them. One scroll area holds a column of search row, failure notice, table, empty
 * view and error view; showRows, showSearching, showEmpty and showFailure decide which of the last
 * three is visible and whether the page scrolls. Typing, cancelling, pulling and load-more leave
 * as signals, while the two Retry buttons run the function handed in with the failure. The search
 * row's spinner is already turning when the constructor returns, so the owner has to stop it once
 * the first answer is in.
 */
#include "components/paged_letter_list_view.h"

#include "components/base_view.h"
#include "components/default_header.h"
#include "components/error_presentation.h"
#include "components/kit_styles.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScroller>
#include <QScrollerProperties>
#include <QVBoxLayout>

using platform::ui::TableView;

PagedLetterListView::PagedLetterListView(const Settings& settings, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pagedLetterList"));
    build(settings);
}

PagedLetterListView::EmptyTexts PagedLetterListView::EmptyTexts::general()
{
    return {QStringLiteral("NoResultFound"), platform::localized("EmptyTitle-General"), QString()};
}

PagedLetterListView::EmptyTexts PagedLetterListView::EmptyTexts::noResultFound()
{
    // Same image as general(); only the texts tell the two apart.
    return {QStringLiteral("NoResultFound"), platform::localized("No Result Found", "Product"),
            platform::localized("Try another keyword", "Product")};
}

// Runs once, from the constructor. The show methods use these widgets without a null check, so
// everything but the add button has to be created here whatever the settings say.
void PagedLetterListView::build(const Settings& settings)
{
    cancelButton_ = settings.cancelButton;
    // Copied, because showEmpty reads the texts long after the constructor, when the caller's
    // settings may be gone.
    emptyList_ = settings.emptyList;
    noResult_ = settings.noResult;
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    scrollView_ = new platform::ui::ScrollView(this);
    scrollView_->setObjectName(QStringLiteral("scrollView"));
    // The rows hear a press at once; the scroll area still takes a vertical drag.
    QScroller* scroller = QScroller::scroller(scrollView_->viewport());
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0.0);
    // scrollerProperties() hands out a copy, so the new delay counts only once it is set back.
    scroller->setScrollerProperties(properties);
    page->addWidget(scrollView_, 1);

    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("vContent"));
    // What it holds hangs from the top: growing with a page of rows paints only what is new.
    content_->setAttribute(Qt::WA_StaticContents);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    txtSearch_ = new QLineEdit(content_);
    txtSearch_->setObjectName(settings.searchName);
    txtSearch_->setAccessibleName(settings.searchName);
    txtSearch_->setMinimumHeight(kTextFieldHeight);
    txtSearch_->setClearButtonEnabled(true);
    KitStyles::searchField(txtSearch_);
    txtSearch_->setPlaceholderText(platform::localized("Search", "Contact"));
    btnCancel_ = new QPushButton(platform::localized("Common-Cancel"), content_);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    btnCancel_->setFlat(true);
    btnCancel_->setFixedWidth(0);
    btnCancel_->setVisible(cancelButton_);
    loadingIcon_ = new platform::ui::ActivityIndicator(content_);
    loadingIcon_->setObjectName(QStringLiteral("loadingIcon"));
    // While idle the hidden spinner gives its width in the row back to the field, which has the
    // stretch.
    loadingIcon_->setHidesWhenStopped(true);
    searchRow->addWidget(txtSearch_, 1);
    searchRow->addWidget(btnCancel_);
    searchRow->addWidget(loadingIcon_);
    column->addLayout(searchRow);
    // textEdited follows the user's edits only; a setText from code does not raise searchEdited.
    connect(txtSearch_, &QLineEdit::textEdited, this, &PagedLetterListView::searchEdited);
    // The clear button empties the text without an edit.
    connect(txtSearch_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Deleting the last character by hand raises searchEdited as well as searchCleared, so a
        // listener has to bear both for one keystroke.
        if (text.isEmpty())
            Q_EMIT searchCleared();
    });
    // Return only takes the focus from the field; no signal of this page is raised for it.
    connect(txtSearch_, &QLineEdit::returnPressed, txtSearch_, &QWidget::clearFocus);
    connect(btnCancel_, &QPushButton::clicked, this, &PagedLetterListView::cancelTapped);

    notice_ = new QWidget(content_);
    notice_->setObjectName(QStringLiteral("reloadFailedNotice"));
    platform::ui::setBackgroundColor(notice_, Qt::white);
    auto* noticeRow = new QHBoxLayout(notice_);
    noticeRow->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    noticeLabel_ = new LKLabel(notice_, LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::orangeredColor()));
    noticeLabel_->setObjectName(QStringLiteral("lblReloadFailed"));
    noticeLabel_->setWordWrap(true);
    // The button looks up noticeAction_ when it is clicked, so setReloadFailed can change the
    // retry without building the button anew.
    noticeRetry_ = LKButton::initWithTitle(platform::localized("Common-Retry"), UIColorExt::blueColor(), [this] {
        if (noticeAction_)
            noticeAction_();
    });
    noticeRetry_->setParent(notice_);
    noticeRetry_->setObjectName(QStringLiteral("btnReloadRetry"));
    noticeRow->addWidget(noticeLabel_, 1);
    noticeRow->addWidget(noticeRetry_);
    notice_->hide();
    column->addWidget(notice_);

    tableView_ = new TableView(content_);
    tableView_->setObjectName(settings.tableName);
    tableView_->setAccessibleName(settings.tableName);
    tableView_->setEstimatedRowHeight(44);
    tableView_->setScrollEnabled(false);
    platform::ui::setBackgroundColor(tableView_->viewport(), UIColorExt::tableGroundColor());
    // No height until the table first reports its content: a content 480 high then makes the table
    // 480 high, and the column grows with it.
    tableView_->setFixedHeight(0);
    // The table is as high as its rows (it keeps only those in view alive): the scroll area
    // does all the scrolling.
    tableHeight_ = connect(tableView_, &platform::ui::ScrollView::contentSizeChanged, this,
                           [this](const QSize& size) { tableView_->setFixedHeight(size.height()); });
    column->addWidget(tableView_);
    tableView_->setFitsRowsInPage(true);

    emptyView_ = BaseView::create<LKEmptyView>(content_);
    emptyView_->setObjectName(QStringLiteral("emptyView"));
    emptyView_->hide();
    column->addWidget(emptyView_);
    errorView_ = BaseView::create<LKEmptyView>(content_);
    errorView_->setObjectName(QStringLiteral("errorView"));
    errorView_->setImageViewWidth(kEmptyImageWidthBig);
    errorView_->hide();
    column->addWidget(errorView_);
    // Takes the height left over, so a short list or an empty view stays right under the search
    // row.
    column->addStretch(1);
    scrollView_->setContentWidget(content_);
    // Both controls only pass the wish on. The owner ends their animation with stopSpinners once
    // the answer is in.
    scrollView_->addPullToRefresh([this] { Q_EMIT refreshAsked(); });
    scrollView_->addLoadMore([this] { Q_EMIT loadMoreAsked(); });

    // A child of the page and not of content_, so it stays in place while the rows scroll. Without
    // the setting addButton_ stays null, and callers of addButton() have to check for that.
    if (settings.addButton) {
        addButton_ = new platform::ui::FloatingActionButton(this);
        addButton_->setObjectName(settings.addButtonName);
        addButton_->setSize(kAddButtonSize);
        addButton_->setButtonColor(UIColorExt::blueColor());
        addButton_->setButtonImage(UIImageExt::imageNamed(QStringLiteral("Add")));
        QColor overlay = UIColorExt::navyBlueColor();
        overlay.setAlphaF(0.7f);
        addButton_->setOverlayColor(overlay);
        addButton_->setSticky(true);
        addButton_->setRotationDegrees(0);
    }
    // Colours the scroll area's viewport and content_ too, so it can only come after both exist.
    setGround(false);
    loadingIcon_->startAnimating();
}

// The early return looks at the page's own colour alone and takes it to stand for all three
// widgets, so they must be coloured together, here. A fresh widget does not fill its background,
// which lets the first call through whatever its palette holds.
void PagedLetterListView::setGround(bool white)
{
    const QColor ground = white ? QColor(Qt::white) : UIColorExt::solitudeBlueColor();
    // Each page shows the rows again: a ground set anew would repaint every row on screen.
    if (autoFillBackground() && palette().color(QPalette::Window) == ground)
        return;
    platform::ui::setBackgroundColor(this, ground);
    platform::ui::setBackgroundColor(scrollView_->viewport(), ground);
    platform::ui::setBackgroundColor(content_, ground);
}

// Leaves the reload notice as it is, since that line belongs over rows that are still shown; the
// owner hides it with an empty message. Scrolling is turned on again here because showEmpty may
// have turned it off.
void PagedLetterListView::showRows()
{
    emptyView_->hide();
    errorView_->hide();
    tableView_->show();
    scrollView_->setScrollEnabled(true);
    setGround(false);
}

void PagedLetterListView::showSearching()
{
    // Comes first for its resets of the empty views, scrolling and ground. It also shows the
    // table, so the hide below has to follow it.
    showRows();
    setReloadFailed(QString(), {});
    tableView_->hide();
    loadingIcon_->startAnimating();
}

void PagedLetterListView::showEmpty(bool searched)
{
    const EmptyTexts& texts = searched ? noResult_ : emptyList_;
    emptyView_->configureEmptyViewWithImage(UIImageExt::imageNamed(texts.image), texts.title, texts.detail);
    // The notice speaks of rows still on screen, and here none are left. The empty function drops
    // its stored retry as well.
    setReloadFailed(QString(), {});
    errorView_->hide();
    tableView_->hide();
    emptyView_->show();
    // Scrolling stays off until showRows, showSearching or showFailure turns it on again.
    scrollView_->setScrollEnabled(false);
    setGround(true);
}

void PagedLetterListView::showFailure(const QString& message, std::function<void()> retry)
{
    errorView_->configureEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("Failed")),
                                            ErrorPresentation::messageOf(message), QString());
    errorView_->setActionTitle(platform::localized("Common-Retry"), std::move(retry));
    // Leaves the error view's button as the one Retry on the page.
    setReloadFailed(QString(), {});
    emptyView_->hide();
    tableView_->hide();
    errorView_->show();
    // Pull-to-refresh still asks again.
    scrollView_->setScrollEnabled(true);
    setGround(true);
}

// The message decides whether the line shows, the function whether it has a button: a message with
// an empty function gives a line without Retry, and an empty message hides both.
void PagedLetterListView::setReloadFailed(const QString& message, std::function<void()> retry)
{
    noticeAction_ = std::move(retry);
    noticeLabel_->setText(message);
    // Tests the stored function, as `retry` has been moved from by now.
    noticeRetry_->setVisible(bool(noticeAction_));
    notice_->setVisible(!message.isEmpty());
}

void PagedLetterListView::stopSpinners()
{
    loadingIcon_->stopAnimating();
    // Either control may be null, so each is checked before it is stopped.
    if (auto* control = scrollView_->pullToRefreshControl())
        control->stopAnimating();
    if (auto* control = scrollView_->loadMoreControl())
        control->stopAnimating();
}

void PagedLetterListView::stopLoadingIcon()
{
    loadingIcon_->stopAnimating();
}

// The table keeps the height it had last. A second call does nothing, because a connection once
// cut tests false.
void PagedLetterListView::releaseObservers()
{
    if (tableHeight_)
        disconnect(tableHeight_);
}

// The header comes without a parent; whoever asks for it has to place it or delete it.
QWidget* PagedLetterListView::makeHeader(const QString& letter)
{
    auto* header = BaseView::create<DefaultHeader>();
    header->configureHeaderTitle(letter);
    return header;
}

QWidget* PagedLetterListView::makeEndFooter()
{
    // Created without a parent as well, so it is the caller's to place.
    auto* footer = new LKLabel(nullptr, LKLabelStyle{UIFontExt::smallFont(), UIColorExt::mediumGreyColor(), Qt::AlignCenter});
    footer->setObjectName(QStringLiteral("endOfPageFooter"));
    footer->setText(platform::localized("You have reached the end of the page", "Contact"));
    // The ground the page has while rows are shown, so the line blends into it.
    platform::ui::setBackgroundColor(footer, UIColorExt::solitudeBlueColor());
    return footer;
}
