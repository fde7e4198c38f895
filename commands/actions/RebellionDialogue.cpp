/*
 * Supplies the lines of the scene in which a governor offers his city to another force, and
 * answers its two questions, the strategist's advice and the ruler's consent. GetLine turns a code
 * into speaker, side and text, and leaves unknown codes to CNegotiationDialogue. The two answers
 * come from a temporary CHanpenAction, so the scene follows the same rules as the command.
 */
#include "commands/actions/RebellionDialogue.h"

#include "commands/actions/RebellionActions.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// An invalid ruler gives the none force, which CHanpenAction recognizes as no target.
CKunshu* ForceOf(CBushou* ruler) { return IsValidBushou(ruler) ? ruler->GetKunshu() : NoneKunshu(); }

}  // namespace

int CDefectionDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  CBushou* d = GetSpeaker();
  CBushou* r = GetTargetRuler();
  CBushou* s = GetTargetGunshi();
  CBushou* own = IsValidBushou(d) ? d->GetRuler() : NoneBushou();
  CToshi* t = IsValidBushou(d) ? d->GetToshi() : NoneToshi();
  CBushou* speaker = NoneBushou();
  int side = SCENE_STYLE_LEFT;
  switch (code) {
    case 70: speaker = d, side = SCENE_STYLE_RIGHT, text = FormatWorldMessage(13029, {d, r, own}); break;
    case 71: speaker = r, text = FormatWorldMessage(13030, {r, d, own}); break;
    case 72: speaker = d, side = SCENE_STYLE_RIGHT, text = FormatWorldMessage(13031, {d, r, own, t}); break;
    case 73:
    case 74:
      // Without a strategist the line keeps the speaker already shown.
      text = HanpenForecastText(code == 73, s, r, d);
      if (IsValidBushou(s)) TargetGunshiLine(name, face);
      style = side;
      return 1;
    case 75: speaker = r, text = FormatWorldMessage(13039, {r, d}); break;
    case 76: speaker = d, side = SCENE_STYLE_RIGHT, text = FormatWorldMessage(13041, {d, r, t}); break;
    case 77: speaker = r, text = FormatWorldMessage(13040, {r, d, own}); break;
    case 78: speaker = d, side = SCENE_STYLE_RIGHT, text = FormatWorldMessage(13042, {d, r}); break;
    default: return CNegotiationDialogue::GetLine(code, name, face, text, style);
  }
  // Without a valid speaker there is no name or face to show, so the base class handles the code.
  if (!IsValidBushou(speaker)) return CNegotiationDialogue::GetLine(code, name, face, text, style);
  name = speaker->GetName();
  face = speaker->GetFaceImageId();
  style = side;
  return 1;
}

// The action is only asked, not executed, so the null parent suffices and nothing changes hands
// here.
int CDefectionDialogue::GetAdvice() {
  CHanpenAction a(nullptr, GetSpeaker(), ForceOf(GetTargetRuler()));
  return a.GetStrategistAdvice();
}

int CDefectionDialogue::GetDecision() {
  CHanpenAction a(nullptr, GetSpeaker(), ForceOf(GetTargetRuler()));
  return a.GetTargetConsent();
}
