#pragma once
// The words of the defection scene: the defecting governor, the ruler he
// comes to and that ruler's strategist. The two decisions are asked of an
// equal defection action, so the scene and the real action agree.
#include "commands/dialogue/CommandDialogue.h"

class CDefectionDialogue : public CNegotiationDialogue {
 public:
  CDefectionDialogue(CBushou* governor, CBushou* targetRuler, CBushou* targetGunshi)
      : CNegotiationDialogue(governor, targetRuler, targetGunshi) {}
  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;
  int GetAdvice() override;
  int GetDecision() override;
};
