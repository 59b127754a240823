/*
 * Builds a scrolling page of four white cards and fills it with a contact's texts. Set-up creates
 * the widgets, lets the base class initialize, writes the fixed captions, makes one empty fill and
 * then attaches the tap handlers; later fills replace only the values. Whether a box takes taps is
 * kept in one place, the mouse-transparent attribute of its widget, which the fill writes and the
 * tappable queries read. A tap that gets through goes to the weakly held delegate. Two blocks can
 * be folded away independently of the fill.
 */
#include "view_screens/contacts/contact_detail_info_view.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The height is fixed and does not grow with the text, so the labels inside these boxes do not
// wrap.
constexpr int kContactBoxHeight = 44;

// Only a text of no characters becomes the dash; one made of spaces is shown as it is.
QString dashIfEmpty(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

LKLabel* makeLabel(QWidget* parent, const char* name, const LKLabelStyle& style)
{
    auto* label = new LKLabel(parent, style);
    label->setObjectName(QLatin1String(name));
    // Long addresses and names break over several lines; the two contact boxes switch this off
    // again for their own labels.
    label->setWordWrap(true);
    return label;
}

// A white card across the page; its rows go in the answered column.
QVBoxLayout* addCard(QWidget* page, QVBoxLayout* column, const char* name)
{
    auto* card = new QWidget(page);
    card->setObjectName(QLatin1String(name));
    platform::ui::setBackgroundColor(card, Qt::white);
    // The layout is installed on the card itself, so callers get the card back with parentWidget()
    // on the answered layout.
    auto* rows = new QVBoxLayout(card);
    rows->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    rows->setSpacing(kPaddingTiny);
    column->addWidget(card);
    return rows;
}

}  // namespace

ContactDetailInfoView::ContactDetailInfoView(QWidget* parent) : BaseScrollScreenView(parent) {}

void ContactDetailInfoView::initialization()
{
    // The widgets come first: the captions, the empty fill and the tap handlers below all use
    // label and box pointers that are null until build() has run.
    build();
    BaseScrollScreenView::initialization();
    const auto caption = [](const char* key) { return platform::localized(QLatin1String(key)); };
    lblTaxNumberTitle->setText(caption("ContactDetail-TaxNumber"));
    lblPhoneNumberTitle->setText(caption("ContactDetail-Phone"));
    lblFaxNumberTitle->setText(caption("ContactDetail-Fax"));
    lblCompanyAddressTitle->setText(caption("ContactDetail-ShippingAddress"));
    lblBillingAddressTitle->setText(caption("ContactDetail-BillingAddress"));
    lblAccountMappingTitle->setText(caption("ContactDetail-AccountMapping"));
    lblAccountReceivableTitle->setText(caption("ContactDetail-AccountReceivable"));
    lblAccountPayableTitle->setText(caption("ContactDetail-AccountPayable"));
    lblDefaultTermTitle->setText(caption("ContactDetail-DefaultTerm"));
    // The empty fill puts the page in a defined state before any contact arrives: dashes for the
    // values, "not available" in both boxes, no taps and the company line hidden.
    setupDetailWithDisplayName({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
    // The handlers are attached once and stay for good. An empty box is kept quiet by its
    // mouse-transparent attribute, so a fill never has to add or remove them.
    platform::ui::addTapRecognizer(containerDodiveNumber, [this] { dodiveNumberDidClick(); });
    platform::ui::addTapRecognizer(containerEmail, [this] { emailDidClick(); });
}

// Meant to run once per view: every call would create a second set of widgets and point the
// members at it.
void ContactDetailInfoView::build()
{
    auto* scroll = new platform::ui::ScrollView(this);
    scroll->setObjectName(QStringLiteral("scrollView"));
    // The viewport and the page get the same colour, so no seam shows where the page is shorter
    // than the visible area.
    platform::ui::setBackgroundColor(scroll->viewport(), UIColorExt::solitudeBlueColor());
    // Created without a parent; it joins the view when it is given to the scroll view near the
    // end.
    auto* page = new QWidget;
    platform::ui::setBackgroundColor(page, UIColorExt::solitudeBlueColor());
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, kPaddingMedium);
    column->setSpacing(kPaddingSmall);

    const LKLabelStyle captionStyle = LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor());
    const LKLabelStyle valueStyle = LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::darkGreyColor());
    // A caption over its value.
    const auto pair = [&](QWidget* parent, QVBoxLayout* rows, const char* captionName, const char* valueName,
                          LKLabel** captionLabel, LKLabel** valueLabel) {
        *captionLabel = makeLabel(parent, captionName, captionStyle);
        *valueLabel = makeLabel(parent, valueName, valueStyle);
        // The labels are stored through the addresses of the members passed in, so one helper
        // fills two members per call. The order of the calls is the order on the page.
        rows->addWidget(*captionLabel);
        rows->addWidget(*valueLabel);
    };

    QVBoxLayout* header = addCard(page, column, "containerHeader");
    // The card is needed as the parent of the labels, while the layout decides where they go.
    QWidget* headerCard = header->parentWidget();
    lblContactName = makeLabel(headerCard, "lblContactName",
                               LKLabelStyle::forSizeCode(4, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    lblCompanyName = makeLabel(headerCard, "lblCompanyName", captionStyle);
    header->addWidget(lblContactName);
    header->addWidget(lblCompanyName);
    // The bordered box of the mobile number or the e-mail.
    const auto contactBox = [&](const char* boxName, const char* labelName, LKLabel** value) {
        auto* box = new QWidget(headerCard);
        box->setObjectName(QLatin1String(boxName));
        box->setFixedHeight(kContactBoxHeight);
        // This is only the starting look; each fill sets the cursor again to match whether there
        // is something to tap.
        box->setCursor(Qt::PointingHandCursor);
        // The toolkit's light grey; the finest line a style sheet draws (the design asks 0.3 points).
        KitStyles::box(box, {.fillColor = Qt::white, .cornerRadius = kButtonCornerRadius,
                             .borderColor = UIColorExt::separatorGreyColor(), .borderWidth = 1});
        auto* line = new QHBoxLayout(box);
        line->setContentsMargins(kPaddingSmall, 0, kPaddingSmall, 0);
        *value = makeLabel(box, labelName, LKLabelStyle::forSizeCode(2, LabelWeight::Regular,
                                                                   UIColorExt::dodgerBlueColor()));
        (*value)->setWordWrap(false);
        line->addWidget(*value);
        header->addWidget(box);
        // The caller gets the box as the result and its label through the pointer, as both are
        // needed later: the box for taps and the label for the text.
        return box;
    };
    containerDodiveNumber = contactBox("containerDodiveNumber", "lblDodiveNumber", &lblDodiveNumber);
    containerEmail = contactBox("containerEmail", "lblEmail", &lblEmail);

    QVBoxLayout* info = addCard(page, column, "containerInfo");
    QWidget* infoCard = info->parentWidget();
    pair(infoCard, info, "lblTaxNumberTitle", "lblTaxNumber", &lblTaxNumberTitle, &lblTaxNumber);
    pair(infoCard, info, "lblPhoneNumberTitle", "lblPhoneNumber", &lblPhoneNumberTitle, &lblPhoneNumber);
    pair(infoCard, info, "lblFaxNumberTitle", "lblFaxNumber", &lblFaxNumberTitle, &lblFaxNumber);
    // Caption and value sit in a widget of their own, so hiding that one widget removes both and
    // the rows below move up.
    containerShippingAddress = new QWidget(infoCard);
    containerShippingAddress->setObjectName(QStringLiteral("containerShippingAddress"));
    auto* address = new QVBoxLayout(containerShippingAddress);
    // No margins of its own, so that this block lines up with the pairs placed directly in the
    // card.
    address->setContentsMargins(0, 0, 0, 0);
    address->setSpacing(kPaddingTiny);
    pair(containerShippingAddress, address, "lblCompanyAddressTitle", "lblCompanyAddress", &lblCompanyAddressTitle,
         &lblCompanyAddress);
    info->addWidget(containerShippingAddress);
    pair(infoCard, info, "lblBillingAddressTitle", "lblBillingAddress", &lblBillingAddressTitle, &lblBillingAddress);

    QVBoxLayout* mapping = addCard(page, column, "containerAccountMapping");
    QWidget* mappingCard = mapping->parentWidget();
    lblAccountMappingTitle = makeLabel(mappingCard, "lblAccountMappingTitle",
                                       LKLabelStyle::forSizeCode(2, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    mapping->addWidget(lblAccountMappingTitle);
    pair(mappingCard, mapping, "lblAccountReceivableTitle", "lblAccountReceivable", &lblAccountReceivableTitle,
         &lblAccountReceivable);
    pair(mappingCard, mapping, "lblAccountPayableTitle", "lblAccountPayable", &lblAccountPayableTitle,
         &lblAccountPayable);

    QVBoxLayout* term = addCard(page, column, "containerDefaultTerm");
    // Here the whole card is the member, so folding the default term takes its white background
    // away too.
    containerDefaultTerm = term->parentWidget();
    pair(containerDefaultTerm, term, "lblDefaultTermTitle", "lblDefaultTerm", &lblDefaultTermTitle, &lblDefaultTerm);
    // The stretch takes the spare height on a tall screen; without it the cards would be pulled
    // apart or enlarged.
    column->addStretch(1);
    scroll->setContentWidget(page);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll);
}

// Replaces every value on the page, so nothing of an earlier contact remains. All thirteen
// parameters have the same type, so the compiler cannot notice two swapped arguments; check the
// order at each call. The visibility of the address and default-term blocks is left as it was.
void ContactDetailInfoView::setupDetailWithDisplayName(
    const QString& displayName, const QString& associateCompany, const QString& dodive, const QString& email,
    const QString& taxNumber, const QString& phone, const QString& fax, const QString& companyAddress,
    const QString& billingAddress, const QString& accountReceivable, const QString& accountPayable,
    const QString& defaultTerm, const QString& openingBalance)
{
    Q_UNUSED(openingBalance);
    lblContactName->setText(displayName);
    lblCompanyName->setText(associateCompany);
    // A hidden label takes no room in the layout, so a contact without a company leaves no blank
    // line. This is the one value that gets no dash.
    lblCompanyName->setVisible(!associateCompany.isEmpty());
    // An empty box reads "not available" in the toolkit's light grey and takes no taps; a filled
    // one is a link again, also after an earlier fill left it empty (the fill at start is empty, so
    // otherwise no number or address could ever be tapped).
    const auto fillBox = [](QWidget* box, LKLabel* value, const QString& text) {
        const bool empty = text.isEmpty();
        value->setText(empty ? platform::localized("Common-NotAvailable") : text);
        platform::ui::setTextColor(value, empty ? UIColorExt::separatorGreyColor() : UIColorExt::dodgerBlueColor());
        // With this attribute Qt passes mouse events by the box and its label, so the tap handler
        // gets none.
        box->setAttribute(Qt::WA_TransparentForMouseEvents, empty);
        box->setCursor(empty ? Qt::ArrowCursor : Qt::PointingHandCursor);
    };
    fillBox(containerDodiveNumber, lblDodiveNumber, dodive);
    fillBox(containerEmail, lblEmail, email);
    lblTaxNumber->setText(dashIfEmpty(taxNumber));
    lblPhoneNumber->setText(dashIfEmpty(phone));
    lblFaxNumber->setText(dashIfEmpty(fax));
    lblCompanyAddress->setText(dashIfEmpty(companyAddress));
    lblBillingAddress->setText(dashIfEmpty(billingAddress));
    lblAccountReceivable->setText(dashIfEmpty(accountReceivable));
    lblAccountPayable->setText(dashIfEmpty(accountPayable));
    lblDefaultTerm->setText(dashIfEmpty(defaultTerm));
}

// One collapse state: hiding twice and showing once opens the block fully.
void ContactDetailInfoView::setCompanyAddressVisible(bool visible)
{
    // Kept as a flag of its own because isVisible() is also false while the page itself is not on
    // screen, which would look like a collapsed block.
    addressCollapsed_ = !visible;
    containerShippingAddress->setVisible(visible);
}

// Until the first call the card has its natural height; afterwards it is fixed at 52 or 0. The 52
// pixels include the card's own top and bottom margins.
void ContactDetailInfoView::setDefaultTermVisible(bool visible)
{
    containerDefaultTerm->setVisible(visible);
    containerDefaultTerm->setFixedHeight(visible ? kDefaultTermHeight : 0);
}

// Answers from the last fill: true once it gave a non-empty number.
bool ContactDetailInfoView::isDodiveNumberTappable() const
{
    return !containerDodiveNumber->testAttribute(Qt::WA_TransparentForMouseEvents);
}

bool ContactDetailInfoView::isEmailTappable() const
{
    return !containerEmail->testAttribute(Qt::WA_TransparentForMouseEvents);
}

// The delegate is fetched once and tested, so a tap after it has gone does nothing. A direct call
// does not ask whether the box is tappable; only real taps are held back by the attribute.
void ContactDetailInfoView::dodiveNumberDidClick()
{
    if (ContactDetailInfoViewDelegate* told = delegate_.get())
        told->contactDidClickDodiveNumber();
}

void ContactDetailInfoView::emailDidClick()
{
    if (ContactDetailInfoViewDelegate* told = delegate_.get())
        told->contactDidClickEmail();
}
