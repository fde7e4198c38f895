#include "events/EventDialogues.h"

#include "events/Event.h"
#include "events/SceneDialogues.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameObject.h"
#include "world/GameRecord.h"
#include "world/Koutei.h"
#include "world/Kunshu.h"

namespace {

constexpr int L = SCENE_STYLE_LEFT;
constexpr int R = SCENE_STYLE_RIGHT;
constexpr int C = SCENE_STYLE_CENTRE;

// The figures' names.
constexpr const char* kMessenger = "使者";
constexpr const char* kSoldier = "兵卒";
constexpr const char* kOfficer = "武將";
constexpr const char* kCommoner = "百姓";
constexpr const char* kBoy = "童子";

CBushou* B(int id) { return GetBushouById(id); }
CBushou* Extra0() { return DocExtraBushou(0); }

// A message with the parameters a row names: only those it names, in
// order, so the message layer never reads an empty slot.
CString Format(int id, const CGameObject* a, const CGameObject* b = nullptr, const CGameObject* c = nullptr) {
  if (a && b && c) return FormatWorldMessage(id, {a, b, c});
  if (a && b) return FormatWorldMessage(id, {a, b});
  if (a) return FormatWorldMessage(id, {a});
  return FormatWorldMessage(id);
}

using Line = CEventDialogue::Line;
using Caption = CEventDialogue::Caption;

}  // namespace

// ---- the table provider ----

CGameObject* CEventDialogue::GetMember(int i) const {
  return i >= 0 && static_cast<std::size_t>(i) < m_members.size() ? m_members[static_cast<std::size_t>(i)] : nullptr;
}

CBushou* CEventDialogue::Figure(int record, const char* name, int portrait) {
  CBushou* b = DocExtraBushou(record);
  if (b && b != NoneBushou()) b->InitSpare(name, "", portrait);
  return b;
}

CBushou* CEventDialogue::EmperorFigure(int record) {
  CKoutei* emperor = DocKoutei(0);
  return Figure(record, IsValidKoutei(emperor) ? emperor->GetName() : "", 4240);
}

int CEventDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  for (const Line& l : m_lines) {
    if (l.code != code) continue;
    if (l.need >= 0 && l.need < 5 && !m_conditions[l.need]) return 0;
    CGameObject* who = GetMember(l.who);
    if (!who || who->GetTypeCode() != TYPE_BUSHOU) return 0;
    // A record that has fallen out of the world still speaks under its own
    // name and face; the events check their officers before they play.
    auto* speaker = static_cast<CBushou*>(who);
    name = speaker->GetName();
    face = speaker->GetFaceImageId();
    text = Format(l.message, GetMember(l.p0), GetMember(l.p1), GetMember(l.p2));
    style = l.side;
    return 1;
  }
  return 0;
}

int CEventDialogue::GetCaption(int code, CString& text, int& face) {
  text.Empty();
  face = -1;
  for (const Caption& c : m_captions) {
    if (c.code != code) continue;
    if (c.picture >= 0)
      face = c.picture;
    else
      text = Format(c.message, GetMember(c.p0));
    return 1;
  }
  return 0;
}

bool CEventDialogue::AskQuestion(int message, int param) {
  CGameObject* p = GetMember(param);
  return p ? AskSceneQuestion(message, {p}) : AskSceneQuestion(message, {});
}

int CEventDialogue::SelectBranch(int code) {
  if (m_question == kNone) return 0;
  if (code == 13) {
    auto* x = static_cast<CBushou*>(GetMember(m_questionX));
    if (!IsEventTestMode() && m_question != kAsk) {
      if (m_question == kAskValidPlayer && !IsValidBushou(x)) {
        m_result = 1;
        return 1;
      }
      if (!x || !x->IsPlayer()) {
        m_result = 0;
        return 0;
      }
    }
    if (AskQuestion(m_questionMessage, m_questionParam)) {
      m_result = 0;
      return 0;
    }
  }
  m_result = 1;
  return 1;
}

// ---- the court chain of 192 ----

namespace {
constexpr Line k00A[] = {{70, 1, R, 27001}, {71, 3, L, 27002}, {72, 1, R, 27003}, {73, 1, R, 27004},
                         {74, 3, L, 27005}, {75, 1, R, 27006}, {76, 3, L, 27007}, {77, 1, R, 27008}};
constexpr Caption k00ACap[] = {{56, 27000}};
constexpr Line k00B[] = {{78, 1, R, 27010}, {79, 3, L, 27011}, {80, 2, R, 27012},
                         {81, 1, L, 27013}, {82, 2, R, 27014}, {83, 1, L, 27015}};
constexpr Caption k00BCap[] = {{57, 27009}};
constexpr Line k01[] = {{70, 1, R, 27017}, {71, 3, L, 27018}, {72, 0, R, 27019},
                        {73, 1, L, 27020}, {74, 0, R, 27021}, {75, 1, L, 27022}};
constexpr Caption k01Cap[] = {{56, 27016}, {57, 27023}};
constexpr Line k02A[] = {{70, 3, L, 27025}, {71, 3, L, 27026}, {72, 2, R, 27027}, {73, 3, L, 27028},
                         {74, 0, L, 27029}, {75, 2, R, 27030}, {76, 0, L, 27031}};
constexpr Caption k02ACap[] = {{56, 27024}};
constexpr Line k02B[] = {{77, 0, R, 27033}, {78, 3, L, 27034}, {79, 0, R, 27035}, {80, 3, L, 27036}, {81, 0, R, 27037}};
constexpr Caption k02BCap[] = {{57, 27032}};
constexpr Line k03A[] = {{70, 3, R, 27039}, {71, 0, L, 27040}, {72, 3, R, 27041}, {73, 0, L, 27042}};
constexpr Caption k03ACap[] = {{56, 27038}, {57, 27043}};
constexpr Line k03B[] = {{74, 0, R, 27044}, {75, 1, L, 27045}, {76, 0, R, 27046}, {77, 0, L, 27047},
                         {78, 2, R, 27048}, {79, 0, L, 27049}, {80, 0, L, 27050}, {81, 2, R, 27051}};
constexpr Caption k03BCap[] = {{57, 27043}, {58, 27052}};
}  // namespace

CEvent00DialogueA::CEvent00DialogueA() {
  Members({B(387), B(22), B(515), Extra0()});
  Use(k00A, k00ACap);
}
CEvent00DialogueB::CEvent00DialogueB() {
  Members({B(387), B(22), B(515), Extra0()});
  Use(k00B, k00BCap);
}
CEvent01Dialogue::CEvent01Dialogue() {
  Members({B(387), B(22), B(515), Extra0()});
  Use(k01, k01Cap);
}
CEvent02DialogueA::CEvent02DialogueA() {
  Members({B(387), B(22), B(515), Extra0()});
  Use(k02A, k02ACap);
}
CEvent02DialogueB::CEvent02DialogueB() {
  Members({B(387), B(22), B(515), Extra0()});
  Use(k02B, k02BCap);
}
CEvent03DialogueA::CEvent03DialogueA() {
  Members({B(387), B(22), B(515), B(476), Extra0()});
  Use(k03A, k03ACap);
}
CEvent03DialogueB::CEvent03DialogueB() {
  Members({B(387), B(22), B(515), B(476), Extra0()});
  Use(k03B, k03BCap);
}

// ---- the recluse's retreat ----

namespace {
// Members: #493, #80, #339, #236, extra 0 (the boy of the retreat).
constexpr Line k04A[] = {{70, 3, R, 27056}, {71, 0, L, 27057}, {72, 3, R, 27058}, {73, 0, L, 27060},
                         {74, 3, R, 27061}, {75, 0, L, 27062}, {76, 3, R, 27063}, {77, 0, L, 27065}};
constexpr Caption k04Cap[] = {{56, 27064}, {57, 27066}};
constexpr Line k04B[] = {{78, 0, L, 27067}, {79, 4, R, 27068}, {80, 0, L, 27069}, {81, 4, R, 27070}, {82, 0, L, 27071},
                         {83, 4, R, 27072}, {84, 2, L, 27073}, {85, 1, L, 27074}, {86, 0, R, 27075}};
// Members: #493, #80, #339, #236, #233, #228, extra 0.
constexpr Line k05A[] = {{70, 0, L, 27077}, {71, 6, R, 27078}, {72, 0, L, 27079}};
constexpr Caption k05ACap[] = {{56, 27076}, {57, 27080}};
constexpr Line k05B[] = {{73, 0, L, 27081}, {74, 5, R, 27082}, {75, 0, L, 27083}, {76, 5, R, 27084}, {77, 0, L, 27085}};
constexpr Caption k05BCap[] = {{57, 27080}, {58, 27086}};
constexpr Line k06A[] = {{70, 6, R, 27088}, {71, 0, L, 27089}};
constexpr Caption k06ACap[] = {{56, 27087}, {57, 27090}};
constexpr Line k06B[] = {{72, 6, L, 27091}, {73, 4, R, 27092}, {74, 0, L, 27093}, {75, 4, R, 27094},
                         {76, 0, L, 27095}, {77, 4, R, 27097}, {78, 0, L, 27098}, {79, 4, R, 27100},
                         {80, 0, L, 27101}, {81, 4, R, 27102}, {82, 4, R, 27103}, {83, 4, R, 27104},
                         {84, 0, L, 27105}, {85, 0, L, 27106}, {86, 4, R, 27107}, {87, 4, R, 27108}};
constexpr Caption k06BCap[] = {{58, 27099}, {59, 27109}};
}  // namespace

CEvent04DialogueA::CEvent04DialogueA() {
  Members({B(493), B(80), B(339), B(236), Extra0()});
  Use(k04A, k04Cap);
  Ask(kAskValidPlayer, 27059, 0);
}
CEvent04DialogueB::CEvent04DialogueB() {
  Members({B(493), B(80), B(339), B(236), Extra0()});
  Use(k04B, k04Cap);
}
CEvent05DialogueA::CEvent05DialogueA() {
  Members({B(493), B(80), B(339), B(236), B(233), B(228), Figure(0, kBoy, 4246)});
  Use(k05A, k05ACap);
}
CEvent05DialogueB::CEvent05DialogueB() {
  Members({B(493), B(80), B(339), B(236), B(233), B(228), Extra0()});
  Use(k05B, k05BCap);
}
CEvent06DialogueA::CEvent06DialogueA() {
  Members({B(493), B(80), B(339), B(236), B(233), B(228), Extra0()});
  Use(k06A, k06ACap);
}
CEvent06DialogueB::CEvent06DialogueB() {
  Members({B(493), B(80), B(339), B(236), B(233), B(228), Extra0()});
  Use(k06B, k06BCap);
  Ask(kAskValidPlayer, 27096, 4);
}

// ---- officer stories ----

namespace {
constexpr Line k07[] = {{70, 0, L, 26061}, {71, 2, R, 26062}, {72, 0, L, 26063}, {73, 2, R, 26064}, {74, 1, C, 26065}};
constexpr Caption k07Cap[] = {{56, 26060}};
constexpr Line k09[] = {{70, 1, L, 26066},    {71, 0, R, 26067},    {72, 0, R, 26069}, {73, 1, L, 26071},
                        {74, 0, R, 26072, 2}, {75, 1, L, 26073, 2}, {76, 0, R, 26074}};
constexpr Caption k09Cap[] = {{56, 26068}, {57, 26070}};
constexpr Line k10[] = {{70, 2, L, 26075, 2, 0},
                        {71, 0, R, 26076, 0, 2},
                        {72, 2, L, 26077, 2, 0},
                        {73, 0, R, 26078, 0, 2},
                        {74, 2, L, 26079, 2, 0}};
// Members: #290, #516, #218, X.
constexpr Line k11[] = {{70, 0, L, 26080, 0, 3}, {71, 3, R, 26081}, {72, 0, L, 26082},
                        {73, 3, R, 26083},       {74, 0, L, 26084}, {75, 3, R, 26085}};
constexpr Line k60A[] = {{71, 0, L, 39122}, {72, 1, R, 39123}, {73, 0, L, 39124},
                         {74, 1, R, 39125}, {75, 0, L, 39126}, {76, 1, R, 39127}};
constexpr Line k60B[] = {{78, 0, L, 39129}, {79, 1, R, 39130}, {80, 0, L, 39131},
                         {81, 1, R, 39132}, {82, 0, L, 39133}, {83, 1, R, 39134}};
constexpr Caption k60Cap[] = {{56, 0, 8581}};
constexpr Line k68[] = {{71, 0, R, 40019}, {72, 1, L, 40020}, {73, 0, R, 40021}, {75, 1, L, 40023}, {76, 0, R, 40024}};
constexpr Caption k68Cap[] = {{56, 40022}, {57, 40025}, {58, 0, 8581}};
// Members: A (the city), #493, #339, #438, officer figure, commoner.
constexpr Line k70A[] = {
    {71, 4, R, 40034, 0}, {72, 1, L, 40035},  {73, 4, R, 40036, 0}, {74, 1, L, 40037},  {75, 4, R, 40038, 0},
    {76, 1, L, 40039},    {79, 1, L, 40042},  {80, 2, R, 40043},    {81, 1, L, 40044},  {82, 2, R, 40045},
    {83, 1, L, 40046},    {84, 2, R, 40047},  {85, 1, L, 40048, 0}, {86, 2, R, 40049},  {88, 5, R, 40051},
    {89, 2, R, 40052},    {90, 3, L, 40053},  {91, 2, R, 40054},    {92, 3, L, 40055},  {93, 2, R, 40056},
    {94, 3, L, 40057},    {95, 2, R, 40058},  {96, 3, L, 40059},    {98, 2, R, 40061},  {100, 2, R, 40063},
    {101, 3, L, 40064},   {102, 2, R, 40065}, {104, 2, R, 40067},   {105, 1, L, 40068}, {107, 1, L, 40070}};
constexpr Caption k70ACap[] = {{56, 40041}, {57, 40050, -1, 0}, {58, 40060},  {59, 40062},
                               {60, 40066}, {61, 40069},        {62, 0, 8583}};
// Members: A (the city), #493, #339, #438, commoner.
constexpr Line k70B[] = {
    {109, 1, L, 40072}, {110, 2, R, 40073},    {111, 1, L, 40074}, {112, 2, R, 40075}, {113, 1, L, 40076},
    {114, 2, R, 40077}, {115, 1, L, 40078, 0}, {117, 2, R, 40080}, {119, 4, R, 40082}, {120, 2, R, 40083},
    {121, 3, L, 40084}, {122, 2, R, 40085},    {123, 3, L, 40086}, {124, 2, R, 40087}, {125, 3, L, 40088},
    {126, 2, R, 40089}, {127, 3, L, 40090},    {129, 2, R, 40092}, {131, 2, R, 40094}, {132, 3, L, 40095},
    {133, 2, R, 40096}, {135, 2, R, 40098},    {136, 1, L, 40099}, {138, 2, R, 40101}, {139, 1, L, 40102}};
constexpr Caption k70BCap[] = {{56, 40081, -1, 0}, {57, 40091}, {58, 40093}, {59, 40097}, {60, 40100}, {61, 0, 8583}};
}  // namespace

CEvent07Dialogue::CEvent07Dialogue() {
  Members({B(493), B(80), B(233)});
  Use(k07, k07Cap);
}
CEvent09Dialogue::CEvent09Dialogue() {
  Members({B(493), B(494), DocKoutei(0)});
  Use(k09, k09Cap);
}
CEvent10Dialogue::CEvent10Dialogue() {
  Members({B(493), B(494), B(2)});
  Use(k10);
}
CEvent11Dialogue::CEvent11Dialogue() {
  CBushou* x = B(516);
  if (!IsEventTestMode()) {
    CGameData* data = GetGameDataOfDoc();
    x = data ? data->GetCurrentPlayerBushou() : NoneBushou();
  }
  Members({B(290), B(516), B(218), x});
  Use(k11);
}
CEvent60DialogueA::CEvent60DialogueA() {
  Members({B(493), B(233)});
  Use(k60A, k60Cap);
}
CEvent60DialogueB::CEvent60DialogueB() {
  Members({B(493), B(233)});
  Use(k60B, k60Cap);
}
CEvent68Dialogue::CEvent68Dialogue() {
  Members({B(516), B(518)});
  Use(k68, k68Cap);
}
CEvent70DialogueA::CEvent70DialogueA(CGameObject* city) {
  Members({city, B(493), B(339), B(438), Figure(0, kOfficer, 4250), Figure(1, kCommoner, 4242)});
  Use(k70A, k70ACap);
  Ask(kAsk, 40040);
}
int CEvent70DialogueA::SelectBranch(int code) {
  auto* petitioner = static_cast<CBushou*>(GetMember(3));
  if (code == 13 && !IsEventTestMode() && petitioner && petitioner->IsPlayer()) {
    m_result = 0;
    return 0;
  }
  return CEventDialogue::SelectBranch(code);
}
CEvent70DialogueB::CEvent70DialogueB(CGameObject* city) {
  Members({city, B(493), B(339), B(438), Figure(0, kCommoner, 4242)});
  Use(k70B, k70BCap);
  Ask(kAsk, 40079, -1, 0);
}

// ---- forces and rulers ----

namespace {
// Members: #271, #493, #80, emperor, then the figures.
constexpr Line k52Court[] = {{80, 0, R, 38032},  {81, 3, L, 38033}, {82, 0, R, 38034}, {83, 3, L, 38035},
                             {84, 0, R, 38036},  {85, 3, L, 38037}, {86, 0, R, 38038}, {87, 3, L, 38039},
                             {89, 3, L, 38041},  {90, 1, R, 38042}, {92, 3, L, 38044}, {93, 0, R, 38045},
                             {95, 3, L, 38047},  {97, 5, R, 38049}, {99, 0, L, 38051}, {101, 2, R, 38053},
                             {102, 1, L, 38054}, {103, 2, R, 38055}};
// The same court with the opening before it (A) or the envoy after it (B).
constexpr Line k52A[] = {{70, 0, L, 38022},  {71, 4, R, 38023},  {72, 0, L, 38024},  {73, 4, R, 38025},
                         {74, 0, L, 38026},  {75, 4, R, 38027},  {76, 0, L, 38028},  {77, 4, R, 38029},
                         {80, 0, R, 38032},  {81, 3, L, 38033},  {82, 0, R, 38034},  {83, 3, L, 38035},
                         {84, 0, R, 38036},  {85, 3, L, 38037},  {86, 0, R, 38038},  {87, 3, L, 38039},
                         {89, 3, L, 38041},  {90, 1, R, 38042},  {92, 3, L, 38044},  {93, 0, R, 38045},
                         {95, 3, L, 38047},  {97, 5, R, 38049},  {99, 0, L, 38051},  {101, 2, R, 38053},
                         {102, 1, L, 38054}, {103, 2, R, 38055}, {105, 0, L, 38057}, {106, 4, R, 38058}};
constexpr Line k52B[] = {{80, 0, R, 38032},  {81, 3, L, 38033},  {82, 0, R, 38034},  {83, 3, L, 38035},
                         {84, 0, R, 38036},  {85, 3, L, 38037},  {86, 0, R, 38038},  {87, 3, L, 38039},
                         {89, 3, L, 38041},  {90, 1, R, 38042},  {92, 3, L, 38044},  {93, 0, R, 38045},
                         {95, 3, L, 38047},  {97, 5, R, 38049},  {99, 0, L, 38051},  {101, 2, R, 38053},
                         {102, 1, L, 38054}, {103, 2, R, 38055}, {108, 1, L, 38060}, {109, 4, R, 38061},
                         {111, 1, L, 38063}, {112, 4, R, 38064}, {113, 1, L, 38065}, {114, 4, R, 38066}};
constexpr Caption k52ACap[] = {{56, 38031}, {57, 38040}, {58, 38043}, {59, 38046},
                               {60, 38048}, {61, 38050}, {62, 38052}, {63, 38056}};
constexpr Caption k52BCap[] = {{56, 38059}, {57, 38040}, {58, 38043}, {59, 38046},
                               {60, 38048}, {61, 38050}, {62, 38052}, {63, 38056}};
constexpr Caption k52CCap[] = {{57, 38040}, {58, 38043}, {59, 38046}, {60, 38048},
                               {61, 38050}, {62, 38052}, {63, 38056}};
// Members: #292, #207, #514, #15.
constexpr Line k57A[] = {{71, 1, R, 39001}, {72, 2, L, 39002}, {73, 1, R, 39003}, {74, 2, L, 39004}, {75, 1, R, 39005},
                         {77, 0, L, 39007}, {78, 2, R, 39008}, {79, 0, L, 39009}, {80, 1, R, 39010}, {81, 0, L, 39011},
                         {83, 0, L, 39013}, {85, 3, L, 39015}, {86, 0, R, 39016}, {87, 3, L, 39017}, {88, 0, R, 39018},
                         {89, 3, L, 39019}, {90, 0, R, 39020}, {91, 0, L, 39021}, {92, 1, R, 39022}, {93, 0, L, 39023},
                         {94, 1, R, 39024}};
constexpr Caption k57ACap[] = {{56, 39006}, {57, 39014}, {58, 39036}};
// Members: #292, #15.
constexpr Line k57B[] = {{96, 1, L, 39026},  {97, 0, R, 39027},  {98, 1, L, 39028},
                         {99, 0, R, 39029},  {100, 1, L, 39030}, {102, 1, L, 39032},
                         {103, 0, R, 39033}, {104, 1, L, 39034}, {105, 0, R, 39035}};
constexpr Caption k57BCap[] = {{56, 39036}};
// Members: #271, #493, #80, #339, soldier; c1-c5 the five rulers.
constexpr Line k58A[] = {{70, 0, L, 39037},
                         {71, 4, R, 39038},
                         {73, 4, R, 39040},
                         {74, 0, L, 39041},
                         {75, 1, R, 39042},
                         {76, 0, L, 39043},
                         {77, 1, R, 39044},
                         {79, 0, L, 39046},
                         {80, 1, R, 39047},
                         {81, 0, L, 39048},
                         {82, 1, R, 39049},
                         {83, 0, L, 39050},
                         {84, 1, R, 39051, -1, -1, -1, 0},
                         {85, 0, L, 39052, -1, -1, -1, 0},
                         {86, 1, R, 39053, -1, -1, -1, 1},
                         {87, 0, L, 39054, -1, -1, -1, 1},
                         {88, 1, R, 39055, -1, -1, -1, 3},
                         {89, 0, L, 39056, -1, -1, -1, 3},
                         {90, 1, R, 39057, -1, -1, -1, 4},
                         {91, 0, L, 39058, -1, -1, -1, 4},
                         {92, 1, R, 39059, -1, -1, -1, 2},
                         {93, 0, L, 39060, -1, -1, -1, 2},
                         {94, 1, R, 39061},
                         {95, 0, L, 39062},
                         {97, 1, R, 39064},
                         {98, 0, L, 39065},
                         {99, 1, R, 39066},
                         {100, 0, L, 39067},
                         {102, 2, L, 39069},
                         {103, 3, R, 39070},
                         {104, 0, L, 39071},
                         {105, 1, R, 39072},
                         {106, 2, L, 39073},
                         {107, 0, L, 39074}};
constexpr Caption k58ACap[] = {{56, 39039}, {57, 39045}, {58, 39063}, {59, 39068}, {60, 39075}, {61, 0, 8579}};
// Members: #493, officer figure.
constexpr Line k58B[] = {{127, 1, R, 39094}, {128, 0, L, 39095}};
constexpr Caption k58BCap[] = {{56, 39096}};
// Members: #493, #80, #339, soldier.
constexpr Line k58C[] = {{109, 3, R, 39076}, {110, 2, L, 39077}, {111, 1, R, 39078},
                         {120, 1, L, 39087}, {121, 2, R, 39088}, {123, 0, L, 39090},
                         {124, 1, R, 39091}, {125, 2, R, 39092}, {126, 0, L, 39093}};
constexpr Caption k58CCap[] = {{56, 39089}};
// Members: #271, #493, #80, #339.
constexpr Line k58D[] = {{113, 2, L, 39080}, {114, 3, R, 39081}, {115, 0, L, 39082},
                         {116, 1, R, 39083}, {117, 2, L, 39084}, {118, 0, L, 39085}};
constexpr Caption k58DCap[] = {{56, 39086}};
// Members: #93, #280.
constexpr Line k59A[] = {{71, 0, R, 39098}, {72, 1, L, 39099}, {73, 0, R, 39100}, {74, 1, L, 39101},
                         {75, 0, R, 39102}, {76, 1, L, 39103}, {78, 0, R, 39105}, {79, 1, L, 39106},
                         {80, 0, R, 39107}, {82, 0, R, 39109}, {83, 1, L, 39110}};
constexpr Caption k59ACap[] = {{56, 39108}, {57, 0, 8582}};
constexpr Line k59B[] = {{84, 0, R, 39111}, {85, 1, L, 39112}, {86, 0, R, 39113}, {87, 1, L, 39114}, {88, 0, R, 39115},
                         {89, 1, L, 39116}, {90, 0, R, 39117}, {91, 1, L, 39118}, {92, 0, R, 39119}};
constexpr Caption k59BCap[] = {{56, 39120}, {57, 0, 8582}};
// Members: A, #350.
constexpr Line k63[] = {{71, 1, R, 39156, 0}, {72, 0, L, 39157, 0, 1}, {73, 1, R, 39158}, {74, 0, L, 39159, 0, 1}};
constexpr Caption k63Cap[] = {{56, 0, 8581}};
// Members: A, B, #175, soldier.
constexpr Line k67[] = {{71, 3, R, 40001},       {72, 0, L, 40002, 0},    {73, 2, R, 40003}, {74, 0, L, 40004, 0, 2},
                        {75, 2, R, 40005},       {76, 0, L, 40006, 0, 2}, {77, 2, R, 40007}, {78, 0, L, 40008, 0, 2},
                        {79, 2, R, 40009, 1},    {80, 0, L, 40010, 0, 1}, {81, 2, R, 40011}, {84, 0, L, 40014, 0, 2},
                        {86, 0, L, 40016, 0, 2}, {87, 2, R, 40017}};
constexpr Caption k67Cap[] = {{56, 40015, -1, 0}};
// Members: #493, #80, #339, #311, #149, #404.
constexpr Line k69[] = {{71, 0, L, 40027}, {72, 1, R, 40028}, {73, 2, R, 40029},
                        {74, 3, R, 40030}, {75, 4, R, 40031}, {76, 5, R, 40032}};
// Members: A, messenger, soldier.
constexpr Line k74[] = {{70, 2, R, 40158},    {71, 0, L, 40159, 0}, {73, 1, R, 40161}, {74, 0, L, 40162, 0, 1},
                        {75, 1, R, 40163, 0}, {76, 0, L, 40164, 0}, {77, 1, R, 40165}, {78, 0, L, 40166, 0},
                        {79, 1, R, 40167},    {80, 0, L, 40168, 0}, {81, 1, R, 40169}, {83, 0, L, 40171, 0}};
constexpr Caption k74Cap[] = {{56, 40160}, {57, 40170}};
}  // namespace

CEvent52DialogueA::CEvent52DialogueA() {
  Members({B(271), B(493), B(80), EmperorFigure(0), Figure(1, kOfficer, 4251), Figure(2, kSoldier, 4248)});
  Use(k52A, k52ACap);
  Ask(kAsk, 38030);
}
CEvent52DialogueB::CEvent52DialogueB() {
  Members({B(271), B(493), B(80), EmperorFigure(0), Figure(1, kMessenger, 4249), Figure(2, kSoldier, 4248)});
  Use(k52B, k52BCap);
  Ask(kAskPlayer, 38062, 1);
}
CEvent52DialogueC::CEvent52DialogueC() {
  // The soldier stands in the sixth place as in the other two scenes.
  Members({B(271), B(493), B(80), EmperorFigure(0), nullptr, Figure(1, kSoldier, 4248)});
  Use(k52Court, k52CCap);
}
CEvent57DialogueA::CEvent57DialogueA() {
  Members({B(292), B(207), B(514), B(15)});
  Use(k57A, k57ACap);
  Ask(kAskPlayer, 39012, 0);
}
CEvent57DialogueB::CEvent57DialogueB() {
  Members({B(292), B(15)});
  Use(k57B, k57BCap);
  Ask(kAskPlayer, 39031, 1);
}
CEvent58DialogueA::CEvent58DialogueA(int c1, int c2, int c3, int c4, int c5) {
  Members({B(271), B(493), B(80), B(339), Figure(0, kSoldier, 4248)});
  Use(k58A, k58ACap);
  const int c[5] = {c1, c2, c3, c4, c5};
  for (int i = 0; i < 5; ++i) m_conditions[i] = c[i];
}
CEvent58DialogueB::CEvent58DialogueB() {
  Members({B(493), Figure(0, kOfficer, 4250)});
  Use(k58B, k58BCap);
}
CEvent58DialogueC::CEvent58DialogueC() {
  Members({B(493), B(80), B(339), Figure(0, kSoldier, 4248)});
  Use(k58C, k58CCap);
  Ask(kAsk, 39079);
}
CEvent58DialogueD::CEvent58DialogueD() {
  Members({B(271), B(493), B(80), B(339)});
  Use(k58D, k58DCap);
}
CEvent59DialogueA::CEvent59DialogueA() {
  Members({B(93), B(280)});
  Use(k59A, k59ACap);
  Ask(kAsk, 39104);
}
CEvent59DialogueB::CEvent59DialogueB() {
  Members({B(93), B(280)});
  Use(k59B, k59BCap);
}
CEvent63Dialogue::CEvent63Dialogue(CBushou* a) {
  Members({a, B(350)});
  Use(k63, k63Cap);
}
CEvent67Dialogue::CEvent67Dialogue(CBushou* a, CBushou* b) {
  Members({a, b, B(175), Figure(0, kSoldier, 4248)});
  Use(k67, k67Cap);
}
int CEvent67Dialogue::SelectBranch(int code) {
  auto* ruler = static_cast<CBushou*>(GetMember(0));
  bool yes = false;
  if (code == 13 && (IsEventTestMode() || (ruler && ruler->IsPlayer())))
    yes = AskQuestion(40012, 0);
  else if (code == 14)
    yes = AskQuestion(40013, 0);
  m_result = yes ? 0 : 1;
  return m_result;
}
CEvent69Dialogue::CEvent69Dialogue() {
  Members({B(493), B(80), B(339), B(311), B(149), B(404)});
  Use(k69);
}
CEvent74Dialogue::CEvent74Dialogue(CBushou* a) {
  Members({a, Figure(0, kMessenger, 4249), Figure(1, kSoldier, 4248)});
  Use(k74, k74Cap);
}

// ---- chains with a remembered protagonist ----

namespace {
// Members: A, officer figure.
constexpr Line k53A[] = {{71, 1, R, 38068},    {72, 0, L, 38069, 0}, {73, 1, R, 38070},
                         {74, 0, L, 38071, 0}, {75, 1, R, 38072},    {77, 0, L, 38074, 0}};
constexpr Caption k53ACap[] = {{56, 38073}};
// Members: A, B, commoner.
constexpr Line k53B[] = {{78, 2, R, 38075, 1}, {79, 1, L, 38076, 1},    {80, 2, R, 38077, 1},   {81, 1, L, 38078, 1},
                         {83, 1, R, 38080, 1}, {85, 0, L, 38082, 0, 1}, {86, 1, R, 38083, 1, 0}};
constexpr Caption k53BCap[] = {{56, 38079, -1, 1}, {57, 38081}};
constexpr Line k54[] = {{71, 1, R, 38085},    {72, 0, L, 38086, 0}, {73, 1, R, 38087},
                        {74, 0, L, 38088, 0}, {75, 1, R, 38089},    {76, 0, L, 38090, 0},
                        {77, 1, R, 38091},    {79, 0, L, 38093, 0}, {80, 0, L, 38094, 0}};
constexpr Line k55[] = {{71, 1, R, 38099, 0}, {72, 0, L, 38100, 0}};
// Members: #271, #260, #431, #264, #325, #62, #234, #117.
constexpr Line k56[] = {{73, 0, L, 38105}, {74, 1, R, 38106}, {75, 0, L, 38107}, {76, 2, R, 38108}, {77, 0, L, 38109},
                        {78, 3, R, 38110}, {79, 0, L, 38111}, {80, 4, R, 38112}, {81, 0, L, 38113}, {82, 5, R, 38114},
                        {83, 0, L, 38115}, {84, 6, R, 38116}, {85, 0, L, 38117}, {86, 6, R, 38118}, {87, 7, L, 38119},
                        {88, 6, R, 38120}, {89, 7, L, 38121}, {90, 6, R, 38122}, {91, 7, L, 38123}, {92, 0, L, 38124}};
constexpr Caption k56Cap[] = {{56, 38125}, {57, 0, 8580}};
// Members: A, #84.
constexpr Line k61A[] = {{70, 0, L, 39135, 0, 1}, {71, 1, R, 39136},       {72, 0, L, 39137, 0, 1},
                         {73, 1, R, 39138},       {74, 0, L, 39139, 0, 1}, {75, 1, R, 39140}};
constexpr Line k61B[] = {{76, 1, R, 39141},       {77, 0, L, 39142, 0, 1}, {78, 1, R, 39143},
                         {79, 0, L, 39144, 0, 1}, {81, 0, L, 39146, 0, 1}, {82, 1, R, 39147},
                         {83, 0, L, 39148, 0, 1}, {84, 1, R, 39149}};
constexpr Caption k61Cap[] = {{56, 0, 8581}};
// Members: X, #84, soldier.
constexpr Line k62[] = {{70, 2, R, 39150}, {71, 0, L, 39151, 0}, {72, 1, R, 39152}};
constexpr Caption k62Cap[] = {{56, 39153}};
// Members: #454, #471, soldier.
constexpr Line k71A[] = {{71, 2, R, 40104}, {72, 0, L, 40105}, {73, 2, R, 40106}, {74, 0, L, 40107}, {75, 2, R, 40108},
                         {76, 0, L, 40109}, {77, 2, R, 40110}, {79, 0, L, 40112}, {80, 2, R, 40113}, {82, 1, L, 40115}};
constexpr Caption k71ACap[] = {{56, 40111}, {57, 40114}};
// Members: #471, officer figure.
constexpr Line k71B[] = {{84, 1, R, 40117}, {85, 0, L, 40118}, {86, 1, R, 40119}, {87, 0, L, 40120}, {90, 0, R, 40123}};
constexpr Caption k71BCap[] = {{56, 40121}, {57, 40122}};
// Members: #454, #471, messenger.
constexpr Line k72[] = {{71, 2, R, 40125}, {72, 1, L, 40126}, {73, 2, R, 40127}, {74, 1, L, 40128}, {75, 2, R, 40129},
                        {77, 2, R, 40131}, {78, 0, L, 40132}, {79, 2, R, 40133}, {80, 0, L, 40134}, {81, 2, R, 40135},
                        {83, 0, L, 40137}, {84, 2, R, 40138}, {85, 1, L, 40139}};
constexpr Caption k72Cap[] = {{56, 40130}, {57, 40136}};
constexpr Line k73[] = {{71, 2, R, 40141}, {72, 0, L, 40142}, {73, 2, R, 40143}, {74, 0, L, 40144}, {75, 2, R, 40145},
                        {76, 0, L, 40146}, {77, 2, R, 40147}, {79, 1, L, 40149}, {80, 2, R, 40150}, {81, 1, L, 40151},
                        {82, 2, R, 40152}, {83, 1, L, 40153}, {84, 2, R, 40154}, {85, 1, L, 40155}, {86, 1, L, 40156}};
constexpr Caption k73Cap[] = {{56, 40148}, {57, 40157}};
}  // namespace

CEvent53DialogueA::CEvent53DialogueA(CBushou* a) {
  Members({a, Figure(0, kOfficer, 4250)});
  Use(k53A, k53ACap);
}
CEvent53DialogueB::CEvent53DialogueB(CBushou* a, CBushou* b) {
  Members({a, b, Figure(0, kCommoner, 4242)});
  Use(k53B, k53BCap);
}
CEvent54Dialogue::CEvent54Dialogue(CBushou* a) {
  Members({a, Figure(0, kOfficer, 4251)});
  Use(k54);
  Ask(kAskPlayer, 38092, 0);
}
CEvent55Dialogue::CEvent55Dialogue(CBushou* a) {
  Members({a, Figure(0, kOfficer, 4250)});
  Use(k55);
}
CEvent56Dialogue::CEvent56Dialogue() {
  Members({B(271), B(260), B(431), B(264), B(325), B(62), B(234), B(117)});
  Use(k56, k56Cap);
}
CEvent61DialogueA::CEvent61DialogueA(CBushou* a) {
  Members({a, B(84)});
  Use(k61A, k61Cap);
}
CEvent61DialogueB::CEvent61DialogueB(CBushou* a) {
  Members({a, B(84)});
  Use(k61B, k61Cap);
  Ask(kAsk, 39145);
}
CEvent62Dialogue::CEvent62Dialogue() {
  CBushou* x = B(271);
  if (!IsEventTestMode()) {
    CGameRecord* record = DocGameRecord();
    x = IsValidGameRecord(record) ? record->GetChainBOfficer() : NoneBushou();
  }
  Members({x, B(84), Figure(0, kSoldier, 4248)});
  Use(k62, k62Cap);
}
CEvent71DialogueA::CEvent71DialogueA() {
  Members({B(454), B(471), Figure(0, kSoldier, 4248)});
  Use(k71A, k71ACap);
}
CEvent71DialogueB::CEvent71DialogueB() {
  Members({B(471), Figure(0, kOfficer, 4251)});
  Use(k71B, k71BCap);
}
CEvent72Dialogue::CEvent72Dialogue() {
  Members({B(454), B(471), Figure(0, kMessenger, 4249)});
  Use(k72, k72Cap);
}
CEvent73Dialogue::CEvent73Dialogue() {
  Members({B(454), B(471), Figure(0, kMessenger, 4249)});
  Use(k73, k73Cap);
}

// ---- recruitment ----

namespace {
// Members: A, B, #408, #400.
constexpr Line k64A[] = {{71, 0, L, 39161, 0, 1}, {72, 1, R, 39162},       {73, 0, L, 39163, 0, 1}, {74, 1, R, 39164},
                         {75, 0, L, 39165, 0, 1}, {76, 1, R, 39166},       {77, 0, L, 39167, 0, 1}, {78, 1, R, 39168},
                         {79, 0, L, 39169, 0, 1}, {81, 0, L, 39171, 0, 1}, {82, 1, R, 39172},       {84, 2, R, 39174},
                         {85, 3, R, 39175},       {86, 0, L, 39176, 0, 1}, {88, 0, L, 39178, 0, 1}, {89, 1, R, 39179}};
constexpr Line k64B[] = {{81, 0, L, 39171, 0, 1}, {82, 1, R, 39172},       {84, 2, R, 39174}, {85, 3, R, 39175},
                         {86, 0, L, 39176, 0, 1}, {91, 0, L, 39181, 0, 1}, {92, 1, R, 39182}, {93, 0, L, 39183, 0, 1},
                         {94, 1, R, 39184},       {95, 0, L, 39185, 0, 1}, {96, 1, R, 39186}, {97, 0, L, 39187, 0, 1}};
constexpr Caption k64Cap[] = {{56, 39173}, {57, 39177, -1, 0}, {58, 0, 8581}};
// Members: R, #69, #370.
constexpr Line k65[] = {{71, 1, L, 39189},    {73, 1, L, 39191},    {75, 1, L, 39193},       {76, 1, L, 39194},
                        {77, 2, R, 39195},    {78, 1, L, 39196, 0}, {79, 2, R, 39197, 2, 0}, {82, 1, R, 39200},
                        {83, 0, R, 39201, 0}, {85, 2, R, 39202},    {86, 1, L, 39203}};
constexpr Caption k65Cap[] = {{56, 39190}, {57, 39192}, {58, 39199, -1, 0}};
// Members: #493, #236.
constexpr Line k66[] = {{71, 0, L, 39205}, {72, 1, R, 39206}, {73, 0, L, 39207}, {74, 1, R, 39208}, {75, 1, R, 39209},
                        {76, 0, L, 39210}, {77, 1, R, 39211}, {78, 0, L, 39212}, {79, 1, R, 39213}, {80, 0, L, 39214},
                        {81, 1, R, 39215}, {82, 0, L, 39216}, {84, 1, R, 39218}, {85, 0, L, 39219}, {86, 1, R, 39220},
                        {87, 0, L, 39221}, {88, 1, R, 39222}};
constexpr Caption k66Cap[] = {{56, 0, 8584}};
}  // namespace

CEvent64DialogueA::CEvent64DialogueA(CBushou* a, CBushou* b) {
  Members({a, b, B(408), B(400)});
  Use(k64A, k64Cap);
  Ask(kAsk, 39170);
}
CEvent64DialogueB::CEvent64DialogueB(CBushou* a, CBushou* b) {
  Members({a, b, B(408), B(400)});
  Use(k64B, k64Cap);
}
CEvent65Dialogue::CEvent65Dialogue() {
  CBushou* ruler = B(271);
  if (!IsEventTestMode()) {
    CBushou* b69 = B(69);
    CKunshu* force = IsValidBushou(b69) ? b69->GetKunshu() : NoneKunshu();
    ruler = IsValidKunshu(force) ? force->GetRuler() : NoneBushou();
  }
  Members({ruler, B(69), B(370)});
  Use(k65, k65Cap);
  Ask(kAskPlayer, 39198, 2, 0);
}
CEvent66Dialogue::CEvent66Dialogue() {
  Members({B(493), B(236)});
  Use(k66, k66Cap);
  Ask(kAskPlayer, 39217, 0);
}
