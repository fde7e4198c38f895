#pragma once
// Encoder of the game's compressed archives: the dictionary coder read by
// CPackedFile, with a shared literal dictionary ordered by byte frequency and
// back-references found through hash chains.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CGameFile;

namespace tavo::tool {

using Bytes = std::vector<std::uint8_t>;

// Packs one entry with the given dictionary (code -> byte; a permutation of
// all 256 byte values).
Bytes PackEntry(std::span<const std::uint8_t> data, std::span<const std::uint8_t, 256> dictionary);

// A dictionary that gives the most frequent bytes the shortest codes.
std::vector<std::uint8_t> MakeDictionary(std::span<const Bytes> entries);

// The whole archive file.
Bytes PackArchive(std::span<const Bytes> entries);

// Writes the archive to path (through a temporary file); empty string or a
// one-line reason.
std::string WriteArchive(const std::string& path, std::span<const Bytes> entries);
// Why a write through `file` failed, once it is closed: the file and the
// system's reason (disk full, read-only, not a regular file ...).
std::string WriteFailureText(const CGameFile& file, const std::string& path);

// The `unpack` and `pack` commands.
int UnpackCommand(std::span<const std::string> args);
int PackCommand(std::span<const std::string> args);

}  // namespace tavo::tool
