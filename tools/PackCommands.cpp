// `unpack` writes every entry of an archive as a file; `pack` builds an
// archive from files (entry i from the i-th file given).
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/PackedFile.h"
#include "platform/sys/Files.h"
#include "tools/PackEncoder.h"
#include "tools/Tool.h"

namespace tavo::tool {

// No entry of ours comes near this; a claim above it is refused unread.
constexpr DWORD kMaxEntryBytes = 512u << 20;

int UnpackCommand(std::span<const std::string> args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: tavo-tool unpack ARCHIVE OUTDIR\n");
    return 2;
  }
  CPackedFile archive;
  if (!archive.Open(FromHere(args[0]).c_str(), CGameFile::modeRead)) {
    std::fprintf(stderr, "%s\n", archive.GetError().c_str());
    return 1;
  }
  // A relative folder is taken from the current folder, as the shell means it.
  std::error_code ec;
  const std::filesystem::path outDir = std::filesystem::absolute(args[1], ec);
  // A dangling link may name any place: no folder is made for it, as no
  // file is written through one.
  if (!ec && std::filesystem::is_symlink(outDir) && !std::filesystem::exists(outDir)) {
    std::fprintf(stderr, "%s: a link to a folder that does not exist (%s)\n", outDir.c_str(),
                 std::filesystem::read_symlink(outDir, ec).c_str());
    return 1;
  }
  if (!ec) std::filesystem::create_directories(outDir, ec);
  if (ec) {
    std::fprintf(stderr, "%s: %s\n", outDir.empty() ? args[1].c_str() : outDir.c_str(), ec.message().c_str());
    return 1;
  }
  for (int i = 0; i < archive.GetEntryCount(); ++i) {
    Bytes data;
    const DWORD size = archive.GetEntrySize(i);
    if (archive.ReadEntry(i, data, kMaxEntryBytes) != size) {
      std::fprintf(stderr, "%s: entry %d: %s\n", archive.GetFilePath().c_str(), i, archive.GetError().c_str());
      return 1;
    }
    char name[16];
    std::snprintf(name, sizeof name, "%04d.bin", i);
    const std::string path = (outDir / name).string();
    CGameFile out;
    bool ok = out.Open(path.c_str(), CGameFile::modeWrite | CGameFile::modeCreate);
    if (ok) {
      const bool wrote = size == 0 || out.WriteBytes(data.data(), size) == size;
      ok = out.Close() && wrote;
    }
    if (!ok) {
      std::fprintf(stderr, "%s\n", WriteFailureText(out, path).c_str());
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
    Bytes bytes;
    std::string error;
    if (!tavo::sys::ReadWholeFile(FromHere(args[i]).string(), bytes, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    entries.push_back(std::move(bytes));
  }
  const std::string failure = WriteArchive(FromHere(args[0]).string(), entries);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    return 1;
  }
  return 0;
}

TAVO_TOOL_COMMAND("unpack", "ARCHIVE OUTDIR", UnpackCommand);
TAVO_TOOL_COMMAND("pack", "ARCHIVE [FILE...]", PackCommand);

}  // namespace tavo::tool
