/*
 * Sets up the bundled fonts, the English texts and the bar look inside a static's initialiser,
 * which runs at the first call and is skipped afterwards.
 */
#include "bench_looks.h"

#include "components/appearance_util.h"
#include "platform/fonts.h"
#include "platform/localization.h"

#include <QString>

namespace benchlooks {

void prepare()
{
    static const bool prepared = [] {
        platform::loadBundledFonts();
        platform::Localization::shared().loadBundledTables();
        platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
        AppearanceUtil::setupAppearance();
        return true;
    }();
    Q_UNUSED(prepared);
}

}  // namespace benchlooks
