/*
 * Edits the further details of a sale or purchase directly in `infoObject`, while `opened_`, a
 * copy taken at load, keeps the earlier state. Rows and the date picker write into the record as
 * the user works. Save sends that record, and Close after file changes sends a new copy of
 * `opened_` with the current attachments. The company's shipping settings and the record's variant
 * decide which sections appear, and a section's name decides where its text is stored.
 */
#include "screens/transaction/table/other_info_view_controller.h"

#include "models/other_infor_class.h"
#include "models/trans_attachment.h"
#include "platform/clock.h"
#include "screens/transaction/table/cells/account_item_table_view_cell.h"
#include "session/company.h"
#include "session/user.h"

#include <QPlainTextEdit>

namespace {

const char* const kShipping = "Options-ShippingInfo";
const char* const kMessage = "TransactionDetail-Message";
const char* const kMemo = "TransactionDetail-Memo";

QString trimmed(const QString& text)
{
    return text.trimmed();
}

}  // namespace

OtherInfoViewController::OtherInfoViewController(QWidget* parent) : OtherInfoSubForm(parent)
{
    setStoryboardIdentifier(QStringLiteral("OtherInfoViewController"));
}

OtherInfoViewController::~OtherInfoViewController() = default;

void OtherInfoViewController::initEditedData()
{
    // A missing record is replaced by an empty one, so the methods that run after loading can
    // dereference infoObject.
    if (!infoObject)
        infoObject = std::make_shared<OtherInforClass>();
    // Must be taken before the first edit, or Close would hand that edit back along with the
    // attachments.
    opened_ = std::make_shared<OtherInforClass>(*infoObject);
    datePickerShippingDate_ = BaseView::create<LKDatePickerView>(this);
    datePickerShippingDate_->setObjectName(QStringLiteral("datePickerShippingDate"));
    datePickerShippingDate_->hide();
}

QString OtherInfoViewController::referenceSectionName() const
{
    // The section list, the row and updateData() each work this name out anew, so isFromPurchase
    // has to stay the same while the sheet is open; otherwise the section would find neither its
    // row nor its value.
    return sectionName(infoObject && infoObject->isFromPurchase ? "Vendor Ref No." : "sale-CustomerRefNo", true);
}

QList<std::shared_ptr<HeaderObject>> OtherInfoViewController::makeSections()
{
    QList<std::shared_ptr<HeaderObject>> sections;
    const auto user = User::defaultUser();
    const auto company = user ? user->selectedCompany : nullptr;
    // Sales (1) and purchases (0) each follow their own company setting. Without a user or a
    // selected company, or with another type, there is no shipping section.
    const bool shipping = company && ((overviewType == 1 && company->shippingSale) ||
                                      (overviewType == 0 && company->shippingPurchase));
    if (shipping)
        sections << section(sectionName(kShipping));
    sections << section(sectionName(kMessage)) << section(sectionName(kMemo)) << section(referenceSectionName())
             << section(sectionName(kTagsSection));
    // The variant is read from the record. For example, overviewType 0 with shippingPurchase off
    // and a variant of 2 leaves four sections: message, memo, reference and tags.
    if (infoObject->variantType != 2)
        sections << section(sectionName(kAttachmentSection));
    return sections;
}

void OtherInfoViewController::registerCells(platform::ui::TableView* tableView)
{
    // Kept with the sub-form; no section shows it.
    tableView->registerCell<AccountItemTableViewCell>();
    tableView->registerCell<ShipInfoTableViewCell>();
    tableView->registerCell<InputMultiRowTableViewCell>();
    tableView->registerCell<InputSingleTableViewCell>();
}

platform::ui::TableViewCell* OtherInfoViewController::cellForSectionNamed(platform::ui::TableView* tableView,
                                                                          const platform::ui::IndexPath& indexPath,
                                                                          const QString& name)
{
    OtherInforClass& info = *infoObject;
    if (name == sectionName(kShipping)) {
        auto* cell = tableView->dequeueCell<ShipInfoTableViewCell>(indexPath);
        cell->setInforVC(this);
        cell->setOtherObject(infoObject);
        cell->loadData();
        cell->setDelegate(this);
        return cell;
    }
    if (name == sectionName(kMessage) || name == sectionName(kMemo)) {
        auto* cell = tableView->dequeueCell<InputMultiRowTableViewCell>(indexPath);
        cell->loadDataText(name, name == sectionName(kMessage) ? info.message : info.memo);
        cell->setDelegate(this);
        return cell;
    }
    if (name == referenceSectionName()) {
        auto* cell = tableView->dequeueCell<InputSingleTableViewCell>(indexPath);
        cell->loadDataText(name, info.customerVendorValue);
        cell->setDelegate(this);
        return cell;
    }
    return nullptr;
}

void OtherInfoViewController::updateData(const QString& text, const QString& title)
{
    // Shipping has no branch here, since its address and date arrive through
    // changeShippingAddress() and the date methods. These texts are stored as typed, without
    // trimming.
    if (title == sectionName(kMessage))
        infoObject->message = text;
    else if (title == sectionName(kMemo))
        infoObject->memo = text;
    else if (title == referenceSectionName())
        infoObject->customerVendorValue = text;
}

OtherInfoSubForm::Tags& OtherInfoViewController::editedTags()
{
    return infoObject->tags;
}

const OtherInfoSubForm::Attachments& OtherInfoViewController::editedAttachments() const
{
    return infoObject->attachments;
}

void OtherInfoViewController::addAttachment(const std::shared_ptr<TransAttachment>& attachment)
{
    infoObject->attachments.append(attachment);
}

void OtherInfoViewController::removeAttachment(qint64 attachmentID)
{
    auto& list = infoObject->attachments;
    // Null entries are stepped over, only the first entry with the ID is removed, and an unknown
    // ID changes nothing.
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i] && list[i]->ID == attachmentID) {
            list.removeAt(i);
            return;
        }
    }
}

std::optional<QString> OtherInfoViewController::getUUIDString()
{
    // No value means that there is no record; a record whose UUID is empty still gives a value,
    // the empty string.
    return infoObject ? std::optional<QString>(infoObject->UUIDString) : std::nullopt;
}

// --- Shipping ---

void OtherInfoViewController::selectShippingDate()
{
    endEditing();
    if (!datePickerShippingDate_)
        return;
    datePickerShippingDate_->setHasMultipleDatePicker(false);
    // The picker starts at the date already chosen, or at the present time if there is none. The
    // end passed next is invalid because a single date is asked for.
    const QDateTime start = infoObject->shippingDate.isValid() ? infoObject->shippingDate : platform::Clock::now();
    datePickerShippingDate_->setStartDateAndEndDate(start, QDateTime());
    datePickerShippingDate_->setDelegate(this);
    datePickerShippingDate_->presentPicker();
}

void OtherInfoViewController::clearShippingDate()
{
    // An invalid QDateTime stands for no date, which is what selectShippingDate() tests. Unlike
    // after a pick, the table is not reloaded here.
    infoObject->shippingDate = QDateTime();
}

void OtherInfoViewController::datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView*, const QDateTime& startDate,
                                                                            const QDateTime&)
{
    infoObject->shippingDate = startDate;
    reloadTableView();
}

void OtherInfoViewController::changeShippingAddress(const QString& address)
{
    // Outer white space is dropped, so "  Dock 4 " is stored as "Dock 4". The rows are then only
    // measured again, so a field being typed in is not replaced.
    infoObject->shippingAddress = trimmed(address);
    reloadTags();
}

// --- Leaving ---

void OtherInfoViewController::willSave()
{
    // Reached on Save only, before the sheet is dismissed, so the record is in its final form when
    // handBackEdits() passes it on.
    infoObject->clearShippingWhenInactive();
}

void OtherInfoViewController::handBackEdits()
{
    // The opener receives the edited record itself, not a copy.
    if (delegate_)
        delegate_->changed(infoObject);
}

void OtherInfoViewController::handBackAttachments(const Attachments& attachments)
{
    // Copying once more keeps opened_ as it was when the attachment list is replaced.
    auto record = std::make_shared<OtherInforClass>(*opened_);
    record->attachments = attachments;
    if (delegate_)
        delegate_->changed(record);
}

void OtherInfoViewController::didLeave()
{
    // deleteLater() leaves the deletion to the event loop, so a picker handler still running can
    // finish first.
    if (datePickerShippingDate_)
        datePickerShippingDate_->deleteLater();
}
