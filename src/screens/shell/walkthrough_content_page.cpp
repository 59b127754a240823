/*
 * Lays out a walkthrough page as one column (picture, headline, sentence) and fits it to the
 * screen. Loading builds the widgets, applies default spacings and insets, and then calls the
 * subclass's `setupView`, which picks the texts and picture from `index` and may replace those
 * metrics. New content, a change of shrink mode and a resize each lead to `fitHeadline`, which
 * recomputes the headline font and the minimum heights of both labels. The setters work on widgets
 * made during loading, so they must not be called before it.
 */
#include "screens/shell/walkthrough_content_page.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "platform/ui/image_view.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QDebug>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Shared by both labels' margins, the default picture insets and the width estimate in
// `fitHeadline`, so the three stay aligned.
constexpr int kSideMargin = 32;
constexpr int kBottomMargin = 16;
// The smallest size a headline shrinks to, in pixels.
constexpr int kSmallestHeadline = 8;

}  // namespace

WalkthroughContentPage::WalkthroughContentPage(QWidget* parent)
    : ViewController(parent)
{
}

void WalkthroughContentPage::viewDidLoad()
{
    // The order of insertion matters: items 0, 2 and 4 are spacers, 1 is the picture row, 3 the
    // headline and 5 the sentence. `setTopSpacings` finds the spacers by these positions, so an
    // item inserted among them means changing its table too.
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, kBottomMargin);
    column_->setSpacing(0);
    // A zero-height placeholder; `setTopSpacings` gives it its real height below.
    column_->addSpacing(0);  // above the picture
    imageRow_ = new QHBoxLayout;
    imageView_ = new platform::ui::ImageView(this, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imageView_->setObjectName(QStringLiteral("imageView"));
    imageView_->setMinimumHeight(200);
    imageRow_->addWidget(imageView_);
    // The stretch of 1 gives the picture the height that the texts and spacings leave over.
    column_->addLayout(imageRow_, 1);
    column_->addSpacing(0);  // above the headline
    headerLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(5, LabelWeight::Bold, UIColorExt::darkGreyColor(), Qt::AlignHCenter | Qt::AlignBottom));
    headerLabel_->setObjectName(QStringLiteral("headerLabel"));
    headerLabel_->setWordWrap(true);
    headerLabel_->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
    column_->addWidget(headerLabel_);
    column_->addSpacing(0);  // above the sentence
    bottomLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::mediumGreyColor(), Qt::AlignHCenter | Qt::AlignTop));
    bottomLabel_->setObjectName(QStringLiteral("bottomLabel"));
    bottomLabel_->setWordWrap(true);
    bottomLabel_->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
    column_->addWidget(bottomLabel_);
    // The defaults go in before `setupView` so that a subclass replaces just what it needs: one of
    // the two below changes the insets, the other the spacings.
    setTopSpacings(kTopPhoto, kTopTitle, kTopDescription);
    setImageInsets(kSideMargin, kSideMargin);
    // Must stay last, because the overrides use the labels, the picture view and both layouts
    // straight away.
    setupView();
}

void WalkthroughContentPage::setContent(const QString& header, const QString& bottom, const QString& image)
{
    headerLabel_->setText(header);
    bottomLabel_->setText(bottom);
    // The headline is fitted after its text is set, since the fitting measures the text held by
    // the label.
    imageView_->setImage(UIImageExt::imageNamed(image));
    fitHeadline();
}

void WalkthroughContentPage::setTopSpacings(int photo, int title, int description)
{
    // The spacer items sit at 0 (picture), 2 (headline) and 4 (sentence) in the column.
    const int positions[] = {0, 2, 4};
    // With the defaults, item 0 becomes 48 high, item 2 becomes 24 and item 4 becomes 12.
    const int values[] = {photo, title, description};
    for (int i = 0; i < 3; ++i) {
        if (QSpacerItem* spacer = column_->itemAt(positions[i])->spacerItem())
            spacer->changeSize(0, values[i], QSizePolicy::Minimum, QSizePolicy::Fixed);
    }
    // Resizing a spacer does not tell the layout that owns it; without this call the cached
    // geometry would stay in use.
    column_->invalidate();
}

void WalkthroughContentPage::setImageInsets(double leading, double trailing)
{
    imageRow_->setContentsMargins(int(std::lround(leading)), 0, int(std::lround(trailing)), 0);
}

void WalkthroughContentPage::setHeadlineShrinksToFit(bool shrinks)
{
    headlineShrinksToFit_ = shrinks;
    // A headline that shrinks has to stay on one line, so wrapping is the opposite of shrinking.
    headerLabel_->setWordWrap(!shrinks);
    fitHeadline();
}

void WalkthroughContentPage::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    // A resize can arrive before the view has loaded, when the labels are still null.
    if (headerLabel_)
        fitHeadline();
}

// While shrinking to fit, the headline takes the largest size up to its style's at which its
// text fits the label's width on one line.
void WalkthroughContentPage::fitHeadline()
{
    // Starts from the style's full-size font on each call, not from the label's current one, so a
    // headline that shrank in a narrow window grows back when the window widens.
    QFont font = LKLabelStyle::forSizeCode(5, LabelWeight::Bold).font;
    if (headlineShrinksToFit_) {
        // The contents rectangle leaves out the side margins: a label 375 wide has 311 for its
        // text. A label with no width yet is estimated from the screen in the same way.
        const int available = std::max(1, headerLabel_->width() > 0 ? headerLabel_->contentsRect().width()
                                                                     : platform::Screen::main().width() - 2 * kSideMargin);
        // A font sized in points reports -1 as its pixel size, so the resolved size is taken
        // instead.
        int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
        // Goes down one pixel at a time until the text fits or the size reaches 8. At 8 the loop
        // ends even if the text is still too wide.
        while (pixels > kSmallestHeadline && QFontMetrics(font).horizontalAdvance(headerLabel_->text()) > available)
            font.setPixelSize(--pixels);
    }
    headerLabel_->setFont(font);
    // The texts keep the room of two lines each, so that the pictures of all pages share one
    // top and one size whether a page's texts take one line or two; a one-line headline sits at
    // the foot of its room, just above the sentence.
    const auto twoLines = [](const QFont& face) {
        // Measures two short lines in an ample rectangle, so the height depends on the font alone
        // and not on the page's own text.
        return QFontMetrics(face).boundingRect(QRect(0, 0, 1000, 1000), Qt::TextWordWrap, QStringLiteral("A\nA")).height();
    };
    // A one-line headline needs no reserved second line, so its minimum is dropped while
    // shrinking; the sentence keeps its two lines in both modes.
    headerLabel_->setMinimumHeight(headlineShrinksToFit_ ? 0 : twoLines(font));
    bottomLabel_->setMinimumHeight(twoLines(bottomLabel_->font()));
}

void NewWalkthroughContentController::setupView()
{
    struct Page {
        const char* header;
        const char* bottom;
        const char* image;
    };
    static const Page kPages[] = {
        {"Inspect your business reports with ease", "Checking sales and analyzing profits can be done in one place.",
         "img_walkthrough_1"},
        {"Monitor your stocks anytime", "Keep track of your inventory and warehousing in detail.", "img_walkthrough_2"},
        {"Manage transactions wherever you are",
         "Approve or create sales, purchases, and expenses from your mobile phone.", "img_walkthrough_3"},
    };
    // Indexes outside the table fall back to 0, which keeps the array access in range: 2 gives the
    // third page, 3 or -1 the first.
    const Page& page = kPages[index == 1 || index == 2 ? index : 0];
    const auto& strings = platform::Localization::shared();
    const QString table = QStringLiteral("Onboarding");
    setContent(strings.localized(QString::fromUtf8(page.header), table),
               strings.localized(QString::fromUtf8(page.bottom), table), QString::fromUtf8(page.image));

    const auto& screen = platform::Screen::main();
    qCDebug(platform::lcApp, "walkthrough: screen height %d", screen.height());
    // On short screens the headline gives up its second line, leaving more height for the picture.
    // A height of 667 shrinks the headline, 668 still wraps it.
    if (screen.height() <= 667)
        setHeadlineShrinksToFit(true);
    // The picture's insets grow with the screen's width (two and a half times on a tablet).
    const double inset = kImageInset * (screen.width() / 375.0) * (screen.isTablet() ? 2.5 : 1.0);
    // A phone 375 wide gets 24 and one 414 wide about 26.5; a tablet 768 wide gets 24 * 2.048 *
    // 2.5 = 122.88. The members keep the fraction, and `setImageInsets` rounds to whole pixels,
    // here 123.
    imageViewLeadingConstraint_ = inset;
    imageViewTrailingConstraint_ = inset;
    setImageInsets(imageViewLeadingConstraint_, imageViewTrailingConstraint_);
}

void WalkthroughContentController::setupView()
{
    // Index 0 gives number 1, 2 gives 3, and both 3 and -1 give 4. The number selects the two text
    // keys and the picture together.
    const qint64 number = index >= 0 && index <= 2 ? index + 1 : 4;
    const auto& strings = platform::Localization::shared();
    const QString table = QStringLiteral("Walkthrough");
    setContent(strings.localized(QStringLiteral("Walkthrough-Header-%1").arg(number), table),
               strings.localized(QStringLiteral("Walkthrough-Bottom-%1").arg(number), table),
               QStringLiteral("Scene %1").arg(number));
    // Unlike the onboarding page, this one shrinks its headline on screens of any height.
    setHeadlineShrinksToFit(true);
    // The members are overwritten before they are applied, so the getters report the spacings in
    // use.
    if (platform::Screen::main().height() <= 600) {
        constraintTopTitle_ = kSmallScreenTop;
        constraintTopPhoto_ = kSmallScreenTop;
        constraintTopDescription_ = kSmallScreenTop;
    }
    setTopSpacings(constraintTopPhoto_, constraintTopTitle_, constraintTopDescription_);
}
