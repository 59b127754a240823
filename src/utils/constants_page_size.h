#pragma once

#include <QtGlobal>

// Page sizes of the paged lists, and the limits on lists and attachments.

namespace Constants::PageSize {

inline constexpr int kItem10 = 10;  // paged lists of the request layer
inline constexpr int kItem20 = 20;  // a document list while a search keyword is given
inline constexpr int kItem15 = 15;  // the approval list ("per_page")
inline constexpr int kItem12 = 12;  // companies the side menu lists on a tablet before "show more"
inline constexpr int kItem5 = 5;    // the same on a phone

}  // namespace Constants::PageSize

namespace Constants::ImageSize {

// The largest attachment accepted, in bytes (this size itself is accepted).
inline constexpr qint64 kMaxImageFileSize = 10240000;

}  // namespace Constants::ImageSize

inline constexpr int kItemPerPage = 10;         // look-up lists and the older list screens
inline constexpr int kTransactionPerPage = 20;  // the older sales-quote list by status
inline constexpr int kMaxItemTransaction = 5;   // lines the older document detail shows at first, and per "load more"
inline constexpr qint64 kMaxImageFileSize = Constants::ImageSize::kMaxImageFileSize;
inline constexpr int kMaxUploadedAttachment = 5;  // attachments a document may carry in the field sub-editors
