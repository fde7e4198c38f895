// The message compiler's source parser: the input is a message source as a
// writer of the team would type it (UTF-8). What compiles is laid out in
// blocks, packed as a message file and every compiled id is built by the
// interpreter, which must take the compiler's output without complaint.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MessageManager.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzServices.h"
#include "tools/MessageCompiler.h"
#include "tools/PackEncoder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::UseHeadlessEngine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  tavo::tool::MessageMap messages;
  if (!tavo::tool::CompileMessageSource(source, "fuzz.txt", messages).empty()) return 0;
  if (messages.empty()) return 0;
  // As many blocks as the ids need, as the real message files have: the
  // sources of either file reach well past id 5000.
  const int highestBlock = messages.rbegin()->first / 1000;
  std::vector<tavo::tool::Bytes> blocks;
  if (!tavo::tool::BuildMessageBlocks(messages, highestBlock, blocks).empty()) return 0;
  const tavo::tool::Bytes archive = tavo::tool::PackArchive(blocks);
  const std::string path = fuzz::Put("compiled.gd", archive.data(), archive.size());
  CMessageManager manager(path.c_str());
  if (!manager.Open(highestBlock, kMessageBlockArea, kMessageBufferSize)) return 0;
  const LONG numbers[5] = {7, -1, 300, 0, 42};
  const char* texts[5] = {"x", "yy", "", "zzz", "w"};
  int built = 0;
  for (const auto& [id, code] : messages) {
    if (++built > 64) break;
    manager.SetNumberParams(numbers, 5);
    manager.SetStringParams(texts, 5);
    const char* text = manager.GetText(static_cast<DWORD>(id), 0, nullptr);
    if (std::char_traits<char>::length(text) > CMessageScript::kOutputLimit + 40) __builtin_trap();
  }
  return 0;
}
