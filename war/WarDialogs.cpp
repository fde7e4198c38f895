#include "war/WarDialogs.h"

#include <string>
#include <vector>

#include "war/WarSenbokuCommand.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Item.h"
#include "world/Presenter.h"
#include "world/Services.h"

namespace {

class CHeadlessWarDialogs final : public CWarDialogs {
 public:
  // Every unit stays commanded: the choice comes back as it went.
  int ChooseSiegeOrders(int, WarOrderChoice*) override { return 1; }
  // Nothing is prepared beyond what the staff planned.
  int PrepareStrategies(int, bool) override { return 2; }
  // The document's choice names the offered beasts; the answer is the
  // beast.
  int ChooseBeast(CWarButai*, int, int offered) override {
    CGameData* data = GetGameDataOfDoc();
    if (!GetGameDoc() || !data) return -1;
    std::vector<std::string> names;
    std::vector<int> beasts;
    for (int beast = 0; beast < CWarShoukanCommand::kBeasts; ++beast) {
      if (!(offered & (1 << beast))) continue;
      const CItem* item = data->GetItem(CWarShoukanCommand::kFirstBeastTreasure + beast);
      names.push_back(IsValidItem(item) ? item->GetName() : "");
      beasts.push_back(beast);
    }
    const int chosen = Services().presenter->AskChoice(FormatWorldMessage(20145).GetString(), names);
    return chosen >= 0 && chosen < static_cast<int>(beasts.size()) ? 100 + beasts[static_cast<std::size_t>(chosen)]
                                                                   : -1;
  }
};

}  // namespace

CWarDialogs& HeadlessWarDialogs() {
  static CHeadlessWarDialogs dialogs;
  return dialogs;
}
