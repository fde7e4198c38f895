// The opening movie in the running game on the sample data: it plays and the
// title follows; keys and clicks skip it unless it is unskippable; "NM"
// drops it; its file is found in any letter case; broken files end in
// bounded time; the picture is centred on black at both screen sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameProcess.h"
#include "app/MainFrame.h"
#include "app/MovieCtrl.h"
#include "app/MovieView.h"
#include "platform/media/MovieLibraries.h"
#include "app/TavoDoc.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/Golden.h"
#include "tests/support/MovieFixtures.h"
#include "tests/support/PlatformTwins.h"

namespace {

class MovieTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    phases_->Add(SequencePhase::Movie, &MakeOpeningMovie);
  }
  CTavoMovieView* MovieView() {
    CTavoDoc* doc = app_ ? app_->GetTavoDoc() : nullptr;
    return doc ? dynamic_cast<CTavoMovieView*>(doc->GetMainView()) : nullptr;
  }
  bool Playing() {
    CTavoMovieView* view = MovieView();
    return view && view->IsMoviePlaying();
  }
  int FramesShown() {
    CTavoMovieView* view = MovieView();
    CMovieCtrl* ctrl = view ? view->GetMovieCtrl() : nullptr;
    return ctrl ? ctrl->GetDevice().GetFramesShown() : 0;
  }
  bool TitleReached() {
    const auto& log = GetPhaseLog();
    return std::find(log.begin(), log.end(), "title") != log.end();
  }
  // A data folder like the sample's, its movies replaced by `movies` (path
  // under the folder, bytes).
  void UseMovies(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& movies) {
    const auto dir = std::filesystem::path(root_) / "moviedata";
    shelltest::SampleDataWithout(dir, {"Movie"});
    for (const auto& [name, bytes] : movies) {
      std::filesystem::create_directories((dir / name).parent_path());
      std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                         static_cast<std::streamsize>(bytes.size()));
    }
    UseData(dir);
  }
  // The virtual time from start-up to the title.
  std::uint32_t TimeToTitle(std::uint32_t limitMs) {
    const std::uint32_t start = backend_->Ticks();
    EXPECT_TRUE(RunUntil([&] { return TitleReached(); }, limitMs));
    return backend_->Ticks() - start;
  }
};

TEST_F(MovieTest, OpeningPlaysToItsEndThenTheTitle) {
  ASSERT_TRUE(Start({"/MW", "/M800"}));
  ASSERT_TRUE(RunUntil([&] { return Playing(); }, 2000));
  EXPECT_FALSE(TitleReached());
  const std::uint32_t started = backend_->Ticks();
  ASSERT_TRUE(RunUntil([&] { return TitleReached(); }, 10000));
  const std::uint32_t played = backend_->Ticks() - started;
  EXPECT_GE(played, 3900u);  // the whole four seconds
  EXPECT_LE(played, 4500u);
  EXPECT_EQ(GetPhaseLog().front(), "title");  // the movie is no stand-in now
  EXPECT_EQ(Exit(), 0);
}

// One start of the program per case: each case is a test of its own.
struct SkipCase {
  const char* how;
  bool key;
  int button;
};
class MovieSkipTest : public MovieTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(MovieSkipTest, KeyOrClickSkipsASkippableMovie) {
  const SkipCase c = GetParam();
  ASSERT_TRUE(Start({"/MW", "/M800"}));
  ASSERT_TRUE(RunUntil([&] { return FramesShown() >= 5; }, 3000));
  if (c.key)
    backend_->PressKey(VK_SPACE);
  else
    backend_->Click(400, 300, c.button);
  ASSERT_TRUE(RunUntil([&] { return !Playing(); }, 200));
  EXPECT_LT(TimeToTitle(500), 500u);
  EXPECT_EQ(Exit(), 0);
}
INSTANTIATE_TEST_SUITE_P(Input, MovieSkipTest,
                         ::testing::Values(SkipCase{"key", true, 0}, SkipCase{"left", false, 1},
                                           SkipCase{"right", false, 2}),
                         [](const auto& info) { return std::string(info.param.how); });

TEST_F(MovieTest, AnUnskippableMovieIgnoresClicksAndKeys) {
  ASSERT_TRUE(Start({"/MW", "/M800"}));
  ASSERT_TRUE(RunUntil([&] { return Playing(); }, 2000));
  // The same screen with an unskippable movie in place of the opening.
  CTavoMovieView* view = MovieView();
  ASSERT_NE(view, nullptr);
  const std::string path = FindMovieFile("opening.avi");
  ASSERT_TRUE(view->PlayMovieFile(path.c_str(), true));
  RunUntil([] { return false; }, 500);
  backend_->Click(400, 300);
  backend_->PressKey(VK_ESCAPE);
  RunUntil([] { return false; }, 500);
  EXPECT_TRUE(view->IsMoviePlaying());
  EXPECT_TRUE(RunUntil([&] { return !view->IsMoviePlaying(); }, 4000));  // it ends by itself
  EXPECT_EQ(Exit(), 0);
}

// A movie played with the loop flag (stop flags 2): at each end the view
// answers the control's notice as handled, so the control plays it again,
// until the view stops it.
TEST_F(MovieTest, ALoopedMoviePlaysAgainUntilStopped) {
  ASSERT_TRUE(Start({"/MW", "/M800"}));
  ASSERT_TRUE(RunUntil([&] { return Playing(); }, 2000));
  CTavoMovieView* view = MovieView();
  ASSERT_NE(view, nullptr);
  const std::string path = FindMovieFile("opening.avi");
  const CRect frame(0, 0, 480, 360);
  ASSERT_TRUE(view->PlayMovie(path.c_str(), 2, 0x11, &frame, 1000));
  RunUntil([] { return false; }, 9000);  // past two ends of the four-second movie
  ASSERT_TRUE(view->IsMoviePlaying());
  CMovieCtrl* ctrl = view->GetMovieCtrl();
  ASSERT_NE(ctrl, nullptr);
  EXPECT_TRUE(ctrl->GetDevice().IsPlaying());
  const int shown = ctrl->GetDevice().GetFramesShown();
  RunUntil([] { return false; }, 500);
  EXPECT_GT(ctrl->GetDevice().GetFramesShown(), shown) << "the picture still moves";
  view->StopMovie();
  EXPECT_FALSE(view->IsMoviePlaying());
  EXPECT_EQ(view->GetMovieCtrl(), nullptr);
  EXPECT_EQ(Exit(), 0);
}

TEST(MovieProcess, WithoutTheMovieScreenItDoesNotStart) {
  // No main frame, so no movie view to play on: the process is dropped.
  CMovieProcess process(nullptr, "opening.avi", false);
  EXPECT_FALSE(process.Start());
}

TEST_F(MovieTest, NoMoviesSwitchDropsIt) {
  ASSERT_TRUE(Start({"/MW", "/M800", "/NM"}));
  EXPECT_LT(TimeToTitle(1000), 1000u);
  EXPECT_FALSE(Playing());
  EXPECT_EQ(Exit(), 0);
}

// A headless program's screen is seen by nobody and its sound goes to the
// null output: the movie is left out as with "NM", its decoder not loaded.
TEST_F(MovieTest, NobodySeesOrHearsAHeadlessProgramSoItPlaysNoMovie) {
  const bool loadedBefore = tavo::media::MovieLibrariesLoaded();
  backend_->SetShowsPictures(false);
  ASSERT_TRUE(Start({"/MW", "/M800"}));
  EXPECT_LT(TimeToTitle(1000), 1000u);
  EXPECT_FALSE(Playing());
  if (!loadedBefore) {
    EXPECT_FALSE(tavo::media::MovieLibrariesLoaded());
  }
  EXPECT_EQ(Exit(), 0);
}

TEST_F(MovieTest, FoundInAnyLetterCaseOrBesideTheProgram) {
  const auto movie = tavo::test::KitMovieBytes("opening");
  UseMovies({{"movie/OPENING.AVI", movie}, {"Ending.Avi", movie}});
  const std::string inFolder = FindMovieFile("opening.avi");
  EXPECT_NE(inFolder.find("movie/OPENING.AVI"), std::string::npos) << inFolder;
  EXPECT_NE(FindMovieFile("ending.avi").find("Ending.Avi"), std::string::npos);
  EXPECT_EQ(FindMovieFile("missing.avi"), "");
  EXPECT_EQ(FindMovieFile(""), "");
  ASSERT_TRUE(Start({"/MW", "/M800"}));
  ASSERT_TRUE(RunUntil([&] { return Playing(); }, 2000));
  EXPECT_EQ(Exit(), 0);
}

TEST_F(MovieTest, WithoutAMovieTheTitleFollowsAtOnce) {
  UseMovies({});
  ASSERT_TRUE(Start({"/MW", "/M800"}));
  EXPECT_LT(TimeToTitle(1000), 1000u);
  EXPECT_EQ(Exit(), 0);
}

// Without the decoder's libraries the movie is left out and the title
// follows, as with no movie file; the next start finds them again.
TEST_F(MovieTest, WithoutTheDecoderTheTitleFollowsAtOnce) {
  {
    CMovieLibraryFilesTwin libraries;
    libraries.format = "libtavo-no-such-decoder.so.1";
    ASSERT_TRUE(Start({"/MW", "/M800"}));
    EXPECT_LT(TimeToTitle(1000), 1000u);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Exit(), 0);
  }
  std::string why;
  EXPECT_NE(tavo::media::GetMovieLibraries(&why), nullptr) << why;
}

class BrokenMovieTest : public MovieTest, public ::testing::WithParamInterface<int> {};

TEST_P(BrokenMovieTest, EndsInBoundedTime) {
  const auto& broken = tavo::test::BrokenMovies().at(static_cast<std::size_t>(GetParam()));
  ASSERT_EQ(broken.name, tavo::test::BrokenMovieNames().at(static_cast<std::size_t>(GetParam())));
  UseMovies({{"Movie/opening.avi", broken.bytes}});
  testing::internal::CaptureStderr();
  ASSERT_TRUE(Start({"/MW", "/M800"})) << broken.name;
  EXPECT_LE(TimeToTitle(8000), 6000u) << broken.name;
  EXPECT_EQ(Exit(), 0);
  // A file the device refuses is named once, with why.
  const std::string said = testing::internal::GetCapturedStderr();
  if (broken.opens == 0) {
    const std::string line = "/Movie/opening.avi cannot be played: ";
    EXPECT_NE(said.find(line), std::string::npos) << broken.name << ": " << said;
    EXPECT_EQ(said.find(line), said.rfind(line)) << said;
  }
}

// Something that is not a movie file in its place is named, and the title follows.
TEST_F(MovieTest, AFolderInPlaceOfTheMovieIsNamed) {
  UseMovies({});
  std::filesystem::create_directories(std::filesystem::path(root_) / "moviedata/Movie/opening.avi");
  testing::internal::CaptureStderr();
  ASSERT_TRUE(Start({"/MW", "/M800"}));
  EXPECT_LT(TimeToTitle(1000), 1000u);
  EXPECT_EQ(Exit(), 0);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("/Movie/opening.avi cannot be played"), std::string::npos) << said;
}
INSTANTIATE_TEST_SUITE_P(Files, BrokenMovieTest,
                         ::testing::Range(0, static_cast<int>(tavo::test::BrokenMovieNames().size())),
                         [](const auto& info) {
                           std::string name = tavo::test::BrokenMovieNames().at(static_cast<std::size_t>(info.param));
                           return name.substr(0, name.find('.'));
                         });

struct SizeCase {
  const char* sizeSwitch;
  int width, height, movieWidth, movieHeight;
  const char* golden;
};
class MovieFrameTest : public MovieTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(MovieFrameTest, CentredOnBlack) {
  const SizeCase c = GetParam();
  ASSERT_TRUE(Start({"/MW", c.sizeSwitch}));
  ASSERT_TRUE(RunUntil([&] { return FramesShown() >= 20; }, 3000));
  CMovieCtrl* ctrl = MovieView()->GetMovieCtrl();
  ctrl->UpdateWindow();
  EXPECT_EQ(ctrl->GetPictureRect().Width(), c.movieWidth);
  EXPECT_EQ(ctrl->GetPictureRect().Height(), c.movieHeight);
  // Black around the picture, the picture in the middle.
  EXPECT_EQ(ScreenAt(2, 2), RGB(0, 0, 0));
  EXPECT_EQ(ScreenAt(c.width - 3, c.height - 3), RGB(0, 0, 0));
  EXPECT_EQ(ScreenAt((c.width - c.movieWidth) / 2 - 2, c.height / 2), RGB(0, 0, 0));
  EXPECT_NE(ScreenAt((c.width - c.movieWidth) / 2 + 4, (c.height - c.movieHeight) / 2 + 4), RGB(0, 0, 0));
  const auto picture = ScreenPicture(RECT{0, 0, c.width, c.height});
  EXPECT_EQ(tavo::test::CompareGolden(c.golden, picture), "");
  EXPECT_EQ(Exit(), 0);
}
INSTANTIATE_TEST_SUITE_P(Sizes, MovieFrameTest,
                         ::testing::Values(SizeCase{"/M800", 800, 600, 480, 360, "movie_frame_800"},
                                           SizeCase{"/M1024", 1024, 768, 614, 460, "movie_frame_1024"}),
                         [](const auto& info) { return std::string(info.param.golden); });

}  // namespace
