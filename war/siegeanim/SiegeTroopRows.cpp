// The troops of the siege screen that are not the attackers' (the
// attacking side keeps its own rows).
#include "war/siegeanim/SiegeMembers.h"

std::span<const SiegeMemberRow* const> GetSiegeTroopRows() { return {}; }
