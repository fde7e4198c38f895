#pragma once
class CWarCommandMakers;

// Puts the siege's unit commands by kind in the war's table of makers.
void AddSiegeCommandMakers(CWarCommandMakers& makers);
