#include "app/UserReport.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/TavoApp.h"
#include "platform/sys/Files.h"
#include "platform/sys/System.h"

namespace {

CString g_reportPath;
// The report of this start while it is being put together: it is written
// once, when start-up has added everything it knows.
std::string g_pendingReport;
bool g_reportPending = false;

// The whole report as text. Blocks end with CR LF where the report puts a
// line end; no NUL bytes, so any text viewer reads it. A report that cannot
// be written is said once: it takes nothing more this run.
bool WriteReportFile(const std::string& path, const std::string& text) {
  std::string error;
  if (tavo::sys::WriteFileAtomic(path, text, &error)) return true;
  std::fprintf(stderr, "tavo: the environment report cannot be written: %s\n", error.c_str());
  g_reportPath.Empty();
  return false;
}

CString Format(const char* format, long value) {
  CString s;
  s.Format(format, value);
  return s;
}

const char* ColourText(DWORD bpp) {
  switch (bpp) {
    case 4:
      return "  16色";  // 16色
    case 8:
      return " 256色";  // 256色
    case 16:
      return " High Color";
    case 24:
      return " True Color(24bit)";
    case 32:
      return " True Color(32bit)";
    default:
      return "";
  }
}

void DesktopMode(DEVMODE& mode) {
  mode = DEVMODE{};
  EnumDisplaySettings(nullptr, ENUM_CURRENT_SETTINGS, &mode);
}

}  // namespace

const CString& GetUserReportPath() { return g_reportPath; }

bool WriteUserReport() {
  std::string text;
  // 謝謝您購買「天樞記擴充強化版」。
  text += "謝謝您購買「天樞記擴充強化版」。";
  // 此檔案是為了使維護工作能更順利的進行。
  text +=
      "\r\n\r\n此檔案是為了使維護工作能更順"
      "利的進行。";
  text += "\r\n萬一產品有問題，";  // 萬一產品有問題，
  // 請將保證書和此檔案寄至售後服務部門。
  text += "\r\n請將保證書和此檔案寄至售後服務部門。\r\n";

  OSVERSIONINFO os;
  GetVersionEx(&os);
  // The system the game really runs on, by its own name: the version the
  // game checks itself against is a stand-in and would name the wrong one.
  text += "\r\nOS : ";
  const std::string system = tavo::sys::SystemName();
  text += system.empty() ? std::string("不明") : system;
  text += Format("\r\n    dwMajorVersion : %5ld", static_cast<long>(os.dwMajorVersion)).str();
  text += Format("\r\n    dwMinorVersion : %5ld", static_cast<long>(os.dwMinorVersion)).str();
  text += Format("\r\n    dwBuildNumber  : %5ld", static_cast<long>(os.dwBuildNumber & 0xFFFF)).str();
  text += Format("\r\n    dwPlatformId   : %5ld", static_cast<long>(os.dwPlatformId)).str();
  text += "\r\n";

  MEMORYSTATUS memory;
  GlobalMemoryStatus(&memory);
  // 記憶體: %ldM
  text += Format("\r\n記憶體: %ldM\r\n", static_cast<long>(memory.dwTotalPhys >> 20)).str();

  // The report names the processor the machine has. The old rule named it
  // by its processor type (Intel386, Intel486, Pentium, nothing for any
  // other); every processor this game now runs on either reports the
  // Pentium's type for compatibility or another type, so that rule would
  // print "Pentium" or nothing, and the report is read to learn the machine.
  text += "\r\nCPU : ";
  text += tavo::sys::ProcessorName();

  DEVMODE current;
  DesktopMode(current);
  text += "\r\n\r\n可以改變的畫面模式";  // 可以改變的畫面模式
  DEVMODE mode;
  for (DWORD i = 0; EnumDisplaySettings(nullptr, i, &mode); ++i) {
    const bool isCurrent = mode.dmPelsWidth == current.dmPelsWidth && mode.dmPelsHeight == current.dmPelsHeight &&
                           mode.dmBitsPerPel == current.dmBitsPerPel;
    CString line;
    // "☆  %4d×%4d" marks the mode in use.
    line.Format(isCurrent ? "\r\n☆  %4d×%4d" : "\r\n    %4d×%4d", static_cast<int>(mode.dmPelsWidth),
                static_cast<int>(mode.dmPelsHeight));
    text += line.str();
    text += ColourText(mode.dmBitsPerPel);
  }

  const std::string path = tavo::sys::UserFilePath(kUserReportFileName);
  if (path.empty()) {
    g_reportPath.Empty();
    return false;
  }
  g_reportPath = path.c_str();
  g_pendingReport = std::move(text);
  g_reportPending = true;
  return true;
}

bool FlushUserReport() {
  if (!g_reportPending) return !g_reportPath.IsEmpty();
  g_reportPending = false;
  const bool ok = WriteReportFile(g_reportPath.str(), g_pendingReport);
  g_pendingReport.clear();
  return ok;
}

bool AppendUserReport(const char* text) {
  if (g_reportPath.IsEmpty() || !text) return false;
  if (g_reportPending) {
    g_pendingReport += text;
    return true;
  }
  std::vector<std::uint8_t> bytes;
  if (!tavo::sys::ReadWholeFile(g_reportPath.str(), bytes)) return false;
  std::string all(bytes.begin(), bytes.end());
  all += text;
  return WriteReportFile(g_reportPath.str(), all);
}

bool CheckDisplay() {
  OSVERSIONINFO os;
  GetVersionEx(&os);
  if (os.dwPlatformId != VER_PLATFORM_WIN32_WINDOWS && os.dwPlatformId != VER_PLATFORM_WIN32_NT) return false;
  CTavoApp* app = GetTavoApp();
  if (app && app->m_windowed) {
    DEVMODE desktop;
    DesktopMode(desktop);
    if (desktop.dmBitsPerPel <= 15) {
      // 請將畫面的色數設為「High Color」。
      AfxMessageBox("請將畫面的色數設為「High Color」。", MB_ICONERROR);
      return false;
    }
    if (desktop.dmPelsWidth <= 799 || desktop.dmPelsHeight <= 599) {
      // 請將顯示器的區域設定為「800×600」以上。
      AfxMessageBox(
          "請將顯示器的區域設定為「800×"
          "600」以上。",
          MB_ICONERROR);
      return false;
    }
  }
  return true;
}

bool TestDisplayMode(DEVMODE& mode, CString& error) {
  const LONG result = ChangeDisplaySettings(&mode, CDS_TEST);
  switch (result) {
    case DISP_CHANGE_SUCCESSFUL:
      return true;
    case DISP_CHANGE_RESTART:
      error = "需要重新啟動電腦。";
      break;  // 需要重新啟動電腦。
    case DISP_CHANGE_FAILED:
      error = "變更畫面模式失敗。";
      break;                   // 變更畫面模式失敗。
    case DISP_CHANGE_BADMODE:  // 嚐試設定實際上不存在的畫面模式。
      error = "嚐試設定實際上不存在的畫面模式。";
      break;
    case DISP_CHANGE_NOTUPDATED:  // 無法進行檔案更新登錄。
      error = "無法進行檔案更新登錄。";
      break;
    case DISP_CHANGE_BADFLAGS:  // 進行了不正確的檢查。
      error = "進行了不正確的檢查。";
      break;
    default:  // 出現預期外的錯誤。代碼：%ld
      error.Format("出現預期外的錯誤。代碼：%ld", static_cast<long>(result));
      break;
  }
  return false;
}

int FindDisplayMode(CString& error, int size, int how) {
  static constexpr int kDepths[] = {16, 24, 32};
  const DWORD width = size == 0 ? 1024 : 800, height = size == 0 ? 768 : 600;
  for (int depth : kDepths) {
    DEVMODE wanted;
    wanted.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    wanted.dmBitsPerPel = static_cast<DWORD>(depth);
    wanted.dmPelsWidth = width;
    wanted.dmPelsHeight = height;
    if (how == 1) {
      if (TestDisplayMode(wanted, error)) return depth;
      continue;
    }
    DEVMODE listed;
    for (DWORD i = 0; EnumDisplaySettings(nullptr, i, &listed); ++i) {
      if (listed.dmPelsWidth != width || listed.dmPelsHeight != height || listed.dmBitsPerPel != wanted.dmBitsPerPel)
        continue;
      if (TestDisplayMode(listed, error)) return depth;
    }
  }
  return -1;
}

bool SetUpDisplayMode() {
  CTavoApp* app = GetTavoApp();
  if (!app) return false;
  CString error;
  if (app->m_windowed) {
    DEVMODE desktop;
    DesktopMode(desktop);
    if (desktop.dmPelsWidth < 1024 && desktop.dmPelsHeight < 768)
      app->m_screenSize = 1;
    else if (app->m_screenSize != 1)
      app->m_screenSize = 0;
  } else if (app->m_screenSize == 0 || app->m_screenSize == 1) {
    int depth = FindDisplayMode(error, app->m_screenSize, 0);
    if (depth < 0) depth = FindDisplayMode(error, app->m_screenSize, 1);
    app->m_colorDepth = depth;
    if (depth < 0) app->m_screenSize = 2;
  } else if (app->m_carefulMode) {
    DEVMODE desktop;
    DesktopMode(desktop);
    auto both = [&](int size) {
      const int listed = FindDisplayMode(error, size, 0);
      const int direct = listed < 0 ? -1 : FindDisplayMode(error, size, 1);
      if (listed < 0 || direct < 0) return false;
      app->m_screenSize = size;
      app->m_colorDepth = listed;
      return true;
    };
    if (!(desktop.dmPelsWidth >= 1024 || desktop.dmPelsHeight >= 768) || !both(0)) both(1);
  } else {
    static constexpr int kTries[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const auto& t : kTries) {
      const int depth = FindDisplayMode(error, t[0], t[1]);
      if (depth >= 0) {
        app->m_screenSize = t[0];
        app->m_colorDepth = depth;
        break;
      }
    }
  }
  if (app->m_screenSize != 0 && app->m_screenSize != 1) {
    if (!error.IsEmpty()) AfxMessageBox(error, MB_OK);
    return false;
  }
  CString block;
  // 畫面模式: 視窗 / 全螢幕
  block.Format("\r\n\r\n畫面模式: %s", app->m_windowed ? "視窗" : "全螢幕");
  CString line;
  // 畫面尺寸: 800×600 / 1024×768
  line.Format("\r\n畫面尺寸: %s", app->m_screenSize == 1 ? "800×"
                                                           "600"
                                                         : "1024×"
                                                           "768");
  block += line;
  const char* colour = app->m_colorDepth == 16   ? "High Color"
                       : app->m_colorDepth == 24 ? "True Color(24bit)"
                       : app->m_colorDepth == 32 ? "True Color(32bit)"
                                                 : nullptr;
  if (colour) {
    line.Format("\r\n畫面的色彩: %s\r\n",
                colour);  // 畫面的色彩: %s
    block += line;
  }
  AppendUserReport(block);
  return true;
}
