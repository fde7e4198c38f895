#pragma once
// Registers the siege unit commands by kind with the war's command makers
// and the unit turn with the siege's order phases.
void InstallSiegeCommands();
