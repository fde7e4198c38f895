/*
 * Keeps each set of switches in one 16-bit word, which Get returns as a number. Single switches
 * change through Set and Clear, while the game speed is a two-bit field with setters of its own,
 * because its values exclude one another. New game options start from kDefaults; new history
 * options start with nothing kept.
 */
#pragma once
// The two option words of a game being set up: how the new game runs
// (CNewGameOptions) and which parts of the scenario's history a fictional
// setup keeps (CHistoricalDataOptions).
#include <cstdint>

class CNewGameOptions {
 public:
  static constexpr std::uint16_t kHistorical = 0x0001;
  static constexpr std::uint16_t kLoyaltyVisible = 0x0002;
  // The field holds 0, 4 or 8. The fourth pattern, 12, matches none of the three speed tests.
  static constexpr std::uint16_t kSpeedMask = 0x000C;
  static constexpr std::uint16_t kSpeedShort = 0x0000;
  static constexpr std::uint16_t kSpeedNormal = 0x0004;
  static constexpr std::uint16_t kSpeedUnlimited = 0x0008;
  static constexpr std::uint16_t kNewBushou = 0x0010;
  static constexpr std::uint16_t kMusic = 0x0020;
  static constexpr std::uint16_t kSound = 0x0040;
  static constexpr std::uint16_t kToshiChooser = 0x0080;
  static constexpr std::uint16_t kKunshuChooser = 0x0100;
  static constexpr std::uint16_t kBattle = 0x0200;
  static constexpr std::uint16_t kHiddenAbility = 0x0400;
  static constexpr std::uint16_t kStrictTurns = 0x0800;
  static constexpr std::uint16_t kFromEditor = 0x1000;
  static constexpr std::uint16_t kEditedBushou = 0x2000;
  static constexpr std::uint16_t kKeepNewItems = 0x4000;
  // Sets each bit from 0x0001 to 0x0200 except 0x0008, which makes the speed normal;
  // kHiddenAbility and the switches above it start off.
  static constexpr std::uint16_t kDefaults = 0x03F7;

  CNewGameOptions() { SetDefaults(); }
  void SetDefaults() { m_bits = kDefaults; }
  void Set(std::uint16_t bit) { m_bits = static_cast<std::uint16_t>(m_bits | bit); }
  void Clear(std::uint16_t bit) { m_bits = static_cast<std::uint16_t>(m_bits & ~bit); }
  void Put(std::uint16_t bit, bool on) { on ? Set(bit) : Clear(bit); }
  // True if at least one of the given bits is set, so it cannot tell the speeds apart.
  bool Test(std::uint16_t bit) const { return (m_bits & bit) != 0; }
  void SetSpeedShort() { SetSpeed(kSpeedShort); }
  void SetSpeedNormal() { SetSpeed(kSpeedNormal); }
  void SetSpeedUnlimited() { SetSpeed(kSpeedUnlimited); }
  bool IsSpeedShort() const { return (m_bits & kSpeedMask) == 0; }
  bool IsSpeedNormal() const { return (m_bits & kSpeedMask) == kSpeedNormal; }
  bool IsSpeedUnlimited() const { return (m_bits & kSpeedMask) == kSpeedUnlimited; }
  std::uint16_t Get() const { return m_bits; }
  // Replaces the whole word, speed field included, without checking it.
  void SetRaw(std::uint16_t bits) { m_bits = bits; }

 private:
  // Both speed bits are cleared first; merely adding unlimited (8) to normal (4) would give 12,
  // which is no speed.
  void SetSpeed(std::uint16_t speed) { m_bits = static_cast<std::uint16_t>((m_bits & ~kSpeedMask) | speed); }
  std::uint16_t m_bits = kDefaults;
};

class CHistoricalDataOptions {
 public:
  static constexpr std::uint16_t kFamily = 0x1;
  static constexpr std::uint16_t kAishou = 0x2;
  static constexpr std::uint16_t kPersonality = 0x4;
  static constexpr std::uint16_t kHiddenPlaces = 0x8;

  CHistoricalDataOptions() { KeepNone(); }
  void Set(std::uint16_t bit) { m_bits = static_cast<std::uint16_t>(m_bits | bit); }
  void Clear(std::uint16_t bit) { m_bits = static_cast<std::uint16_t>(m_bits & ~bit); }
  bool Test(std::uint16_t bit) const { return (m_bits & bit) != 0; }
  void KeepAll() { m_bits = 0xF; }
  void KeepNone() { m_bits = 0; }
  std::uint16_t Get() const { return m_bits; }

 private:
  std::uint16_t m_bits = 0;
};
