#pragma once
// Registers the field battle's move, attack, melee and unit-order commands
// with the war's command registry (the computer's forms when the maker's
// flag carries kYasenAutoForm) and the trap check with the field rules.
void InstallFieldCommands();
