#include "app/MovieView.h"

#include <sys/stat.h>

#include "app/GameDoc.h"
#include "app/MainFrame.h"
#include "app/MovieCtrl.h"
#include "app/TavoApp.h"
#include "engine/DIB.h"
#include "engine/GameFile.h"
#include "engine/GraphicFactory.h"
#include "engine/SoundManager.h"
#include "platform/backend/Backend.h"
#include "platform/gdi/DC.h"
#include "platform/media/AudioBackend.h"
#include "platform/mfc/FrameWnd.h"

IMPLEMENT_DYNCREATE(CTavoMovieView, CTavoView)

// ---- the screen ----

RECT CTavoMovieView::MovieRect(int clientWidth, int clientHeight) {
  return RECT{0, 0, clientWidth * 480 / 800, clientHeight * 360 / 600};
}

SIZE CTavoMovieView::ClientSizeForMovie() const {
  CRect client(0, 0, 0, 0);
  if (CWnd* frame = GetParentFrame())
    frame->GetClientRect(&client);
  else if (m_hWnd)
    GetClientRect(&client);
  return SIZE{client.Width(), client.Height()};
}

bool CTavoMovieView::PlayMovieFile(const char* path, bool unskippable) {
  m_unskippable = unskippable ? 1 : 0;
  const SIZE size = ClientSizeForMovie();
  const RECT rect = MovieRect(size.cx, size.cy);
  return PlayMovie(path, unskippable ? 1 : 12, CMovieCtrl::kUseRect | 1, &rect, 1000);
}

void CTavoMovieView::OnSize(UINT type, int cx, int cy) {
  const SIZE size = ClientSizeForMovie();
  const RECT rect = MovieRect(size.cx, size.cy);
  SetMovieLayout(CMovieCtrl::kUseRect | 1, &rect, 1000);
  CTavoView::OnSize(type, cx, cy);
}

BOOL CTavoMovieView::OnEraseBkgnd(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  if (dc) dc->FillSolidRect(&client, RGB(0, 0, 0));
  return TRUE;
}

void CTavoMovieView::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (!m_unskippable) StopMovie();
  CTavoView::OnKeyDown(ch, repeat, flags);
}

void CTavoMovieView::OnSwitchView(int active) {
  CGameDoc* doc = GetGameDocument();
  if (active) {
    CRect client;
    GetClientRect(&client);
    if (CDIB* black = CreateBlankDIB16(client.Width(), client.Height(), RGB(0, 0, 0)))
      if (doc) doc->SetBackground(black, 0xE900);
  } else if (doc) {
    doc->RemoveBackground(0xE900);
  }
  CTavoView::OnSwitchView(active);
}

void CTavoMovieView::OnBeforeLeave() {
  if (IsMoviePlaying()) StopMovie();
  CTavoView::OnBeforeLeave();
}

// ---- finding the file ----

namespace {
// A file of that name that is there and does not open (a folder, a FIFO, a
// dangling link, no permission) is said; one that is not there is not.
bool Opens(const std::string& name) {
  CGameFile file;
  if (file.Open(name.c_str(), CGameFile::modeRead)) return true;
  const std::string path = ResolveGameFileName(name.c_str(), false);
  struct stat st{};
  if (::lstat(path.c_str(), &st) == 0) SayMovieFailure(path, file.GetErrorText());
  return false;
}
}  // namespace

std::string FindMovieFile(const char* fileName) {
  if (!fileName || !*fileName) return {};
  const std::string name = fileName;
  for (const std::string& candidate : {"Movie\\" + name, name})
    if (Opens(candidate)) return ResolveGameFileName(candidate.c_str(), false);
  // The disc is tried only when the music disc has a drive letter.
  if (const char letter = GetCDDriveLetter()) {
    const std::string onDisc = std::string(1, letter) + ":\\Movie\\" + name;
    if (Opens(onDisc)) return ResolveGameFileName(onDisc.c_str(), false);
  }
  return {};
}

// ---- the process ----

namespace {
// A movie nobody can see or hear (a headless program whose sound goes
// nowhere) is left out as with "NM": the decoder is not even loaded.
bool MovieReachesThePlayer() {
  return tavo::backend::Get().ShowsPictures() || GetAudioBackendKind() != AudioBackendKind::Null;
}
}  // namespace

bool CMovieProcess::Start() {
  StopSE(-1);
  StopBGM(-1);
  CMainFrame* frame = GetMainFrame();
  if (!frame || !frame->SwitchView(RUNTIME_CLASS(CTavoMovieView))) return false;
  const std::string path = FindMovieFile(m_fileName.c_str());
  CTavoApp* app = GetTavoApp();
  if (path.empty() || (app && app->m_noMovies) || !MovieReachesThePlayer()) return false;
  auto* view = dynamic_cast<CTavoMovieView*>(GetView());
  return view && view->PlayMovieFile(path.c_str(), m_unskippable);
}

void CMovieProcess::Run() {
  auto* view = dynamic_cast<CTavoMovieView*>(GetView());
  if (view && view->IsMoviePlaying()) return;
  SetNext(GetParent(), 0);
}

CTask* MakeOpeningMovie(CTask* parent) { return new CMovieProcess(parent, "opening.avi", false); }
