#pragma once
// The campaign battles' scene check as the field battle reaches it: the
// unit queue after every unit's turn (mode 0), the duel challenge before it
// is spoken (mode 1) and the main process after the day end (mode 2). The
// maker is installed with the campaign's scenes; without it no check runs
// and the pusher's flag reads 0.
class CTask;
class CWarButai;
class CWarProcess;

// A check is repeated while scenes play; it stops after this many in one
// run, so no check can spin.
constexpr int kSceneRunLimit = 64;

using FieldSceneCheckMaker = CTask* (*)(CTask* parent, int mode, int* resultFlag, CWarButai* challenger,
                                        CWarButai* challenged);
void SetFieldSceneCheckMaker(FieldSceneCheckMaker maker);
bool HasFieldSceneCheck();
// The check to push, or null (the flag is then set to 0 here).
CTask* MakeFieldSceneCheck(CTask* parent, int mode, int* resultFlag, CWarButai* challenger = nullptr,
                           CWarButai* challenged = nullptr);

// A later army's arrival scene of a campaign battle; false when none
// played (the usual announcement follows).
using CampaignArrivalSceneFn = bool (*)(CWarProcess& process, int armyKind);
void SetCampaignArrivalScene(CampaignArrivalSceneFn fn);
bool PlayCampaignArrival(CWarProcess& process, int armyKind);
