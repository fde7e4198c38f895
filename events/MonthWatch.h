#pragma once
// What a tool or a test watches of the month, and the one draw it may fix:
// a line for each notable outcome, and the quarterly calamity's code. The
// game watches nothing and keeps every draw.
#include <string>

class CMonthWatch {
 public:
  virtual ~CMonthWatch() = default;
  // One notable outcome of the month ("merchants ...", "revolts: ...").
  virtual void OnLine(const std::string& line) = 0;
  // The quarterly calamity's code (1-100) the month goes on with, given
  // the one it drew.
  virtual int FixDisasterCode(int drawn) = 0;
};

// The watch of a run nobody watches: it notes nothing and keeps the draw.
CMonthWatch& UnwatchedMonth();
