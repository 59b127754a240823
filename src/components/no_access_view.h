#pragma once

class LKEmptyView;
class QWidget;

// What a screen shows where the user's rights open nothing in it (a section none of whose tabs
// his roles may read): over the whole of `area`, on the screen's white ground, a title and a line
// that asks the company's admin for the right, so the screen is never blank without a word.
// Made once per area (named "noAccessView") and kept over it; answers the view.
namespace NoAccessView {
LKEmptyView* showOver(QWidget* area);
}
