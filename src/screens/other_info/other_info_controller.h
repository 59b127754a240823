#pragma once

#include "components/base_view_controller.h"
#include "components/lk_date_picker_view.h"
#include "models/other_infor_object.h"
#include "models/title_content_object.h"
#include "platform/ui/table_view.h"
#include "screens/other_info/cells/input_table_view_cells.h"
#include "screens/other_info/cells/photo_list_table_view_cell.h"
#include "screens/other_info/cells/tags_table_view_cell.h"
#include "screens/transaction/form/attachment_source.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>

class LKLabel;
class QPushButton;
class TransactionViewModel;

// A table whose self-sizing rows can be measured again without being reloaded (a text row that
// grew while the user types keeps its focus).
class OtherInfoTableView : public platform::ui::TableView {
    Q_OBJECT
public:
    using platform::ui::TableView::TableView;
    void remeasureRows();

    // The ground of the table entry forms: a content page ("vContent") with a band of the bar's
    // colour ("viewGreen", `bandHeight` high) at its top and the table ("tableview") laid over the
    // whole page, so the band shows above the first row and follows the table's top as it
    // scrolls. The caller adds `content` to its own layout.
    struct BandedGround {
        QWidget* content = nullptr;
        QWidget* band = nullptr;
        OtherInfoTableView* table = nullptr;
    };
    // `pageGround` paints the content page in the page's ground colour (the forms whose table
    // leaves rows of the ground showing); otherwise it shows its parent's.
    static BandedGround overBand(QWidget* parent, int bandHeight, bool pageGround);
};

// The "other info" page of the entry form: shipping, billing address, message, memo, the
// reference number, tags and attachments of the draft, in collapsible sections. It edits its own
// record and hands it back once, through `saveOtherInfo`, when the user leaves with Back
// (isBack true) or Save (false). Attachments go to the service at once and the record follows
// the answers.
class OtherInfoController : public BaseViewController,
                            public platform::ui::TableViewDataSource,
                            public platform::ui::TableViewDelegate,
                            public LKDatePickerViewDelegate,
                            public InputTableViewCellDelegate,
                            public TagsTableViewCellDelegate,
                            public PhotoListTableViewCellDelegate {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 56;
    static constexpr int kKeyboardDistance = 80;

    explicit OtherInfoController(QWidget* parent = nullptr);
    ~OtherInfoController() override;

    // Set by the opener before the page loads.
    std::optional<OtherInforObject> infoObject;
    // (record, isBack); `isChanged` tells whether the user changed anything on the page, so that
    // the form keeps its changed flag also when the page is left with Back.
    std::function<void(const OtherInforObject& info, bool isBack, bool isChanged)> saveOtherInfo =
        [](const OtherInforObject&, bool, bool) {};

    const QList<HeaderObject>& listHeader() const { return listHeader_; }
    bool isValueChanged() const { return isValueChanged_; }
    void setViewModel(std::unique_ptr<TransactionViewModel> viewModel);

    LKLabel* lblTitle() const { return lblTitle_; }
    QPushButton* btnBack() const { return btnBack_; }
    QPushButton* btnSave() const { return btnSave_; }
    OtherInfoTableView* tableview() const { return tableview_; }
    LKDatePickerView* shippingDatePicker() const { return shippingDatePicker_; }

    void backAction();
    void saveAction();
    void selectDate();
    void reloadCellUI();
    void openSelectTagsVC();
    void reloadSection(HeaderInfoType type);
    // Flips the section at `index`.
    void expandSection(int index);
    void updateShippingHeader(ShippingInfoType type, const QString& text, bool flag);

    // The section kinds shown for a document kind and the company's shipping flags, in order.
    static QList<HeaderInfoType> sectionTypes(qint64 transactionType, bool shippingSale, bool shippingPurchase);

    // Table
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;

    // Cells and pickers
    void changedTextTitleHeightOfText(const QString& text, const QString& title, double height) override;
    void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view, const QDateTime& startDate,
                                                        const QDateTime& endDate) override;
    void reloadTags() override;
    void addNewTag(const QList<std::shared_ptr<TransactionTag>>& tags) override;
    void didRemoveTag(const std::shared_ptr<TransactionTag>& tag, qsizetype index) override;
    void didSaveTags(const QList<std::shared_ptr<TransactionTag>>& tags);
    void addNewAttachment() override;
    void deletePhoto(const std::shared_ptr<TransAttachment>& attachment) override;
    void reloadAttachments() override;

    // Attachments (the entry form's base flows): a new one is picked through the page's
    // AttachmentSource (its source sheet; the seconds in a picture's name with their fraction, a
    // picture over the size limit or an unreadable document refused with a banner) and uploaded
    // under the draft's token.
    QString getToken() const;
    AttachmentSource& attachmentSource() { return attachments_; }
    void uploadAttachmentData(const QByteArray& data, const QString& fileName, const QString& mimeType);
    // Deletes the attachment at the service; a failure goes to the error presentation.
    void deleteAttachmentApi(const std::shared_ptr<TransAttachment>& attachment);
    void confirmDeleteAttachment(const std::shared_ptr<TransAttachment>& attachment);
    void addAttachmentSuccess(const std::shared_ptr<TransAttachment>& attachment);
    void deleteAttachmentSuccess(const std::shared_ptr<TransAttachment>& attachment);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void build();
    void localization();
    void initData();
    void setupTable();
    void leave(bool isBack);
    int sectionOf(HeaderInfoType type) const;
    static QString titleFor(HeaderInfoType type);

    LKLabel* lblTitle_ = nullptr;
    QPushButton* btnBack_ = nullptr;
    QPushButton* btnSave_ = nullptr;
    OtherInfoTableView* tableview_ = nullptr;
    LKDatePickerView* shippingDatePicker_ = nullptr;
    QList<HeaderObject> listHeader_;
    std::unique_ptr<TransactionViewModel> viewModel_;
    AttachmentSource attachments_;
    bool isValueChanged_ = false;
    bool left_ = false;
};
