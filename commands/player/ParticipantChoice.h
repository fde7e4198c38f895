#pragma once
// How the participant dialogs of the city commands fill and limit their
// choice: the ablest candidates first, everyone chosen for the approver who
// only reviews a proposal, a lone candidate already chosen; a pick keeps
// only candidates, each once, up to the limit.
#include <functional>

#include "world/Bushou.h"

void InitParticipantChoice(CBushouList& candidates, CBushouList& chosen, bool approver,
                           const std::function<int(const CBushou*)>& ability);
void ChooseParticipants(CBushouList& chosen, const CBushouList& candidates, const CBushouList& picked, int limit);
