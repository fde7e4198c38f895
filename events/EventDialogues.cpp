/*
 * Supplies the event scenes with their words, speakers, faces, pictures and branch answers out of
 * constant tables. A constructor lists the scene's members, picks its tables and may set a
 * question; the scene then asks by code, and the lookup turns the member indices of the row into
 * the speaker and the message parameters. The indices who, p0 and p1 are therefore places in the
 * Members list, and tables and lists must change together. SelectBranch leaves the choice in
 * m_result. Made-up figures borrow the document's extra officer records, which the scenes share.
 */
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

// The side of a row goes out unchanged as the style of the line, so these have to stay the scene's
// own constants.
constexpr int L = SCENE_STYLE_LEFT;
constexpr int R = SCENE_STYLE_RIGHT;
constexpr int C = SCENE_STYLE_CENTRE;

// The figures' names.
constexpr const char* kMessenger = "使者";
constexpr const char* kSoldier = "兵卒";
constexpr const char* kOfficer = "武將";
constexpr const char* kCommoner = "百姓";
constexpr const char* kBoy = "童子";

// Officers are looked up when a dialogue is built. Their names and faces are read from the records
// found then, at the moment a line is asked for.
CBushou* B(int id) { return GetBushouById(id); }
// Takes extra record 0 as it stands. Unlike Figure it writes no name or portrait, so a scene that
// uses it shows whatever the record was last given.
CBushou* Extra0() { return DocExtraBushou(0); }

// A message with the parameters a row names: only those it names, in
// order, so the message layer never reads an empty slot.
CString Format(int id, const CGameObject* a, const CGameObject* b = nullptr, const CGameObject* c = nullptr) {
  // Parameters count only without a gap: with a and c but no b the message gets a alone, and with
  // a null a it gets none, even if b is there.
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
  // An index outside the list, such as -1, gives null, and the callers take null as no speaker or
  // no parameter. A place in the list may also hold null itself, like the fifth one of
  // CEvent52DialogueC.
  return i >= 0 && static_cast<std::size_t>(i) < m_members.size() ? m_members[static_cast<std::size_t>(i)] : nullptr;
}

// Turns an extra officer record into a figure by overwriting its name and portrait, so that it can
// speak like an officer. The record belongs to the document and is reused: building
// CEvent52DialogueC makes record 1 a soldier where CEvent52DialogueA had made it an officer. Two
// figures of one scene need different record numbers.
CBushou* CEventDialogue::Figure(int record, const char* name, int portrait) {
  CBushou* b = DocExtraBushou(record);
  // The none officer stands for missing officers, so naming it would give the figure's name and
  // face to all of them.
  if (b && b != NoneBushou()) b->InitSpare(name, "", portrait);
  return b;
}

// The emperor's own record is a CKoutei and no officer, while GetLine accepts only officers as
// speakers. An extra officer record therefore speaks for him under his name. Without a valid
// emperor the name is empty and the portrait is still 4240.
CBushou* CEventDialogue::EmperorFigure(int record) {
  CKoutei* emperor = DocKoutei(0);
  return Figure(record, IsValidKoutei(emperor) ? emperor->GetName() : "", 4240);
}

// Searches the rows from the top and takes the first one with the code. It returns 1 with all four
// outputs filled, 0 when the row exists but may not be spoken, and the base class's answer for a
// code without a row.
int CEventDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  // A code without a row of its own gets the neutral answer.
  const int neutral = CSceneDialogue::GetLine(code, name, face, text, style);
  for (const Line& l : m_lines) {
    if (l.code != code) continue;
    // need is an index into m_conditions, and a value outside 0-4 means no condition. If
    // m_conditions[2] is 0, a row with need 2 returns here, and the outputs keep what the base
    // call put there.
    if (l.need >= 0 && l.need < 5 && !m_conditions[l.need]) return 0;
    CGameObject* who = GetMember(l.who);
    // A member can also be a city or the emperor's record, which serve as parameters only. The
    // type check is what makes the cast below valid.
    if (!who || who->GetTypeCode() != TYPE_BUSHOU) return 0;
    // A record that has fallen out of the world still speaks under its own
    // name and face; the events check their officers before they play.
    auto* speaker = static_cast<CBushou*>(who);
    name = speaker->GetName();
    face = speaker->GetFaceImageId();
    // Parameters are found the same way as the speaker: row 72 of k63 has who 0, p0 0 and p1 1, so
    // member 0 speaks message 39157 filled with members 0 and 1.
    text = Format(l.message, GetMember(l.p0), GetMember(l.p1), GetMember(l.p2));
    style = l.side;
    return 1;
  }
  return neutral;
}

// A caption is either a still or a text. Only the output of that kind is written, and the other
// keeps the base class's value.
int CEventDialogue::GetCaption(int code, CString& text, int& face) {
  const int neutral = CSceneDialogue::GetCaption(code, text, face);
  for (const Caption& c : m_captions) {
    if (c.code != code) continue;
    // A picture number of 0 or more wins over the message, so the message 0 of the picture rows is
    // not formatted. Code 56 of k60Cap, for example, sets face to 8581.
    if (c.picture >= 0)
      face = c.picture;
    else
      text = Format(c.message, GetMember(c.p0));
    return 1;
  }
  return neutral;
}

// Asks with one parameter at most. An index without a member asks the bare message instead of
// passing a null on.
bool CEventDialogue::AskQuestion(int message, int param) {
  CGameObject* p = GetMember(param);
  return p ? AskSceneQuestion(message, {p}) : AskSceneQuestion(message, {});
}

// Answers a branch of the script and, where a question is set, keeps the same value in m_result. A
// yes gives 0 and a no gives 1. Outside the test mode a question tied to an officer may be settled
// without asking: kAskValidPlayer answers 1 for an invalid officer, and an officer who is not a
// player answers 0. kAsk puts its question whoever the officers are.
int CEventDialogue::SelectBranch(int code) {
  // Without a question the branch is 0, and m_result is left untouched.
  if (m_question == kNone) return 0;
  if (code == 13) {
    // The cast is not checked, so the officer index of a question has to name an officer or
    // nothing at all. In event 70, for instance, place 0 is a city.
    auto* x = static_cast<CBushou*>(GetMember(m_questionX));
    // The test mode skips both officer tests, so a replay shows the question whoever the officer
    // belongs to.
    if (!IsEventTestMode() && m_question != kAsk) {
      // This test has to come first, or the player test below could answer 0 for an invalid
      // officer instead of 1.
      if (m_question == kAskValidPlayer && !IsValidBushou(x)) {
        m_result = 1;
        return 1;
      }
      // A null officer also ends here when the kind does not ask for a valid one, and counts like
      // an officer who is not a player.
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
  // Reached by a no, and by a branch code other than 13. A later branch of the same script
  // therefore puts m_result back to 1 even after a yes.
  m_result = 1;
  return 1;
}

// ---- the court chain of 192 ----

namespace {
// Only #22 and extra record 0 speak here, places 1 and 3. Message is code plus 26931 in this
// table, so 70 gives 27001 and 77 gives 27008.
constexpr Line k00A[] = {
    {.code = 70, .who = 1, .side = R, .message = 27001}, {.code = 71, .who = 3, .side = L, .message = 27002},
    {.code = 72, .who = 1, .side = R, .message = 27003}, {.code = 73, .who = 1, .side = R, .message = 27004},
    {.code = 74, .who = 3, .side = L, .message = 27005}, {.code = 75, .who = 1, .side = R, .message = 27006},
    {.code = 76, .who = 3, .side = L, .message = 27007}, {.code = 77, .who = 1, .side = R, .message = 27008}};
// Captions and lines share one run of message numbers: 27000 comes directly before the first
// line's 27001.
constexpr Caption k00ACap[] = {{.code = 56, .message = 27000}};
// The codes go on from the 77 of k00A, but the messages skip 27009, which is this scene's caption.
// Code 78 is therefore 27010, code plus 26932.
constexpr Line k00B[] = {
    {.code = 78, .who = 1, .side = R, .message = 27010}, {.code = 79, .who = 3, .side = L, .message = 27011},
    {.code = 80, .who = 2, .side = R, .message = 27012}, {.code = 81, .who = 1, .side = L, .message = 27013},
    {.code = 82, .who = 2, .side = R, .message = 27014}, {.code = 83, .who = 1, .side = L, .message = 27015}};
// This scene has 57 and no 56, so a request for 56 gets the base class's answer.
constexpr Caption k00BCap[] = {{.code = 57, .message = 27009}};
// The side belongs to the row and not to the speaker: member 1 speaks to extra record 0 from the
// right at 70 and to member 0 from the left at 73.
constexpr Line k01[] = {
    {.code = 70, .who = 1, .side = R, .message = 27017}, {.code = 71, .who = 3, .side = L, .message = 27018},
    {.code = 72, .who = 0, .side = R, .message = 27019}, {.code = 73, .who = 1, .side = L, .message = 27020},
    {.code = 74, .who = 0, .side = R, .message = 27021}, {.code = 75, .who = 1, .side = L, .message = 27022}};
// By number, 27016 stands before the six lines and 27023 after them.
constexpr Caption k01Cap[] = {{.code = 56, .message = 27016}, {.code = 57, .message = 27023}};
// Codes 70 and 71 are two messages in a row from one speaker, extra record 0, so the rows do not
// simply alternate.
constexpr Line k02A[] = {
    {.code = 70, .who = 3, .side = L, .message = 27025}, {.code = 71, .who = 3, .side = L, .message = 27026},
    {.code = 72, .who = 2, .side = R, .message = 27027}, {.code = 73, .who = 3, .side = L, .message = 27028},
    {.code = 74, .who = 0, .side = L, .message = 27029}, {.code = 75, .who = 2, .side = R, .message = 27030},
    {.code = 76, .who = 0, .side = L, .message = 27031}};
constexpr Caption k02ACap[] = {{.code = 56, .message = 27024}};
// Member 0 stands on the right here, against the left in k02A. The message number between the two
// tables, 27032, is this scene's caption.
constexpr Line k02B[] = {{.code = 77, .who = 0, .side = R, .message = 27033},
                         {.code = 78, .who = 3, .side = L, .message = 27034},
                         {.code = 79, .who = 0, .side = R, .message = 27035},
                         {.code = 80, .who = 3, .side = L, .message = 27036},
                         {.code = 81, .who = 0, .side = R, .message = 27037}};
constexpr Caption k02BCap[] = {{.code = 57, .message = 27032}};
// Index 3 is #476 here. The constructors of event 3 put that officer before extra record 0, so the
// index means someone else than in events 0 to 2.
constexpr Line k03A[] = {{.code = 70, .who = 3, .side = R, .message = 27039},
                         {.code = 71, .who = 0, .side = L, .message = 27040},
                         {.code = 72, .who = 3, .side = R, .message = 27041},
                         {.code = 73, .who = 0, .side = L, .message = 27042}};
// 27043 comes back under the same code in k03BCap, so the two rows have to be changed together.
constexpr Caption k03ACap[] = {{.code = 56, .message = 27038}, {.code = 57, .message = 27043}};
// Member 0 speaks 76 from the right and 77 from the left, because the partner changes from #22 on
// the left to #515 on the right.
constexpr Line k03B[] = {
    {.code = 74, .who = 0, .side = R, .message = 27044}, {.code = 75, .who = 1, .side = L, .message = 27045},
    {.code = 76, .who = 0, .side = R, .message = 27046}, {.code = 77, .who = 0, .side = L, .message = 27047},
    {.code = 78, .who = 2, .side = R, .message = 27048}, {.code = 79, .who = 0, .side = L, .message = 27049},
    {.code = 80, .who = 0, .side = L, .message = 27050}, {.code = 81, .who = 2, .side = R, .message = 27051}};
constexpr Caption k03BCap[] = {{.code = 57, .message = 27043}, {.code = 58, .message = 27052}};
}  // namespace

// Extra record 0 speaks 71, 74 and 76 but is not named here, so it has to carry its name and
// portrait before the scene plays.
CEvent00DialogueA::CEvent00DialogueA() {
  Members({B(387), B(22), B(515), Extra0()});
  Use(k00A, k00ACap);
}
// The members stand in the same order as in the first scene, so an index means the same officer in
// k00A and k00B.
CEvent00DialogueB::CEvent00DialogueB() {
  Members({B(387), B(22), B(515), Extra0()});
  Use(k00B, k00BCap);
}
// #515 is listed at place 2 but has no line in k01.
CEvent01Dialogue::CEvent01Dialogue() {
  Members({B(387), B(22), B(515), Extra0()});
  Use(k01, k01Cap);
}
// #22 holds place 1 without speaking. Taking it out would move #515 and extra record 0 up by one
// and give their lines to the wrong members.
CEvent02DialogueA::CEvent02DialogueA() {
  Members({B(387), B(22), B(515), Extra0()});
  Use(k02A, k02ACap);
}
CEvent02DialogueB::CEvent02DialogueB() {
  Members({B(387), B(22), B(515), Extra0()});
  Use(k02B, k02BCap);
}
// Extra record 0 moves to index 4, which neither table of event 3 uses.
CEvent03DialogueA::CEvent03DialogueA() {
  Members({B(387), B(22), B(515), B(476), Extra0()});
  Use(k03A, k03ACap);
}
// The speakers of this scene are the first three places; #476 at place 3 has lines in k03A only.
CEvent03DialogueB::CEvent03DialogueB() {
  Members({B(387), B(22), B(515), B(476), Extra0()});
  Use(k03B, k03BCap);
}

// ---- the recluse's retreat ----

namespace {
// Members: #493, #80, #339, #236, extra 0 (the boy of the retreat).
constexpr Line k04A[] = {
    {.code = 70, .who = 3, .side = R, .message = 27056}, {.code = 71, .who = 0, .side = L, .message = 27057},
    {.code = 72, .who = 3, .side = R, .message = 27058}, {.code = 73, .who = 0, .side = L, .message = 27060},
    {.code = 74, .who = 3, .side = R, .message = 27061}, {.code = 75, .who = 0, .side = L, .message = 27062},
    {.code = 76, .who = 3, .side = R, .message = 27063}, {.code = 77, .who = 0, .side = L, .message = 27065}};
constexpr Caption k04Cap[] = {{.code = 56, .message = 27064}, {.code = 57, .message = 27066}};
// Members 1 and 2 are silent in k04A and have one line each here, at 85 and 84. Member 0 faces the
// boy from the left up to 82 and speaks the last line, 86, from the right.
constexpr Line k04B[] = {
    {.code = 78, .who = 0, .side = L, .message = 27067}, {.code = 79, .who = 4, .side = R, .message = 27068},
    {.code = 80, .who = 0, .side = L, .message = 27069}, {.code = 81, .who = 4, .side = R, .message = 27070},
    {.code = 82, .who = 0, .side = L, .message = 27071}, {.code = 83, .who = 4, .side = R, .message = 27072},
    {.code = 84, .who = 2, .side = L, .message = 27073}, {.code = 85, .who = 1, .side = L, .message = 27074},
    {.code = 86, .who = 0, .side = R, .message = 27075}};
// Members: #493, #80, #339, #236, #233, #228, extra 0.
constexpr Line k05A[] = {{.code = 70, .who = 0, .side = L, .message = 27077},
                         {.code = 71, .who = 6, .side = R, .message = 27078},
                         {.code = 72, .who = 0, .side = L, .message = 27079}};
// By number, 27076 stands before the three lines and 27080 after them.
constexpr Caption k05ACap[] = {{.code = 56, .message = 27076}, {.code = 57, .message = 27080}};
// Index 5 is #228. The boy at index 6, who answers in k05A, has no line in this half.
constexpr Line k05B[] = {{.code = 73, .who = 0, .side = L, .message = 27081},
                         {.code = 74, .who = 5, .side = R, .message = 27082},
                         {.code = 75, .who = 0, .side = L, .message = 27083},
                         {.code = 76, .who = 5, .side = R, .message = 27084},
                         {.code = 77, .who = 0, .side = L, .message = 27085}};
// Code 57 repeats the 27080 of k05ACap, and 58 is the number after the last line, 27085.
constexpr Caption k05BCap[] = {{.code = 57, .message = 27080}, {.code = 58, .message = 27086}};
// Index 6 is the boy's record. It speaks from the right here and from the left in its one line of
// k06B.
constexpr Line k06A[] = {{.code = 70, .who = 6, .side = R, .message = 27088},
                         {.code = 71, .who = 0, .side = L, .message = 27089}};
constexpr Caption k06ACap[] = {{.code = 56, .message = 27087}, {.code = 57, .message = 27090}};
// The messages skip twice: 76 is 27095 and 77 is 27097, since 27096 is the question, and 78 is
// 27098 and 79 is 27100, since 27099 is a caption. A message number cannot be worked out from the
// code by one fixed offset here.
constexpr Line k06B[] = {
    {.code = 72, .who = 6, .side = L, .message = 27091}, {.code = 73, .who = 4, .side = R, .message = 27092},
    {.code = 74, .who = 0, .side = L, .message = 27093}, {.code = 75, .who = 4, .side = R, .message = 27094},
    {.code = 76, .who = 0, .side = L, .message = 27095}, {.code = 77, .who = 4, .side = R, .message = 27097},
    {.code = 78, .who = 0, .side = L, .message = 27098}, {.code = 79, .who = 4, .side = R, .message = 27100},
    {.code = 80, .who = 0, .side = L, .message = 27101}, {.code = 81, .who = 4, .side = R, .message = 27102},
    {.code = 82, .who = 4, .side = R, .message = 27103}, {.code = 83, .who = 4, .side = R, .message = 27104},
    {.code = 84, .who = 0, .side = L, .message = 27105}, {.code = 85, .who = 0, .side = L, .message = 27106},
    {.code = 86, .who = 4, .side = R, .message = 27107}, {.code = 87, .who = 4, .side = R, .message = 27108}};
constexpr Caption k06BCap[] = {{.code = 58, .message = 27099}, {.code = 59, .message = 27109}};
}  // namespace

CEvent04DialogueA::CEvent04DialogueA() {
  Members({B(493), B(80), B(339), B(236), Extra0()});
  Use(k04A, k04Cap);
  // Index 0 is #493. Outside the test mode branch 13 answers 1 if that officer is invalid and 0 if
  // it is valid but no player; only a player is asked, with 0 for yes and 1 for no.
  Ask(kAskValidPlayer, 27059, 0);
}
// Member 4 speaks four...
CEvent04DialogueB::CEvent04DialogueB() {
  Members({B(493), B(80), B(339), B(236), Extra0()});
  Use(k04B, k04Cap);
}
CEvent05DialogueA::CEvent05DialogueA() {
  // Writes the boy into extra record 0. The other scenes of events 5 and 6 take the record through
  // Extra0, so he appears there only as long as nothing else has renamed it in between.
  Members({B(493), B(80), B(339), B(236), B(233), B(228), Figure(0, kBoy, 4246)});
  Use(k05A, k05ACap);
}
// The four scenes of events 5 and 6 keep the same seven places, so index 4 is #233 and index 5 is
// #228 in all their tables.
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
  // The question hangs on index 4, #233, where event 4 hangs it on #493. If #233 is valid but no
  // player, branch 13 is 0 without 27096 being shown.
  Ask(kAskValidPlayer, 27096, 4);
}

// ---- officer stories ----

namespace {
// Row 74 is the one line in these tables with the centre style. #80 has it, after the exchange
// between #493 and #233.
constexpr Line k07[] = {{.code = 70, .who = 0, .side = L, .message = 26061},
                        {.code = 71, .who = 2, .side = R, .message = 26062},
                        {.code = 72, .who = 0, .side = L, .message = 26063},
                        {.code = 73, .who = 2, .side = R, .message = 26064},
                        {.code = 74, .who = 1, .side = C, .message = 26065}};
constexpr Caption k07Cap[] = {{.code = 56, .message = 26060}};
// Member 2 is the emperor's own record. Rows 74 and 75 use it as a parameter and it does not
// speak, so no figure from EmperorFigure is needed.
constexpr Line k09[] = {{.code = 70, .who = 1, .side = L, .message = 26066},
                        {.code = 71, .who = 0, .side = R, .message = 26067},
                        {.code = 72, .who = 0, .side = R, .message = 26069},
                        {.code = 73, .who = 1, .side = L, .message = 26071},
                        {.code = 74, .who = 0, .side = R, .message = 26072, .p0 = 2},
                        {.code = 75, .who = 1, .side = L, .message = 26073, .p0 = 2},
                        {.code = 76, .who = 0, .side = R, .message = 26074}};
constexpr Caption k09Cap[] = {{.code = 56, .message = 26068}, {.code = 57, .message = 26070}};
// The speaker is the first parameter and the listener the second: at 70 member 2 speaks with p0 2
// and p1 0, and at 71 the pair is turned round. Swapping them would fill the wrong officers into
// the text.
constexpr Line k10[] = {{.code = 70, .who = 2, .side = L, .message = 26075, .p0 = 2, .p1 = 0},
                        {.code = 71, .who = 0, .side = R, .message = 26076, .p0 = 0, .p1 = 2},
                        {.code = 72, .who = 2, .side = L, .message = 26077, .p0 = 2, .p1 = 0},
                        {.code = 73, .who = 0, .side = R, .message = 26078, .p0 = 0, .p1 = 2},
                        {.code = 74, .who = 2, .side = L, .message = 26079, .p0 = 2, .p1 = 0}};
// Members: #290, #516, #218, X.
constexpr Line k11[] = {{.code = 70, .who = 0, .side = L, .message = 26080, .p0 = 0, .p1 = 3},
                        {.code = 71, .who = 3, .side = R, .message = 26081},
                        {.code = 72, .who = 0, .side = L, .message = 26082},
                        {.code = 73, .who = 3, .side = R, .message = 26083},
                        {.code = 74, .who = 0, .side = L, .message = 26084},
                        {.code = 75, .who = 3, .side = R, .message = 26085}};
// Message is code plus 39051 in both tables of event 60, so 76 is 39127 here and the second scene
// starts at 78 with 39129.
constexpr Line k60A[] = {
    {.code = 71, .who = 0, .side = L, .message = 39122}, {.code = 72, .who = 1, .side = R, .message = 39123},
    {.code = 73, .who = 0, .side = L, .message = 39124}, {.code = 74, .who = 1, .side = R, .message = 39125},
    {.code = 75, .who = 0, .side = L, .message = 39126}, {.code = 76, .who = 1, .side = R, .message = 39127}};
constexpr Line k60B[] = {
    {.code = 78, .who = 0, .side = L, .message = 39129}, {.code = 79, .who = 1, .side = R, .message = 39130},
    {.code = 80, .who = 0, .side = L, .message = 39131}, {.code = 81, .who = 1, .side = R, .message = 39132},
    {.code = 82, .who = 0, .side = L, .message = 39133}, {.code = 83, .who = 1, .side = R, .message = 39134}};
// One still serves both scenes of the event. Message 0 is a filler that GetCaption does not read
// for a picture row.
constexpr Caption k60Cap[] = {{.code = 56, .message = 0, .picture = 8581}};
// Message is code plus 39948. Code 74 has no row because its number would be 40022, which is
// caption 56.
constexpr Line k68[] = {{.code = 71, .who = 0, .side = R, .message = 40019},
                        {.code = 72, .who = 1, .side = L, .message = 40020},
                        {.code = 73, .who = 0, .side = R, .message = 40021},
                        {.code = 75, .who = 1, .side = L, .message = 40023},
                        {.code = 76, .who = 0, .side = R, .message = 40024}};
constexpr Caption k68Cap[] = {
    {.code = 56, .message = 40022}, {.code = 57, .message = 40025}, {.code = 58, .message = 0, .picture = 8581}};
// Members: A (the city), #493, #339, #438, officer figure, commoner.
constexpr Line k70A[] = {
    {.code = 71, .who = 4, .side = R, .message = 40034, .p0 = 0}, {.code = 72, .who = 1, .side = L, .message = 40035},
    {.code = 73, .who = 4, .side = R, .message = 40036, .p0 = 0}, {.code = 74, .who = 1, .side = L, .message = 40037},
    {.code = 75, .who = 4, .side = R, .message = 40038, .p0 = 0}, {.code = 76, .who = 1, .side = L, .message = 40039},
    {.code = 79, .who = 1, .side = L, .message = 40042},          {.code = 80, .who = 2, .side = R, .message = 40043},
    {.code = 81, .who = 1, .side = L, .message = 40044},          {.code = 82, .who = 2, .side = R, .message = 40045},
    {.code = 83, .who = 1, .side = L, .message = 40046},          {.code = 84, .who = 2, .side = R, .message = 40047},
    {.code = 85, .who = 1, .side = L, .message = 40048, .p0 = 0}, {.code = 86, .who = 2, .side = R, .message = 40049},
    {.code = 88, .who = 5, .side = R, .message = 40051},          {.code = 89, .who = 2, .side = R, .message = 40052},
    {.code = 90, .who = 3, .side = L, .message = 40053},          {.code = 91, .who = 2, .side = R, .message = 40054},
    {.code = 92, .who = 3, .side = L, .message = 40055},          {.code = 93, .who = 2, .side = R, .message = 40056},
    {.code = 94, .who = 3, .side = L, .message = 40057},          {.code = 95, .who = 2, .side = R, .message = 40058},
    {.code = 96, .who = 3, .side = L, .message = 40059},          {.code = 98, .who = 2, .side = R, .message = 40061},
    {.code = 100, .who = 2, .side = R, .message = 40063},         {.code = 101, .who = 3, .side = L, .message = 40064},
    {.code = 102, .who = 2, .side = R, .message = 40065},         {.code = 104, .who = 2, .side = R, .message = 40067},
    {.code = 105, .who = 1, .side = L, .message = 40068},         {.code = 107, .who = 1, .side = L, .message = 40070}};
// Message is code plus 39963 in event 70, and a code missing from the lines belongs to a caption
// or the question: 78 would be 40041, caption 56 here, and 77 would be 40040, the question. Only
// the text of 57 takes the city as a parameter.
constexpr Caption k70ACap[] = {{.code = 56, .message = 40041},
                               {.code = 57, .message = 40050, .p0 = 0},
                               {.code = 58, .message = 40060},
                               {.code = 59, .message = 40062},
                               {.code = 60, .message = 40066},
                               {.code = 61, .message = 40069},
                               {.code = 62, .message = 0, .picture = 8583}};
// Members: A (the city), #493, #339, #438, commoner.
constexpr Line k70B[] = {
    {.code = 109, .who = 1, .side = L, .message = 40072},          {.code = 110, .who = 2, .side = R, .message = 40073},
    {.code = 111, .who = 1, .side = L, .message = 40074},          {.code = 112, .who = 2, .side = R, .message = 40075},
    {.code = 113, .who = 1, .side = L, .message = 40076},          {.code = 114, .who = 2, .side = R, .message = 40077},
    {.code = 115, .who = 1, .side = L, .message = 40078, .p0 = 0}, {.code = 117, .who = 2, .side = R, .message = 40080},
    {.code = 119, .who = 4, .side = R, .message = 40082},          {.code = 120, .who = 2, .side = R, .message = 40083},
    {.code = 121, .who = 3, .side = L, .message = 40084},          {.code = 122, .who = 2, .side = R, .message = 40085},
    {.code = 123, .who = 3, .side = L, .message = 40086},          {.code = 124, .who = 2, .side = R, .message = 40087},
    {.code = 125, .who = 3, .side = L, .message = 40088},          {.code = 126, .who = 2, .side = R, .message = 40089},
    {.code = 127, .who = 3, .side = L, .message = 40090},          {.code = 129, .who = 2, .side = R, .message = 40092},
    {.code = 131, .who = 2, .side = R, .message = 40094},          {.code = 132, .who = 3, .side = L, .message = 40095},
    {.code = 133, .who = 2, .side = R, .message = 40096},          {.code = 135, .who = 2, .side = R, .message = 40098},
    {.code = 136, .who = 1, .side = L, .message = 40099},          {.code = 138, .who = 2, .side = R, .message = 40101},
    {.code = 139, .who = 1, .side = L, .message = 40102}};
// Caption codes start again at 56 while the line codes run on from the first scene, so 56 is 40081
// here and 40041 there. The city is now the parameter of 56.
constexpr Caption k70BCap[] = {{.code = 56, .message = 40081, .p0 = 0}, {.code = 57, .message = 40091},
                               {.code = 58, .message = 40093},          {.code = 59, .message = 40097},
                               {.code = 60, .message = 40100},          {.code = 61, .message = 0, .picture = 8583}};
}  // namespace

CEvent07Dialogue::CEvent07Dialogue() {
  Members({B(493), B(80), B(233)});
  Use(k07, k07Cap);
}
CEvent09Dialogue::CEvent09Dialogue() {
  Members({B(493), B(494), DocKoutei(0)});
  Use(k09, k09Cap);
}
// #494 has no row in k10 but holds place 1, which keeps #2 at index 2. No caption table is given,
// so no caption has a row.
CEvent10Dialogue::CEvent10Dialogue() {
  Members({B(493), B(494), B(2)});
  Use(k10);
}
CEvent11Dialogue::CEvent11Dialogue() {
  CBushou* x = B(516);
  // In the running game the partner of #290 is the current player's officer, or the none officer
  // when there is no game data. The replay keeps #516, so it does not depend on who is playing.
  if (!IsEventTestMode()) {
    CGameData* data = GetGameDataOfDoc();
    x = data ? data->GetCurrentPlayerBushou() : NoneBushou();
  }
  // The places of #516 and #218 have no line in k11. The chosen officer must stay at index 3,
  // which the table uses as speaker and as parameter.
  Members({B(290), B(516), B(218), x});
  Use(k11);
}
CEvent60DialogueA::CEvent60DialogueA() {
  Members({B(493), B(233)});
  Use(k60A, k60Cap);
}
// Members and still are those of the first scene; only the line table differs.
CEvent60DialogueB::CEvent60DialogueB() {
  Members({B(493), B(233)});
  Use(k60B, k60Cap);
}
CEvent68Dialogue::CEvent68Dialogue() {
  Members({B(516), B(518)});
  Use(k68, k68Cap);
}
// The city at place 0 is a message parameter and has no line. The officer and the commoner belong
// to one scene, so they take the separate records 0 and 1.
CEvent70DialogueA::CEvent70DialogueA(CGameObject* city) {
  Members({city, B(493), B(339), B(438), Figure(0, kOfficer, 4250), Figure(1, kCommoner, 4242)});
  Use(k70A, k70ACap);
  Ask(kAsk, 40040);
}
// Puts one case before the common rule: when #438 is a player, branch 13 answers 0 without asking.
// Otherwise the base class asks 40040, where a yes gives 0 as well. The test mode passes over the
// shortcut, so a replay shows the question.
int CEvent70DialogueA::SelectBranch(int code) {
  // Index 3 is #438 in the constructor's list, and the cast relies on that place holding an
  // officer.
  auto* petitioner = static_cast<CBushou*>(GetMember(3));
  if (code == 13 && !IsEventTestMode() && petitioner && petitioner->IsPlayer()) {
    m_result = 0;
    return 0;
  }
  return CEventDialogue::SelectBranch(code);
}
// Without the officer figure the commoner moves to index 4 and record 0; in the first scene he is
// index 5 in record 1.
CEvent70DialogueB::CEvent70DialogueB(CGameObject* city) {
  Members({city, B(493), B(339), B(438), Figure(0, kCommoner, 4242)});
  Use(k70B, k70BCap);
  // -1 names no officer, and kAsk needs none. The 0 passes the city to question 40079.
  Ask(kAsk, 40079, -1, 0);
}

// ---- forces and rulers ----

namespace {
// Members: #271, #493, #80, emperor, then the figures.
constexpr Line k52Court[] = {
    {.code = 80, .who = 0, .side = R, .message = 38032},  {.code = 81, .who = 3, .side = L, .message = 38033},
    {.code = 82, .who = 0, .side = R, .message = 38034},  {.code = 83, .who = 3, .side = L, .message = 38035},
    {.code = 84, .who = 0, .side = R, .message = 38036},  {.code = 85, .who = 3, .side = L, .message = 38037},
    {.code = 86, .who = 0, .side = R, .message = 38038},  {.code = 87, .who = 3, .side = L, .message = 38039},
    {.code = 89, .who = 3, .side = L, .message = 38041},  {.code = 90, .who = 1, .side = R, .message = 38042},
    {.code = 92, .who = 3, .side = L, .message = 38044},  {.code = 93, .who = 0, .side = R, .message = 38045},
    {.code = 95, .who = 3, .side = L, .message = 38047},  {.code = 97, .who = 5, .side = R, .message = 38049},
    {.code = 99, .who = 0, .side = L, .message = 38051},  {.code = 101, .who = 2, .side = R, .message = 38053},
    {.code = 102, .who = 1, .side = L, .message = 38054}, {.code = 103, .who = 2, .side = R, .message = 38055}};
// The same court with the opening before it (A) or the envoy after it (B).
constexpr Line k52A[] = {
    {.code = 70, .who = 0, .side = L, .message = 38022},  {.code = 71, .who = 4, .side = R, .message = 38023},
    {.code = 72, .who = 0, .side = L, .message = 38024},  {.code = 73, .who = 4, .side = R, .message = 38025},
    {.code = 74, .who = 0, .side = L, .message = 38026},  {.code = 75, .who = 4, .side = R, .message = 38027},
    {.code = 76, .who = 0, .side = L, .message = 38028},  {.code = 77, .who = 4, .side = R, .message = 38029},
    {.code = 80, .who = 0, .side = R, .message = 38032},  {.code = 81, .who = 3, .side = L, .message = 38033},
    {.code = 82, .who = 0, .side = R, .message = 38034},  {.code = 83, .who = 3, .side = L, .message = 38035},
    {.code = 84, .who = 0, .side = R, .message = 38036},  {.code = 85, .who = 3, .side = L, .message = 38037},
    {.code = 86, .who = 0, .side = R, .message = 38038},  {.code = 87, .who = 3, .side = L, .message = 38039},
    {.code = 89, .who = 3, .side = L, .message = 38041},  {.code = 90, .who = 1, .side = R, .message = 38042},
    {.code = 92, .who = 3, .side = L, .message = 38044},  {.code = 93, .who = 0, .side = R, .message = 38045},
    {.code = 95, .who = 3, .side = L, .message = 38047},  {.code = 97, .who = 5, .side = R, .message = 38049},
    {.code = 99, .who = 0, .side = L, .message = 38051},  {.code = 101, .who = 2, .side = R, .message = 38053},
    {.code = 102, .who = 1, .side = L, .message = 38054}, {.code = 103, .who = 2, .side = R, .message = 38055},
    {.code = 105, .who = 0, .side = L, .message = 38057}, {.code = 106, .who = 4, .side = R, .message = 38058}};
// Rows 80-103 are those of k52Court written out again, as they are in k52A, so a change to the
// court has to be made in three tables. The rows from 108 on are a talk between #493 and the
// messenger at index 4.
constexpr Line k52B[] = {
    {.code = 80, .who = 0, .side = R, .message = 38032},  {.code = 81, .who = 3, .side = L, .message = 38033},
    {.code = 82, .who = 0, .side = R, .message = 38034},  {.code = 83, .who = 3, .side = L, .message = 38035},
    {.code = 84, .who = 0, .side = R, .message = 38036},  {.code = 85, .who = 3, .side = L, .message = 38037},
    {.code = 86, .who = 0, .side = R, .message = 38038},  {.code = 87, .who = 3, .side = L, .message = 38039},
    {.code = 89, .who = 3, .side = L, .message = 38041},  {.code = 90, .who = 1, .side = R, .message = 38042},
    {.code = 92, .who = 3, .side = L, .message = 38044},  {.code = 93, .who = 0, .side = R, .message = 38045},
    {.code = 95, .who = 3, .side = L, .message = 38047},  {.code = 97, .who = 5, .side = R, .message = 38049},
    {.code = 99, .who = 0, .side = L, .message = 38051},  {.code = 101, .who = 2, .side = R, .message = 38053},
    {.code = 102, .who = 1, .side = L, .message = 38054}, {.code = 103, .who = 2, .side = R, .message = 38055},
    {.code = 108, .who = 1, .side = L, .message = 38060}, {.code = 109, .who = 4, .side = R, .message = 38061},
    {.code = 111, .who = 1, .side = L, .message = 38063}, {.code = 112, .who = 4, .side = R, .message = 38064},
    {.code = 113, .who = 1, .side = L, .message = 38065}, {.code = 114, .who = 4, .side = R, .message = 38066}};
// Message is code plus 37952 in event 52, and the gaps in the line codes are captions or
// questions: 88 would be 38040, caption 57, and 78 would be 38030, the question of this scene.
constexpr Caption k52ACap[] = {{.code = 56, .message = 38031}, {.code = 57, .message = 38040},
                               {.code = 58, .message = 38043}, {.code = 59, .message = 38046},
                               {.code = 60, .message = 38048}, {.code = 61, .message = 38050},
                               {.code = 62, .message = 38052}, {.code = 63, .message = 38056}};
constexpr Caption k52BCap[] = {{.code = 56, .message = 38059}, {.code = 57, .message = 38040},
                               {.code = 58, .message = 38043}, {.code = 59, .message = 38046},
                               {.code = 60, .message = 38048}, {.code = 61, .message = 38050},
                               {.code = 62, .message = 38052}, {.code = 63, .message = 38056}};
// Caption 56 is absent, as this scene has neither the opening nor the envoy. The seven others are
// the same as in both tables above.
constexpr Caption k52CCap[] = {{.code = 57, .message = 38040}, {.code = 58, .message = 38043},
                               {.code = 59, .message = 38046}, {.code = 60, .message = 38048},
                               {.code = 61, .message = 38050}, {.code = 62, .message = 38052},
                               {.code = 63, .message = 38056}};
// Members: #292, #207, #514, #15.
constexpr Line k57A[] = {
    {.code = 71, .who = 1, .side = R, .message = 39001}, {.code = 72, .who = 2, .side = L, .message = 39002},
    {.code = 73, .who = 1, .side = R, .message = 39003}, {.code = 74, .who = 2, .side = L, .message = 39004},
    {.code = 75, .who = 1, .side = R, .message = 39005}, {.code = 77, .who = 0, .side = L, .message = 39007},
    {.code = 78, .who = 2, .side = R, .message = 39008}, {.code = 79, .who = 0, .side = L, .message = 39009},
    {.code = 80, .who = 1, .side = R, .message = 39010}, {.code = 81, .who = 0, .side = L, .message = 39011},
    {.code = 83, .who = 0, .side = L, .message = 39013}, {.code = 85, .who = 3, .side = L, .message = 39015},
    {.code = 86, .who = 0, .side = R, .message = 39016}, {.code = 87, .who = 3, .side = L, .message = 39017},
    {.code = 88, .who = 0, .side = R, .message = 39018}, {.code = 89, .who = 3, .side = L, .message = 39019},
    {.code = 90, .who = 0, .side = R, .message = 39020}, {.code = 91, .who = 0, .side = L, .message = 39021},
    {.code = 92, .who = 1, .side = R, .message = 39022}, {.code = 93, .who = 0, .side = L, .message = 39023},
    {.code = 94, .who = 1, .side = R, .message = 39024}};
// Message is code plus 38930: the gaps 76 and 84 are the first two texts, and 82 is the question,
// 39012. Caption 58 jumps ahead to 39036, a number from beyond the second scene's lines.
constexpr Caption k57ACap[] = {
    {.code = 56, .message = 39006}, {.code = 57, .message = 39014}, {.code = 58, .message = 39036}};
// Members: #292, #15.
constexpr Line k57B[] = {
    {.code = 96, .who = 1, .side = L, .message = 39026},  {.code = 97, .who = 0, .side = R, .message = 39027},
    {.code = 98, .who = 1, .side = L, .message = 39028},  {.code = 99, .who = 0, .side = R, .message = 39029},
    {.code = 100, .who = 1, .side = L, .message = 39030}, {.code = 102, .who = 1, .side = L, .message = 39032},
    {.code = 103, .who = 0, .side = R, .message = 39033}, {.code = 104, .who = 1, .side = L, .message = 39034},
    {.code = 105, .who = 0, .side = R, .message = 39035}};
// The same text has code 58 in k57ACap, so its code depends on the scene that shows it.
constexpr Caption k57BCap[] = {{.code = 56, .message = 39036}};
// Members: #271, #493, #80, #339, soldier; c1-c5 the five rulers.
constexpr Line k58A[] = {{.code = 70, .who = 0, .side = L, .message = 39037},
                         {.code = 71, .who = 4, .side = R, .message = 39038},
                         {.code = 73, .who = 4, .side = R, .message = 39040},
                         {.code = 74, .who = 0, .side = L, .message = 39041},
                         {.code = 75, .who = 1, .side = R, .message = 39042},
                         {.code = 76, .who = 0, .side = L, .message = 39043},
                         {.code = 77, .who = 1, .side = R, .message = 39044},
                         {.code = 79, .who = 0, .side = L, .message = 39046},
                         {.code = 80, .who = 1, .side = R, .message = 39047},
                         {.code = 81, .who = 0, .side = L, .message = 39048},
                         {.code = 82, .who = 1, .side = R, .message = 39049},
                         {.code = 83, .who = 0, .side = L, .message = 39050},
                         {.code = 84, .who = 1, .side = R, .message = 39051, .need = 0},
                         {.code = 85, .who = 0, .side = L, .message = 39052, .need = 0},
                         {.code = 86, .who = 1, .side = R, .message = 39053, .need = 1},
                         {.code = 87, .who = 0, .side = L, .message = 39054, .need = 1},
                         {.code = 88, .who = 1, .side = R, .message = 39055, .need = 3},
                         {.code = 89, .who = 0, .side = L, .message = 39056, .need = 3},
                         {.code = 90, .who = 1, .side = R, .message = 39057, .need = 4},
                         {.code = 91, .who = 0, .side = L, .message = 39058, .need = 4},
                         {.code = 92, .who = 1, .side = R, .message = 39059, .need = 2},
                         {.code = 93, .who = 0, .side = L, .message = 39060, .need = 2},
                         {.code = 94, .who = 1, .side = R, .message = 39061},
                         {.code = 95, .who = 0, .side = L, .message = 39062},
                         {.code = 97, .who = 1, .side = R, .message = 39064},
                         {.code = 98, .who = 0, .side = L, .message = 39065},
                         {.code = 99, .who = 1, .side = R, .message = 39066},
                         {.code = 100, .who = 0, .side = L, .message = 39067},
                         {.code = 102, .who = 2, .side = L, .message = 39069},
                         {.code = 103, .who = 3, .side = R, .message = 39070},
                         {.code = 104, .who = 0, .side = L, .message = 39071},
                         {.code = 105, .who = 1, .side = R, .message = 39072},
                         {.code = 106, .who = 2, .side = L, .message = 39073},
                         {.code = 107, .who = 0, .side = L, .message = 39074}};
// Message is code plus 38967 in all of event 58, and the five texts here fill the gaps 72, 78, 96,
// 101 and 108 of k58A.
constexpr Caption k58ACap[] = {{.code = 56, .message = 39039}, {.code = 57, .message = 39045},
                               {.code = 58, .message = 39063}, {.code = 59, .message = 39068},
                               {.code = 60, .message = 39075}, {.code = 61, .message = 0, .picture = 8579}};
// Members: #493, officer figure.
constexpr Line k58B[] = {{.code = 127, .who = 1, .side = R, .message = 39094},
                         {.code = 128, .who = 0, .side = L, .message = 39095}};
// This scene has the highest line codes of the event, 127 and 128, above those of the third and
// fourth scenes. The letters do not follow the order of the codes.
constexpr Caption k58BCap[] = {{.code = 56, .message = 39096}};
// Members: #493, #80, #339, soldier.
constexpr Line k58C[] = {
    {.code = 109, .who = 3, .side = R, .message = 39076}, {.code = 110, .who = 2, .side = L, .message = 39077},
    {.code = 111, .who = 1, .side = R, .message = 39078}, {.code = 120, .who = 1, .side = L, .message = 39087},
    {.code = 121, .who = 2, .side = R, .message = 39088}, {.code = 123, .who = 0, .side = L, .message = 39090},
    {.code = 124, .who = 1, .side = R, .message = 39091}, {.code = 125, .who = 2, .side = R, .message = 39092},
    {.code = 126, .who = 0, .side = L, .message = 39093}};
constexpr Caption k58CCap[] = {{.code = 56, .message = 39089}};
// Members: #271, #493, #80, #339.
constexpr Line k58D[] = {
    {.code = 113, .who = 2, .side = L, .message = 39080}, {.code = 114, .who = 3, .side = R, .message = 39081},
    {.code = 115, .who = 0, .side = L, .message = 39082}, {.code = 116, .who = 1, .side = R, .message = 39083},
    {.code = 117, .who = 2, .side = L, .message = 39084}, {.code = 118, .who = 0, .side = L, .message = 39085}};
constexpr Caption k58DCap[] = {{.code = 56, .message = 39086}};
// Members: #93, #280.
constexpr Line k59A[] = {
    {.code = 71, .who = 0, .side = R, .message = 39098}, {.code = 72, .who = 1, .side = L, .message = 39099},
    {.code = 73, .who = 0, .side = R, .message = 39100}, {.code = 74, .who = 1, .side = L, .message = 39101},
    {.code = 75, .who = 0, .side = R, .message = 39102}, {.code = 76, .who = 1, .side = L, .message = 39103},
    {.code = 78, .who = 0, .side = R, .message = 39105}, {.code = 79, .who = 1, .side = L, .message = 39106},
    {.code = 80, .who = 0, .side = R, .message = 39107}, {.code = 82, .who = 0, .side = R, .message = 39109},
    {.code = 83, .who = 1, .side = L, .message = 39110}};
// Message is code plus 39027 in event 59: the gap at 77 is the question, 39104, and the one at 81
// is the text here.
constexpr Caption k59ACap[] = {{.code = 56, .message = 39108}, {.code = 57, .message = 0, .picture = 8582}};
// The nine lines alternate strictly, #93 on the right and #280 on the left, with #93 speaking
// first and last.
constexpr Line k59B[] = {
    {.code = 84, .who = 0, .side = R, .message = 39111}, {.code = 85, .who = 1, .side = L, .message = 39112},
    {.code = 86, .who = 0, .side = R, .message = 39113}, {.code = 87, .who = 1, .side = L, .message = 39114},
    {.code = 88, .who = 0, .side = R, .message = 39115}, {.code = 89, .who = 1, .side = L, .message = 39116},
    {.code = 90, .who = 0, .side = R, .message = 39117}, {.code = 91, .who = 1, .side = L, .message = 39118},
    {.code = 92, .who = 0, .side = R, .message = 39119}};
// The still keeps code 57 in both scenes, while 56 changes from 39108 to 39120.
constexpr Caption k59BCap[] = {{.code = 56, .message = 39120}, {.code = 57, .message = 0, .picture = 8582}};
// Members: A, #350.
constexpr Line k63[] = {{.code = 71, .who = 1, .side = R, .message = 39156, .p0 = 0},
                        {.code = 72, .who = 0, .side = L, .message = 39157, .p0 = 0, .p1 = 1},
                        {.code = 73, .who = 1, .side = R, .message = 39158},
                        {.code = 74, .who = 0, .side = L, .message = 39159, .p0 = 0, .p1 = 1}};
constexpr Caption k63Cap[] = {{.code = 56, .message = 0, .picture = 8581}};
// Members: A, B, #175, soldier.
constexpr Line k67[] = {{.code = 71, .who = 3, .side = R, .message = 40001},
                        {.code = 72, .who = 0, .side = L, .message = 40002, .p0 = 0},
                        {.code = 73, .who = 2, .side = R, .message = 40003},
                        {.code = 74, .who = 0, .side = L, .message = 40004, .p0 = 0, .p1 = 2},
                        {.code = 75, .who = 2, .side = R, .message = 40005},
                        {.code = 76, .who = 0, .side = L, .message = 40006, .p0 = 0, .p1 = 2},
                        {.code = 77, .who = 2, .side = R, .message = 40007},
                        {.code = 78, .who = 0, .side = L, .message = 40008, .p0 = 0, .p1 = 2},
                        {.code = 79, .who = 2, .side = R, .message = 40009, .p0 = 1},
                        {.code = 80, .who = 0, .side = L, .message = 40010, .p0 = 0, .p1 = 1},
                        {.code = 81, .who = 2, .side = R, .message = 40011},
                        {.code = 84, .who = 0, .side = L, .message = 40014, .p0 = 0, .p1 = 2},
                        {.code = 86, .who = 0, .side = L, .message = 40016, .p0 = 0, .p1 = 2},
                        {.code = 87, .who = 2, .side = R, .message = 40017}};
constexpr Caption k67Cap[] = {{.code = 56, .message = 40015, .p0 = 0}};
// Members: #493, #80, #339, #311, #149, #404.
constexpr Line k69[] = {
    {.code = 71, .who = 0, .side = L, .message = 40027}, {.code = 72, .who = 1, .side = R, .message = 40028},
    {.code = 73, .who = 2, .side = R, .message = 40029}, {.code = 74, .who = 3, .side = R, .message = 40030},
    {.code = 75, .who = 4, .side = R, .message = 40031}, {.code = 76, .who = 5, .side = R, .message = 40032}};
// Members: A, messenger, soldier.
constexpr Line k74[] = {{.code = 70, .who = 2, .side = R, .message = 40158},
                        {.code = 71, .who = 0, .side = L, .message = 40159, .p0 = 0},
                        {.code = 73, .who = 1, .side = R, .message = 40161},
                        {.code = 74, .who = 0, .side = L, .message = 40162, .p0 = 0, .p1 = 1},
                        {.code = 75, .who = 1, .side = R, .message = 40163, .p0 = 0},
                        {.code = 76, .who = 0, .side = L, .message = 40164, .p0 = 0},
                        {.code = 77, .who = 1, .side = R, .message = 40165},
                        {.code = 78, .who = 0, .side = L, .message = 40166, .p0 = 0},
                        {.code = 79, .who = 1, .side = R, .message = 40167},
                        {.code = 80, .who = 0, .side = L, .message = 40168, .p0 = 0},
                        {.code = 81, .who = 1, .side = R, .message = 40169},
                        {.code = 83, .who = 0, .side = L, .message = 40171, .p0 = 0}};
// With message as code plus 40088, these two texts are the gaps 72 and 82 in k74.
constexpr Caption k74Cap[] = {{.code = 56, .message = 40160}, {.code = 57, .message = 40170}};
}  // namespace

CEvent52DialogueA::CEvent52DialogueA() {
  // Three extra records are in use at once: 0 for the emperor, 1 for the officer and 2 for the
  // soldier. The soldier has to be at index 5, because that member speaks row 97 of the court.
  Members({B(271), B(493), B(80), EmperorFigure(0), Figure(1, kOfficer, 4251), Figure(2, kSoldier, 4248)});
  Use(k52A, k52ACap);
  Ask(kAsk, 38030);
}
CEvent52DialogueB::CEvent52DialogueB() {
  // Record 1 is the messenger here and the officer in the first scene. Both are index 4, the place
  // that only the rows outside the court use.
  Members({B(271), B(493), B(80), EmperorFigure(0), Figure(1, kMessenger, 4249), Figure(2, kSoldier, 4248)});
  Use(k52B, k52BCap);
  // The question hangs on #493. When that officer is no player, branch 13 is 0 and 38062 is not
  // shown.
  Ask(kAskPlayer, 38062, 1);
}
CEvent52DialogueC::CEvent52DialogueC() {
  // The soldier stands in the sixth place as in the other two scenes.
  Members({B(271), B(493), B(80), EmperorFigure(0), nullptr, Figure(1, kSoldier, 4248)});
  // No row of k52Court has who 4, so the null at that place is not asked for a line. Using k52A
  // here would make the rows of member 4 return 0.
  Use(k52Court, k52CCap);
}
CEvent57DialogueA::CEvent57DialogueA() {
  Members({B(292), B(207), B(514), B(15)});
  Use(k57A, k57ACap);
  // The decision lies with #292 at index 0; if it is no player, the scene runs on with 0, the same
  // value as a yes.
  Ask(kAskPlayer, 39012, 0);
}
// #15 is index 1 here and index 3 in the first scene, so rows cannot be moved between k57A and
// k57B unchanged.
CEvent57DialogueB::CEvent57DialogueB() {
  Members({B(292), B(15)});
  Use(k57B, k57BCap);
  // This time the question hangs on #15, not on #292, so the two scenes can be asked or settled
  // unasked independently of each other.
  Ask(kAskPlayer, 39031, 1);
}
// A flag switches one pair of lines: c1 has 84 and 85, c2 has 86 and 87, c3 has 92 and 93, c4 has
// 88 and 89, and c5 has 90 and 91. With 1, 0, 1, 0, 0 the rows 84, 85, 92 and 93 are spoken, and
// the other six return 0.
CEvent58DialogueA::CEvent58DialogueA(int c1, int c2, int c3, int c4, int c5) {
  Members({B(271), B(493), B(80), B(339), Figure(0, kSoldier, 4248)});
  Use(k58A, k58ACap);
  const int c[5] = {c1, c2, c3, c4, c5};
  // The need of a row counts from 0, so c3 is need 2. A nonzero value counts as fulfilled.
  for (int i = 0; i < 5; ++i) m_conditions[i] = c[i];
}
// #493 is index 0 here and index 1 in the first scene.
CEvent58DialogueB::CEvent58DialogueB() {
  Members({B(493), Figure(0, kOfficer, 4250)});
  Use(k58B, k58BCap);
}
// #271 is absent, so #493, #80 and #339 stand one place lower than in the first and fourth scenes.
// The soldier is index 3 instead of 4.
CEvent58DialogueC::CEvent58DialogueC() {
  Members({B(493), B(80), B(339), Figure(0, kSoldier, 4248)});
  Use(k58C, k58CCap);
  // kAsk ties the question to no officer, so 39079 is put to the player whoever holds these
  // officers.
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
// The list keeps the pointer itself, so a has to live as long as the dialogue. Rows 71, 72 and 74
// also take it as their first parameter.
CEvent63Dialogue::CEvent63Dialogue(CBushou* a) {
  Members({a, B(350)});
  Use(k63, k63Cap);
}
// b has no line. It is place 1 because rows 79 and 80 take it as a parameter.
CEvent67Dialogue::CEvent67Dialogue(CBushou* a, CBushou* b) {
  Members({a, b, B(175), Figure(0, kSoldier, 4248)});
  Use(k67, k67Cap);
}
// Replaces the common rule, because this scene has two questions. Branch 13 asks 40012 only in the
// test mode or when the ruler at place 0 is a player; branch 14 asks 40013 without a condition. A
// yes gives 0, and a no, an unasked 13 or another code gives 1. A ruler who is no player thus gets
// 1 at branch 13, and the player can still be asked at 14.
int CEvent67Dialogue::SelectBranch(int code) {
  auto* ruler = static_cast<CBushou*>(GetMember(0));
  bool yes = false;
  if (code == 13 && (IsEventTestMode() || (ruler && ruler->IsPlayer())))
    yes = AskQuestion(40012, 0);
  else if (code == 14)
    yes = AskQuestion(40013, 0);
  // The branch answered last decides the result: a no at 13 followed by a yes at 14 leaves 0.
  m_result = yes ? 0 : 1;
  return m_result;
}
// #493 speaks first from the left, and the other five follow from the right with one line each, in
// the order of this list. There is no caption table.
CEvent69Dialogue::CEvent69Dialogue() {
  Members({B(493), B(80), B(339), B(311), B(149), B(404)});
  Use(k69);
}
// Row 74 passes the messenger as its second parameter, so the figure written into record 0 serves
// a text as well as its own lines.
CEvent74Dialogue::CEvent74Dialogue(CBushou* a) {
  Members({a, Figure(0, kMessenger, 4249), Figure(1, kSoldier, 4248)});
  Use(k74, k74Cap);
}

// ---- chains with a remembered protagonist ----

namespace {
// Members: A, officer figure.
constexpr Line k53A[] = {
    {.code = 71, .who = 1, .side = R, .message = 38068}, {.code = 72, .who = 0, .side = L, .message = 38069, .p0 = 0},
    {.code = 73, .who = 1, .side = R, .message = 38070}, {.code = 74, .who = 0, .side = L, .message = 38071, .p0 = 0},
    {.code = 75, .who = 1, .side = R, .message = 38072}, {.code = 77, .who = 0, .side = L, .message = 38074, .p0 = 0}};
// Code 76 has no line because its number, 38073, is this text.
constexpr Caption k53ACap[] = {{.code = 56, .message = 38073}};
// Members: A, B, commoner.
constexpr Line k53B[] = {{.code = 78, .who = 2, .side = R, .message = 38075, .p0 = 1},
                         {.code = 79, .who = 1, .side = L, .message = 38076, .p0 = 1},
                         {.code = 80, .who = 2, .side = R, .message = 38077, .p0 = 1},
                         {.code = 81, .who = 1, .side = L, .message = 38078, .p0 = 1},
                         {.code = 83, .who = 1, .side = R, .message = 38080, .p0 = 1},
                         {.code = 85, .who = 0, .side = L, .message = 38082, .p0 = 0, .p1 = 1},
                         {.code = 86, .who = 1, .side = R, .message = 38083, .p0 = 1, .p1 = 0}};
// Message is code plus 37997, as in the first scene, which makes these two texts the gaps 82 and
// 84. The first takes B as its parameter.
constexpr Caption k53BCap[] = {{.code = 56, .message = 38079, .p0 = 1}, {.code = 57, .message = 38081}};
// The rows of A pass A as a parameter, and those of the officer pass none. Code 78 is missing
// because its number, 38092, is the question.
constexpr Line k54[] = {{.code = 71, .who = 1, .side = R, .message = 38085},
                        {.code = 72, .who = 0, .side = L, .message = 38086, .p0 = 0},
                        {.code = 73, .who = 1, .side = R, .message = 38087},
                        {.code = 74, .who = 0, .side = L, .message = 38088, .p0 = 0},
                        {.code = 75, .who = 1, .side = R, .message = 38089},
                        {.code = 76, .who = 0, .side = L, .message = 38090, .p0 = 0},
                        {.code = 77, .who = 1, .side = R, .message = 38091},
                        {.code = 79, .who = 0, .side = L, .message = 38093, .p0 = 0},
                        {.code = 80, .who = 0, .side = L, .message = 38094, .p0 = 0}};
// Unlike in k54, the officer's line takes A as a parameter too.
constexpr Line k55[] = {{.code = 71, .who = 1, .side = R, .message = 38099, .p0 = 0},
                        {.code = 72, .who = 0, .side = L, .message = 38100, .p0 = 0}};
// Members: #271, #260, #431, #264, #325, #62, #234, #117.
constexpr Line k56[] = {
    {.code = 73, .who = 0, .side = L, .message = 38105}, {.code = 74, .who = 1, .side = R, .message = 38106},
    {.code = 75, .who = 0, .side = L, .message = 38107}, {.code = 76, .who = 2, .side = R, .message = 38108},
    {.code = 77, .who = 0, .side = L, .message = 38109}, {.code = 78, .who = 3, .side = R, .message = 38110},
    {.code = 79, .who = 0, .side = L, .message = 38111}, {.code = 80, .who = 4, .side = R, .message = 38112},
    {.code = 81, .who = 0, .side = L, .message = 38113}, {.code = 82, .who = 5, .side = R, .message = 38114},
    {.code = 83, .who = 0, .side = L, .message = 38115}, {.code = 84, .who = 6, .side = R, .message = 38116},
    {.code = 85, .who = 0, .side = L, .message = 38117}, {.code = 86, .who = 6, .side = R, .message = 38118},
    {.code = 87, .who = 7, .side = L, .message = 38119}, {.code = 88, .who = 6, .side = R, .message = 38120},
    {.code = 89, .who = 7, .side = L, .message = 38121}, {.code = 90, .who = 6, .side = R, .message = 38122},
    {.code = 91, .who = 7, .side = L, .message = 38123}, {.code = 92, .who = 0, .side = L, .message = 38124}};
// #271 speaks in turn with places 1 to 6, then #234 and #117 talk between themselves from 86 to
// 91, and #271 has the last line. 38125 is the number after it.
constexpr Caption k56Cap[] = {{.code = 56, .message = 38125}, {.code = 57, .message = 0, .picture = 8580}};
// Members: A, #84.
constexpr Line k61A[] = {{.code = 70, .who = 0, .side = L, .message = 39135, .p0 = 0, .p1 = 1},
                         {.code = 71, .who = 1, .side = R, .message = 39136},
                         {.code = 72, .who = 0, .side = L, .message = 39137, .p0 = 0, .p1 = 1},
                         {.code = 73, .who = 1, .side = R, .message = 39138},
                         {.code = 74, .who = 0, .side = L, .message = 39139, .p0 = 0, .p1 = 1},
                         {.code = 75, .who = 1, .side = R, .message = 39140}};
// Goes on from the 75 of k61A with the same offset, code plus 39065. Code 80 has no line because
// 39145 is the question.
constexpr Line k61B[] = {{.code = 76, .who = 1, .side = R, .message = 39141},
                         {.code = 77, .who = 0, .side = L, .message = 39142, .p0 = 0, .p1 = 1},
                         {.code = 78, .who = 1, .side = R, .message = 39143},
                         {.code = 79, .who = 0, .side = L, .message = 39144, .p0 = 0, .p1 = 1},
                         {.code = 81, .who = 0, .side = L, .message = 39146, .p0 = 0, .p1 = 1},
                         {.code = 82, .who = 1, .side = R, .message = 39147},
                         {.code = 83, .who = 0, .side = L, .message = 39148, .p0 = 0, .p1 = 1},
                         {.code = 84, .who = 1, .side = R, .message = 39149}};
// Neither scene of event 61 has a caption text, and both share this still.
constexpr Caption k61Cap[] = {{.code = 56, .message = 0, .picture = 8581}};
// Members: X, #84, soldier.
constexpr Line k62[] = {{.code = 70, .who = 2, .side = R, .message = 39150},
                        {.code = 71, .who = 0, .side = L, .message = 39151, .p0 = 0},
                        {.code = 72, .who = 1, .side = R, .message = 39152}};
// 39153 is the number after the last line, 39152 at code 72.
constexpr Caption k62Cap[] = {{.code = 56, .message = 39153}};
// Members: #454, #471, soldier.
constexpr Line k71A[] = {
    {.code = 71, .who = 2, .side = R, .message = 40104}, {.code = 72, .who = 0, .side = L, .message = 40105},
    {.code = 73, .who = 2, .side = R, .message = 40106}, {.code = 74, .who = 0, .side = L, .message = 40107},
    {.code = 75, .who = 2, .side = R, .message = 40108}, {.code = 76, .who = 0, .side = L, .message = 40109},
    {.code = 77, .who = 2, .side = R, .message = 40110}, {.code = 79, .who = 0, .side = L, .message = 40112},
    {.code = 80, .who = 2, .side = R, .message = 40113}, {.code = 82, .who = 1, .side = L, .message = 40115}};
// Message is code plus 40033, so these texts are the gaps 78 and 81 in k71A.
constexpr Caption k71ACap[] = {{.code = 56, .message = 40111}, {.code = 57, .message = 40114}};
// Members: #471, officer figure.
constexpr Line k71B[] = {{.code = 84, .who = 1, .side = R, .message = 40117},
                         {.code = 85, .who = 0, .side = L, .message = 40118},
                         {.code = 86, .who = 1, .side = R, .message = 40119},
                         {.code = 87, .who = 0, .side = L, .message = 40120},
                         {.code = 90, .who = 0, .side = R, .message = 40123}};
constexpr Caption k71BCap[] = {{.code = 56, .message = 40121}, {.code = 57, .message = 40122}};
// Members: #454, #471, messenger.
constexpr Line k72[] = {
    {.code = 71, .who = 2, .side = R, .message = 40125}, {.code = 72, .who = 1, .side = L, .message = 40126},
    {.code = 73, .who = 2, .side = R, .message = 40127}, {.code = 74, .who = 1, .side = L, .message = 40128},
    {.code = 75, .who = 2, .side = R, .message = 40129}, {.code = 77, .who = 2, .side = R, .message = 40131},
    {.code = 78, .who = 0, .side = L, .message = 40132}, {.code = 79, .who = 2, .side = R, .message = 40133},
    {.code = 80, .who = 0, .side = L, .message = 40134}, {.code = 81, .who = 2, .side = R, .message = 40135},
    {.code = 83, .who = 0, .side = L, .message = 40137}, {.code = 84, .who = 2, .side = R, .message = 40138},
    {.code = 85, .who = 1, .side = L, .message = 40139}};
constexpr Caption k72Cap[] = {{.code = 56, .message = 40130}, {.code = 57, .message = 40136}};
// The cast is that of k72, but the order is reversed: here #454 answers the messenger first, and
// #471 speaks from 79 on.
constexpr Line k73[] = {
    {.code = 71, .who = 2, .side = R, .message = 40141}, {.code = 72, .who = 0, .side = L, .message = 40142},
    {.code = 73, .who = 2, .side = R, .message = 40143}, {.code = 74, .who = 0, .side = L, .message = 40144},
    {.code = 75, .who = 2, .side = R, .message = 40145}, {.code = 76, .who = 0, .side = L, .message = 40146},
    {.code = 77, .who = 2, .side = R, .message = 40147}, {.code = 79, .who = 1, .side = L, .message = 40149},
    {.code = 80, .who = 2, .side = R, .message = 40150}, {.code = 81, .who = 1, .side = L, .message = 40151},
    {.code = 82, .who = 2, .side = R, .message = 40152}, {.code = 83, .who = 1, .side = L, .message = 40153},
    {.code = 84, .who = 2, .side = R, .message = 40154}, {.code = 85, .who = 1, .side = L, .message = 40155},
    {.code = 86, .who = 1, .side = L, .message = 40156}};
constexpr Caption k73Cap[] = {{.code = 56, .message = 40148}, {.code = 57, .message = 40157}};
}  // namespace

CEvent53DialogueA::CEvent53DialogueA(CBushou* a) {
  Members({a, Figure(0, kOfficer, 4250)});
  Use(k53A, k53ACap);
}
// The commoner goes into the same record 0 that the first scene uses for its officer. Building one
// dialogue while the other is still playing would change the figure on view.
CEvent53DialogueB::CEvent53DialogueB(CBushou* a, CBushou* b) {
  Members({a, b, Figure(0, kCommoner, 4242)});
  Use(k53B, k53BCap);
}
CEvent54Dialogue::CEvent54Dialogue(CBushou* a) {
  Members({a, Figure(0, kOfficer, 4251)});
  Use(k54);
  // The question hangs on a. When a is no player, branch 13 answers 0 without showing 38092.
  Ask(kAskPlayer, 38092, 0);
}
// The officer has portrait 4250, where event 54 gives the same name the face 4251.
CEvent55Dialogue::CEvent55Dialogue(CBushou* a) {
  Members({a, Figure(0, kOfficer, 4250)});
  Use(k55);
}
// The places follow the order in which the eight officers first speak in k56.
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
  // kAsk does not look at a, so 39145 is asked whether or not that officer is a player.
  Ask(kAsk, 39145);
}
CEvent62Dialogue::CEvent62Dialogue() {
  CBushou* x = B(271);
  // In the running game the protagonist is the officer the game record remembers for this chain,
  // or the none officer without a valid record. The replay uses #271 instead and does not read the
  // record.
  if (!IsEventTestMode()) {
    CGameRecord* record = DocGameRecord();
    x = IsValidGameRecord(record) ? record->GetChainBOfficer() : NoneBushou();
  }
  // x is read once, here. A later change in the game record does not reach a dialogue already
  // built.
  Members({x, B(84), Figure(0, kSoldier, 4248)});
  Use(k62, k62Cap);
}
CEvent71DialogueA::CEvent71DialogueA() {
  Members({B(454), B(471), Figure(0, kSoldier, 4248)});
  Use(k71A, k71ACap);
}
// #471 is index 0 here and index 1 in the first scene. It speaks 85 and 87 from the left but the
// last line, 90, from the right.
CEvent71DialogueB::CEvent71DialogueB() {
  Members({B(471), Figure(0, kOfficer, 4251)});
  Use(k71B, k71BCap);
}
CEvent72Dialogue::CEvent72Dialogue() {
  Members({B(454), B(471), Figure(0, kMessenger, 4249)});
  Use(k72, k72Cap);
}
// Places and figure equal those of event 72, so the two tables differ only in who speaks which
// code.
CEvent73Dialogue::CEvent73Dialogue() {
  Members({B(454), B(471), Figure(0, kMessenger, 4249)});
  Use(k73, k73Cap);
}

// ---- recruitment ----

namespace {
// Members: A, B, #408, #400.
constexpr Line k64A[] = {{.code = 71, .who = 0, .side = L, .message = 39161, .p0 = 0, .p1 = 1},
                         {.code = 72, .who = 1, .side = R, .message = 39162},
                         {.code = 73, .who = 0, .side = L, .message = 39163, .p0 = 0, .p1 = 1},
                         {.code = 74, .who = 1, .side = R, .message = 39164},
                         {.code = 75, .who = 0, .side = L, .message = 39165, .p0 = 0, .p1 = 1},
                         {.code = 76, .who = 1, .side = R, .message = 39166},
                         {.code = 77, .who = 0, .side = L, .message = 39167, .p0 = 0, .p1 = 1},
                         {.code = 78, .who = 1, .side = R, .message = 39168},
                         {.code = 79, .who = 0, .side = L, .message = 39169, .p0 = 0, .p1 = 1},
                         {.code = 81, .who = 0, .side = L, .message = 39171, .p0 = 0, .p1 = 1},
                         {.code = 82, .who = 1, .side = R, .message = 39172},
                         {.code = 84, .who = 2, .side = R, .message = 39174},
                         {.code = 85, .who = 3, .side = R, .message = 39175},
                         {.code = 86, .who = 0, .side = L, .message = 39176, .p0 = 0, .p1 = 1},
                         {.code = 88, .who = 0, .side = L, .message = 39178, .p0 = 0, .p1 = 1},
                         {.code = 89, .who = 1, .side = R, .message = 39179}};
// Rows 81-86 are the same as in k64A, and 91-97 take the place of its ending, 88 and 89. A change
// to the shared rows has to be made in both tables.
constexpr Line k64B[] = {{.code = 81, .who = 0, .side = L, .message = 39171, .p0 = 0, .p1 = 1},
                         {.code = 82, .who = 1, .side = R, .message = 39172},
                         {.code = 84, .who = 2, .side = R, .message = 39174},
                         {.code = 85, .who = 3, .side = R, .message = 39175},
                         {.code = 86, .who = 0, .side = L, .message = 39176, .p0 = 0, .p1 = 1},
                         {.code = 91, .who = 0, .side = L, .message = 39181, .p0 = 0, .p1 = 1},
                         {.code = 92, .who = 1, .side = R, .message = 39182},
                         {.code = 93, .who = 0, .side = L, .message = 39183, .p0 = 0, .p1 = 1},
                         {.code = 94, .who = 1, .side = R, .message = 39184},
                         {.code = 95, .who = 0, .side = L, .message = 39185, .p0 = 0, .p1 = 1},
                         {.code = 96, .who = 1, .side = R, .message = 39186},
                         {.code = 97, .who = 0, .side = L, .message = 39187, .p0 = 0, .p1 = 1}};
// Serves both scenes, since 39173 and 39177 fall at the gaps 83 and 87, inside and directly after
// the rows they share. Message is code plus 39090, so the gap at 80 in k64A is its question,
// 39170.
constexpr Caption k64Cap[] = {{.code = 56, .message = 39173},
                              {.code = 57, .message = 39177, .p0 = 0},
                              {.code = 58, .message = 0, .picture = 8581}};
// Members: R, #69, #370.
constexpr Line k65[] = {{.code = 71, .who = 1, .side = L, .message = 39189},
                        {.code = 73, .who = 1, .side = L, .message = 39191},
                        {.code = 75, .who = 1, .side = L, .message = 39193},
                        {.code = 76, .who = 1, .side = L, .message = 39194},
                        {.code = 77, .who = 2, .side = R, .message = 39195},
                        {.code = 78, .who = 1, .side = L, .message = 39196, .p0 = 0},
                        {.code = 79, .who = 2, .side = R, .message = 39197, .p0 = 2, .p1 = 0},
                        {.code = 82, .who = 1, .side = R, .message = 39200},
                        {.code = 83, .who = 0, .side = R, .message = 39201, .p0 = 0},
                        {.code = 85, .who = 2, .side = R, .message = 39202},
                        {.code = 86, .who = 1, .side = L, .message = 39203}};
constexpr Caption k65Cap[] = {
    {.code = 56, .message = 39190}, {.code = 57, .message = 39192}, {.code = 58, .message = 39199, .p0 = 0}};
// Members: #493, #236.
constexpr Line k66[] = {
    {.code = 71, .who = 0, .side = L, .message = 39205}, {.code = 72, .who = 1, .side = R, .message = 39206},
    {.code = 73, .who = 0, .side = L, .message = 39207}, {.code = 74, .who = 1, .side = R, .message = 39208},
    {.code = 75, .who = 1, .side = R, .message = 39209}, {.code = 76, .who = 0, .side = L, .message = 39210},
    {.code = 77, .who = 1, .side = R, .message = 39211}, {.code = 78, .who = 0, .side = L, .message = 39212},
    {.code = 79, .who = 1, .side = R, .message = 39213}, {.code = 80, .who = 0, .side = L, .message = 39214},
    {.code = 81, .who = 1, .side = R, .message = 39215}, {.code = 82, .who = 0, .side = L, .message = 39216},
    {.code = 84, .who = 1, .side = R, .message = 39218}, {.code = 85, .who = 0, .side = L, .message = 39219},
    {.code = 86, .who = 1, .side = R, .message = 39220}, {.code = 87, .who = 0, .side = L, .message = 39221},
    {.code = 88, .who = 1, .side = R, .message = 39222}};
// The scene shows a still and no caption text. The gap at 83 in k66 is the question: code plus
// 39134 gives 39217.
constexpr Caption k66Cap[] = {{.code = 56, .message = 0, .picture = 8584}};
}  // namespace

CEvent64DialogueA::CEvent64DialogueA(CBushou* a, CBushou* b) {
  Members({a, b, B(408), B(400)});
  Use(k64A, k64Cap);
  // Only this scene asks, and a, b and the other two have no influence on whether it does. The
  // second scene sets no question.
  Ask(kAsk, 39170);
}
// The list must keep the order of the first scene, because the rows the two tables share name
// their speakers by the same indices.
CEvent64DialogueB::CEvent64DialogueB(CBushou* a, CBushou* b) {
  Members({a, b, B(408), B(400)});
  Use(k64B, k64Cap);
}
CEvent65Dialogue::CEvent65Dialogue() {
  CBushou* ruler = B(271);
  // In the running game the ruler is found from #69 through the force that officer belongs to. The
  // replay takes #271 whatever force #69 is in.
  if (!IsEventTestMode()) {
    CBushou* b69 = B(69);
    // An invalid #69 leads to the none force, so the next line handles both failures and ends with
    // the none officer.
    CKunshu* force = IsValidBushou(b69) ? b69->GetKunshu() : NoneKunshu();
    ruler = IsValidKunshu(force) ? force->GetRuler() : NoneBushou();
  }
  Members({ruler, B(69), B(370)});
  Use(k65, k65Cap);
  // The question hangs on #370 at index 2 and takes the ruler at index 0 as its parameter. When
  // #370 is no player, branch 13 answers 0 without asking.
  Ask(kAskPlayer, 39198, 2, 0);
}
CEvent66Dialogue::CEvent66Dialogue() {
  Members({B(493), B(236)});
  Use(k66, k66Cap);
  // The question hangs on #493. A no gives 1, while a yes and an officer who is no player both
  // give 0.
  Ask(kAskPlayer, 39217, 0);
}
