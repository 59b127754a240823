/*
 * Builds the contact form's rows, fold headers and term sheet, and carries data between them and
 * the controller. On a reload the table asks for counts and cells: bound text rows fill themselves
 * through textRows_, while the three picker rows are filled from the data source. Changes go the
 * other way: a typed text passes through textRows_.edit() to the delegate message of its binding,
 * and taps reach the delegate by tag or row. The view doesn't reload itself after a change; the
 * controller calls reloadData() when the shown values need it.
 */
#include "screens/contact/contact_create_view.h"

#include "components/lk_subtitle_cell.h"
#include "platform/localization.h"
#include "platform/ui/placement.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "utils/localized_text.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

// --- The foldable section header ---

ExpandableHeader::ExpandableHeader(QWidget* parent) : BaseView(parent) {}

// Creates header_, which the accessors and configureViewWithTitle() use without a check, so it has
// to run before them.
void ExpandableHeader::initialization()
{
    BaseView::initialization();
    setObjectName(QStringLiteral("expandableHeader"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    header_ = new NewExpandableHeader(this);
    header_->setDelegate(this);
    layout->addWidget(header_);
    // A tap on the header's surface comes in here and one reported by the inner header through
    // expandableHeaderDidTap(); both end in selfDidTap().
    platform::ui::addTapRecognizer(header_, [this] { selfDidTap(); });
}

QLabel* ExpandableHeader::lblTitle() const
{
    return header_->lblTitle();
}

QToolButton* ExpandableHeader::btnExpandable() const
{
    return header_->btnExpand();
}

int ExpandableHeader::arrowRotation() const
{
    return header_->arrowRotation();
}

void ExpandableHeader::configureViewWithTitle(const QString& title, bool isExpanded)
{
    header_->configure(title, isExpanded);
}

// The inner header is dropped as the sender: the form's delegate needs this outer header, whose
// tag names the section.
void ExpandableHeader::expandableHeaderDidTap(NewExpandableHeader*)
{
    selfDidTap();
}

void ExpandableHeader::selfDidTap()
{
    if (ExpandableHeaderDelegate* d = delegate())
        d->expandableHeaderDidTap(this);
}

// --- The form view ---

ContactCreateView::ContactCreateView(QWidget* parent) : BaseScreenView(parent) {}

ContactCreateView::~ContactCreateView() = default;

// Makes the sheet, the table and the nine rows, and hands the table its data source at the end.
// The data source of the form itself may still be unset here, so nothing in this method reads it
// directly; the bindings and hints ask for it when they are used.
void ContactCreateView::initialization()
{
    BaseScreenView::initialization();
    platform::ui::setBackgroundColor(this, UIColorExt::solitudeBlueColor());

    // The term sheet lies under the table until the term row is tapped.
    bottomSheet_ = LKBottomSheet::initWithTitle(text("Select-Term"), this);
    bottomSheet_->setDataSource(this);
    bottomSheet_->setDelegate(this);
    platform::ui::pin(bottomSheet_, platform::ui::fillParent());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tableView_ = new TableView(this);
    tableView_->setObjectName(QStringLiteral("tableView"));
    platform::ui::setBackgroundColor(tableView_->viewport(), UIColorExt::solitudeBlueColor());
    layout->addWidget(tableView_);
    // The later raise() wins: the table ends above the sheet, which fills the same area.
    bottomSheet_->raise();
    tableView_->raise();

    // Gives the row to the table's viewport, which owns it from then on, and keeps it hidden until
    // the table places it. Since the cells are kept for the life of the view, a reload refills
    // them and doesn't build new ones.
    auto adopt = [this](TableViewCell* cell, int tag, const char* name) {
        cell->setParent(tableView_->viewport());
        cell->setObjectName(QLatin1String(name));
        cell->hide();
        // The tag is the index: the name row (0) takes the first slot and the shipping address (8)
        // the last of the nine. A further tag needs a larger array, as nothing checks the bound
        // here.
        cells_[size_t(tag)] = cell;
    };
    // Each text row is declared once: its field both ways, through the data source's question and
    // the delegate's message, and its hint.
    using Source = ContactCreateViewDataSource;
    using Told = ContactCreateViewDelegate;
    // Makes a one-line text row. The hint is passed as a function, not as a text, so its wording
    // is worked out when the binding asks for it.
    const auto field = [&](int tag, const char* name, bool numbersOnly, TextBinding binding,
                           std::function<QString()> hint) {
        auto* cell = BaseTableViewCell::create<TextFieldCell>();
        cell->setDelegate(this);
        // Mobile and phone take digits and "," only.
        cell->setNumberOnly(numbersOnly, false);
        adopt(cell, tag, name);
        textRows_.bind(cell, std::move(binding), [cell, hint = std::move(hint)] { cell->setPlaceholder(hint()); });
    };
    // Keeps the pointer to the key and not a copy of its characters, so the key has to be a string
    // literal or live as long as the row.
    const auto hint = [](const char* key) { return [key] { return text(key); }; };
    field(ContactCreateCellName, "cellName", false,
          TextBinding::through(this, &Source::nameOfPerson, &Told::shouldUpdateContactWithName), [this] {
              // The data source is looked up on each call because it is set after the view has
              // been created; the name's hint also depends on the kind of contact, which the
              // controller knows.
              Source* source = dataSource();
              return source ? source->placeholderOfName() : QString();
          });
    field(ContactCreateCellEmail, "cellEmail", false,
          TextBinding::through(this, &Source::emailOfPerson, &Told::shouldUpdateContactWithEmail),
          hint("ContactCreate-EmailAddress"));
    field(ContactCreateCellDodive, "cellDodive", true,
          TextBinding::through(this, &Source::dodiveNumberOfPerson, &Told::shouldUpdateContactWithDodiveNumber),
          hint("ContactCreate-DodiveNumber"));
    field(ContactCreateCellPhone, "cellPhone", true,
          TextBinding::through(this, &Source::phoneNumberOfPerson, &Told::shouldUpdateContactWithPhoneNumber),
          hint("ContactCreate-PhoneNumber"));
    // The three picker rows aren't bound to textRows_, since nothing is typed into them;
    // cellForRowAtIndexPath() fills them by tag.
    adopt(BaseTableViewCell::create<VerticalSubtitleCell>(), ContactCreateCellAccountReceivable, "cellAccountReceivable");
    adopt(BaseTableViewCell::create<VerticalSubtitleCell>(), ContactCreateCellAccountPayable, "cellAccountPayable");
    adopt(BaseTableViewCell::create<VerticalSubtitleCell>(), ContactCreateCellDefaultTerm, "cellDefaultTerm");
    // The address rows are multi-line text views, bound in the same way as the fields. The caption
    // pointer is kept too, so it needs a literal as well.
    const auto address = [&](int tag, const char* name, const char* caption, TextBinding binding) {
        auto* cell = BaseTableViewCell::create<TextViewCell>();
        cell->setDelegate(this);
        adopt(cell, tag, name);
        textRows_.bind(cell, std::move(binding), [cell, caption] { cell->setPlaceholder(text(caption)); });
    };
    address(ContactCreateCellBillingAddress, "cellBillingAddress", "ContactDetail-BillingAddress",
            TextBinding::through(this, &Source::fullAddressOfBilling, &Told::shouldUpdateContactWithBillingAddress));
    address(ContactCreateCellShippingAddress, "cellShippingAddress", "ContactDetail-ShippingAddress",
            TextBinding::through(this, &Source::fullAddressOfShipping, &Told::shouldUpdateContactWithShippingAddress));

    // Set once the nine cells exist, so a row the table asks for finds its cell.
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
}

// Null for a tag outside 0 to 8, and for each tag until initialization() has filled the array.
TableViewCell* ContactCreateView::cellWithTag(ContactCreateCellTag tag) const
{
    return tag >= 0 && size_t(tag) < cells_.size() ? cells_[size_t(tag)] : nullptr;
}

// Null when the tag belongs to another kind of row: the default term, for example, is a
// VerticalSubtitleCell, so asking for it here gives null. The two accessors below work alike.
TextFieldCell* ContactCreateView::textFieldCell(ContactCreateCellTag tag) const
{
    return qobject_cast<TextFieldCell*>(cellWithTag(tag));
}

TextViewCell* ContactCreateView::textViewCell(ContactCreateCellTag tag) const
{
    return qobject_cast<TextViewCell*>(cellWithTag(tag));
}

VerticalSubtitleCell* ContactCreateView::subtitleCell(ContactCreateCellTag tag) const
{
    return qobject_cast<VerticalSubtitleCell*>(cellWithTag(tag));
}

void ContactCreateView::reloadData()
{
    tableView_->reloadData();
}

void ContactCreateView::reloadBottomSheetData()
{
    bottomSheet_->reloadData();
}

// Without a data source the form has no sections, so the table is empty.
int ContactCreateView::numberOfFormSections()
{
    ContactCreateViewDataSource* source = dataSource();
    return source ? source->numberOfFormSections() : 0;
}

int ContactCreateView::numberOfFormAtSection(int section)
{
    ContactCreateViewDataSource* source = dataSource();
    return source ? source->numberOfFormAtSection(section) : 0;
}

// Turns the position into a tag and the tag into the kept cell. A negative tag gives null; without
// a data source the cell comes back as it was last filled. A bound text row is finished once
// show() has taken it, so what reaches the switch is a picker row.
TableViewCell* ContactCreateView::cellForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    ContactCreateViewDataSource* source = dataSource();
    const int tag = tagAt(indexPath);
    TableViewCell* cell = tag >= 0 ? cells_[size_t(tag)] : nullptr;
    if (!cell || !source || textRows_.show(cell))
        return cell;
    auto value = [&](const char* title, const QString& shown) {
        // The cast holds because value() is called just for the three tags that initialization()
        // made as VerticalSubtitleCell.
        auto* row = static_cast<VerticalSubtitleCell*>(cell);
        // Until the controller has a value the row turns its spinner.
        if (shown.isEmpty())
            row->configureCellWithTitleAndLoadingPlaceholder(text(title), shown);
        else
            row->configureCellWithTitle(text(title), shown);
    };
    switch (tag) {
    case ContactCreateCellAccountReceivable:
        value("ContactDetail-AccountReceivable", source->fullNameOfAccountReceivable());
        break;
    case ContactCreateCellAccountPayable:
        value("ContactDetail-AccountPayable", source->fullNameOfAccountPayable());
        break;
    case ContactCreateCellDefaultTerm:
        value("ContactDetail-DefaultTerm", source->fullNameOfDefaultTerm());
        break;
    default:
        break;
    }
    return cell;
}

// Builds a new header for each request, so its title and arrow follow the data source's current
// fold state. Any section but the account one is given the address texts.
QWidget* ContactCreateView::foldHeaderForSection(int section)
{
    ContactCreateViewDataSource* source = dataSource();
    if (!source)
        return nullptr;
    auto* header = BaseView::create<ExpandableHeader>();
    if (section == ContactCreateSectionAccount)
        header->configureViewWithTitle(source->titleOfAccountSection(), source->shouldExpandAccountSection());
    else
        header->configureViewWithTitle(source->titleOfAddressSection(), source->shouldExpandAddressSection());
    // expandableHeaderDidTap() reads this tag to tell which section to fold.
    header->setTag(section);
    header->setDelegate(this);
    return header;
}

void ContactCreateView::shouldOpenAccountSelectWithCellTag(int tag)
{
    if (ContactCreateViewDelegate* d = delegate())
        d->shouldOpenAccountSelectWithCellTag(ContactCreateCellTag(tag));
}

// The delegate isn't told of the opening; it hears of the term once a row of the sheet is chosen.
void ContactCreateView::shouldOpenTermSheet()
{
    bottomSheet_->show();
}

void ContactCreateView::textFieldCellTextDidChangeWithText(TextFieldCell* cell, const QString& value)
{
    textRows_.edit(cell, value);
}

void ContactCreateView::textViewCellTextDidChangeWithText(TextViewCell* cell, const QString& value)
{
    textRows_.edit(cell, value);
}

// Asks the delegate to flip the section's fold state and doesn't touch the header's arrow itself:
// the new state shows with the next reload. The general section has no branch, so a header tagged
// 0 would do nothing.
void ContactCreateView::expandableHeaderDidTap(ExpandableHeader* header)
{
    ContactCreateViewDelegate* d = delegate();
    if (!d || !header)
        return;
    if (header->tag() == ContactCreateSectionAccount)
        d->shouldUpdateExpandStateOfAccountSection();
    else if (header->tag() == ContactCreateSectionAddress)
        d->shouldUpdateExpandStateOfAddressSection();
}

qint64 ContactCreateView::numberOfItemsInBottomSheet(LKBottomSheet*)
{
    ContactCreateViewDataSource* source = dataSource();
    return source ? source->numberOfTerms() : 0;
}

// The sheet counts rows in qint64 and the data source in int, hence the narrowing; it holds as the
// rows come from numberOfTerms(), an int.
QString ContactCreateView::bottomSheetNameOfItemAtRow(LKBottomSheet*, qint64 row)
{
    ContactCreateViewDataSource* source = dataSource();
    return source ? source->nameOfTermAtRow(int(row)) : QString();
}

// The row indexes the same list that supplied the names, so its place in the sheet is enough to
// identify the term.
void ContactCreateView::bottomSheetDidSelectAtRow(LKBottomSheet*, qint64 row)
{
    if (ContactCreateViewDelegate* d = delegate())
        d->shouldSelectTermAtRow(int(row));
}
