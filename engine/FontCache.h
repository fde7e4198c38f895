#pragma once
// CFontCache: the application's list of fonts, handed out by index to
// dialogs, lists and text sprites. Each entry keeps its description; the font
// object itself comes from the text layer's font objects in the engine's
// part of the services (a run without windows has descriptions only).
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

// What the text layer gives: makes a font object for a description (null
// when refused) and releases one.
class CFontObjects {
 public:
  virtual ~CFontObjects() = default;
  virtual void* Create(const FontDescription& description) = 0;
  virtual void Release(void* font) = 0;
};

// The font objects of a run without windows: none is made.
CFontObjects& HeadlessFontObjects();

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
