#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class LKEmptyView;
class LKLabel;
class LKButton;
class QLineEdit;
class QPushButton;
namespace platform {
struct Error;
}
namespace platform::ui {
class ActivityIndicator;
class FloatingActionButton;
class ScrollView;
class TableView;
}  // namespace platform::ui

// The widgets of a paged letter-section list page: one scroll area holding the search row (field,
// cancel button, spinner), the table (which does not scroll itself and is as tall as its rows), a
// line that tells of a failed reload over the rows still shown, the empty view and the error view
// with Retry; pull-to-refresh and load-more on the scroll area, and the floating add button. The
// list (PagedLetterList) drives it; the screen names it through its settings.
class PagedLetterListView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 40;
    static constexpr int kFooterHeight = 44;
    static constexpr int kAddButtonSize = 50;

    // What an empty first page shows: its image's name, a title and a detail (none when empty).
    struct EmptyTexts {
        QString image;
        QString title;
        QString detail;

        // "Nothing here yet", which speaks of no search.
        static EmptyTexts general();
        // "No Result Found" with "Try another keyword".
        static EmptyTexts noResultFound();
    };

    struct Settings {
        // Object and accessible names of the search field and the table.
        QString searchName;
        QString tableName;
        // The cancel button beside the field, kept 0 points wide as the page lays it out (the
        // field's clear button is the way out of a search a user sees); without it there is none.
        bool cancelButton = true;
        // The floating add button (object name `addButtonName`), for users whose role may add.
        bool addButton = false;
        QString addButtonName;
        // An empty first page of the full list, and of a search.
        EmptyTexts emptyList = EmptyTexts::general();
        EmptyTexts noResult = EmptyTexts::noResultFound();
    };

    explicit PagedLetterListView(const Settings& settings, QWidget* parent = nullptr);

    QLineEdit* txtSearch() const { return txtSearch_; }
    QPushButton* btnCancel() const { return btnCancel_; }
    platform::ui::ActivityIndicator* loadingIcon() const { return loadingIcon_; }
    platform::ui::ScrollView* scrollView() const { return scrollView_; }
    platform::ui::TableView* tableView() const { return tableView_; }
    LKEmptyView* emptyView() const { return emptyView_; }
    LKEmptyView* errorView() const { return errorView_; }
    // The line over the rows after a failed reload (object name "reloadFailedNotice").
    QWidget* reloadFailedNotice() const { return notice_; }
    LKLabel* reloadFailedLabel() const { return noticeLabel_; }
    platform::ui::FloatingActionButton* addButton() const { return addButton_; }

    // What fills the page below the search row.
    void showRows();
    // A search under way: the spinner turns and the table is hidden until the answer.
    void showSearching();
    // An empty first page: the settings' no-result view after a search, else their empty-list view.
    void showEmpty(bool searched);
    // A first page that failed or could not be read while no row is shown: the error's text and
    // Retry in place of the list.
    void showFailure(const QString& message, std::function<void()> retry);
    // A reload that failed while rows are shown: they stay, under a line that says so (with
    // Retry); hidden with an empty message.
    void setReloadFailed(const QString& message, std::function<void()> retry);

    void stopSpinners();
    // Stops the search row's spinner alone.
    void stopLoadingIcon();
    // Stops the table from setting its own height (the screen calls it before it goes).
    void releaseObservers();

    // A section header with the letter, and the end-of-list line under the last section.
    static QWidget* makeHeader(const QString& letter);
    static QWidget* makeEndFooter();

Q_SIGNALS:
    // A keystroke in the field; the field emptied by its clear button; the cancel button.
    void searchEdited();
    void searchCleared();
    void cancelTapped();
    void refreshAsked();
    void loadMoreAsked();

private:
    void build(const Settings& settings);
    void setGround(bool white);

    QLineEdit* txtSearch_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    platform::ui::ActivityIndicator* loadingIcon_ = nullptr;
    platform::ui::ScrollView* scrollView_ = nullptr;
    QWidget* content_ = nullptr;
    QWidget* notice_ = nullptr;
    LKLabel* noticeLabel_ = nullptr;
    LKButton* noticeRetry_ = nullptr;
    std::function<void()> noticeAction_;
    platform::ui::TableView* tableView_ = nullptr;
    LKEmptyView* emptyView_ = nullptr;
    LKEmptyView* errorView_ = nullptr;
    platform::ui::FloatingActionButton* addButton_ = nullptr;
    QMetaObject::Connection tableHeight_;
    bool cancelButton_ = true;
    EmptyTexts emptyList_;
    EmptyTexts noResult_;
};
