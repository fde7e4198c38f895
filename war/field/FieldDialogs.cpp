/*
 * Puts the field battle's questions to the player as modal dialogs and provides the watch that
 * ignores what it is told. Each question builds its dialog on the stack, runs it to the end and
 * hands the result back as an int, so the caller waits meanwhile. Neither object holds state, and
 * both are reached only through the two functions at the end.
 */
#include "war/field/FieldDialogs.h"

#include "war/WarCommandDlgs.h"

namespace {

// Each dialog is shown and its result answered.
class CGameFieldDialogs final : public CFieldDialogs {
 public:
  int ChooseCommand(CWarButai* unit, int cancelFlag) override {
    CWarButaiMenuDlg dlg(unit, nullptr, cancelFlag);
    return static_cast<int>(dlg.DoModal());
  }
  int ChooseAttackKind(CWarButai* unit) override {
    CWarKougekiDlg dlg(unit, 1, nullptr);
    return static_cast<int>(dlg.DoModal());
  }
  int ChooseStratagem(CWarButai* unit) override {
    CWarKeibouDlg dlg(unit, 1, nullptr);
    return static_cast<int>(dlg.DoModal());
  }
  int ChooseStrategy(CWarButai* unit) override {
    CWarSakuryakuDlg dlg(unit, 1, nullptr);
    return static_cast<int>(dlg.DoModal());
  }
  // The unit goes unused here and in ChooseWind.
  int ChooseWeather(CWarButai*) override {
    CWarHentenDlg dlg(nullptr);
    return static_cast<int>(dlg.DoModal());
  }
  int ChooseWind(CWarButai*) override {
    CWarFuukouDlg dlg(nullptr);
    return static_cast<int>(dlg.DoModal());
  }
};

class CUnwatchedField final : public CFieldWatch {
 public:
  void OnAttack(const CWarButai*, int) override {}
  void OnStratagem(const CWarButai*, int, bool) override {}
  void OnAction(const CWarButai*, int, bool) override {}
};

}  // namespace

CFieldDialogs& GameFieldDialogs() {
  // Built on the first call and kept until the program ends, so callers must not delete it.
  static CGameFieldDialogs dialogs;
  return dialogs;
}

CFieldWatch& UnwatchedField() {
  static CUnwatchedField watch;
  return watch;
}
