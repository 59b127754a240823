#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/table_view.h"

#include <QPointer>
#include <QString>

// The list of a one-choice picker without search or paging (terms, taxes): one plain row per
// entry under its name, a check mark on the chosen one, pull-to-refresh. The rows come from a
// subclass, which asks its own data source and tells its own delegate; a subclass without one
// shows no rows and reacts to nothing.
class CTChoiceListView : public BaseScreenView,
                         public platform::ui::TableViewDataSource,
                         public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    platform::ui::TableView* tableView() const { return tableView_; }

    // Stops the pull-to-refresh spinner, then reloads the rows.
    void reloadData();

    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    // Deselects the row, then tells the subclass.
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    // `cellIdentifier`: the reuse identifier of the rows ("TermCell", "TaxCell").
    CTChoiceListView(QWidget* parent, QString cellIdentifier);

    void initialization() override;

    virtual int numberOfChoices() = 0;
    virtual QString nameOfChoiceAtIndex(int index) = 0;
    virtual bool isChosenAtIndex(int index) = 0;
    virtual void choiceShouldRefresh() = 0;
    virtual void choiceDidSelectAtIndex(int index) = 0;

private:
    QString cellIdentifier_;
    QPointer<platform::ui::TableView> tableView_;
};
