// Entities as message parameters: the world's answers to the message
// scripts and the world's texts coming from the real message files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/EngineServices.h"
#include "engine/MessageManager.h"
#include "tests/support/WorldFixture.h"
#include "tools/Big5.h"
#include "tools/MessageCompiler.h"
#include "world/MessageWorld.h"
#include "world/WorldServices.h"

namespace fs = std::filesystem;

namespace {

// The message language's names of the nine parameter kinds.
constexpr std::array<const char*, 9> kKinds = {"officer", "province", "emperor", "treasure", "force",
                                               "title",   "city",     "rank",    "place"};

struct MessageLayer : ::testing::Test {
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tavo_worldmsg_" + std::to_string(::getpid()));
    fs::create_directories(dir / "src" / "M_Msg");
    fs::create_directories(dir / "src" / "M_BFile");
    std::ofstream(dir / "src" / "M_Msg" / "a.txt") << "@1\n"
                                                      "{officer1.col(2)}:{officer1.gold}"
                                                      "{if relative(officer1, officer2)}+{/if}"
                                                      "{if is_set(officer2)}?{/if}{year()}\n"
                                                      "@2\n{text1}={number1},{city1.col(1)}\n"
                                                      "@100\n"
                                                      "{if is_set(officer1)}o{/if}{if is_set(province1)}p{/if}"
                                                      "{if is_set(emperor1)}e{/if}{if is_set(treasure1)}t{/if}"
                                                      "{if is_set(force1)}f{/if}{if is_set(title1)}g{/if}"
                                                      "{if is_set(city1)}c{/if}{if is_set(rank1)}r{/if}"
                                                      "{if is_set(place1)}s{/if}.\n";
    {
      // 110 + k reads the first parameter of the k-th kind.
      std::ofstream reads(dir / "src" / "M_Msg" / "a.txt", std::ios::app);
      for (std::size_t k = 0; k < kKinds.size(); ++k) reads << "@" << 110 + k << "\n[{" << kKinds[k] << "1}]\n";
    }
    std::ofstream(dir / "src" / "M_BFile" / "a.txt") << "";
    ASSERT_EQ(tavo::tool::CompileMessageFiles(dir / "src", dir), "");
    manager = std::make_unique<CMessageManager>((dir / "M_Msg.gd").string().c_str());
    ASSERT_TRUE(manager->Open(kMessageHighestBlock, kMessageBlockArea, kMessageBufferSize));
    SetMessageManagers(manager.get(), nullptr);
    EngineServices().messageWorld = WorldMessageWorld();
  }
  void TearDown() override {
    SetMessageManagers(nullptr, nullptr);
    EngineServices().messageWorld = HeadlessMessageWorld();
    fs::remove_all(dir);
  }
  fs::path dir;
  std::unique_ptr<CMessageManager> manager;
  CWorldFixtureDoc doc;
};

TEST_F(MessageLayer, OfficerFormatsAsAParameter) {
  CToshi* t = doc.MakeToshi(3, "ye");
  CKunshu* k = doc.MakeKunshu(0, doc.MakeBushou(0, "cao", STATUS_KUNSHU), t);
  CBushou* son = doc.MakeBushou(1, "pi", STATUS_IPPAN, k, t);
  CBushou* father = doc.Data().GetBushou(0);
  son->SetParentId(0);
  doc.Data().GetGameRecord()->SetElapsedMonths(30);
  // A computer ruler's estimated gold: 2000 + 100 x (30 / 3).
  EXPECT_STREQ(GetMessageText(1, 2, father, son), "cao:3000+?200");
  // Kinds sort into their own slots; a missing second officer is not set.
  EXPECT_STREQ(GetMessageText(1, 2, t, father), "cao:3000200");
  // The world's own texts come from the same files once no one else
  // answers them.
  WorldServices().texts = HeadlessWorldTexts();
  EXPECT_EQ(std::string(FormatWorldMessageEx(2, {"gold"}, {7}, {t}).GetString()), "gold=7,ye");
  EXPECT_EQ(std::string(FormatWorldMessage(3).GetString()), "");
  SetMessageManagers(nullptr, nullptr);
  EXPECT_EQ(std::string(FormatWorldMessage(2, {t}).GetString()), "");
}

// Every kind's none object, handed over as the game hands an empty
// province, general title or court rank, leaves its slot unset: is_set
// answers 0 and reading it stops the text with the slot's error.
TEST_F(MessageLayer, NoneObjectsOfEveryKindLeaveTheirSlotUnset) {
  CToshi* t = doc.MakeToshi(3, "ye");
  CKunshu* k = doc.MakeKunshu(0, doc.MakeBushou(0, "cao", STATUS_KUNSHU), t);
  const CGameObject* const nones[] = {NoneBushou(),  NoneShuu(),  NoneKoutei(), NoneItem(), NoneKunshu(),
                                      NoneShougun(), NoneToshi(), NoneRank(),   NoneSpot()};
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    SCOPED_TRACE(kKinds[i]);
    EXPECT_STREQ(GetMessageText(100, 1, nones[i]), ".");
    const DWORD read = static_cast<DWORD>(110 + i);
    std::string error;  // the error text as the game writes it, in Big5
    tavo::tool::Utf8ToBig5("‧ErrorCode[" + std::to_string(read) + "]‧‧", error);
    EXPECT_EQ(std::string(GetMessageText(read, 1, nones[i])), error);
  }
  // Set ones answer 1: the officer, the force and the city the game passes.
  EXPECT_STREQ(GetMessageText(100, 3, k->GetRuler(), k, t), "ofc.");
}

}  // namespace
