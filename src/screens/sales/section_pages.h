#pragma once

#include <QtGlobal>

class QColor;
class QFont;
class QString;
class QWidget;
namespace platform::ui {
class FloatingActionButton;
class FloatingActionButtonItem;
class ViewController;
}  // namespace platform::ui

// The pages the sales, purchases and expenses sections show: the document list and the overview
// of the "Transaction" storyboard, made by identifier and set up and driven through the page
// interfaces they implement (SectionListPage, SectionOverviewPage), so that a section does not
// depend on how they are built.
namespace SectionPages {

// A new list of documents of `transactionType` ("TransactionListController"); null when the
// storyboard has none.
platform::ui::ViewController* makeListPage(qint64 transactionType);
// A new overview of `overviewType` (0 purchases, 1 sales, 2 expenses,
// "TransactionOverviewController"); null when the storyboard has none.
platform::ui::ViewController* makeOverviewPage(qint64 overviewType);

bool isListPage(const platform::ui::ViewController* page);
bool isOverviewPage(const platform::ui::ViewController* page);
// The document kind a list page shows (0 for any other page).
qint64 listType(const platform::ui::ViewController* page);
// Whether a list page has set up its view and loaded once.
bool isLoadedPage(const platform::ui::ViewController* page);
// A list leaves its search and loads its first page again (it does nothing before it loaded).
void clearSearch(platform::ui::ViewController* page);
// An overview asks for its figures again.
void reloadApi(platform::ui::ViewController* page);

// The sections' floating creation button, put in `parent`: 64 points in dodgerBlueColor with the add
// picture, a navy veil at 70 % behind its open menu, the picture not turning.
platform::ui::FloatingActionButton* makeCreationButton(QWidget* parent, bool sticky);
// The button's picture for its menu open (the close picture) or closed (the add picture).
void showCreationMenuOpen(platform::ui::FloatingActionButton* button, bool open);
// An item of the creation menu: its title in `font` and `color` without a shadow, and the named
// picture at 24 by 24 points (kept as its "imageName").
platform::ui::FloatingActionButtonItem* makeCreationItem(const QString& title, const QString& image,
                                                         const QFont& font, const QColor& color);

}  // namespace SectionPages
