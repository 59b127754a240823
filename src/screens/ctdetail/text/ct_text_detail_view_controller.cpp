#include "screens/ctdetail/text/ct_text_detail_view_controller.h"

#include "components/default_header.h"
#include "components/kit_styles.h"
#include "components/text_field_subtitle_cell.h"
#include "components/ui_util.h"
#include "platform/localization.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/widget_colors.h"
#include "utils/uicolor_ext.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

using platform::ui::DetailTableViewCell;
using platform::ui::IndexPath;
using platform::ui::TableView;

CTTextDetailViewController::CTTextDetailViewController(QWidget* parent, QString textViewName, QString removeCellName)
    : BaseCTDetailViewController(parent), textViewName_(std::move(textViewName)),
      removeCellName_(std::move(removeCellName))
{
}

CTTextDetailViewController::~CTTextDetailViewController() = default;

void CTTextDetailViewController::viewDidLoad()
{
    BaseCTDetailViewController::viewDidLoad();
    setTitle(platform::localized("TransactionDetail-AdditionalInfo"));
    TableView* table = tableView();

    textCell_ = BaseTableViewCell::create<TextViewCell>(table->viewport());
    textCell_->setObjectName(QStringLiteral("cellText"));
    textCell_->hide();
    textCell_->lblPlaceholder()->hide();
    textCell_->textView()->setObjectName(textViewName_);
    textCell_->setInput(pendingText_);

    removeCell_ = UIUtil::createDetailCellWithIdentifier(removeCellName_, platform::localized("Common-Remove"), QString());
    removeCell_->setParent(table->viewport());
    removeCell_->hide();
    removeCell_->textLabel()->setObjectName(QStringLiteral("lblRemove"));
    removeCell_->setAccessoryType(DetailTableViewCell::AccessoryType::None);
    platform::ui::setTextColor(removeCell_->textLabel(), UIColorExt::systemRedColor());

    btnDone_ = KitStyles::barTextButton(QStringLiteral("btnDone"), platform::localized("Common-Done"));
    connect(btnDone_, &QToolButton::clicked, this, [this] { btnDoneDidClick(); });
    setRightBarWidget(btnDone_);

    table->setDataSource(this);
    table->setDelegate(this);
}

QPlainTextEdit* CTTextDetailViewController::textView() const
{
    return textCell_ ? textCell_->textView() : nullptr;
}

QLabel* CTTextDetailViewController::lblRemove() const
{
    return removeCell_ ? removeCell_->textLabel() : nullptr;
}

void CTTextDetailViewController::showText(const QString& text)
{
    pendingText_ = text;
    if (textCell_)
        textCell_->setInput(text);
}

void CTTextDetailViewController::reloadHeader()
{
    if (isViewLoaded())
        tableView()->reloadData();
}

void CTTextDetailViewController::btnDoneDidClick()
{
    answer(textView() ? textView()->toPlainText() : pendingText_);
}

void CTTextDetailViewController::answer(const QString& text)
{
    postAnswer(answerName(), {{answerKey(), text}});
    closeEditor();
}

int CTTextDetailViewController::numberOfSections(TableView*)
{
    return kSectionCount;
}

int CTTextDetailViewController::numberOfRowsInSection(TableView*, int section)
{
    return section == kSectionText || section == kSectionRemove ? 1 : 0;
}

platform::ui::TableViewCell* CTTextDetailViewController::cellForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    if (indexPath.section == kSectionText)
        return textCell_;
    return removeCell_;
}

QWidget* CTTextDetailViewController::viewForHeaderInSection(TableView*, int section)
{
    auto* header = new HeaderDefaultViewUI;
    header->setObjectName(QStringLiteral("header%1").arg(section));
    header->lblTitle()->setText(section == kSectionText ? headerTitle() : QString());
    return header;
}

int CTTextDetailViewController::heightForHeaderInSection(TableView*, int)
{
    return HeaderDefaultViewUIStyle().height;
}

void CTTextDetailViewController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (indexPath.section == kSectionRemove)
        answer(QStringLiteral(""));
}
