#pragma once
// CFontCache: the application's list of fonts, handed out by index to
// dialogs, lists and text sprites. Each entry keeps its description; the font
// object itself comes from a factory that the text layer installs (until then
// the entries have descriptions and no font object).
#include <cstdint>
#include <vector>

#include "platform/win/Types.h"

// The fields of a logical font that the game sets or reads.
struct FontDescription {
  LONG height = 0;  // negative: character height in pixels
  LONG width = 0;
  LONG weight = 400;
  BYTE italic = 0;
  BYTE underline = 0;
  BYTE charSet = 136;  // Big5
  char faceName[32] = {};
};

// Seam filled by the text layer: makes a font object for a description (null
// when refused) and releases one.
using FontObjectFactory = void* (*)(const FontDescription& description);
using FontObjectRelease = void (*)(void* font);
void SetFontObjectFactory(FontObjectFactory create, FontObjectRelease release);

class CFontCache {
 public:
  CFontCache() = default;
  CFontCache(const CFontCache&) = delete;
  CFontCache& operator=(const CFontCache&) = delete;
  virtual ~CFontCache();

  virtual int GetCount() const = 0;
  virtual LONG GetHeight(int i) const;
  virtual LONG GetWeight(int i) const;
  virtual const char* GetFaceName(int i) const;
  virtual void GetLogFont(int i, FontDescription& out) const;

  // Sizes the list to GetCount and makes a font for each entry. FALSE only
  // when the list cannot be sized.
  BOOL Create();

  int GetSize() const { return static_cast<int>(entries_.size()); }
  // Null for an index outside the list or a font the system refused.
  void* GetFont(int i) const;
  // The description of entry i; false for an index outside the list.
  bool GetFontDescription(int i, FontDescription& out) const;

 private:
  void Destroy();

  struct Entry {
    FontDescription description;
    void* font = nullptr;
  };
  std::vector<Entry> entries_;
};

// The three fonts of the game's texts: 16 px, 12 px and 16 px bold.
class CMessageFontCache : public CFontCache {
 public:
  int GetCount() const override;
  LONG GetHeight(int i) const override;
  LONG GetWeight(int i) const override;
};
