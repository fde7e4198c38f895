#pragma once
// CDIB: the one image type of the game, a device-independent bitmap held as
// a header with its colour table and a separate pixel buffer. Pixels are
// owned, borrowed, or fetched on demand by a key through a loader and
// forgotten again after use. Images are shared by a reference count.
#include <cstdint>
#include <memory>

#include "engine/DIBTypes.h"
#include "platform/mfc/Object.h"

class CDC;
class CGameFile;
class CGamePalette;

// (key) -> pixel buffer owned by the loader; null when it cannot.
using DIBLoader = BYTE* (*)(int key);

class CDIB : public CObject {
  DECLARE_DYNCREATE(CDIB)

 public:
  static constexpr int kNoPhase = 0x7FFF;

  CDIB();
  CDIB(const CDIB&) = delete;
  CDIB& operator=(const CDIB&) = delete;
  ~CDIB() override;

  // Virtual operations, in the order subclasses rely on.
  virtual void OnBitsChanged() {}
  virtual bool CopyFrom(CDIB* source);
  virtual BYTE* GetPixelAddress(int x, int y);
  // A bitmap built into the program (the low 16 bits of id), copied: the
  // program's bitmaps are made from their text form, not mapped from the
  // program file, so there are no resource pixels to draw on in place.
  virtual bool LoadResource(int id);
  // No Serialize: no image is ever written into an archive (documents keep
  // nothing, saves are written field by field), so there is no archive to
  // read one back from.
  virtual bool LoadFile(const char* path);
  virtual bool ReadBMP(CGameFile* file);
  virtual bool WriteBMP(CGameFile* file);
  virtual bool SaveFile(const char* path);
  virtual bool WriteBMPHeader(CGameFile* file);
  virtual bool WriteBits(CGameFile* file);
  // One-to-one StretchDIBits at (x, y); the GDI result.
  virtual int Draw(CDC* dc, int x, int y);
  virtual int GetWidth() const;
  virtual int GetHeight() const;
  virtual RECT GetRect() const;
  virtual int Scroll(int dx, int dy);
  virtual int SetViewSize(const SIZE* size);
  virtual void Blit(CDIB* dest, int destX, int destY, int width, int height, int srcX, int srcY, long key);
  virtual DWORD GetImageSize() const;
  // Copies what was drawn into the DC back into the pixels; false without a
  // DC or when the pixels do not hold the whole picture.
  virtual bool SyncFromDC();
  virtual int GetPhase() const { return kNoPhase; }
  virtual int SetPhase(int) { return kNoPhase; }
  virtual int GetPhaseCount() const { return 0; }
  // Reads the pixel data of a BMP whose header is hdr; returns an owned
  // buffer (new[]) or null on a short read. The caller installs it.
  virtual BYTE* ReadBits(CGameFile* file, const BITMAPINFO* hdr, DWORD size);
  virtual int GetStride() const;

  // Creation. Each replaces the header and frees owned bits.
  bool CreateFromHeader(const BITMAPINFO* templ, int width, int height, DWORD fill);
  bool CreateWithPalette(const CGamePalette* palette, int width, int height, DWORD fill);
  bool AttachBits(const BITMAPINFO* info, BYTE* bits, bool copy);
  bool CreateOnBits(int width, int height, BYTE* bits, int bitCount);
  bool CreateLazy(int width, int height, int key, DIBLoader loader);
  bool CreateLazyFrom(const CDIB* templ, int width, int height, int key, DIBLoader loader);
  bool CreateLazyWithPalette(const CGamePalette* palette, int width, int height, int key, DIBLoader loader);

  // A memory DC drawing on a DIB section that holds a copy of the pixels
  // (made on the first call, compatible with the reference or the screen).
  // Null when the image has no pixels or GDI refuses.
  CDC* GetDC(CDC* reference);
  // Drops the DC and its section without copying back.
  void ReleaseDC();
  // A copy of the header and table whose height carries the orientation
  // (negative for top-down), as GDI reads it.
  std::unique_ptr<BYTE[]> OrientedHeader() const;

  int AddRef() { return ++m_refCount; }
  int Release();
  int GetRefCount() const { return m_refCount; }

  bool LockBits();
  int UnlockBits();

  void Fill(DWORD value);

  // Header and pixel access.
  BITMAPINFO* GetInfo() const { return m_pInfo; }
  RGBQUAD* GetColors() const;
  BYTE* GetBits() const { return m_pBits; }
  int GetBitCount() const { return m_pInfo ? m_pInfo->bmiHeader.biBitCount : 0; }
  bool IsTopDown() const { return m_topDown; }
  bool OwnsBits() const { return m_ownsBits; }
  int GetLoaderKey() const { return m_loaderKey; }
  void SetLoaderKey(int key) { m_loaderKey = key; }
  WORD m_blend = 0;    // non-zero: blits average with the destination
  WORD m_alpha = 255;  // other than 255: likewise
  bool IsBlended() const { return m_blend != 0 || m_alpha != 255; }

  // 2^bit count (biClrUsed when smaller and non-zero); above 256: no table.
  static int GetColorCount(const BITMAPINFO* info);
  static int GetTableSize(const BITMAPINFO* info);  // entries actually held
  static DWORD StrideOf(int bitCount, int width);
  // Largest image we accept from a file (width or height).
  static constexpr int kMaxDimension = 16384;

  // Pins: a loader may be paired with a release call so that pixels handed to
  // a locked image stay put until it unlocks, and with a size query so that
  // an image never reads past the block it is handed.
  using DIBPin = void (*)(int key, bool lock);
  using DIBLoadedSize = DWORD (*)(int key);
  static void SetLoaderPin(DIBLoader loader, DIBPin pin, DIBLoadedSize size = nullptr);

 protected:
  // Installs a header (takes ownership of a new[] byte block).
  void InstallHeader(BYTE* block);
  void FreeBits();
  // Owned pixels are allocated with AllocBits and released with ReleaseBits.
  void InstallBits(BYTE* bits, bool owned);
  // Zeroed pixels come from calloc: the system hands a large block out as
  // untouched zero pages, so a blank picture costs no memory until drawn on.
  static BYTE* AllocBits(std::size_t bytes, bool zeroed);
  static void ReleaseBits(BYTE* bits);
  // Allocates a header with room for tableEntries colours, copies hdr (and
  // the table when one is given; else the colours stay zero). Returns the
  // new block (new[]) or null.
  static BYTE* NewHeader(const BITMAPINFOHEADER& hdr, int tableEntries, const RGBQUAD* table);
  void DropDC();

  BITMAPINFO* m_pInfo = nullptr;
  BYTE* m_pBits = nullptr;
  bool m_ownsBits = false;
  int m_refCount = 0;
  bool m_topDown = false;
  int m_loaderKey = -1;
  DIBLoader m_loader = nullptr;
  CDC* m_pDC = nullptr;  // owned, made by GetDC
  HBITMAP m_hSection = nullptr;
  HGDIOBJ m_hOldBitmap = nullptr;
  bool m_pinned = false;
  int m_pinnedKey = -1;  // the key the held pixels were fetched for
};
