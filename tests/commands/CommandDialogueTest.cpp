// The words of the command scenes: who speaks each line, and how the
// strategist's advice and the ruler's answer are decided and kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commands/dialogue/CourtDialogues.h"
#include "commands/dialogue/DiplomacyDialogues.h"
#include "events/StageScripts.h"
#include "tests/commands/CommandsTestSupport.h"

using namespace cmdtest;

namespace {

// A negotiation whose advice and answer are given.
struct Scripted : CNegotiationDialogue {
  using CNegotiationDialogue::CNegotiationDialogue;
  // Counting the calls lets a test tell advice that was asked for from advice that was merely
  // assumed.
  int GetAdvice() override {
    ++asked;
    return advice;
  }
  int GetDecision() override {
    ++answered;
    return decision;
  }
  int advice = 0, decision = 0, asked = 0, answered = 0;
};

// Stands in for the human's dialogs: both answers are fixed at 0, and the ruler's calls are
// counted.
struct Consult : CConsultDialogue {
  using CConsultDialogue::CConsultDialogue;
  int AskHumanAdviser() override { return 0; }
  int AskHumanDecider() override {
    ++asked;
    return 0;
  }
  int asked = 0;
};

// Force 1 (ruler Q at X) with its strategist T; the envoy is general N.
struct Stage : World {
  // World has already built force 1 with ruler 10 at X. The strategist gets id 11, so 10, 11 and
  // envoy 2 can be told apart in the expected lines.
  Stage() {
    target = doc.Data().GetKunshu(1);
    tRuler = target->GetRulerBushou();
    tGunshi = doc.MakeBushou(11, "T", STATUS_GUNSHI, target, foreign);
    target->SetGunshi(tGunshi);
  }
  CKunshu* target;
  CBushou *tRuler, *tGunshi;
};

// Returns the line's text with its side appended, R or L, or an empty string when GetLine returns
// 0. The raw return value and the speaker's name go out through the optional pointers.
std::string Line(CSceneDialogue& d, int code, int* shown = nullptr, std::string* name = nullptr) {
  CString n, t;
  int face = -1, style = 0;
  const int r = d.GetLine(code, n, face, t, style);
  if (shown) *shown = r;
  if (name) *name = n.GetString();
  return r ? std::string(t.GetString()) + ((style & SCENE_STYLE_RIGHT) ? " R" : " L") : "";
}

}  // namespace

// The low 16 bits of the result hold the advice and the high 16 the decision. StoreDecision
// returns a branch, which runs opposite to the value kept: decision 1 gives branch 0, decision 0
// gives branch 1.
TEST(CommandDialogue, TheAnswerWordKeepsAdviceAndDecision) {
  Stage w;
  Scripted d(w.gen[0], w.target);
  // A fresh dialogue reads as advice 1 and decision 0, that is, advised against and refused.
  EXPECT_EQ(d.GetResult(), 1);
  EXPECT_EQ(d.StoreAdvice(7), 2) << "anything but 0 and 1 is no advice";
  EXPECT_EQ(d.StoreDecision(1), 0) << "accepted: branch 0";
  EXPECT_EQ(d.GetResult(), (1 << 16) | 2);
  EXPECT_EQ(d.StoreAdvice(1), 1);
  EXPECT_EQ(d.StoreDecision(0), 1);
  // Both halves have been overwritten: (0 << 16) | 1, with nothing left of the earlier 2 and 1.
  EXPECT_EQ(d.GetResult(), 1);
}

// Code 13 settles the advice and code 14 the decision. Advice 0 means accept, so in the first row
// the computer ruler takes branch 0 and the word holds decision 1, although the scripted decision
// is 0 and is never asked for.
TEST(CommandDialogue, NegotiationDecisions) {
  const struct {
    bool strategist, humanRuler;
    int advice, decision;
    int branch13, branch14, word, asked, answered;
  } rows[] = {
      {true, false, 0, 0, 0, 0, (1 << 16) | 0, 1, 0},   // a computer ruler follows advice 0
      {true, false, 1, 1, 1, 1, (0 << 16) | 1, 1, 0},   // ... and advice 1
      {true, false, 2, 1, 2, 0, (1 << 16) | 2, 1, 1},   // no advice: he answers alone
      {true, true, 0, 0, 0, 1, (0 << 16) | 0, 1, 1},    // a human ruler answers himself
      {false, false, 0, 0, 2, 1, (0 << 16) | 2, 0, 1},  // no strategist: no advice asked
  };
  for (const auto& r : rows) {
    Stage w;
    if (!r.strategist) w.target->SetGunshi(nullptr);
    if (r.humanRuler) w.MakePlayer(w.tRuler, 1);
    Scripted d(w.gen[0], w.target);
    d.advice = r.advice;
    d.decision = r.decision;
    // Code 13 has to come before 14, because the ruler's branch is worked out from the advice
    // stored here.
    EXPECT_EQ(d.SelectBranch(13), r.branch13);
    EXPECT_EQ(d.SelectBranch(14), r.branch14);
    EXPECT_EQ(d.SelectBranch(20), 0) << "other codes change nothing";
    EXPECT_EQ(d.GetResult(), r.word);
    EXPECT_EQ(d.asked, r.asked);
    EXPECT_EQ(d.answered, r.answered);
  }
}

TEST(CommandDialogue, TheEnvoysSceneHasNoAdviceNorRefusal) {
  Stage w;
  CShishaDialogue gift(w.gen[0], w.target);
  CKiyakuDialogue notice(w.gen[0], w.target);
  // The casts give both pointers one common type, which the braced list needs to be deduced.
  for (CNegotiationDialogue* d : {static_cast<CNegotiationDialogue*>(&gift), static_cast<CNegotiationDialogue*>(&notice)}) {
    for (int code : {73, 74, 77, 78}) {
      // Starting from -1 makes sure that a 0 was really written by Line.
      int shown = -1;
      Line(*d, code, &shown);
      EXPECT_EQ(shown, 0) << code;
    }
  }
  EXPECT_EQ(Line(gift, 70), "M15052 2 10 0 R");
  EXPECT_EQ(Line(gift, 71), "M15056 10 2 0 L");
  EXPECT_EQ(Line(notice, 72), "M15064 2 10 0 R");

  // The whole scene: greeting, reply, gift, thanks; no advice, accepted.
  CPresentationRecorder record;
  CEnvoySceneScript3 script(w.tGunshi);
  // The low half 2 stands for no advice, the high half 1 for accepted.
  EXPECT_EQ(PlaySceneHeadless(script, gift, false, 1, record), (1 << 16) | 2);
  std::vector<int> lines;
  for (const PresentedEntry& e : record.Entries())
    if (e.kind == "scene-line") lines.push_back(static_cast<int>(e.numbers.at(0)));
  EXPECT_EQ(lines, (std::vector<int>{70, 71, 72, 75, 76}));
}

TEST(CommandDialogue, ProposalLinesCarryTheirValues) {
  Stage w;
  CToshi* p = w.doc.MakeToshi(4, "P");
  // The ruler is made without a force, since MakeKunshu needs him first and founds the force
  // around him.
  CBushou* pr = w.doc.MakeBushou(20, "PR", STATUS_KUNSHU, nullptr, p);
  w.doc.MakeKunshu(2, pr, p);
  CKyoudouDialogue joint(w.ruler, w.gen[0], w.target, p, 1000);
  EXPECT_EQ(Line(joint, 72), "M15062 2 10 0 4 R");
  EXPECT_EQ(Line(joint, 74), "M35029 11 10 2 0 20 0 L") << "strategist, host, envoy, his ruler, P's ruler, force";
  EXPECT_EQ(Line(joint, 77), "M35056 10 2 0 20 0 L");
  CDoumeiDialogue alliance(w.ruler, w.gen[0], w.target, 1000, 12);
  // With no third force involved, ruler 20 drops out of the arguments that the joint proposal
  // carried.
  EXPECT_EQ(Line(alliance, 74), "M35027 11 10 2 0 0 L");
  CKankokuDialogue surrender(w.ruler, w.gen[0], w.target);
  EXPECT_EQ(Line(surrender, 78), "M35081 2 10 0 R");

  // Without a strategist nobody speaks for him.
  w.target->SetGunshi(nullptr);
  CDoumeiDialogue alone(w.ruler, w.gen[0], w.target, 1000, 12);
  int shown = -1;
  Line(alone, 73, &shown);
  EXPECT_EQ(shown, 0);
}

TEST(CommandDialogue, TheCourtsMessengerAndTheRulersCouncil) {
  Stage w;
  // The council is held at the envoy's own court, so strategist 5 and ruler 0 of force 0 speak
  // here, not Stage's 11 and 10.
  Consult d(w.gen[0], nullptr);
  std::string name;
  EXPECT_EQ(Line(d, 70, nullptr, &name), "M15055 0 R");
  EXPECT_EQ(name, "\xA8\xCF\xAA\xCC");  // 使者
  EXPECT_EQ(Line(d, 74), "M35031 5 0 0 L");
  // A computer strategist speaks; a weak one stays silent.
  EXPECT_LE(d.SelectBranch(13), 1);
  w.MakePlayer(w.gunshi, 1);
  w.gunshi->SetGunshiValue(99);
  // AskHumanAdviser would have answered 0, so the 2 shows that a strategist this weak gives no
  // advice even when a human plays him.
  EXPECT_EQ(d.SelectBranch(13), 2);
  // A human ruler answers himself.
  w.MakePlayer(w.ruler, 2);
  EXPECT_EQ(d.SelectBranch(14), 1);
  EXPECT_EQ(d.asked, 1);
  // Advice 2 is kept in the low half, and the refusal leaves the high half at 0.
  EXPECT_EQ(d.GetResult(), 2);
}

TEST(CommandDialogue, CourtRequests) {
  Stage w;
  w.home->SetFood(7000);
  CCourtFoodDialogue food(w.gen[0], nullptr, 3000);
  EXPECT_EQ(Line(food, 72), "M15067 0 #3000 R") << "the demand names the ruler's city";
  w.MakePlayer(w.gunshi, 1);
  w.gunshi->SetGunshiValue(300);
  w.scope.display.answers = {1};
  EXPECT_EQ(food.SelectBranch(13), 1);
  // The box shows the amount demanded, the 7000 food in store and the strategist's own value of
  // 300.
  EXPECT_EQ(w.scope.display.Lines().back(), "choice|M15090 0 #3000 #7000 #300|3");
  w.MakePlayer(w.ruler, 2);
  w.scope.display.answers = {-1};
  EXPECT_EQ(food.SelectBranch(14), 1) << "a closed box refuses";
  EXPECT_EQ(w.scope.display.Lines().back(), "yesno|M35036 0 #3000 #7000");

  CChouteiDialogue audience(w.gen[0]);
  std::string name;
  EXPECT_EQ(Line(audience, 71, nullptr, &name), "M15057 2 L");
  EXPECT_EQ(name, "\xAC\xD3\xAB\xD2") << "皇帝, while there is no emperor";
}
