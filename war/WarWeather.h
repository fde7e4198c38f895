#pragma once
// The weather and wind of a war.
#include "platform/mfc/Object.h"

enum WarWeatherKind { kWeatherUnset = -1, kWeatherFair, kWeatherCloudy, kWeatherRain, kWeatherHeavyRain, kWeatherSnow };
constexpr int kWindNone = 8;

class CToshi;

class CWarWeather : public CObject {
 public:
  void SetWeather(int w) { m_weather = w; }
  int GetWeather() const { return m_weather; }
  void SetWind(int d) { m_wind = d; }
  int GetWind() const { return m_wind; }
  bool IsFair() const { return m_weather == kWeatherFair; }
  bool IsCloudy() const { return m_weather == kWeatherCloudy; }
  bool IsRain() const { return m_weather == kWeatherRain; }
  bool IsHeavyRain() const { return m_weather == kWeatherHeavyRain; }
  bool IsSnow() const { return m_weather == kWeatherSnow; }
  const char* GetWeatherName() const { return WeatherName(m_weather); }
  const char* GetWindName() const { return WindName(m_wind); }
  // Empty outside the table.
  static const char* WeatherName(int w);
  static const char* WindName(int d);
  // The wind of a month 1-12 from the season's table (one main-stream draw);
  // 無風 without a draw for any other month.
  static int DrawMonthlyWind(int month);
  // Months 10-12 in a northern province; a city without a province (the
  // none province) has none.
  static bool HasSnowyWinter(const CToshi* city, int month);

 private:
  int m_weather = kWeatherUnset;
  int m_wind = kWindNone;
};
