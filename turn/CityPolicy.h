#pragma once
// City policies: the computer's reading of a city's delegation setting. A
// policy answers which city commands a governor or ruler there should try,
// in order, and how far the city already is in the policy's field.
#include "turn/Strategy.h"

class CCityPolicy : public CStrategy {
 public:
  CCityPolicy(CTask* parent, int kind, CToshi* city);
  bool Check(int arg) override;
  void Run() override { SetNext(GetParent(), 0); }
  virtual int GetScore() { return -1; }
  virtual bool GetCommands(const int*& list, int& count) {
    list = nullptr;
    count = 0;
    return false;
  }
  CToshi* GetToshi() const { return m_city; }

 protected:
  bool Hand(const int* entries, int n, const int*& list, int& count) {
    list = entries;
    count = n;
    return true;
  }

 private:
  int m_policyKind;
  CToshi* m_city;
};

class CEntrustPolicy : public CCityPolicy {
 public:
  CEntrustPolicy(CTask* parent, CToshi* city) : CCityPolicy(parent, 0, city) {}
  bool GetCommands(const int*& list, int& count) override;
};
class CAdministrationPolicy : public CCityPolicy {
 public:
  CAdministrationPolicy(CTask* parent, CToshi* city) : CCityPolicy(parent, 1, city) {}
  int GetScore() override;
  bool GetCommands(const int*& list, int& count) override;
};
class CTechnologyPolicy : public CCityPolicy {
 public:
  CTechnologyPolicy(CTask* parent, CToshi* city) : CCityPolicy(parent, 2, city) {}
  int GetScore() override;
  bool GetCommands(const int*& list, int& count) override;
};
class CDefencePolicy : public CCityPolicy {
 public:
  CDefencePolicy(CTask* parent, CToshi* city) : CCityPolicy(parent, 3, city) {}
  int GetScore() override;
  bool GetCommands(const int*& list, int& count) override;
};
class CArmamentPolicy : public CCityPolicy {
 public:
  CArmamentPolicy(CTask* parent, CToshi* city) : CCityPolicy(parent, 4, city) {}
  int GetScore() override;
  bool GetCommands(const int*& list, int& count) override;
};
class CStandbyPolicy : public CCityPolicy {
 public:
  CStandbyPolicy(CTask* parent, CToshi* city) : CCityPolicy(parent, 5, city) {}
  bool GetCommands(const int*& list, int& count) override;
};

// Null for a kind outside 0..5; the caller owns the policy.
CCityPolicy* MakeCityPolicy(CTask* parent, int kind, CToshi* city);
int GetCityPolicyScore(int kind, CToshi* city);
bool GetCityPolicyCommands(const int*& list, int& count, int kind, CToshi* city);
int IsCityPolicyRunnable(int kind, CToshi* city);
int IsCityPolicyFulfilled(int kind, CToshi* city);
