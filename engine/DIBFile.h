#pragma once
// The byte files the image code reads and writes: BMP files, palette files,
// image files and the open source file of a buffered image. This is a narrow
// seam: the game's own file class can take its place behind the same calls,
// and OpenDataFile goes through a hook that the data-folder lookup replaces.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/Types.h"

class CDIBFile {
 public:
  enum SeekPosition { begin = 0, current = 1, end = 2 };
  virtual ~CDIBFile() = default;
  // Bytes read; fewer at the end of the file.
  virtual UINT Read(void* buffer, UINT count) = 0;
  // False on a write error.
  virtual bool Write(const void* buffer, UINT count) = 0;
  // New position, or -1 when the position would be invalid.
  virtual std::int64_t Seek(std::int64_t offset, SeekPosition from) = 0;
  virtual std::int64_t GetPosition() const = 0;
  virtual std::int64_t GetLength() const = 0;

  // Little-endian helpers; false on a short read.
  bool ReadWord(WORD& value);
  bool ReadDword(DWORD& value);
  bool WriteWord(WORD value);
  bool WriteDword(DWORD value);
};

// A file held in memory: tests, the fuzzer and the encoders use it.
class CDIBMemFile : public CDIBFile {
 public:
  CDIBMemFile() = default;
  explicit CDIBMemFile(std::vector<BYTE> data) : m_data(std::move(data)) {}
  CDIBMemFile(const void* data, std::size_t size)
      : m_data(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + size) {}
  UINT Read(void* buffer, UINT count) override;
  bool Write(const void* buffer, UINT count) override;
  std::int64_t Seek(std::int64_t offset, SeekPosition from) override;
  std::int64_t GetPosition() const override { return m_pos; }
  std::int64_t GetLength() const override { return static_cast<std::int64_t>(m_data.size()); }
  const std::vector<BYTE>& GetData() const { return m_data; }
  std::vector<BYTE>& GetData() { return m_data; }

 private:
  std::vector<BYTE> m_data;
  std::int64_t m_pos = 0;
};

// A file on disk.
class CDIBDiskFile : public CDIBFile {
 public:
  CDIBDiskFile() = default;
  CDIBDiskFile(const CDIBDiskFile&) = delete;
  CDIBDiskFile& operator=(const CDIBDiskFile&) = delete;
  ~CDIBDiskFile() override { Close(); }
  // forWriting: created (or emptied) for writing and reading.
  bool Open(const std::string& path, bool forWriting);
  void Close();
  bool IsOpen() const { return m_file != nullptr; }
  UINT Read(void* buffer, UINT count) override;
  bool Write(const void* buffer, UINT count) override;
  std::int64_t Seek(std::int64_t offset, SeekPosition from) override;
  std::int64_t GetPosition() const override;
  std::int64_t GetLength() const override;

 private:
  std::FILE* m_file = nullptr;
};

// Opens a data file (palette or image file) for reading by its name.
// Default: the name relative to the working directory. Null when it cannot.
using DataFileOpener = std::unique_ptr<CDIBFile> (*)(const char* name);
std::unique_ptr<CDIBFile> OpenDataFile(const char* name);
// Installs another opener (null restores the default); returns the old one.
DataFileOpener SetDataFileOpener(DataFileOpener opener);
