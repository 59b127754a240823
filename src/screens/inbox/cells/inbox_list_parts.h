#pragma once

#include <QString>

class LoadingFooter;
class QWidget;

// Pieces the inbox's lists share.
namespace InboxListParts {

// A one-point line under a row, in the separator colour, named `name`.
QWidget* separatorLine(QWidget* parent, const QString& name);
// The footer under a list that has ended: the end-of-list text, 50 points high.
LoadingFooter* endOfListFooter();

}  // namespace InboxListParts
