#pragma once

#include "components/text_field_subtitle_cell.h"
#include "platform/ui/detail_table_view_cell.h"
#include "platform/ui/table_view.h"
#include "screens/ctdetail/base_ct_detail_view_controller.h"

#include <QPointer>
#include <QToolButton>
#include <QString>

class QLabel;
class QPlainTextEdit;

// The pattern of the one-field text editors (memo, message, reference number, multi-line text):
// a multi-line text view under a section header, a Remove row below it, and Done. Done answers
// the form with the text view's text as it stands (untrimmed, possibly empty) under the editor's
// key; Remove answers the empty text; both then close the editor. Back answers nothing.
class CTTextDetailViewController : public BaseCTDetailViewController,
                                   public platform::ui::TableViewDataSource,
                                   public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    enum Section { kSectionText, kSectionRemove, kSectionCount };

    ~CTTextDetailViewController() override;

    QPlainTextEdit* textView() const;
    platform::ui::DetailTableViewCell* removeCell() const { return removeCell_; }
    QLabel* lblRemove() const;

    // The Done button of the navigation bar.
    QToolButton* btnDone() const { return btnDone_; }
    void btnDoneDidClick();

    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    // `textViewName` and `removeCellName` name the text view and the Remove row for the tests.
    CTTextDetailViewController(QWidget* parent, QString textViewName, QString removeCellName);

    void viewDidLoad() override;

    // The header over the text view.
    virtual QString headerTitle() const = 0;
    // The answer's notification name and the user-info key its text travels under.
    virtual QString answerName() const = 0;
    virtual QString answerKey() const = 0;

    // Shows `text` in the text view (now, or once it is made).
    void showText(const QString& text);
    // The header changed: shows it again.
    void reloadHeader();

private:
    void answer(const QString& text);

    QString textViewName_;
    QString removeCellName_;
    QString pendingText_;
    QPointer<TextViewCell> textCell_;
    QPointer<platform::ui::DetailTableViewCell> removeCell_;
    QPointer<QToolButton> btnDone_;
};
