/*
 * Fills and empties a list of fonts whose number and look are decided by virtual methods. Create
 * asks GetCount for the size, lets GetLogFont gather height, weight and face for each index, and
 * passes the result to the font service. The list owns the font objects and gives them back
 * through the same service, so the engine services must still be in place when a cache holding
 * fonts is destroyed.
 */
#include "engine/FontCache.h"

#include <cstring>
#include <new>

#include "engine/EngineServices.h"

namespace {

constexpr const char* kDefaultFace = "細明體";

}  // namespace

CFontObjects& HeadlessFontObjects() {
  class CNoFontObjects : public CFontObjects {
   public:
    void* Create(const FontDescription&) override { return nullptr; }
    void Release(void*) override {}
  };
  static CNoFontObjects none;
  return none;
}

CFontCache::~CFontCache() { Destroy(); }

LONG CFontCache::GetHeight(int) const { return -16; }
LONG CFontCache::GetWeight(int) const { return 400; }
const char* CFontCache::GetFaceName(int) const { return kDefaultFace; }

void CFontCache::GetLogFont(int i, FontDescription& out) const {
  // Starts from the system's message-box font: a plain Big5 face.
  out = FontDescription{};
  out.height = GetHeight(i);
  out.width = 0;
  out.weight = GetWeight(i);
  const char* face = GetFaceName(i);
  std::size_t n = face ? std::strlen(face) : 0;
  // A longer face name is cut to 31 bytes, which leaves the last of the 32 for the terminator. A
  // null face gives an empty name.
  if (n > sizeof out.faceName - 1) n = sizeof out.faceName - 1;
  if (n) std::memcpy(out.faceName, face, n);
  out.faceName[n] = '\0';
}

BOOL CFontCache::Create() {
  // Fonts from an earlier Create are released first, so pointers that GetFont handed out before
  // this call are no longer valid.
  Destroy();
  const int count = GetCount();
  try {
    entries_.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  for (int i = 0; i < GetSize(); ++i) {
    GetLogFont(i, entries_[i].description);
    // A refused font stays null and does not fail Create; its description can still be read.
    entries_[i].font = EngineServices().fonts->Create(entries_[i].description);
  }
  return TRUE;
}

void CFontCache::Destroy() {
  for (auto& e : entries_) {
    if (e.font) EngineServices().fonts->Release(e.font);
    e.font = nullptr;
  }
  entries_.clear();
}

void* CFontCache::GetFont(int i) const { return i >= 0 && i < GetSize() ? entries_[i].font : nullptr; }

bool CFontCache::GetFontDescription(int i, FontDescription& out) const {
  if (i < 0 || i >= GetSize()) return false;
  out = entries_[i].description;
  return true;
}

int CMessageFontCache::GetCount() const { return 3; }
LONG CMessageFontCache::GetHeight(int i) const { return i == 1 ? -12 : -16; }
LONG CMessageFontCache::GetWeight(int i) const { return i == 2 ? 700 : 400; }
