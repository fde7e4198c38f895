#pragma once
// The message compiler: our readable message sources (UTF-8) become the
// bytecode of the game's message files, laid out in blocks of 1,000 ids and
// packed as archives. The source form is described in data/messages/README.md.
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MessageManager.h"
#include "tools/PackEncoder.h"

namespace tavo::tool {

using MessageMap = std::map<int, std::string>;  // id -> bytecode (Big5 texts)

struct MessageFileInfo {
  const char* fileName;  // in the data folder
  const char* folder;    // sources under data/messages/
  int highestBlock;
};
// The general texts and the officers' own lines.
extern const MessageFileInfo kMessageFiles[2];

// Adds the messages of one source to out. Returns "" or "name:line: reason".
std::string CompileMessageSource(std::string_view source, const std::string& name, MessageMap& out);

// Blocks 0..highest: a count, a table of 16-bit offsets, then the messages.
std::string BuildMessageBlocks(const MessageMap& messages, int highestBlock, std::vector<Bytes>& blocks);

// Compiles every *.txt under sourceDir/<folder> (in name order) and writes
// the archive; "" or a reason.
std::string CompileMessageFile(const std::filesystem::path& sourceDir, const MessageFileInfo& info,
                               const std::filesystem::path& outDir);
std::string CompileMessageFiles(const std::filesystem::path& sourceDir, const std::filesystem::path& outDir);

// Where our message sources are: $TAVO_MESSAGES_DIR, else data/messages of
// the source tree this tool was built from.
std::filesystem::path MessageSourceDir();

// The `msg` and `msgc` commands.
int MsgCommand(std::span<const std::string> args);
int MsgcCommand(std::span<const std::string> args);

}  // namespace tavo::tool
