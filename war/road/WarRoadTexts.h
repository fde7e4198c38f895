#pragma once
// The war road's own words, Big5 at run time.
extern const char* const kTroopThousands;
extern const char* const kTroopTenThousands;
extern const char* const kJointArmyName;
extern const char* const kRescueArmyName;
extern const char* const kSupportArmyName;
