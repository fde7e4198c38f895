#pragma once
class CWarCommandMakers;

// Puts the field battle's move, attack, melee, unit-order and strategy
// commands in the war's table of makers (the computer's forms when the
// maker's flag carries kYasenAutoForm).
void AddFieldCommandMakers(CWarCommandMakers& makers);
