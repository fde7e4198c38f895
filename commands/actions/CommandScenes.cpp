#include "commands/actions/CommandScenes.h"

#include "app/ApplicationServices.h"
#include "app/GameProcess.h"
#include "app/TavoDoc.h"
#include "commands/actions/RebellionActions.h"
#include "commands/actions/RebellionDialogue.h"
#include "duel/IkkiProcess.h"
#include "events/SceneDialogues.h"
#include "events/StageScripts.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/GameObjectList.h"

namespace {

constexpr int kEnterServiceMusic = 18;
constexpr int kFarewellMusic = 21;
constexpr int kDefectionMusic = 5;

class CStagedCommandScenes final : public CCommandScenes {
 public:
  void PlayJoin(CBushou* newcomer, CBushou* ruler, CBushou* strategist) override {
    CAudienceSceneScript script(newcomer, ruler, strategist);
    CJoinSceneDialogue dialogue(newcomer, ruler, strategist);
    if (CTavoDoc* doc = GetActiveTavoDoc())
      doc->PlayScene(&script, &dialogue);
    else
      AppServices().display->PlayScene(nullptr, &script, &dialogue, false, 1);
  }

  void PlayEnterService(CGameProcess& stage, CBushou* applicant, CBushou* ruler, CBushou* strategist) override {
    CSceneMusic music(kEnterServiceMusic);
    // The ruler receives him in the audience hall.
    CAudienceSceneScript script(applicant, ruler, strategist);
    CEnterServiceSceneDialogue dialogue(applicant, ruler, strategist);
    stage.PlayScene(&script, &dialogue);
  }

  // The leaving-service command calls this its farewell scene; the scene's
  // own script and lines go by the leaving-service (resign) names, and the
  // scene's account, which gives their stage, rows and lines, is followed.
  int PlayFarewell(CGameProcess& stage, CBushou* officer, const CBushouList& holders, const CBushouList& givers,
                   const CBushouList& others) override {
    CSceneMusic music(kFarewellMusic);
    CResignSceneScript script(holders.GetCount() + givers.GetCount() + others.GetCount());
    CResignSceneDialogue dialogue(holders, givers, others, officer);
    return stage.PlayScene(&script, &dialogue);
  }

  int PlayDefection(CHanpenAction& action) override {
    // The envoy's stage with the alliance's cast: the command's own account
    // names it a negotiation script of three officers, but the scene's
    // stage, rows and casts are those of the envoy script, which takes only
    // the strategist (the others are the dialogue's); that one is followed.
    CEnvoySceneScript1 script(action.GetAdvisingStrategist());
    CDefectionDialogue dialogue(action.GetBushou(), action.GetConsentingOfficer(), action.GetAdvisingStrategist());
    int word = -1;
    {
      CSceneMusic music(kDefectionMusic);
      word = action.PlayScene(&script, &dialogue);
    }
    if (word == -1) {
      // Nothing could be shown: the two sides still answer.
      dialogue.SelectBranch(kSceneDecisionAdviser);
      dialogue.SelectBranch(kSceneDecisionDecider);
      word = dialogue.GetResult();
    }
    return word;
  }

  CTask* StartTigerDuel(CTask* parent, CBushou* officer, IkkiRecord* record) override {
    return ::StartTigerDuel(parent, officer, record);
  }
};

}  // namespace

CCommandScenes& StagedCommandScenes() {
  static CStagedCommandScenes scenes;
  return scenes;
}
