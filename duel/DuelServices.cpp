/*
 * Builds the duel services for runs without windows, using headless screens.
 */
#include "duel/DuelServices.h"

#include "duel/IkkiViewLink.h"

CDuelServices HeadlessDuelServices() { return {.screens = HeadlessDuelScreens()}; }
