#pragma once
// The game program started in this process on the sample data set, on the
// null backend: the sample data is generated once into the build tree, and a
// test may start on a copy with files left out.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/TavoApp.h"
#include "platform/mfc/Controls.h"
#include "tests/platform/WinTestSupport.h"
#include "tests/support/TestServices.h"

namespace shelltest {

// The sample data set (images, palettes, messages, sounds), made once.
const std::filesystem::path& SampleData();
// A data folder of links to the sample files, without the files named.
std::filesystem::path SampleDataWithout(const std::filesystem::path& where, const std::vector<std::string>& omit);

}  // namespace shelltest

class ShellTest : public PlatformTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Points the data folder at `folder` (the sample data by default).
  void UseData(const std::filesystem::path& folder);
  // A fresh application with these switches; InitInstance's result.
  bool Start(std::vector<std::string> switches);
  // Runs the loop as the program does (messages, idle passes, waits on the
  // virtual clock) until `done` holds or `limitMs` of virtual time passed;
  // then the screen shows what the loop did, as the player sees it before
  // the next input (unless `showAfterRun_` is cleared).
  bool RunUntil(const std::function<bool()>& done, std::uint32_t limitMs);
  // Closes the main window (answering the confirmation) and exits.
  int Exit();
  // Pages a list down as the player does, clicking its scroll bar under the
  // thumb, `pages` times or until it stops moving; the top row after.
  int PageListDown(CListCtrl& list, int pages);
  // Clicks a shown row's label as the player does, then waits out the
  // double-click time so that the next click is a click of its own.
  void ClickListRow(CListCtrl& list, int row);

  // The main sequence's phases for the test's length: those wired before
  // it, and any the test adds.
  std::optional<CSequencePhasesTwin> phases_;
  // Cleared by a test that gives input in the instant between a step and
  // its frame, to see that the input is read against the frame shown.
  bool showAfterRun_ = true;
  std::unique_ptr<CTavoApp> app_;
  std::vector<std::string> args_;
  std::vector<char*> argv_;
};
