/*
 * Loads the compiled Thai translation from the resources when constructed.
 */
#include "ToolkitTexts.h"

ToolkitTexts::ToolkitTexts()
{
    // Q_ASSERT drops its condition in release builds, leaving the variable unread.
    [[maybe_unused]] const bool loaded = load(QStringLiteral(":/i18n/toolkit_th.qm"));
    Q_ASSERT(loaded);
}
