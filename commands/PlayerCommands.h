#pragma once
// Fills the player strategy's command registry with the commands built so
// far and lets a human approver answer a proposal in the command's dialog.
void InstallPlayerCommands();
