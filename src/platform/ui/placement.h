#pragma once

#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace platform::ui {

// Where a view that lies over its siblings (a veil, a spinner, an empty state, a banner) sits in
// its parent: a rectangle worked out from the parent. Views inside the normal flow use layouts;
// these float above it.
using Placement = std::function<QRect(const QWidget* parent)>;

// The parent's whole area.
Placement fillParent();
// The area of `target` (the parent itself or a widget inside it), in the parent's coordinates;
// the parent's whole area once `target` is gone.
Placement fillWidget(QWidget* target);
// A box of `size` centred in what `outer` gives.
Placement centred(Placement outer, QSize size);
// The parent's area less `margins` on each side.
Placement inset(Placement outer, int left, int top, int right, int bottom);

// Keeps `child` where `placement` says in its parent: now, and again whenever the parent or
// `reference` (a widget the placement reads) is resized or moved. A later call replaces the
// placement; the child is raised over its siblings.
void pin(QWidget* child, Placement placement, QWidget* reference = nullptr);

}  // namespace platform::ui
