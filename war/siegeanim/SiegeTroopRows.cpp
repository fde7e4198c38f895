// The troops of the siege screen. The first figure of the attacking
// infantry stands here; the others of both sides join this table group by
// group.
#include <utility>

#include "war/siegeanim/SiegeMembers.h"
#include "war/siegeanim/SiegeScriptText.h"

namespace {

template <std::size_t N>
constexpr SiegeScript Sc(const std::array<SiegeMotionStep, N>& steps) {
  return {steps.data(), static_cast<int>(N)};
}
template <std::size_t N>
constexpr SiegeFrameList Fl(const int (&ids)[N]) {
  return {ids, static_cast<int>(N)};
}

// ------------------------------------- attacking infantry, set 1, member 1

// Walks up from the camp, climbs the ramp and runs on to the ladder.
constexpr auto& kOffHohei1_01Charge = kSiegeScript<
    "stand 500 648 0 1 0 3;"
    "move 500 648 304 636 1 7 0 31;"
    "move 304 636 228 540 1 7 -1 19;"
    "move 228 540 132 248 8 8 0 47;"
    "move 132 248 120 216 8 8 -1 15;"
    "finish; hold">;
constexpr auto& kOffHohei1_01Charge14 = kSiegeScript<
    "stand 500 648 0 1 0 3;"
    "move 500 648 304 636 1 7 0 31;"
    "move 304 636 228 540 1 7 -1 19;"
    "move 228 540 132 248 8 8 0 47;"
    "move 132 248 120 216 8 8 -1 23;"
    "finish; hold">;
constexpr auto& kOffHohei1_01Charge15 = kSiegeScript<
    "stand 500 648 0 1 0 3;"
    "move 500 648 304 636 1 7 0 31;"
    "move 304 636 228 540 1 7 -1 19;"
    "move 228 540 132 248 8 8 0 47;"
    "move 132 248 120 216 8 8 -1 27;"
    "finish; hold">;
constexpr auto& kOffHohei1_01TurmoilScript = kSiegeScript<"random 500 648 0 10 4 100; hold">;
constexpr auto& kOffHohei1_01ReadyScript = kSiegeScript<"finish; inplace 0 8 0 -1; hold">;

constexpr int kOffHohei1_01Walk[] = {4408, 4339, 4340, 4341, 4342, 4343, 4344, 4345,
                                     4360, 4361, 4362, 4363, 4364, 4365, 4366, 4367};
constexpr int kOffHohei1_01Walk14[] = {4408, 4339, 4340, 4341, 4342, 4343, 4344, 4345,
                                       4360, 4361, 4362, 4363, 4364, 4365, 4366, 4367};
constexpr int kOffHohei1_01Walk15[] = {4408, 4339, 4340, 4341, 4342, 4343, 4344, 4345,
                                       4360, 4361, 4362, 4363, 4364, 4365, 4366, 4367};
constexpr int kOffHohei1_01Turmoil[] = {4378, 4379, 4380, 4381, 4382, 4383, 4384, 4385, 4386, 4387,
                                        4368, 4369, 4370, 4371, 4372, 4373, 4374, 4375, 4376, 4377,
                                        4398, 4399, 4400, 4401, 4402, 4403, 4404, 4405, 4406, 4407,
                                        4388, 4389, 4390, 4391, 4392, 4393, 4394, 4395, 4396, 4397};
constexpr int kOffHohei1_01Ready[] = {4408, 4409, 4410, 4411, 4412, 4413, 4414, 4415};

constexpr SiegeSceneChoice kOffHohei1_01Choices[] = {
    {1, 1, -1, Sc(kOffHohei1_01Charge), Fl(kOffHohei1_01Walk)},
    {13, 13, -1, Sc(kOffHohei1_01Charge), Fl(kOffHohei1_01Walk)},
    {14, 14, -1, Sc(kOffHohei1_01Charge14), Fl(kOffHohei1_01Walk14)},
    {15, 15, -1, Sc(kOffHohei1_01Charge15), Fl(kOffHohei1_01Walk15)},
    {182, 182, -1, Sc(kOffHohei1_01TurmoilScript), Fl(kOffHohei1_01Turmoil)},
    {193, 193, -1, Sc(kOffHohei1_01ReadyScript), Fl(kOffHohei1_01Ready)},
};

SiegeCreateMode OffHohei1_01Mode(int s) {
  return s == 1 || s == 13 || s == 14 || s == 15 || s == 182 || s == 193 ? kSiegeAnimate : kSiegeStill;
}

constexpr std::pair<int, int> kOffHoheiRange[] = {{4332, 4779}};

const SiegeMemberRow kOffHoheiUnitVO1_01{"CWarKoujousenOffHoheiUnitVO1_01",
                                         4408,
                                         500,
                                         648,
                                         226,
                                         kSiegePlaceInit,
                                         false,
                                         OffHohei1_01Mode,
                                         kOffHohei1_01Choices,
                                         nullptr,
                                         nullptr,
                                         kOffHoheiRange};

constexpr const SiegeMemberRow* kTroopRows[] = {&kOffHoheiUnitVO1_01};

}  // namespace

std::span<const SiegeMemberRow* const> GetSiegeTroopRows() { return kTroopRows; }
