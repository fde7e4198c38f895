// `msgc` compiles the message sources, `msg` prints one message as UTF-8,
// and the data kit's "messages" part writes both message files.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/EngineAlerts.h"
#include "engine/EngineServices.h"
#include "engine/MessageManager.h"
#include "tools/Big5.h"
#include "tools/DataKit.h"
#include "tools/MessageCompiler.h"
#include "tools/Tool.h"

namespace tavo::tool {

namespace {

// Holds the last failure text handed to the alert object in MsgCommand. It is in Big5, so it is
// converted before printing.
std::string g_alert;

// Reads decimal, or hexadecimal after 0x, and demands that the whole string is used up, so "12a"
// fails. The minus sign is refused by hand because strtoul would accept it and wrap the value
// round.
bool ParseId(const std::string& s, unsigned long& id) {
  if (s.empty()) return false;
  char* end = nullptr;
  const bool hex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
  id = std::strtoul(s.c_str() + (hex ? 2 : 0), &end, hex ? 16 : 10);
  return end && *end == '\0' && id <= 0xFFFFFFFFul && s[0] != '-';
}

}  // namespace

int MsgCommand(std::span<const std::string> args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: tavo-tool msg DATADIR ID\n");
    return 2;
  }
  unsigned long id = 0;
  if (!ParseId(args[1], id)) {
    std::fprintf(stderr, "%s: not a message id\n", args[1].c_str());
    return 1;
  }
  // Bit 31 of the id picks the file: 5 is message 5 of the first file, 0x80000005 is message 5 of
  // the second.
  const MessageFileInfo& info = (id & 0x80000000ul) ? kMessageFiles[1] : kMessageFiles[0];
  const std::string path = (FromHere(args[0]) / info.fileName).string();
  g_alert.clear();
  // The message file's failure is said on standard error, in UTF-8.
  class CKeptAlert : public CEngineAlerts {
   public:
    void ShowMessageFailure(const char* text) override { g_alert = text; }
    void ShowGraphicFailure(const char* text) override { g_alert = text; }
  };
  // Static, so the object registered below still exists after this function has returned.
  static CKeptAlert kept;
  // Must come before Open, or a failure reported while opening would not reach g_alert.
  EngineServices().alerts = kept;
  CMessageManager manager(path.c_str());
  if (!manager.Open(info.highestBlock, kMessageBlockArea, kMessageBufferSize)) {
    const std::string why = manager.GetError().empty() ? "" : " (" + manager.GetError() + ")";
    std::fprintf(stderr, "%s: %s%s\n", path.c_str(), Big5ToUtf8(g_alert).c_str(), why.c_str());
    return 1;
  }
  const DWORD low = static_cast<DWORD>(id & 0xFFFF);
  // Bits 16 to 30 must be clear. Without this test 0x10005 would be cut to its low half and print
  // message 5.
  if ((id & 0x7FFF0000ul) != 0 || !manager.HasMessage(low)) {
    std::fprintf(stderr, "%s: no message %lu\n", path.c_str(), id & 0x7FFFFFFFul);
    return 1;
  }
  const std::string text = Big5ToUtf8(manager.BuildText(low));
  // Asked only after BuildText, since it tells about that call. On failure the text built is
  // printed as the reason.
  if (manager.LastTextFailed()) {
    std::fprintf(stderr, "%s: message %lu cannot be read: %s\n", path.c_str(), id & 0x7FFFFFFFul, text.c_str());
    return 1;
  }
  std::printf("%s\n", text.c_str());
  return 0;
}

int MsgcCommand(std::span<const std::string> args) {
  if (args.empty() || args.size() > 2) {
    std::fprintf(stderr, "usage: tavo-tool msgc OUTDIR [SOURCEDIR]\n");
    return 2;
  }
  const std::filesystem::path source = args.size() == 2 ? FromHere(args[1]) : MessageSourceDir();
  const std::filesystem::path out = FromHere(args[0]);
  std::error_code ec;
  // The error code form reports a failure instead of throwing; a folder that is already there is
  // no error.
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "%s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  const std::string failure = CompileMessageFiles(source, out);
  // The compiler answers with an empty string for success and otherwise with the reason.
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    return 1;
  }
  return 0;
}

namespace {

std::string WriteMessages(const std::filesystem::path& dir, std::uint32_t) {
  return CompileMessageFiles(MessageSourceDir(), dir);
}

TAVO_TOOL_COMMAND("msg", "DATADIR ID", MsgCommand);
TAVO_TOOL_COMMAND("msgc", "OUTDIR [SOURCEDIR]", MsgcCommand);
TAVO_DATAKIT_PART("messages", WriteMessages);

}  // namespace

}  // namespace tavo::tool
