#pragma once
// The game's random streams and the integer helpers every rule uses.
// Game chances come from the main stream, so restoring its seed replays them;
// side uses draw from the second stream and leave the main one alone.
#include <cstdint>

#include "platform/win/Types.h"

// seed = seed * 1103515245 + 12345 (wrapping); result 0..32767.
int RandomNext(std::uint32_t& seed);
int Random15();
std::uint32_t GetRandomSeed();
void SetRandomSeed(std::uint32_t seed);
int RandomInt(int n);          // 0..n-1; 0 without drawing when n < 2
bool RandomPercent(int p);     // RandomInt(100) < p
int RandomIntAlt(int n);       // second stream
bool RandomPercentAlt(int p);
// The second seed is never saved; tests reset it.
void SetRandomSeedAlt(std::uint32_t seed);

int MinInt(int a, int b);
int MaxInt(int a, int b);
unsigned MinUInt(unsigned a, unsigned b);
unsigned MaxUInt(unsigned a, unsigned b);
int ClampInt(int value, int low, int high);  // high wins when low > high
int AddCapInt(int a, int b, int cap);
int SubFloorInt(int a, int b);
int MulDivInt(int a, int b, int c);          // 0x7FFF when c is 0
int PercentOfInt(int a, int b);
int WeightedMean(int a, int wa, int b, int wb);
int SharePercent(int a, int b);
int ISqrt(int n);
unsigned AbsDiffUInt(unsigned a, unsigned b);

unsigned GetBitField16(unsigned word, unsigned mask);
unsigned GetBitField(std::uint32_t word, std::uint32_t mask);
std::uint16_t* SetBitField16(std::uint16_t* word, unsigned mask, int value);
std::uint32_t* SetBitField(std::uint32_t* word, std::uint32_t mask, long long value);

int CountLines(const char* text);
int LongestLineLength(const char* text);
