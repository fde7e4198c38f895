#pragma once
// Small worlds built in code for the tests and benchmarks: a document that
// owns a container and installs itself as the game document, and services
// that record what the world asked of the subsystems above it.
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TestServices.h"
#include "world/GameData.h"
#include "world/Presenter.h"
#include "world/RecordingDocLink.h"

class CWorldFixtureServices : public CWorldTexts {
 public:
  CWorldFixtureServices();
  ~CWorldFixtureServices() override;
  // Answers "M<id>" followed by the ids of the parameters.
  // Texts and numbers follow as " 't'" and " #n".
  bool GetMessageText(int id, CString& text, std::initializer_list<const CGameObject*> params,
                      std::initializer_list<const char*> texts = {}, std::initializer_list<LONG> numbers = {},
                      std::optional<std::span<const MessageArg>> completion = std::nullopt) override;
  int ReadProfileInt(const char* key, int defaultValue) override;
  void WriteProfileInt(const char* key, int value) override;
  std::vector<int> messages;
  std::vector<std::pair<std::string, int>> profile;
};

// The presenter of the fixture's document: the recording twin, also keeping
// the wait codes, pictures and faces of the messages, picture messages and
// named speeches.
class CWorldFixturePresenter : public CPresenter {
 public:
  void ShowMessage(const char* text, int waitCode, int imageId, int limit) override;
  void ShowPictureMessage(int picture, const char* text, int waitCode) override;
  void ShowBushouSpeech(CBushou* speaker, const char* text, int waitCode, int placement) override {
    PresenterRecord().ShowBushouSpeech(speaker, text, waitCode, placement);
  }
  void ShowNamedSpeech(const char* name, int faceImageId, const char* text, int waitCode, int placement) override;
  bool AskYesNo(const char* text) override { return PresenterRecord().AskYesNo(text); }
  bool AskOkCancel(const char* text, bool cancelDefault) override {
    return PresenterRecord().AskOkCancel(text, cancelDefault);
  }
  int AskChoice(const char* prompt, const std::vector<std::string>& items) override {
    return PresenterRecord().AskChoice(prompt, items);
  }
  int InputText(const char* prompt, CString& text, int bufferSize, int maxInput) override {
    return PresenterRecord().InputText(prompt, text, bufferSize, maxInput);
  }
  std::vector<std::string> speeches;         // "name|face|text"
  std::vector<std::string> shownMessages;    // "text|wait|image|limit"
  std::vector<std::string> pictureMessages;  // "picture|text|wait"
};

class CWorldFixtureDoc : public CRecordingDocLink {
 public:
  CWorldFixtureDoc();
  ~CWorldFixtureDoc() override;
  CGameData* GetGameData() override { return m_data.get(); }
  CBushou* GetCurrentBushou() override { return current; }
  void SetAllDirty() override { ++dirtyCount; }
  CGameData& Data() { return *m_data; }

  // An officer with a short name, status, force and city (linked into the
  // city's chain when the city is given).
  CBushou* MakeBushou(int id, const char* name, int status, CKunshu* kunshu = nullptr, CToshi* toshi = nullptr);
  CToshi* MakeToshi(int id, const char* name);
  // A force whose ruler stays in `home`, which it owns.
  CKunshu* MakeKunshu(int id, CBushou* ruler, CToshi* home);

  CBushou* current = nullptr;
  int dirtyCount = 0;
  // The presenter while the document lives.
  CWorldFixturePresenter presenter;
  std::vector<std::string>& speeches = presenter.speeches;
  std::vector<std::string>& shownMessages = presenter.shownMessages;
  std::vector<std::string>& pictureMessages = presenter.pictureMessages;
  CWorldFixtureServices services;

 private:
  std::unique_ptr<CGameData> m_data;
  CUseTwin<CPresenter> m_presenterInPlace{Services().presenter, presenter};
};

// Map links: each direction takes the first free slot of its row.
void LinkToshiOneWay(CGameData& d, int from, int to, int route = 0, int spot = -1);
void LinkToshi(CGameData& d, int a, int b, int route = 0, int spot = -1);

// A full world: 54 cities, 18 forces, 620 officers spread over the cities.
void BuildFullWorld(CWorldFixtureDoc& doc);
