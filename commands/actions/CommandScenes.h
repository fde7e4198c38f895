#pragma once
// The scenes the commands play for a human party, and the tiger hunt's
// duel: the audience where a newcomer joins his lord, the court where an
// applicant is taken in, a resigning officer's farewell, a defection's
// negotiation. The commands reach them as CommandServices().scenes.
class CBushou;
class CBushouList;
class CGameProcess;
class CHanpenAction;
class CTask;
struct IkkiRecord;

class CCommandScenes {
 public:
  virtual ~CCommandScenes() = default;
  // The audience in which a human officer joins his new lord.
  virtual void PlayJoin(CBushou* newcomer, CBushou* ruler, CBushou* strategist) = 0;
  // A human applicant taken into service, at court; `stage` is the command
  // that plays it.
  virtual void PlayEnterService(CGameProcess& stage, CBushou* applicant, CBushou* ruler, CBushou* strategist) = 0;
  // A human officer's farewell to his friends: above zero when they hold
  // him back; -1 when nothing could be shown.
  virtual int PlayFarewell(CGameProcess& stage, CBushou* officer, const CBushouList& holders, const CBushouList& givers,
                           const CBushouList& others) = 0;
  // The negotiation a human party of a defection takes part in: the answer
  // word (the advice in the low half, the ruler's answer in the high one).
  virtual int PlayDefection(CHanpenAction& action) = 0;
  // The duel of an officer against a tiger: the duel task to push below
  // `parent` (it writes the record when it ends), or null when it settled
  // the duel at once.
  virtual CTask* StartTigerDuel(CTask* parent, CBushou* officer, IkkiRecord* record) = 0;
};

// The scenes on the stage and the game's duel. They play through the turn
// display, which a run without windows gives its own, so that run has
// them too.
CCommandScenes& StagedCommandScenes();
