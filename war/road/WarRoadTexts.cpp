// The war road's own words (Big5 at run time).
#include "war/road/WarRoadTexts.h"

const char* const kTroopThousands = "%d千";
const char* const kTroopTenThousands = "%d萬";
const char* const kJointArmyName = "共同軍";
const char* const kRescueArmyName = "救援軍";
const char* const kSupportArmyName = "支援軍";
