/*
 * Holds the one services object and the default presenter it starts with, both built on first use,
 * so no start-up order between source files matters. Until another presenter is put in the slot, a
 * call through it ends in MissingServicePart with the presenter's name.
 */
#include "world/Services.h"

#include "world/Presenter.h"

CServices& Services() {
  static CServices services;
  return services;
}

namespace {

// Every call names the presenter nobody wired and ends the program.
class CUnwiredPresenter : public CPresenter {
 public:
  void ShowMessage(const char*, int, int, int) override { Missing(); }
  void ShowPictureMessage(int, const char*, int) override { Missing(); }
  void ShowBushouSpeech(CBushou*, const char*, int, int) override { Missing(); }
  void ShowNamedSpeech(const char*, int, const char*, int, int) override { Missing(); }
  bool AskYesNo(const char*) override { Missing(); }
  bool AskOkCancel(const char*, bool) override { Missing(); }
  int AskChoice(const char*, const std::vector<std::string>&) override { Missing(); }
  int InputText(const char*, CString&, int, int) override { Missing(); }

 private:
  // [[noreturn]] is what lets the bool and int overrides above go without a return value.
  [[noreturn]] static void Missing() { MissingServicePart(CServices::kPresenterName); }
};

}  // namespace

CPresenter& UnwiredPresenter() {
  static CUnwiredPresenter unwired;
  return unwired;
}
