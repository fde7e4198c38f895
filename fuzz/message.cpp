// Treats the input as the blocks of a message file and builds texts of the
// first ids of every block with a few parameters. The first byte says how
// many blocks (two to nine); then the sizes of all but the last block, 16
// bits each, little-endian (a size is cut to what is left); the last block
// takes the rest. So a seed made of a real file's blocks is cut where that
// file's blocks end. The block area
// holds one block at a time, so moving between blocks is exercised too.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/MessageManager.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzServices.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A quick archive: identity dictionary and literal codes only, so the time
// goes into the interpreter rather than the encoder.
void PutBits(Bytes& out, int& used, unsigned value, int n) {
  for (int i = n - 1; i >= 0; --i) {
    if (used % 8 == 0) out.push_back(0);
    if ((value >> i) & 1) out.back() |= static_cast<std::uint8_t>(0x80 >> (used % 8));
    ++used;
  }
}

void PutBE(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

Bytes MakeArchive(const std::vector<Bytes>& entries) {
  Bytes b(276 + 12 * entries.size(), 0);
  for (int c = 0; c < 256; ++c) b[16 + c] = static_cast<std::uint8_t>(c);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Bytes packed;
    int used = 0;
    for (std::uint8_t c : entries[i]) {
      int length = 1;
      while ((1u << (length + 1)) - 2 <= c) ++length;
      PutBits(packed, used, (1u << (length - 1)) - 1, length - 1);
      PutBits(packed, used, 0, 1);
      PutBits(packed, used, c - ((1u << length) - 2), length);
    }
    PutBE(b, 272 + 12 * i, static_cast<std::uint32_t>(packed.size()));
    PutBE(b, 276 + 12 * i, static_cast<std::uint32_t>(entries[i].size()));
    PutBE(b, 280 + 12 * i, static_cast<std::uint32_t>(b.size()));
    b.insert(b.end(), packed.begin(), packed.end());
  }
  return b;
}

class Thing : public CMessageObject {
 public:
  explicit Thing(int type) : type_(type) {}
  int GetTypeCode() const override { return type_; }
  int GetId() const override { return type_ + 1; }
  bool IsValid() const override { return true; }
  LONG GetColumnValue(int column) const override { return column * 3; }
  // Names from files may hold anything, conversions too.
  const char* GetColumnTextPtr(int column) const override { return column % 2 ? "name%s%n%d" : ""; }

 private:
  int type_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::UseHeadlessEngine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int blocks = 2 + data[0] % 8;
  const std::size_t head = 1 + 2 * static_cast<std::size_t>(blocks - 1);
  if (size < head) return 0;
  std::size_t at = head;
  std::vector<Bytes> entries;
  for (int b = 0; b < blocks; ++b) {
    std::size_t n = size - at;
    if (b + 1 < blocks) n = std::min<std::size_t>(n, data[1 + 2 * b] | (data[2 + 2 * b] << 8));
    entries.emplace_back(data + at, data + at + n);
    at += n;
  }
  const Bytes archive = MakeArchive(entries);
  const std::string path = fuzz::Put("messages.gd", archive.data(), archive.size());
  CMessageManager manager(path.c_str());
  if (!manager.Open(blocks - 1, 5495, 0x10000)) return 0;
  Thing officer(kMsgBushou), city(kMsgToshi), force(kMsgKunshu);
  const CMessageObject* objects[] = {&officer, &city, &force, &officer};
  const LONG numbers[5] = {1, -2, 3, 0x7FFFFFFF, 5};
  const char* texts[5] = {"a", "bb", "", "dddd", "e"};
  const std::vector<std::vector<MessageArg>> completions = {
      {"%s%n", 12, -7}, {MessageArg::ByKind(), 3, "t%d", 0x7FFFFFFF}, {}};
  std::vector<DWORD> ids = {0u, 1u, 2u, 3u};
  for (int b = blocks - 1; b >= 1; --b)
    for (DWORD k : {0u, 1u, 2u}) ids.push_back(static_cast<DWORD>(b) * 1000 + k);
  ids.push_back(1001u);  // back to a block that was pushed out
  for (DWORD id : ids) {
    manager.SetNumberParams(numbers, 5);
    manager.SetStringParams(texts, 5);
    const char* text = manager.GetText(id, 4, objects);
    if (std::char_traits<char>::length(text) > CMessageScript::kOutputLimit + 40) __builtin_trap();
    // Completed as a format: the text's own conversions from the arguments,
    // in order and by kind.
    for (const auto& args : completions) {
      manager.SetCompletion(args.data(), args.size());
      text = manager.GetText(id, 4, objects);
      if (std::char_traits<char>::length(text) > CMessageScript::kOutputLimit + 40) __builtin_trap();
    }
    manager.RunScript(id);
  }
  return 0;
}
