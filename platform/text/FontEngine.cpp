#include "platform/text/FontEngine.h"

#include <fontconfig/fontconfig.h>
#include <fcntl.h>
#include <ft2build.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "platform/sys/Files.h"

namespace text {

// A font file read piece by piece through its descriptor. FreeType's own
// file stream maps the whole file, and every glyph drawn then brings the
// pages around it into the process: megabytes of the 20 MB collection for
// one screen of text. Read this way, only the tables FreeType keeps (the
// character map, the metrics, the index of the bitmap strikes: under a
// megabyte) stay in memory. One open face at a time reads through it, and
// the file outlives that face.
class StreamedFontFile {
 public:
  explicit StreamedFontFile(const std::string& path) {
    // Non-blocking, so that a path that is not a regular file is refused
    // below rather than waited on; a regular file reads the same.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st {};
    if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0)) {
      ::close(fd_);
      fd_ = -1;
    }
    size_ = fd_ >= 0 ? static_cast<unsigned long>(st.st_size) : 0;
  }
  ~StreamedFontFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  StreamedFontFile(const StreamedFontFile&) = delete;
  StreamedFontFile& operator=(const StreamedFontFile&) = delete;

  FT_Face Open(FT_Library lib, long index) {
    if (fd_ < 0) return nullptr;
    stream_ = FT_StreamRec{};
    stream_.size = size_;
    stream_.descriptor.value = fd_;
    stream_.read = &Read;
    stream_.close = nullptr;  // the descriptor is ours
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &stream_;
    FT_Face face = nullptr;
    return FT_Open_Face(lib, &args, index, &face) == 0 ? face : nullptr;
  }

 private:
  // A count of 0 is a seek: 0 when the offset lies within the file.
  static unsigned long Read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    if (count == 0) return offset > stream->size ? 1 : 0;
    const int fd = static_cast<int>(stream->descriptor.value);
    unsigned long done = 0;
    while (done < count) {
      const ssize_t n = ::pread(fd, buffer + done, count - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<unsigned long>(n);
    }
    return done;
  }

  int fd_ = -1;
  unsigned long size_ = 0;
  FT_StreamRec stream_{};
};

namespace {

constexpr const char* kFamily = "AR PL UMing TW";

// Opens the face of a file whose family is kFamily, else face `fallback`.
// The face at `fallback` is tried first: where the font was found, it is
// the one, and the collection's other faces are never parsed.
FT_Face OpenFace(FT_Library lib, StreamedFontFile& file, int fallback) {
  FT_Face face = file.Open(lib, fallback);
  if (face) {
    if (face->family_name && std::strcmp(face->family_name, kFamily) == 0) return face;
    FT_Done_Face(face);
  }
  face = file.Open(lib, -1);
  if (!face) return nullptr;
  long count = face->num_faces;
  FT_Done_Face(face);
  for (long i = 0; i < count; ++i) {
    face = file.Open(lib, i);
    if (!face) continue;
    if (face->family_name && std::strcmp(face->family_name, kFamily) == 0) return face;
    FT_Done_Face(face);
  }
  return file.Open(lib, fallback);
}

// The index of the file's first face of kFamily; -1 without one.
int FaceOfFamily(const char* path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return -1;
  StreamedFontFile file(path);
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) return -1;
  int found = -1;
  if (FT_Face face = file.Open(lib, -1)) {
    const long count = face->num_faces;
    FT_Done_Face(face);
    for (long i = 0; i < count && found < 0; ++i) {
      face = file.Open(lib, i);
      if (!face) continue;
      if (face->family_name && std::strcmp(face->family_name, kFamily) == 0) found = static_cast<int>(i);
      FT_Done_Face(face);
    }
  }
  FT_Done_FreeType(lib);
  return found;
}

bool SetSize(FT_Face face, int px) {
  for (int i = 0; i < face->num_fixed_sizes; ++i)
    if ((face->available_sizes[i].y_ppem + 32) >> 6 == px) return FT_Select_Size(face, i) == 0;
  if (!FT_IS_SCALABLE(face)) return false;
  return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px)) == 0;
}

std::unique_ptr<Glyph> Render(FT_Face face, char32_t u, int px) {
  if (!face) return nullptr;
  FT_UInt index = FT_Get_Char_Index(face, u);
  if (index == 0 || !SetSize(face, px)) return nullptr;
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) return nullptr;
  const FT_Bitmap& bm = face->glyph->bitmap;
  auto g = std::make_unique<Glyph>();
  g->width = static_cast<int>(bm.width);
  g->rows = static_cast<int>(bm.rows);
  g->left = face->glyph->bitmap_left;
  g->top = face->glyph->bitmap_top;
  g->pixels.assign(static_cast<std::size_t>(g->width) * static_cast<std::size_t>(g->rows), 0);
  for (int y = 0; y < g->rows; ++y) {
    const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(bm.pitch) * y;
    for (int x = 0; x < g->width; ++x) {
      bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1)
                                                    : (bm.pixel_mode == FT_PIXEL_MODE_GRAY && row[x] >= 128);
      g->pixels[static_cast<std::size_t>(y * g->width + x)] = on ? 1 : 0;
    }
  }
  return g;
}

}  // namespace

CellMetrics MetricsFor(int px) {
  CellMetrics m;
  m.height = px;
  m.ascent = (px * 7 + 4) / 8;
  m.descent = px - m.ascent;
  return m;
}

std::string LocateMainFont(int* faceIndex) {
  if (faceIndex) *faceIndex = 0;
  if (const char* env = std::getenv("TAVO_FONT"); env && *env) return env;
  // Where the font's package puts it: found there, the font catalogue
  // (tens of milliseconds to load) is never read.
  const char* usual = "/usr/share/fonts/truetype/arphic/uming.ttc";
  if (const int face = FaceOfFamily(usual); face >= 0) {
    if (faceIndex) *faceIndex = face;
    return usual;
  }
  std::string path;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return path;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(kFamily));
  if (pat) {
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pat, &result);
    if (match) {
      FcChar8* file = nullptr;
      int index = 0;
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
        path = reinterpret_cast<const char*>(file);
      if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch && faceIndex) *faceIndex = index;
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
  }
  FcConfigDestroy(config);
  return path;
}

struct FontEngine::Impl {
  FT_Library lib = nullptr;
  std::unique_ptr<StreamedFontFile> mainFile;  // read by `main` while it lives
  FT_Face main = nullptr;
  FT_Face extra = nullptr;
  std::vector<std::uint8_t> extraBytes;  // the face reads from these while it lives
  bool tried = false;
  std::string path;
  std::unordered_map<std::uint64_t, std::unique_ptr<Glyph>> cache;

  void Open() {
    if (tried) return;
    tried = true;
    if (FT_Init_FreeType(&lib) != 0) {
      lib = nullptr;
      return;
    }
    int index = 0;
    path = LocateMainFont(&index);
    if (!path.empty()) {
      mainFile = std::make_unique<StreamedFontFile>(path);
      main = OpenFace(lib, *mainFile, index);
    }
    if (!main) {
      mainFile.reset();
      path.clear();
    }
  }
};

FontEngine::FontEngine() : impl_(std::make_unique<Impl>()) {}

FontEngine::~FontEngine() {
  if (impl_->extra) FT_Done_Face(impl_->extra);
  if (impl_->main) FT_Done_Face(impl_->main);
  if (impl_->lib) FT_Done_FreeType(impl_->lib);
}

FontEngine& FontEngine::Instance() {
  static FontEngine engine;
  return engine;
}

bool FontEngine::Available() {
  impl_->Open();
  return impl_->main != nullptr;
}

std::string FontEngine::FontPath() {
  impl_->Open();
  return impl_->path;
}

bool FontEngine::SetExtraFontFile(const std::string& path) {
  // Read whole through the file layer: only a regular file of a sane size,
  // and never a wait on a FIFO. Without one, user-defined characters are boxes.
  std::vector<std::uint8_t> bytes;
  if (!path.empty()) tavo::sys::ReadWholeFile(path, bytes, nullptr, 64u << 20);
  return SetExtraFontData(std::move(bytes));
}

bool FontEngine::SetExtraFontData(std::vector<std::uint8_t> bytes) {
  impl_->Open();
  if (impl_->extra) {
    FT_Done_Face(impl_->extra);
    impl_->extra = nullptr;
  }
  // Drop cached user-defined glyphs (boxes or the old font's).
  for (auto it = impl_->cache.begin(); it != impl_->cache.end();) {
    char32_t u = static_cast<char32_t>(it->first & 0x1FFFFF);
    it = (u >= 0xE000 && u <= 0xF8FF) ? impl_->cache.erase(it) : std::next(it);
  }
  impl_->extraBytes = std::move(bytes);
  if (impl_->extraBytes.empty() || !impl_->lib) return false;
  if (FT_New_Memory_Face(impl_->lib, impl_->extraBytes.data(), static_cast<FT_Long>(impl_->extraBytes.size()), 0,
                         &impl_->extra) != 0) {
    impl_->extra = nullptr;
    impl_->extraBytes.clear();
    return false;
  }
  return true;
}

bool FontEngine::LoadExtraFontFromFolder(const std::string& folder) {
  std::error_code ec;
  std::string found;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    if (name.size() != 11) continue;
    std::string upper;
    for (char c : name) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    if (upper == "GDGAIJI.TTE" && entry.is_regular_file(ec)) {
      found = entry.path().string();
      break;
    }
  }
  return SetExtraFontFile(found);
}

const Glyph* FontEngine::GetGlyph(char32_t u, int px) {
  impl_->Open();
  if (px < 1 || px > 512) return nullptr;
  std::uint64_t key = static_cast<std::uint64_t>(px) << 21 | (u & 0x1FFFFF);
  auto it = impl_->cache.find(key);
  if (it != impl_->cache.end()) return it->second.get();
  bool userDefined = u >= 0xE000 && u <= 0xF8FF;
  std::unique_ptr<Glyph> g = Render(userDefined ? impl_->extra : impl_->main, u, px);
  const Glyph* out = g.get();
  impl_->cache.emplace(key, std::move(g));
  return out;
}

}  // namespace text
