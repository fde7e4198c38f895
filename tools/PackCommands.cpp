// `unpack` writes every entry of an archive as a file; `pack` builds an
// archive from files (entry i from the i-th file given).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/PackedFile.h"
#include "tools/PackEncoder.h"
#include "tools/Tool.h"

namespace tavo::tool {

int UnpackCommand(std::span<const std::string> args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: tavo-tool unpack ARCHIVE OUTDIR\n");
    return 2;
  }
  CPackedFile archive;
  if (!archive.Open(args[0].c_str(), CGameFile::modeRead)) {
    std::printf("%s: %s\n", args[0].c_str(), archive.GetError().c_str());
    return 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(args[1], ec);
  if (ec) {
    std::printf("%s: %s\n", args[1].c_str(), ec.message().c_str());
    return 1;
  }
  for (int i = 0; i < archive.GetEntryCount(); ++i) {
    Bytes data;
    const DWORD size = archive.GetEntrySize(i);
    try {
      data.resize(size);
    } catch (const std::exception&) {
      std::printf("%s: entry %d claims %u bytes, more than this machine can hold\n", args[0].c_str(), i, size);
      return 1;
    }
    if (archive.ReadEntry(i, data.data(), size) != size && size != 0) {
      std::printf("%s: entry %d: %s\n", args[0].c_str(), i, archive.GetError().c_str());
      return 1;
    }
    char name[16];
    std::snprintf(name, sizeof name, "%04d.bin", i);
    const std::string path = (std::filesystem::path(args[1]) / name).string();
    CGameFile out;
    if (!out.Open(path.c_str(), CGameFile::modeWrite | CGameFile::modeCreate) ||
        out.WriteBytes(data.data(), size) != size || !out.Close()) {
      std::printf("%s: cannot write\n", path.c_str());
      return 1;
    }
  }
  return 0;
}

int PackCommand(std::span<const std::string> args) {
  if (args.empty()) {
    std::fprintf(stderr, "usage: tavo-tool pack ARCHIVE [FILE...]\n");
    return 2;
  }
  std::vector<Bytes> entries;
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::ifstream in(args[i], std::ios::binary);
    if (!in) {
      std::printf("%s: cannot open\n", args[i].c_str());
      return 1;
    }
    entries.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::string failure = WriteArchive(args[0], entries);
  if (!failure.empty()) {
    std::printf("%s\n", failure.c_str());
    return 1;
  }
  return 0;
}

TAVO_TOOL_COMMAND("unpack", "ARCHIVE OUTDIR", UnpackCommand);
TAVO_TOOL_COMMAND("pack", "ARCHIVE [FILE...]", PackCommand);

}  // namespace tavo::tool
