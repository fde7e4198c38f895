/*
 * Gives weather and wind their names, draws a month's wind from seasonal percentages and tells
 * whether a city's province sees winter snow. All of it is static and leaves the stored weather
 * and wind alone.
 */
#include "war/WarWeather.h"

#include "engine/Random.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

namespace {
const char* const kWeatherNames[5] = {"晴", "陰", "雨", "豪雨", "雪"};
const char* const kWindNames[9] = {"北", "東北", "東", "東南", "南", "西南", "西", "西北", "無風"};

// Per season, the upper bounds of a draw 0-99 for 西北, 北, 東北, 東, 東南, 南,
// 西南, 西; the rest is calm.
constexpr int kWindBounds[4][8] = {
    {20, 60, 70, 75, 80, 85, 90, 95},
    {10, 15, 20, 25, 35, 55, 65, 85},
    {5, 10, 15, 20, 30, 70, 90, 95},
    {10, 30, 40, 60, 70, 75, 80, 85},
};
// The bounds begin at 西北 while kWindNames begins at 北, so column 0 maps to 7.
constexpr int kWindOfColumn[8] = {7, 0, 1, 2, 3, 4, 5, 6};
}  // namespace

const char* CWarWeather::WeatherName(int w) { return (w >= 0 && w < 5) ? kWeatherNames[w] : ""; }
const char* CWarWeather::WindName(int d) { return (d >= 0 && d < 9) ? kWindNames[d] : ""; }

int CWarWeather::DrawMonthlyWind(int month) {
  if (month < 1 || month > 12) return kWindNone;
  const int r = RandomInt(100);
  const int* bounds = kWindBounds[(month - 1) / 3];
  // Bounds are cumulative: in January a draw of 65 passes 20 and 60, stops at 70 and gives 東北.
  for (int i = 0; i < 8; ++i)
    if (r < bounds[i]) return kWindOfColumn[i];
  return kWindNone;
}

bool CWarWeather::HasSnowyWinter(const CToshi* city, int month) {
  static constexpr int kNorthern[] = {0, 1, 2, 3, 4, 6, 8, 9, 10};
  if (month < 10 || month > 12 || !IsValidToshi(city) || !IsValidShuu(city->GetShuu())) return false;
  const int id = city->GetShuu()->GetId();
  for (int p : kNorthern)
    if (p == id) return true;
  return false;
}
