// The decisions' own words (Big5 at run time).
#include "war/road/WarDecisionTexts.h"

const char* const kSafeRetreat = "%s安全撤退了。";
const char* const kEstimateFew = "極少數";
const char* const kEstimateThousands = "大約%d千";
const char* const kEstimateTenThousands = "大約%d萬";
