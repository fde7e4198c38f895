/*
 * Builds short test movies in memory and writes them as AVI files. MakeKitMovie paints the 8-bit
 * frames and computes the tone, WriteAvi packs them into nested RIFF chunks through Bytes, and
 * WriteMovieKit saves the two results. WriteAvi compresses the frames before it writes any header,
 * because the headers state the size of the largest one. Chunk sizes are filled in afterwards, so
 * each Begin needs its End, innermost first.
 */
#include "tools/AviWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/sys/Files.h"
#include "tools/DataKit.h"
#include "tools/ImageKit.h"

namespace tavo::tool {

namespace {

// 3 x 5 capitals for the movies' names (bit 2 = left column).
constexpr std::uint8_t kLetters[26][5] = {
    {2, 5, 7, 5, 5}, {6, 5, 6, 5, 6}, {3, 4, 4, 4, 3}, {6, 5, 5, 5, 6}, {7, 4, 6, 4, 7}, {7, 4, 6, 4, 4},
    {3, 4, 5, 5, 3}, {5, 5, 7, 5, 5}, {7, 2, 2, 2, 7}, {1, 1, 1, 5, 2}, {5, 5, 6, 5, 5}, {4, 4, 4, 4, 7},
    {5, 7, 7, 5, 5}, {6, 5, 5, 5, 5}, {2, 5, 5, 5, 2}, {6, 5, 6, 4, 4}, {2, 5, 5, 6, 3}, {6, 5, 6, 5, 5},
    {3, 4, 2, 1, 6}, {7, 2, 2, 2, 2}, {5, 5, 5, 5, 7}, {5, 5, 5, 5, 2}, {5, 5, 7, 7, 5}, {5, 5, 2, 5, 5},
    {5, 5, 2, 2, 2}, {7, 1, 2, 4, 7},
};

// A growing little-endian byte buffer. Begin returns the position of a chunk's size field and End
// uses that position to fill the size in, so chunks can nest without the buffer keeping a stack.
class Bytes {
 public:
  void U8(std::uint8_t v) { b_.push_back(v); }
  void U16(unsigned v) {
    U8(static_cast<std::uint8_t>(v));
    U8(static_cast<std::uint8_t>(v >> 8));
  }
  void U32(std::uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  // Copies exactly four bytes and no terminator, so a shorter tag has to be padded, as "AVI " is.
  void Tag(const char* t) { b_.insert(b_.end(), t, t + 4); }
  void Put(const std::vector<std::uint8_t>& v) { b_.insert(b_.end(), v.begin(), v.end()); }
  // Starts a chunk (or a list with its type); End fills in its size.
  std::size_t Begin(const char* tag, const char* listType = nullptr) {
    Tag(tag);
    const std::size_t at = b_.size();
    U32(0);
    if (listType) Tag(listType);
    return at;
  }
  void End(std::size_t at) {
    // The size counts what follows the size field, including a list's type. The pad byte comes
    // after this is worked out, so it is left out of the chunk's own size but counted in the
    // enclosing list's. A chunk with 5 bytes of data says 5 and takes up 6.
    const auto size = static_cast<std::uint32_t>(b_.size() - at - 4);
    for (int i = 0; i < 4; ++i) b_[at + i] = static_cast<std::uint8_t>(size >> (8 * i));
    if (b_.size() & 1) U8(0);  // chunks are word aligned
  }
  std::vector<std::uint8_t>& Data() { return b_; }

 private:
  std::vector<std::uint8_t> b_;
};

// Letters are drawn in capitals whatever their case; other characters leave a gap of the same
// width. Pixels outside the picture are dropped, so text may run over an edge.
void DrawText(std::vector<std::uint8_t>& px, int width, int height, int x, int y, int scale, const std::string& text,
              std::uint8_t ink) {
  for (char ch : text) {
    const int c = std::toupper(static_cast<unsigned char>(ch)) - 'A';
    if (c >= 0 && c < 26)
      for (int gy = 0; gy < 5; ++gy)
        for (int gx = 0; gx < 3; ++gx)
          if (kLetters[c][gy] & (4 >> gx))
            for (int sy = 0; sy < scale; ++sy)
              for (int sx = 0; sx < scale; ++sx) {
                const int X = x + gx * scale + sx, Y = y + gy * scale + sy;
                if (X >= 0 && Y >= 0 && X < width && Y < height) px[static_cast<std::size_t>(Y) * width + X] = ink;
              }
    // Three columns and an empty one: at scale 6 a letter moves the pen by 24 pixels.
    x += 4 * scale;
  }
}

}  // namespace

// Uses only the scheme's count-and-colour pairs, so a row without repeats takes two bytes a pixel
// plus its end mark.
std::vector<std::uint8_t> EncodeRle8(const std::uint8_t* pixels, int width, int height) {
  std::vector<std::uint8_t> out;
  for (int y = height - 1; y >= 0; --y) {
    const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width;) {
      int run = 1;
      while (x + run < width && run < 255 && row[x + run] == row[x]) ++run;
      // The count has to fit one byte and must not be 0, which introduces the marks below. A row
      // of 320 equal pixels becomes 255 and 65 of that colour, then 0, 0.
      out.push_back(static_cast<std::uint8_t>(run));
      out.push_back(row[x]);
      x += run;
    }
    out.push_back(0);
    out.push_back(y == 0 ? 1 : 0);  // end of line, or of the picture
  }
  return out;
}

std::vector<std::uint8_t> WriteAvi(const AviMovie& m) {
  const int frameCount = static_cast<int>(m.frames.size());
  const int blockAlign = 2 * m.channels;
  // Whole samples only: 22050 / 15 = 1470. A remainder in the division would build up and land in
  // the last frame's sound chunk.
  const std::size_t samplesPerFrame =
      m.framesPerSecond > 0 ? static_cast<std::size_t>(m.sampleRate / m.framesPerSecond) : 0;
  std::vector<std::vector<std::uint8_t>> video;
  std::size_t largest = 0;
  for (const auto& f : m.frames) {
    video.push_back(EncodeRle8(f.data(), m.width, m.height));
    largest = std::max(largest, video.back().size());
  }
  // Counts sample groups, one value per channel. The max keeps a movie with zero channels from
  // dividing by zero.
  const std::uint32_t totalSamples = static_cast<std::uint32_t>(m.samples.size() / std::max(1, m.channels));

  Bytes b;
  const std::size_t riff = b.Begin("RIFF", "AVI ");
  const std::size_t hdrl = b.Begin("LIST", "hdrl");
  const std::size_t avih = b.Begin("avih");
  // Microseconds per frame: 1000000 / 15 gives 66666.
  b.U32(m.framesPerSecond > 0 ? static_cast<std::uint32_t>(1000000 / m.framesPerSecond) : 0);
  // The peak data rate in bytes a second, reckoned as if each frame were as large as the largest.
  b.U32(static_cast<std::uint32_t>(largest * m.framesPerSecond + m.sampleRate * blockAlign));
  b.U32(0);
  b.U32(0x10 | 0x100);  // has an index; interleaved
  b.U32(static_cast<std::uint32_t>(frameCount));
  b.U32(0);
  // The number of streams. It has to agree with the test that decides whether the sound's stream
  // list is written further down.
  b.U32(m.samples.empty() ? 1 : 2);
  b.U32(static_cast<std::uint32_t>(largest));
  b.U32(static_cast<std::uint32_t>(m.width));
  b.U32(static_cast<std::uint32_t>(m.height));
  for (int i = 0; i < 4; ++i) b.U32(0);
  b.End(avih);

  const std::size_t vstrl = b.Begin("LIST", "strl");
  const std::size_t vstrh = b.Begin("strh");
  b.Tag("vids");
  b.Tag("mrle");
  b.U32(0);
  b.U16(0);
  b.U16(0);
  b.U32(0);
  // Scale and rate: the rate divided by the scale is the number of frames a second.
  b.U32(1);
  b.U32(static_cast<std::uint32_t>(m.framesPerSecond));
  b.U32(0);
  b.U32(static_cast<std::uint32_t>(frameCount));
  b.U32(static_cast<std::uint32_t>(largest));
  b.U32(0xFFFFFFFFu);
  // A sample size of 0 says that the frames vary in size; the sound stream gives its fixed block
  // size in the same place.
  b.U32(0);
  b.U16(0);
  b.U16(0);
  b.U16(static_cast<unsigned>(m.width));
  b.U16(static_cast<unsigned>(m.height));
  b.End(vstrh);
  const std::size_t vstrf = b.Begin("strf");
  b.U32(40);
  b.U32(static_cast<std::uint32_t>(m.width));
  // A positive height means that the bottom row comes first, which is the order EncodeRle8 writes.
  b.U32(static_cast<std::uint32_t>(m.height));
  b.U16(1);
  b.U16(8);
  b.U32(1);  // run-length coded, 8 bits
  b.U32(static_cast<std::uint32_t>(m.width * m.height));
  b.U32(0);
  b.U32(0);
  b.U32(256);
  b.U32(0);
  // Bitmap palettes store blue, green, red and a spare byte, while the movie holds red first.
  for (const auto& c : m.palette) {
    b.U8(c[2]);
    b.U8(c[1]);
    b.U8(c[0]);
    b.U8(0);
  }
  b.End(vstrf);
  b.End(vstrl);

  if (!m.samples.empty()) {
    const std::size_t astrl = b.Begin("LIST", "strl");
    const std::size_t astrh = b.Begin("strh");
    b.Tag("auds");
    b.U32(0);
    b.U32(0);
    b.U16(0);
    b.U16(0);
    b.U32(0);
    // Here the scale is the block size and the rate is bytes a second, so for 16-bit mono 44100 /
    // 2 gives back 22050 samples a second. The length below is therefore in sample groups, not
    // bytes.
    b.U32(static_cast<std::uint32_t>(blockAlign));
    b.U32(static_cast<std::uint32_t>(m.sampleRate * blockAlign));
    b.U32(0);
    b.U32(totalSamples);
    b.U32(static_cast<std::uint32_t>(samplesPerFrame * blockAlign));
    b.U32(0xFFFFFFFFu);
    b.U32(static_cast<std::uint32_t>(blockAlign));
    for (int i = 0; i < 4; ++i) b.U16(0);
    b.End(astrh);
    const std::size_t astrf = b.Begin("strf");
    b.U16(1);  // PCM
    b.U16(static_cast<unsigned>(m.channels));
    b.U32(static_cast<std::uint32_t>(m.sampleRate));
    b.U32(static_cast<std::uint32_t>(m.sampleRate * blockAlign));
    b.U16(static_cast<unsigned>(blockAlign));
    b.U16(16);
    b.U16(0);
    b.End(astrf);
    b.End(astrl);
  }
  b.End(hdrl);

  struct IndexEntry {
    const char* tag;
    std::uint32_t offset, size;
  };
  std::vector<IndexEntry> index;
  const std::size_t movi = b.Begin("LIST", "movi");
  // movi is the position of the list's size field, so the type tag starts 4 bytes later. The first
  // chunk's tag follows that type, which makes its index offset 4.
  const std::size_t moviStart = movi + 4;  // offsets count from the list type
  std::size_t sample = 0;
  for (int i = 0; i < frameCount; ++i) {
    const std::size_t v = b.Begin("00dc");
    b.Put(video[i]);
    // v is the position of the size field, so the chunk's tag is at v - 4. The indexed size is the
    // data's own, without a pad byte.
    index.push_back({"00dc", static_cast<std::uint32_t>(v - 4 - moviStart), static_cast<std::uint32_t>(video[i].size())});
    b.End(v);
    // The sound of this frame's time (the last frame takes what is left).
    std::size_t count = i + 1 == frameCount ? totalSamples - std::min<std::size_t>(sample, totalSamples)
                                            : std::min<std::size_t>(samplesPerFrame, totalSamples - std::min<std::size_t>(sample, totalSamples));
    // Once the samples have run out, or if there were none, the frame stands without a sound chunk
    // and without an index entry for one.
    if (count == 0) continue;
    const std::size_t a = b.Begin("01wb");
    // sample and count are in groups, so both are multiplied by the channels to reach the
    // interleaved values.
    for (std::size_t s = 0; s < count * m.channels; ++s)
      b.U16(static_cast<std::uint16_t>(m.samples[sample * m.channels + s]));
    index.push_back({"01wb", static_cast<std::uint32_t>(a - 4 - moviStart),
                     static_cast<std::uint32_t>(count * blockAlign)});
    b.End(a);
    sample += count;
  }
  b.End(movi);
  // The index comes after the movi list is closed but inside the RIFF chunk, which is closed last
  // so that its size covers both.
  const std::size_t idx1 = b.Begin("idx1");
  for (const IndexEntry& e : index) {
    b.Tag(e.tag);
    b.U32(0x10);  // every frame is a key frame
    b.U32(e.offset);
    b.U32(e.size);
  }
  b.End(idx1);
  b.End(riff);
  return std::move(b.Data());
}

AviMovie MakeKitMovie(const std::string& name, int seconds, std::uint32_t seed) {
  AviMovie m;
  m.width = 320;
  m.height = 240;
  m.framesPerSecond = 15;
  // 0 black, 1 near white, 16..255 a ramp of hues.
  m.palette[1][0] = m.palette[1][1] = m.palette[1][2] = 248;
  // The 240 steps go once round the colour circle, with the three channels a third of a turn apart
  // and values between 36 and 156. The seed turns the starting point by whole degrees.
  for (int i = 16; i < 256; ++i) {
    const double h = (i - 16) / 240.0 * 6.283185307 + (seed % 360) * 0.0174533;
    m.palette[i][0] = static_cast<std::uint8_t>(96 + 60 * std::sin(h));
    m.palette[i][1] = static_cast<std::uint8_t>(96 + 60 * std::sin(h + 2.094));
    m.palette[i][2] = static_cast<std::uint8_t>(96 + 60 * std::sin(h + 4.189));
  }
  const int frames = seconds * m.framesPerSecond;
  for (int f = 0; f < frames; ++f) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(m.width) * m.height);
    // Bands are 8 rows high and shift by two colours a frame; the remainder keeps them within
    // 16..255. Row 80 of frame 3 gets 16 + 10 + 6 = 32. A row has one colour until something is
    // drawn over it, so it compresses to two pairs.
    for (int y = 0; y < m.height; ++y)
      std::fill_n(px.begin() + static_cast<std::ptrdiff_t>(y) * m.width, m.width,
                  static_cast<std::uint8_t>(16 + (y / 8 + f * 2) % 240));
    // A black square crossing the picture shows the motion.
    const int sx = (f * 5) % (m.width - 24);
    for (int y = 200; y < 224; ++y) std::fill_n(px.begin() + static_cast<std::ptrdiff_t>(y) * m.width + sx, 24, 0);
    DrawText(px, m.width, m.height, 16, 16, 6, name, 1);
    // The black panel is laid before the number, which would otherwise stand on the moving bands.
    for (int y = 80; y < 180; ++y) std::fill_n(px.begin() + static_cast<std::ptrdiff_t>(y) * m.width + 60, 200, 0);
    DrawNumber(px.data(), m.width, 60, 80, 200, 100, f + 1, 1);
    m.frames.push_back(std::move(px));
  }
  // A soft tone that steps up each second, faded in and out.
  m.sampleRate = 22050;
  m.channels = 1;
  const int total = seconds * m.sampleRate;
  for (int i = 0; i < total; ++i) {
    const double t = static_cast<double>(i) / m.sampleRate;
    // The cast drops the fraction, so the pitch holds for a whole second and then rises by a
    // quarter: 220, 275, 343.75 and so on.
    const double freq = 220.0 * std::pow(1.25, static_cast<int>(t));
    // The smallest of the three wins: the volume climbs over the first quarter second, stays at 1,
    // and falls over the last quarter.
    const double fade = std::min({1.0, t * 4, (seconds - t) * 4});
    m.samples.push_back(static_cast<std::int16_t>(4000 * fade * std::sin(6.283185307 * freq * t)));
  }
  return m;
}

// An empty string means success. The first failure ends the work with its error text, and a movie
// already written stays on disk.
std::string WriteMovieKit(const std::filesystem::path& dir, std::uint32_t seed) {
  const std::filesystem::path folder = dir / "Movie";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return folder.string() + ": " + ec.message();
  for (const char* name : {"opening", "ending"}) {
    // Both movies get the same seed and length, so they differ only in the name drawn on them.
    const auto bytes = WriteAvi(MakeKitMovie(name, 4, seed));
    const std::string path = (folder / (std::string(name) + ".avi")).string();
    std::string error;
    if (!tavo::sys::WriteFileAtomic(path, bytes, &error)) return error;
  }
  return {};
}

namespace {
TAVO_DATAKIT_PART("movies", WriteMovieKit);
}  // namespace

}  // namespace tavo::tool
