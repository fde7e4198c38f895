#pragma once
// Before a duel challenge on the field is spoken, a campaign battle's
// scripted scenes may take it over. The campaign's scene engine installs
// the check; it makes the scene task for the pair (the task sets *handled
// to 1 when a scene played, and may drop itself at its start when no scene
// applies), or answers null when none applies. Without an installed check
// no scene ever takes a challenge over.
class CTask;
class CWarButai;
class CWarCommand;

using FieldChallengeSceneCheck = CTask* (*)(CTask* parent, int* handled, CWarButai* challenger, CWarButai* challenged,
                                            CWarCommand* challenge);
// Null removes the check.
void SetFieldChallengeSceneCheck(FieldChallengeSceneCheck check);
bool HasFieldChallengeSceneCheck();
// The scene task to push before the challenge, or null for none.
CTask* MakeFieldChallengeSceneCheck(CTask* parent, int* handled, CWarButai* challenger, CWarButai* challenged,
                                    CWarCommand* challenge);
