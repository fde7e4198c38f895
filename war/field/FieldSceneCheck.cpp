/*
 * Keeps two replaceable function pointers through which the field battle reaches campaign scenes,
 * and supplies a neutral answer while none is installed.
 */
#include "war/field/FieldSceneCheck.h"

namespace {
FieldSceneCheckMaker g_fieldSceneCheck = nullptr;
CampaignArrivalSceneFn g_arrivalScene = nullptr;
}  // namespace

void SetFieldSceneCheckMaker(FieldSceneCheckMaker maker) { g_fieldSceneCheck = maker; }
bool HasFieldSceneCheck() { return g_fieldSceneCheck != nullptr; }

CTask* MakeFieldSceneCheck(CTask* parent, int mode, int* resultFlag, CWarButai* challenger, CWarButai* challenged) {
  // Cleared before the maker is called, so a value the maker writes is not overwritten.
  if (resultFlag) *resultFlag = 0;
  return g_fieldSceneCheck ? g_fieldSceneCheck(parent, mode, resultFlag, challenger, challenged) : nullptr;
}

void SetCampaignArrivalScene(CampaignArrivalSceneFn fn) { g_arrivalScene = fn; }

bool PlayCampaignArrival(CWarProcess& process, int armyKind) {
  return g_arrivalScene && g_arrivalScene(process, armyKind);
}
