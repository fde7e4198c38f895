#pragma once
// Registers the start-up pages' templates; the program calls it before the
// application starts.
void InstallStartup();
// The title and the start-up, as the main sequence's phases.
class CSequencePhases;
void AddStartupPhases(CSequencePhases& phases);
