#pragma once
// A presenter that tells the test of each message before the presenter it
// stands in front of shows it: what the game told the player, and when.
#include <functional>
#include <string>
#include <vector>

#include "world/Presenter.h"

// The presenter in use, telling the test of each message before it shows.
class CNoteWatch : public CPresenter {
 public:
  explicit CNoteWatch(CPresenter& base) : m_base(base) {}
  std::function<void(const char* text)> onMessage;
  void ShowMessage(const char* text, int waitCode, int imageId, int limit) override {
    if (onMessage) onMessage(text);
    m_base.ShowMessage(text, waitCode, imageId, limit);
  }
  void ShowPictureMessage(int picture, const char* text, int waitCode) override {
    m_base.ShowPictureMessage(picture, text, waitCode);
  }
  void ShowBushouSpeech(CBushou* speaker, const char* text, int waitCode, int placement) override {
    m_base.ShowBushouSpeech(speaker, text, waitCode, placement);
  }
  void ShowNamedSpeech(const char* name, int face, const char* text, int waitCode, int placement) override {
    m_base.ShowNamedSpeech(name, face, text, waitCode, placement);
  }
  bool AskYesNo(const char* text) override { return m_base.AskYesNo(text); }
  bool AskOkCancel(const char* text, bool cancelDefault) override { return m_base.AskOkCancel(text, cancelDefault); }
  int AskChoice(const char* prompt, const std::vector<std::string>& items) override {
    return m_base.AskChoice(prompt, items);
  }
  int InputText(const char* prompt, CString& text, int bufferSize, int maxInput) override {
    return m_base.InputText(prompt, text, bufferSize, maxInput);
  }

 private:
  CPresenter& m_base;
};
