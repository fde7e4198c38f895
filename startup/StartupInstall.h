#pragma once
// Puts the title and the start-up into the main sequence and registers the
// start-up pages' templates; the program calls it before the application
// starts.
void InstallStartup();
