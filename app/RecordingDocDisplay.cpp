/*
 * Turns each display request into an entry of the presenter's record, dropping the window, sound
 * and unit-list arguments, while a scene is handed to the headless player to run.
 */
#include "app/RecordingDocDisplay.h"

#include "app/Scene.h"
#include "world/PresentationRecorder.h"
#include "world/Presenter.h"

void CRecordingDocDisplay::ShowPictureMessage(CWnd*, int picture, const char* text, int) {
  PresenterRecord().Record(CRecordingPresenter::PictureMessageEntry(picture, text));
}
void CRecordingDocDisplay::ShowPicture(int kind) { PresenterRecord().Record({"picture", std::nullopt, {}, {kind}}); }
void CRecordingDocDisplay::ShowWarStatus(CObList*, int kind) {
  PresenterRecord().Record({"war-status", std::nullopt, {}, {kind}});
}
void CRecordingDocDisplay::ShowWarStatusEx(const char* text, int a, int b, int c, int d, int e, int g, int f) {
  // The numbers keep the order of the parameters, so g is stored before f.
  PresenterRecord().Record({"war-status-ex", PresentedText(text), {}, {a, b, c, d, e, g, f}});
}
int CRecordingDocDisplay::PlayScene(CView*, CSceneScript* script, CSceneDialogue* dialogue, bool noStage, int dim) {
  // A missing script or dialogue answers -1 before anything is recorded or any time passes.
  if (!script || !dialogue) return -1;
  return PlaySceneHeadless(*script, *dialogue, noStage, dim, PresenterRecord());
}

CDocDisplay& RecordingDocDisplay() {
  static CRecordingDocDisplay display;
  return display;
}
