#pragma once
// The decisions' own words, Big5 at run time.
extern const char* const kSafeRetreat;
extern const char* const kEstimateFew;
extern const char* const kEstimateThousands;
extern const char* const kEstimateTenThousands;
