/*
 * Words five kinds of diplomacy scene and, for three of them, works out the strategist's advice
 * and the ruler's consent. A table per scene gives the message for each code, and one shared
 * function picks speaker, side and entities from the code and the kind of proposal. The inherited
 * SelectBranch calls GetAdvice and GetDecision, which build a temporary action from the stored
 * terms and ask it, so the talk and the command judge by the same rules.
 */
#include "commands/dialogue/DiplomacyDialogues.h"

#include "commands/actions/DiplomacyActions.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// The scene's message per code 70-78 (0: no line), and which extra values
// the proposal's lines carry.
enum class Extra { None, Joint, Alliance };
// The index is the code minus 70, so kDoumei at code 74 uses ids[4], 35027. A 0 drops the line, as
// kShisha does for 73, 74, 77 and 78.
struct LineSet {
  int ids[9];
  Extra extra;
};

constexpr LineSet kShisha = {{15052, 15056, 15059, 0, 0, 35042, 35061, 0, 0}, Extra::None};
constexpr LineSet kKiyaku = {{15052, 15056, 15064, 0, 0, 35048, 35069, 0, 0}, Extra::None};
constexpr LineSet kKankoku = {{15052, 15056, 15063, 35025, 35030, 35047, 35067, 35058, 35081}, Extra::None};
constexpr LineSet kKyoudou = {{15053, 15056, 15062, 35024, 35029, 35046, 35065, 35056, 35079}, Extra::Joint};
constexpr LineSet kDoumei = {{15053, 15056, 15060, 35022, 35027, 35044, 35063, 35052, 35075}, Extra::Alliance};

CBushou* OrNone(CBushou* b) { return IsValidBushou(b) ? b : NoneBushou(); }

}  // namespace

// The lines of every diplomacy scene; `city` only for the joint attack.
static int NegotiationLine(const CNegotiationDialogue& d, const LineSet& set, CToshi* city, int code, CString& name,
                           int& face, CString& text, int& style) {
  // Three results have to stay apart: -1 hands the code to the base class, 0 means this scene has
  // no such line, and 1 means the outputs are filled.
  if (code < 70 || code > 78) return -1;
  const int id = set.ids[code - 70];
  if (id == 0) return 0;
  CBushou* e = d.GetSpeaker();
  CBushou* r = d.GetTargetRuler();
  CBushou* s = d.GetTargetGunshi();
  // These fall back to the none officer, force or city, so a missing record still gives the
  // message an entity in its place.
  CBushou* re = IsValidBushou(e) ? OrNone(e->GetRuler()) : NoneBushou();
  CKunshu* fe = IsValidBushou(e) && IsValidKunshu(e->GetKunshu()) ? e->GetKunshu() : NoneKunshu();
  CToshi* c = IsValidToshi(city) ? city : NoneToshi();
  CBushou* rc = IsValidToshi(c) ? OrNone(c->GetRuler()) : NoneBushou();
  const bool joint = set.extra == Extra::Joint, alliance = set.extra == Extra::Alliance;
  CBushou* speaker = NoneBushou();
  int side = SCENE_STYLE_LEFT;
  // Codes 70, 72, 76 and 78 are the envoy's on the right; the target ruler and his strategist
  // speak from the left. The order of entities differs by speaker, who comes first in each list,
  // and it belongs to the message, so keep the two in step.
  switch (code) {
    case 70:
    case 72:
    case 76:
    case 78:
      speaker = e;
      side = SCENE_STYLE_RIGHT;
      if (code == 72 && joint)
        text = FormatWorldMessage(id, {e, r, re, c});
      else
        text = FormatWorldMessage(id, {e, r, re});
      break;
    case 71:
      speaker = r;
      text = FormatWorldMessage(id, {r, e, re});
      break;
    case 73:
    case 74:
      speaker = s;
      // A joint attack adds the ruler of the city to be attacked, and at 74 the envoy's force as
      // well; an alliance adds only that force, and only at 74.
      if (joint)
        text = code == 73 ? FormatWorldMessage(id, {s, r, e, re, rc}) : FormatWorldMessage(id, {s, r, e, re, rc, fe});
      else if (alliance && code == 74)
        text = FormatWorldMessage(id, {s, r, e, re, fe});
      else
        text = FormatWorldMessage(id, {s, r, e, re});
      break;
    case 75:
      speaker = r;
      text = joint ? FormatWorldMessage(id, {r, e, re, c}) : FormatWorldMessage(id, {r, e, re});
      break;
    case 77:
      speaker = r;
      if (joint)
        text = FormatWorldMessage(id, {r, e, re, rc, fe});
      else if (alliance)
        text = FormatWorldMessage(id, {r, e, re, fe});
      else
        text = FormatWorldMessage(id, {r, e, re});
      break;
    default:
      break;
  }
  // A force without a strategist has nobody to speak his lines (73, 74): the
  // line is left out rather than shown under the previous speaker's face.
  // So is a ruler's line when the target force has no valid ruler: the none
  // officer has no name or face to speak it under.
  if (!IsValidBushou(speaker)) return 0;
  name = speaker->GetName();
  face = speaker->GetFaceImageId();
  style = side;
  return 1;
}

// Gives each class the same GetLine. Only -1 goes on to the base class; passing 0 on as well would
// let the base answer for a line left out on purpose.
#define TAVO_NEGOTIATION_LINES(Class, set, city)                                                \
  int Class::GetLine(int code, CString& name, int& face, CString& text, int& style) {            \
    const int r = NegotiationLine(*this, set, city, code, name, face, text, style);              \
    return r >= 0 ? r : CNegotiationDialogue::GetLine(code, name, face, text, style);            \
  }
TAVO_NEGOTIATION_LINES(CShishaDialogue, kShisha, nullptr)
TAVO_NEGOTIATION_LINES(CKiyakuDialogue, kKiyaku, nullptr)
TAVO_NEGOTIATION_LINES(CKankokuDialogue, kKankoku, nullptr)
TAVO_NEGOTIATION_LINES(CKyoudouDialogue, kKyoudou, m_city)
TAVO_NEGOTIATION_LINES(CDoumeiDialogue, kDoumei, nullptr)
#undef TAVO_NEGOTIATION_LINES

// ---- the providers that ask an equal action ----

namespace {

// The base class keeps the target's ruler but not the force given to the constructor, so the force
// is looked up again through him each time an action is built.
CKunshu* ForceOfRuler(const CNegotiationDialogue& d) {
  CBushou* r = d.GetTargetRuler();
  return IsValidBushou(r) ? r->GetKunshu() : NoneKunshu();
}

}  // namespace

CKankokuDialogue::CKankokuDialogue(CBushou* leader, CBushou* envoy, CKunshu* target)
    : CNegotiationDialogue(envoy, target), m_leader(OrNone(leader)) {}

// The action has no parent task and lives only for this question. StoreAdvice later turns a result
// other than 0 or 1 into 2.
int CKankokuDialogue::GetAdvice() {
  CKankokuAction a(nullptr, m_leader, GetSpeaker(), ForceOfRuler(*this));
  return a.GetStrategistAdvice();
}

// Not reached when a computer ruler has a strategist whose advice was 0 or 1, since that advice
// decides.
int CKankokuDialogue::GetDecision() {
  CKankokuAction a(nullptr, m_leader, GetSpeaker(), ForceOfRuler(*this));
  return a.GetTargetConsent();
}

// The city is kept as handed in: the spoken lines swap an invalid one for the none city, while the
// action receives the pointer unchanged.
CKyoudouDialogue::CKyoudouDialogue(CBushou* leader, CBushou* envoy, CKunshu* target, CToshi* city, int gold)
    : CNegotiationDialogue(envoy, target), m_leader(OrNone(leader)), m_city(city), m_gold(gold) {}

int CKyoudouDialogue::GetAdvice() {
  CKyoudouAction a(nullptr, m_leader, GetSpeaker(), ForceOfRuler(*this), m_city, m_gold);
  return a.GetStrategistAdvice();
}

// Must pass the same city and gold as GetAdvice, or ruler and strategist would judge different
// offers.
int CKyoudouDialogue::GetDecision() {
  CKyoudouAction a(nullptr, m_leader, GetSpeaker(), ForceOfRuler(*this), m_city, m_gold);
  return a.GetTargetConsent();
}

CDoumeiDialogue::CDoumeiDialogue(CBushou* leader, CBushou* envoy, CKunshu* target, int gold, int period)
    : CNegotiationDialogue(envoy, target), m_leader(OrNone(leader)), m_gold(gold), m_period(period) {}

// Gold and period are both terms of the offer, so a change to either member affects advice and
// consent alike.
int CDoumeiDialogue::GetAdvice() {
  CDoumeiAction a(nullptr, m_leader, GetSpeaker(), ForceOfRuler(*this), m_gold, m_period);
  return a.GetStrategistAdvice();
}

// A nonzero consent is stored as accepted and leads to branch 0.
int CDoumeiDialogue::GetDecision() {
  CDoumeiAction a(nullptr, m_leader, GetSpeaker(), ForceOfRuler(*this), m_gold, m_period);
  return a.GetTargetConsent();
}
