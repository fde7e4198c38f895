#pragma once
// The uninstaller's own texts. It runs when the game's data may already be
// gone, so it cannot read the game's message archive: its texts live here,
// written as UTF-8 and shown in Big5.
#include <string>

#include "platform/win/Types.h"

namespace unlurn {

namespace texts {
inline constexpr const char* kCaption = "翠嶺解除安裝程式";
inline constexpr const char* kApiErrorCaption = "API 錯誤";
inline constexpr const char* kMenuErrorCaption = "功能表刪除錯誤。";
inline constexpr const char* kCannotReadInfo = "無法讀取解除安裝程式的情報檔案'%s'。";
inline constexpr const char* kBadInfo = "解除安裝程式的情報檔案不正確。";
inline constexpr const char* kTooManyLines = "讀取所有解除安裝程式情報檔案失敗。";
inline constexpr const char* kNoMemory = "記憶體不足。";
inline constexpr const char* kGameRunning = "請結束應用程式後執行。";
inline constexpr const char* kNoWindowsFolder = "沒有找到視窗目錄。";
inline constexpr const char* kNoCommandLine = "如果要刪除應用程式，請從\n控制台的「新增／移除程式」中執行。";
inline constexpr const char* kConfirm = "要刪除%s嗎？";
inline constexpr const char* kUntitled = "這個應用程式";
inline constexpr const char* kCopyFailed = "檔案複製失敗。";
inline constexpr const char* kFileNotFound = "找不到「%s」。";
// What holds the install folder's lock, a line each, after the refusal.
inline constexpr const char* kInstallHeld = "安裝目錄「%s」正被下列程式使用，因此未刪除任何檔案：\n\n";
inline constexpr const char* kHolderGame = "遊戲（行程 %d，使用者 %s）\n";
inline constexpr const char* kHolderProcess = "行程 %d（%s，使用者 %s）\n";
inline constexpr const char* kHolderUnnamed = "無法得知名稱的程式（系統沒有顯示它的行程）\n";
// A holder the system does not name, by what it holds: the file and the kind of lock.
inline constexpr const char* kHolderUnnamedLock = "無法得知名稱的程式（系統沒有顯示它的行程）持有「%s」的%s\n";
inline constexpr const char* kLockRecordRead = "讀取鎖（行程的記錄鎖）";
inline constexpr const char* kLockRecordWrite = "寫入鎖（行程的記錄鎖）";
inline constexpr const char* kLockOpenFileRead =
    "讀取鎖（已開啟檔案的鎖，其檔案代碼可能已交給其他程式或仍在傳送中）";
inline constexpr const char* kLockOpenFileWrite =
    "寫入鎖（已開啟檔案的鎖，其檔案代碼可能已交給其他程式或仍在傳送中）";
inline constexpr const char* kLockWholeFile = "整個檔案的鎖";
// A witness of the install the games would not hold: they cannot be seen by it.
inline constexpr const char* kWitnessNotTheOwners =
    "「%s」屬於使用者 %s，而安裝目錄屬於使用者 %s：遊戲執行時不會鎖定這個檔案，"
    "因此無法得知是否有遊戲正在執行，未刪除任何檔案。";
inline constexpr const char* kRootWritableByAll =
    "安裝目錄「%s」任何使用者都可以寫入：遊戲執行時不會鎖定其中的「%s」，"
    "因此無法得知是否有遊戲正在執行，未刪除任何檔案。";
inline constexpr const char* kInstallUnlockable = "無法鎖定安裝目錄（%s），因此未刪除任何檔案。";
inline constexpr const char* kForeignList =
    "「%s」沒有列出「%s」內的任何檔案，不是這個安裝的解除安裝情報檔案，因此未刪除任何檔案。";
inline constexpr const char* kProgress = "正在刪除檔案……";
inline constexpr const char* kCannotDeleteFile = "無法刪除%s檔案。";
inline constexpr const char* kSharedFiles = "下列的檔案可能被其他應用程式使用中，因此無法刪除。\n\n";
inline constexpr const char* kFontInUse = "下列的檔案可能被其他翠嶺應用程式使用中。可以刪除嗎？\n\n%s\n";
inline constexpr const char* kFontFileFailed = "字型檔案刪除失敗。(Error #%u)";
inline constexpr const char* kEudcFailed = "無法從系統中刪除字形檔案%s。";
inline constexpr const char* kCannotDeleteMenu = "無法刪除功能表%s%s。";
inline constexpr const char* kOutsideInstall = "「%s」不在安裝目錄內，未刪除。";
inline constexpr const char* kUnsafeRoot = "「%s」不是可以解除安裝的目錄，未刪除任何檔案。";
}  // namespace texts

// A text of the table above in Big5.
std::string Big5(const char* utf8);
// printf-style formatting of a Big5 template ("%s", "%d", "%u"); the
// arguments are Big5 or plain bytes and are copied as they stand.
std::string Format(const char* utf8Template, ...);

// Every box the uninstaller shows goes through here, so that a run can be
// answered and watched without a screen.
class UnlurnUi {
 public:
  virtual ~UnlurnUi() = default;
  // Text and caption in Big5; `type` as MessageBox takes it; the button id.
  virtual int Box(const std::string& text, const std::string& caption, UINT type) = 0;
  // The wait cursor and the progress window while files go.
  virtual void BeginProgress() {}
  virtual void EndProgress() {}
};

// Boxes of the window system without an owner, and our progress window.
class SystemUi : public UnlurnUi {
 public:
  int Box(const std::string& text, const std::string& caption, UINT type) override;
  void BeginProgress() override;
  void EndProgress() override;

 private:
  HWND progress_ = nullptr;
  HCURSOR oldCursor_ = nullptr;
};

}  // namespace unlurn
