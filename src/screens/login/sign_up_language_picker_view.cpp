/*
 * Lays out the language picker and feeds its table from the owner. initialization builds the
 * instruction block and the table, then setupLocalization fills in the texts and fits the
 * subtitle's height. The view keeps no languages and no selection: for each row it asks the data
 * source for the names and the tick. A tap goes to the delegate as a row index, and the new tick
 * shows once the owner has changed its selection and called reloadData.
 */
#include "screens/login/sign_up_language_picker_view.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/widget_colors.h"
#include "screens/login/cells/language_picker_cell.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <algorithm>

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

SignUpLanguagePickerView::SignUpLanguagePickerView(QWidget* parent)
    : BaseScreenView(parent)
{
}

void SignUpLanguagePickerView::initialization()
{
    BaseScreenView::initialization();
    platform::ui::setBackgroundColor(this, UIColorExt::whiteGrayColor());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    containerInstruction_ = new QWidget(this);
    containerInstruction_->setObjectName(QStringLiteral("containerInstruction"));
    platform::ui::setBackgroundColor(containerInstruction_, Qt::white);
    auto* instruction = new QVBoxLayout(containerInstruction_);
    instruction->setContentsMargins(kPaddingSmall, kInstructionMargin, kPaddingSmall, kInstructionMargin);
    instruction->setSpacing(kPaddingSmall);
    lblTitle_ = new LKLabel(containerInstruction_, {UIFontExt::customMediumFont(kTitleSize), UIColorExt::darkGreyColor(),
                                                    Qt::AlignCenter});
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setWordWrap(true);
    instruction->addWidget(lblTitle_);
    lblSubtitle_ = new LKLabel(containerInstruction_, LKLabelStyle::forSizeCode(1, LabelWeight::Regular,
                                                                                 UIColorExt::darkGreyColor(), Qt::AlignCenter));
    lblSubtitle_->setObjectName(QStringLiteral("lblSubtitle"));
    lblSubtitle_->setWordWrap(true);  // at 0.8 of the width
    // The width is fixed here because setupLocalization works out the wrapped height from it. A
    // screen 375 wide gives 300.
    lblSubtitle_->setFixedWidth(int(platform::Screen::main().width() * 0.8));
    instruction->addWidget(lblSubtitle_, 0, Qt::AlignHCenter);
    column->addWidget(containerInstruction_);

    tableView_ = new TableView(this);
    tableView_->setObjectName(QStringLiteral("tableView"));
    // A scrolling widget draws its content on a separate viewport, so both need the colour.
    for (QWidget* ground : {static_cast<QWidget*>(tableView_), tableView_->viewport()})
        platform::ui::setBackgroundColor(ground, UIColorExt::whiteGrayColor());
    // Registered before the table gets its data source, because cellForRowAtIndexPath dequeues
    // this cell type.
    tableView_->registerCell<LanguagePickerCell>();
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    column->addWidget(tableView_, 1);
    // Has to come after both labels exist and the subtitle has its width.
    setupLocalization();
}

void SignUpLanguagePickerView::setupLocalization()
{
    // Without the labels there is nothing to fill; initialization calls this again once they are
    // built.
    if (!lblTitle_)
        return;
    const auto& strings = platform::Localization::shared();
    lblTitle_->setText(strings.localized(QStringLiteral("SignUp-PreferredLanguageTitle")));
    lblSubtitle_->setText(strings.localized(QStringLiteral("SignUp-PreferredLanguageInstruction")));
    // The instruction is as high as its wrapped subtitle, which shows at most four lines.
    const int lines = lblSubtitle_->fontMetrics().lineSpacing() * kSubtitleMaxLines;
    // `lines` is a height, not a count. With a line spacing of 20 the limit is 80: a subtitle that
    // wraps to 60 gets 60, and one that needs 120 is held at 80.
    const int height = std::min(lblSubtitle_->heightForWidth(lblSubtitle_->width()), lines);
    // Equal minimum and maximum heights pin the label, so the layout can neither stretch nor
    // squeeze it.
    lblSubtitle_->setMinimumHeight(height);
    lblSubtitle_->setMaximumHeight(height);
}

void SignUpLanguagePickerView::reloadData()
{
    tableView_->reloadData();
}

int SignUpLanguagePickerView::numberOfRowsInSection(TableView*, int)
{
    // With no data source the table is simply empty.
    return dataSource() ? int(dataSource()->numberOfSupportedLanguages()) : 0;
}

platform::ui::TableViewCell* SignUpLanguagePickerView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<LanguagePickerCell>(indexPath);
    SignUpLanguagePickerViewDataSource* source = dataSource();
    // Both texts and the tick are set on every call, also when empty or false, so a reused cell
    // keeps nothing from its previous row.
    cell->configureCellWithAccountNameAndLanguageName(source ? source->accountNameOfLanguageAtIndex(indexPath.row) : QString(),
                                                      source ? source->languageNameAtIndex(indexPath.row) : QString());
    cell->setChecked(source && source->isLanguageSelectedAtIndex(indexPath.row));
    return cell;
}

int SignUpLanguagePickerView::heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return LanguagePickerCell::recommendedHeight();
}

int SignUpLanguagePickerView::heightForHeaderInSection(TableView*, int)
{
    return kHeaderHeight;
}

void SignUpLanguagePickerView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // The table's own highlight is dropped at once, because the chosen card is marked by the tick
    // from the data source.
    tableView->deselectRowAtIndexPath(indexPath);
    if (auto* target = delegate())
        target->languageDidSelectAtIndex(indexPath.row);
}
