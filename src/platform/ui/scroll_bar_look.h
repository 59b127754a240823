#pragma once

namespace platform::ui {

// The app's one scroll-bar look, set once on the application by its start (and by the tests'):
// thin bars that lie over the content while it scrolls and fade away after, without arrow
// buttons. The application's style stays what it was underneath. Setting it again changes
// nothing.
void installScrollBarLook();

}  // namespace platform::ui
