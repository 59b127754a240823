/*
 * Builds the feature-tour cards and fills them by feature number. `loadData` is the way in: it
 * makes sure the widgets exist, remembers the feature, fills picture and texts through the virtual
 * `fillContent`, and sets the side insets from the card's position. The picture is just noted at
 * that point and loaded by an event filter on its label's first paint. Button presses go to the
 * delegate with the remembered feature. The second card class reuses all this and replaces the
 * text lookup.
 */
#include "screens/tour/cells/new_tour_feature_collection_cell.h"

#include "components/kit_styles.h"
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/layer.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Both the label's fixed size and the size at which the picture is rendered, so the picture is not
// scaled again.
constexpr int kPictureSide = 160;
constexpr int kCloseSide = 44;
constexpr int kSeeFeatureHeight = 44;
constexpr int kBoxRadius = 8;

// Each text names its own string table, because the texts of one card can come from different
// tables: the approval card uses "Tour" throughout, the sales quote card "Transaction".
struct FeatureCard {
    const char* picture;
    const char* title;
    const char* titleTable;
    const char* description;
    const char* descriptionTable;
    const char* button;
    const char* buttonTable;
};

// The cards by CSATType value 1 to 4.
const FeatureCard kCards[4] = {
    {"ic-sale-200", "TransactionType-SalesQuote", "Transaction", "tour_description", "Transaction", "see_feature", "Transaction"},
    {"ic-sales-approval-200", "Approval feature update", "Tour", "Now, you can approve purchases and expenses transactions.",
     "Tour", "Take a tour", "Tour"},
    {"ic-report-200", "Sales by Customer", "Tour", "Check your sales report of every customer.", "Tour", "see_feature",
     "Transaction"},
    {"icon-expenses-200", "Expense-Expense", "Expenses", "Now you can flexibly create expenses on Lekora Dodive!", "Tour",
     "see_feature", "Transaction"},
};

}  // namespace

NewTourFeatureCollectionCell::NewTourFeatureCollectionCell(QWidget* parent) : BaseView(parent) {}

// Creates the widgets that `loadData`, `setInsets` and `fillContent` use without null checks, so
// it must have run before them.
void NewTourFeatureCollectionCell::initialization()
{
    BaseView::initialization();
    setFixedHeight(kCardHeight);
    // The margins of this outer layout are the card's insets; changing them moves the white box
    // without touching its contents.
    insets_ = new QHBoxLayout(this);
    insets_->setContentsMargins(0, 0, 0, 0);

    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("contentView"));
    platform::ui::Layer* layer = platform::ui::Layer::of(box);
    layer->setBackgroundColor(Qt::white);
    layer->setCornerRadius(kBoxRadius);
    insets_->addWidget(box);

    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingMedium);
    column->setSpacing(kPaddingSmall);

    auto* close = new QToolButton(box);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setIcon(UIImageExt::imageNamed(QStringLiteral("ic-close-dark-black")));
    close->setIconSize(QSize(24, 24));
    close->setFixedSize(kCloseSide, kCloseSide);
    KitStyles::iconButton(close);
    connect(close, &QToolButton::clicked, this, [this] { closeAction(); });
    closeButton_ = close;
    column->addWidget(close, 0, Qt::AlignRight);

    iconHeader_ = new QLabel(box);
    iconHeader_->setObjectName(QStringLiteral("iconHeader"));
    iconHeader_->setFixedSize(kPictureSide, kPictureSide);
    iconHeader_->setAlignment(Qt::AlignCenter);
    // Lets `eventFilter` see the label's paint events, on which the delayed picture loading
    // depends.
    iconHeader_->installEventFilter(this);
    column->addWidget(iconHeader_, 0, Qt::AlignHCenter);
    column->addSpacing(kPadding);

    titleLabel_ = new LKLabel(box, LKLabelStyle::forSizeCode(5, LabelWeight::Bold, UIColorExt::navyBlueColor(), Qt::AlignCenter));
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->setWordWrap(true);
    column->addWidget(titleLabel_);

    descriptionLabel_ = new LKLabel(box, LKLabelStyle::forSizeCode(3, LabelWeight::Regular, UIColorExt::darkGreyColor(), Qt::AlignCenter));
    descriptionLabel_->setObjectName(QStringLiteral("descriptionLabel"));
    descriptionLabel_->setWordWrap(true);
    column->addWidget(descriptionLabel_);
    // Takes up the spare height of the fixed-height card, so the button sits at the foot however
    // long the texts are.
    column->addStretch(1);

    // A starting title: this class's `fillContent` replaces it for features 1 to 4, while other
    // values leave it in place.
    seeFeatureButton_ = LKButton::initWithTitle(platform::localized("see_feature", "Transaction"), UIColorExt::blueColor(),
                                                [this] { seeFeatureAction(); });
    seeFeatureButton_->setParent(box);
    seeFeatureButton_->setObjectName(QStringLiteral("seeFeatureButton"));
    seeFeatureButton_->setFixedHeight(kSeeFeatureHeight);
    column->addWidget(seeFeatureButton_);
}

void NewTourFeatureCollectionCell::setInsets(int left, int right)
{
    // Kept beside the layout's margins so that the getters can report them.
    left_ = left;
    right_ = right;
    insets_->setContentsMargins(left, 0, right, 0);
}

// With three cards the left and right insets are 32 and 0, then 16 and 0, then 16 and 32. The test
// for index 0 comes first, so a single card gets 32 and 0 and no right inset.
void NewTourFeatureCollectionCell::loadData(qint64 featureType, int index, int total)
{
    // Comes first because the steps below use the labels and the inset layout.
    runInitialization();
    // Stored even when outside 1 to 4, so the delegate receives the value exactly as it was passed
    // in.
    csatType_ = featureType;
    // This range check is what keeps the table lookups in both versions of `fillContent` within
    // their four entries.
    if (featureType >= 1 && featureType <= 4)
        fillContent(featureType);
    // The first card stands 32 points in; the others 16, the last of several also 32 from the right.
    if (index == 0)
        setInsets(2 * kPadding, 0);
    else
        setInsets(kPadding, index + 1 == total ? 2 * kPadding : 0);
}

void NewTourFeatureCollectionCell::fillContent(qint64 featureType)
{
    // Features count from 1 and the table from 0: feature 3 reads entry 2, the customer report.
    const FeatureCard& card = kCards[featureType - 1];
    setIcon(QString::fromLatin1(card.picture));
    titleLabel_->setText(platform::localized(card.title, card.titleTable));
    descriptionLabel_->setText(platform::localized(card.description, card.descriptionTable));
    seeFeatureButton_->setText(platform::localized(card.button, card.buttonTable));
}

// Loads nothing itself: it records the name and asks for a repaint. Two calls before the next
// paint load just the second picture, and the label keeps its former picture until then.
void NewTourFeatureCollectionCell::setIcon(const QString& name)
{
    iconName_ = name;
    iconPending_ = true;
    iconHeader_->update();
}

bool NewTourFeatureCollectionCell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == iconHeader_ && event->type() == QEvent::Paint && iconPending_) {
        // Cleared before the pixmap is set, since `setPixmap` schedules another paint; with the
        // flag still on, each paint would load the picture again and ask for one more.
        iconPending_ = false;
        // The filter runs before the label handles the event, so the new picture already appears
        // in this same paint.
        iconHeader_->setPixmap(UIImageExt::imageNamed(iconName_).pixmap(QSize(kPictureSide, kPictureSide)));
    }
    // The event is passed on rather than consumed, because the label still has to draw itself.
    return BaseView::eventFilter(watched, event);
}

void NewTourFeatureCollectionCell::seeFeatureAction()
{
    // The delegate is a plain pointer that the card does not own. Without one a press does
    // nothing; once set, it must outlive the card or be reset to null.
    if (delegate_)
        delegate_->featureAction(csatType_);
}

void NewTourFeatureCollectionCell::closeAction()
{
    if (delegate_)
        delegate_->closeAction(csatType_);
}

// --- The view-based card ---

namespace {

// Has no table or button fields: these texts use the default table, and the button title is set
// once in `initialization`.
struct ViewFeatureCard {
    const char* picture;
    const char* title;
    const char* description;
};

// Must keep the feature order 1 to 4, as the entry is chosen by feature number minus one.
const ViewFeatureCard kViewCards[4] = {
    {"ic-sale-200", "TransactionType-SalesQuote", "tour_description"},
    {"ic-sales-approval-200", "Sales Approval", "Review the required approvals from your sales transaction."},
    {"ic-report-200", "Sales by Customer", "Check your sales report of every customer."},
    {"icon-expenses-200", "Expense-Expense", "Now you can flexibly create expenses on Lekora Dodive!"},
};

}  // namespace

TourFeatureCollectionCell::TourFeatureCollectionCell(QWidget* parent) : NewTourFeatureCollectionCell(parent) {}

void TourFeatureCollectionCell::initialization()
{
    // The base class creates the button, so it has to run before the title is replaced.
    NewTourFeatureCollectionCell::initialization();
    seeFeatureButton()->setText(platform::localized("see_feature"));
}

// Relies on the range check in `loadData`. It leaves the button alone, so the title from
// `initialization` survives each reload.
void TourFeatureCollectionCell::fillContent(qint64 featureType)
{
    const ViewFeatureCard& card = kViewCards[featureType - 1];
    setIcon(QString::fromLatin1(card.picture));
    titleLabel()->setText(platform::localized(card.title));
    descriptionLabel()->setText(platform::localized(card.description));
}
