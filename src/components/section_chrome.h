#pragma once

#include <QString>

class QWidget;

// The section chrome of the sectioned, paged lists: the title header over a section and the
// footer under the last one.
namespace SectionChrome {

// A new header (DefaultHeader) showing `title`.
QWidget* header(const QString& title);
// A new footer ("loadingFooter") for under a list's last section: turning while more pages may
// come, the end-of-list text when `endOfPage`.
QWidget* lastSectionFooter(bool endOfPage);

}  // namespace SectionChrome
