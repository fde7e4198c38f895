// Treats the input as message block 0 (and, from its second half, block 1)
// of a message file and builds texts of the first ids with a few parameters.
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/MessageManager.h"
#include "tools/PackEncoder.h"

namespace {

class Thing : public CMessageObject {
 public:
  explicit Thing(int type) : type_(type) {}
  int GetTypeCode() const override { return type_; }
  int GetId() const override { return type_ + 1; }
  bool IsValid() const override { return true; }
  LONG GetColumnValue(int column) const override { return column * 3; }
  const char* GetColumnTextPtr(int column) const override { return column % 2 ? "name" : ""; }

 private:
  int type_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/tavo_fuzz_msg_" + std::to_string(::getpid());
  const std::size_t half = size / 2;
  std::vector<tavo::tool::Bytes> blocks = {tavo::tool::Bytes(data, data + half),
                                           tavo::tool::Bytes(data + half, data + size)};
  if (!tavo::tool::WriteArchive(path, blocks).empty()) return 0;
  CMessageManager manager(path.c_str());
  if (!manager.Open(1, 5495, 0x10000)) return 0;
  Thing officer(kMsgBushou), city(kMsgToshi), force(kMsgKunshu);
  const CMessageObject* objects[] = {&officer, &city, &force, &officer};
  const LONG numbers[5] = {1, -2, 3, 0x7FFFFFFF, 5};
  const char* texts[5] = {"a", "bb", "", "dddd", "e"};
  for (DWORD id : {0u, 1u, 2u, 3u, 1000u, 1001u}) {
    manager.SetNumberParams(numbers, 5);
    manager.SetStringParams(texts, 5);
    const char* text = manager.GetText(id, 4, objects);
    if (std::char_traits<char>::length(text) > CMessageScript::kOutputLimit + 40) __builtin_trap();
    manager.RunScript(id);
  }
  return 0;
}
