/*
 * Holds the two dialog functions the shown game installs; until a setter runs, its getter returns
 * null, so callers must check.
 */
#include "war/WarDialogSeams.h"

namespace {
WarOrderDialog g_orderDialog = nullptr;
WarPrepareDialog g_prepareDialog = nullptr;
}  // namespace

void SetWarOrderDialog(WarOrderDialog dialog) { g_orderDialog = dialog; }
WarOrderDialog GetWarOrderDialog() { return g_orderDialog; }
void SetWarPrepareDialog(WarPrepareDialog dialog) { g_prepareDialog = dialog; }
WarPrepareDialog GetWarPrepareDialog() { return g_prepareDialog; }
