/*
 * Keeps the single, process-wide set of openers, built empty on first use.
 */
#include "screens/transaction/lines/lines_hooks.h"

LinesHooks& LinesHooks::shared()
{
    static LinesHooks hooks;
    return hooks;
}
