#include "platform/log.h"

namespace platform {

Q_LOGGING_CATEGORY(lcApp, "lekora.app", QtWarningMsg)

}  // namespace platform
