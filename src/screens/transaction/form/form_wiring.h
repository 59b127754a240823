#pragma once

// Joins the entry form and the screens it opens: installs CreateTransactionHooks, the line
// screens' LinesHooks and the other-info page's OtherInfoHooks with the real pickers, sheets,
// editors and pages. The app calls it once at start, next to the storyboards; a test that drives
// the real screens calls it too. Hooks with no screen behind them yet stay empty: the contact
// create form and the satisfaction prompt.
namespace FormWiring {

void install();

}  // namespace FormWiring
