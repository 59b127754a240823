/*
 * Builds a read-only page of stacked white cards and fills it with texts handed in by its owner.
 * viewDidLoad() runs build() to create the widgets, then sets the titles, writes blank values and
 * attaches the taps. Later calls to setupDetailWithDisplayName() replace the values and decide
 * whether the number and e-mail boxes take taps. Taps and pulls go out through `delegate_`, which
 * is read at that moment and skipped when empty. The widget pointers are null until build() has
 * run, so the public methods test them first.
 */
#include "screens/contact/contact_detail_info_view_controller.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Fixed height of the number and e-mail boxes, whatever their text.
constexpr int kBoxHeight = 44;

// A null and a zero-length QString both count as empty and give "-"; a text of spaces is not empty
// and passes through unchanged.
QString orDash(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// A box that takes no taps lets them through to the page, as a view without user interaction.
void setTappable(QWidget* box, bool tappable)
{
    // The attribute has the opposite sense of the parameter: `tappable` true clears it. It also
    // covers the box's children, so a press on the label inside is let through as well. This
    // attribute is the sole record of the state, and the is...Tappable() methods read it back.
    box->setAttribute(Qt::WA_TransparentForMouseEvents, !tappable);
}

}  // namespace

ContactDetailInfoViewController::ContactDetailInfoViewController(QWidget* parent) : ContactDetailPage(parent) {}

void ContactDetailInfoViewController::viewDidLoad()
{
    ContactDetailPage::viewDidLoad();
    setContentView(QStringLiteral("Contact Details"));
    // Must come before the lines below, which use the labels and boxes without a null test.
    build();
    const auto title = [](const char* key) { return platform::localized(key, "Contact"); };
    // The titles are set once, here. setupDetailWithDisplayName() writes values and leaves them
    // alone, so a reload does not touch them.
    lblTaxNumberTitle_->setText(title("ContactDetail-TaxNumber"));
    lblPhoneNumberTitle_->setText(title("ContactDetail-Phone"));
    lblFaxNumberTitle_->setText(title("ContactDetail-Fax"));
    lblCompanyAddressTitle_->setText(title("ContactDetail-ShippingAddress"));
    lblBillingAddressTitle_->setText(title("ContactDetail-BillingAddress"));
    lblAccountMappingTitle_->setText(title("ContactDetail-AccountMapping"));
    lblAccountReceivableTitle_->setText(title("ContactDetail-AccountReceivable"));
    lblAccountPayableTitle_->setText(title("ContactDetail-AccountPayable"));
    lblDefaultTermTitle_->setText(title("ContactDetail-DefaultTerm"));
    // Twelve empty texts: the name and company lines stay blank, the two boxes show "not
    // available", and the eight values from tax number to default term show "-". It also turns off
    // the taps of both boxes, so the two setTappable() calls below have to follow it.
    setupDetailWithDisplayName({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
    // Attached once for the life of the page. Later changes go through setTappable(), which keeps
    // the mouse events from the box instead of removing the recognizer.
    platform::ui::addTapRecognizer(containerDodiveNumber_, [this] { dodiveNumberDidClick(); });
    platform::ui::addTapRecognizer(containerEmail_, [this] { emailDidClick(); });
    // Until the first answer the boxes take taps: the owner's contact already holds its number
    // and its address.
    setTappable(containerDodiveNumber_, true);
    setTappable(containerEmail_, true);
}

void ContactDetailInfoViewController::build()
{
    // The delegate is looked up when the pull happens, not while building, so it may be set or
    // replaced after the page has loaded.
    QVBoxLayout* column = buildScrollPage([this] {
        if (ContactDetailInfoViewControllerDelegate* delegate = delegate_.get())
            delegate->refreshDetailsData();
    });
    // The column was created on the page's content widget, so its parent widget is that content;
    // the cards need it as their parent.
    QWidget* content = column->parentWidget();
    // 100 points of room under the lowest block, the default term.
    column->setContentsMargins(0, 0, 0, kContentBottomRoom);
    column->setSpacing(kPaddingSmall);

    const LKLabelStyle titleStyle = LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor());
    const LKLabelStyle valueStyle = LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::darkGreyColor());
    // Makes the label but adds it to no layout; the caller places it. Word wrap is on by default
    // here, and the contact boxes turn it off again.
    const auto label = [](QWidget* parent, const char* name, const LKLabelStyle& style) {
        auto* made = new LKLabel(parent, style);
        made->setObjectName(QLatin1String(name));
        made->setWordWrap(true);
        return made;
    };
    // Adds the white block to the column at once, so the order of the card() calls is the order on
    // the page. It returns the inner layout; callers get the block itself from parentWidget().
    const auto card = [content, column](const char* name) {
        auto* block = new QWidget(content);
        block->setObjectName(QLatin1String(name));
        platform::ui::setBackgroundColor(block, Qt::white);
        auto* rows = new QVBoxLayout(block);
        rows->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
        rows->setSpacing(kPaddingTiny);
        column->addWidget(block);
        return rows;
    };
    // A titled value: its title over it, inside `rows`.
    const auto titled = [&label, &titleStyle, &valueStyle](QWidget* parent, QVBoxLayout* rows, const char* titleName,
                                                             const char* valueName, LKLabel** title, LKLabel** value) {
        *title = label(parent, titleName, titleStyle);
        *value = label(parent, valueName, valueStyle);
        // `parent` has to be the widget that `rows` lays out, as in the calls below, so that the
        // labels sit in the widget whose layout places them.
        rows->addWidget(*title);
        rows->addWidget(*value);
        // Comes on top of the layout's own spacing, so one pair stands further from the next than
        // a title from its value.
        rows->addSpacing(kPaddingTiny);
    };

    // Header: name, company, and the two boxes.
    QVBoxLayout* header = card("containerHeader");
    QWidget* headerView = header->parentWidget();
    lblContactName_ = label(headerView, "lblContactName", LKLabelStyle::forSizeCode(4, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    lblCompanyName_ = label(headerView, "lblCompanyName", titleStyle);
    header->addWidget(lblContactName_);
    header->addWidget(lblCompanyName_);
    const auto contactBox = [&](const char* boxName, const char* labelName, QWidget** box, LKLabel** value) {
        *box = new QWidget(headerView);
        (*box)->setObjectName(QLatin1String(boxName));
        (*box)->setFixedHeight(kBoxHeight);
        (*box)->setCursor(Qt::PointingHandCursor);
        // The toolkit's light grey; the finest line a style sheet draws (the design asks 0.3 points).
        KitStyles::box(*box, {.fillColor = Qt::white, .cornerRadius = kButtonCornerRadius,
                              .borderColor = UIColorExt::separatorGreyColor(), .borderWidth = 1});
        // The box is a single row of fixed height, so its layout has no margin above or below and
        // its label does not wrap.
        auto* line = new QHBoxLayout(*box);
        line->setContentsMargins(kPaddingSmall, 0, kPaddingSmall, 0);
        *value = label(*box, labelName, valueStyle);
        (*value)->setWordWrap(false);
        line->addWidget(*value);
        header->addWidget(*box);
    };
    contactBox("containerDodiveNumber", "lblDodiveNumber", &containerDodiveNumber_, &lblDodiveNumber_);
    contactBox("containerEmail", "lblEmail", &containerEmail_, &lblEmail_);

    QVBoxLayout* info = card("containerInfo");
    QWidget* infoView = info->parentWidget();
    titled(infoView, info, "lblTaxNumberTitle", "lblTaxNumber", &lblTaxNumberTitle_, &lblTaxNumber_);
    titled(infoView, info, "lblPhoneNumberTitle", "lblPhoneNumber", &lblPhoneNumberTitle_, &lblPhoneNumber_);
    titled(infoView, info, "lblFaxNumberTitle", "lblFaxNumber", &lblFaxNumberTitle_, &lblFaxNumber_);
    // The shipping title and value get a container of their own so that setCompanyAddressVisible()
    // can hide both with one call; the layout then closes the gap between fax and billing address.
    // Its margins are zero to keep the texts in line with the other pairs of the card.
    containerShippingAddress_ = new QWidget(infoView);
    containerShippingAddress_->setObjectName(QStringLiteral("containerShippingAddress"));
    auto* shipping = new QVBoxLayout(containerShippingAddress_);
    shipping->setContentsMargins(0, 0, 0, 0);
    shipping->setSpacing(kPaddingTiny);
    titled(containerShippingAddress_, shipping, "lblCompanyAddressTitle", "lblCompanyAddress", &lblCompanyAddressTitle_,
           &lblCompanyAddress_);
    info->addWidget(containerShippingAddress_);
    titled(infoView, info, "lblBillingAddressTitle", "lblBillingAddress", &lblBillingAddressTitle_, &lblBillingAddress_);

    QVBoxLayout* mapping = card("containerAccountMapping");
    QWidget* mappingView = mapping->parentWidget();
    lblAccountMappingTitle_ =
        label(mappingView, "lblAccountMappingTitle", LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    // This heading has no value under it, so it is added directly instead of through titled().
    mapping->addWidget(lblAccountMappingTitle_);
    titled(mappingView, mapping, "lblAccountReceivableTitle", "lblAccountReceivable", &lblAccountReceivableTitle_,
           &lblAccountReceivable_);
    titled(mappingView, mapping, "lblAccountPayableTitle", "lblAccountPayable", &lblAccountPayableTitle_,
           &lblAccountPayable_);

    QVBoxLayout* term = card("defaultTermView");
    // The whole card is kept, not just its labels, because defaultTermView() hands it out.
    defaultTermView_ = term->parentWidget();
    titled(defaultTermView_, term, "lblDefaultTermTitle", "lblDefaultTerm", &lblDefaultTermTitle_, &lblDefaultTerm_);
    // Takes up the height left over on a tall screen, so the cards stay together at the top.
    column->addStretch(1);
    finishScrollPage();
}

void ContactDetailInfoViewController::setupDetailWithDisplayName(
    const QString& displayName, const QString& companyName, const QString& dodive, const QString& email,
    const QString& taxNumber, const QString& phone, const QString& fax, const QString& shippingAddress,
    const QString& billingAddress, const QString& accountReceivable, const QString& accountPayable,
    const QString& defaultTerm)
{
    // The first label stands for all of them, as build() creates them in one go. Texts given
    // before that are dropped, not stored, and have to be passed again once the page has loaded.
    if (!lblContactName_)
        return;
    lblContactName_->setText(displayName);
    // An empty company keeps its line: the page hides no row.
    lblCompanyName_->setText(companyName);
    // An empty box shows "not available" and takes no taps; a filled one dials or writes. Only an
    // empty box sets the light grey, and the blank setup at loading sets it, so the number and the
    // address stay light grey once something fills them.
    const auto fillBox = [](QWidget* box, LKLabel* value, const QString& text) {
        // Decides text and taps together. With the number "555" and an empty e-mail, the first box
        // shows "555" and takes taps, while the second shows "not available" and lets them
        // through.
        const bool empty = text.isEmpty();
        value->setText(empty ? platform::localized("Common-NotAvailable", "Common") : text);
        if (empty)
            platform::ui::setTextColor(value, UIColorExt::separatorGreyColor());
        setTappable(box, !empty);
    };
    fillBox(containerDodiveNumber_, lblDodiveNumber_, dodive);
    fillBox(containerEmail_, lblEmail_, email);
    lblTaxNumber_->setText(orDash(taxNumber));
    lblPhoneNumber_->setText(orDash(phone));
    lblFaxNumber_->setText(orDash(fax));
    lblCompanyAddress_->setText(orDash(shippingAddress));
    lblBillingAddress_->setText(orDash(billingAddress));
    lblAccountReceivable_->setText(orDash(accountReceivable));
    lblAccountPayable_->setText(orDash(accountPayable));
    lblDefaultTerm_->setText(orDash(defaultTerm));
}

void ContactDetailInfoViewController::setCompanyAddressVisible(bool isVisible)
{
    // Without effect before build(), which creates the block unhidden; a caller that wants it
    // hidden has to ask after the page has loaded.
    if (containerShippingAddress_)
        containerShippingAddress_->setVisible(isVisible);
}

bool ContactDetailInfoViewController::isDodiveNumberTappable() const
{
    // False as long as the box does not exist, then the reverse of the attribute set by
    // setTappable().
    return containerDodiveNumber_ && !containerDodiveNumber_->testAttribute(Qt::WA_TransparentForMouseEvents);
}

bool ContactDetailInfoViewController::isEmailTappable() const
{
    return containerEmail_ && !containerEmail_->testAttribute(Qt::WA_TransparentForMouseEvents);
}

void ContactDetailInfoViewController::dodiveNumberDidClick()
{
    if (ContactDetailInfoViewControllerDelegate* delegate = delegate_.get())
        delegate->clickOnPhone();
}

void ContactDetailInfoViewController::emailDidClick()
{
    if (ContactDetailInfoViewControllerDelegate* delegate = delegate_.get())
        delegate->clickOnEmailAddress();
}
