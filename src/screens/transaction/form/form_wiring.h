#pragma once

// Joins the entry form and the screens it opens: installs CreateTransactionHooks, the line
// screens' LinesHooks and the other-info page's OtherInfoHooks with the real pickers, sheets,
// editors and pages, and the pickers' contact form maker (the view-based contact form). The app
// calls it once at start, next to the storyboards; a test that drives the real screens calls it
// too.
namespace FormWiring {

void install();

}  // namespace FormWiring
