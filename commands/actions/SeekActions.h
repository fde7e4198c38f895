#pragma once
// 探訪: an officer searches a city for someone who has not yet come out;
// 推薦: a serving officer recommends a friend of another force, or a free
// officer, to his ruler.
#include "commands/actions/PersonalAction.h"

class CTanbouAction : public CPersonalAction {
 public:
  CTanbouAction(CTask* parent, CBushou* officer, CToshi* city);
  bool Check(int arg) override;
  int Execute() override;

 private:
  CToshi* m_city;
  CBushou* m_found;
};

// Whether the officer may recommend the candidate to his ruler: a friend
// (the candidate's intimacy with him above 0) who is free, or a governor,
// strategist or general of another force.
bool IsRecommendable(const CBushou* officer, const CBushou* candidate);
// The ruler's first test: his acceptance by the recommender's status plus
// the recommender's intimacy with him, in percent.
int GetRecommendAcceptance(const CBushou* recommender);

// The officer the player last recommended, kept by number for the whole
// run of the program (a new game does not forget it); -1 for none.
int GetRememberedRecommendation();
void RememberRecommendation(const CBushou* officer);

class CSuisenAction : public CPersonalAction {
 public:
  CSuisenAction(CTask* parent, CBushou* officer, CBushou* recommended);
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  int Execute() override;
  // The last Execute's outcome: 0 refused by the ruler, 1 declined by the
  // officer, 2 joined.
  int GetOutcome() const { return m_outcome; }

 private:
  bool RulerAccepts(CBushou* ruler);

  CBushou* m_recommended;
  int m_outcome = 0;
};
