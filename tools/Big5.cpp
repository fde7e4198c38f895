#include "tools/Big5.h"

#include <iconv.h>

#include <cerrno>

#include "platform/text/Big5.h"

namespace tavo::tool {

namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  // Converts all it can; returns the position of the first byte it could not.
  std::size_t Convert(std::string_view in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size();
    char buffer[4096];
    while (left > 0) {
      char* dst = buffer;
      std::size_t room = sizeof buffer;
      const std::size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      if (r == static_cast<std::size_t>(-1) && errno != E2BIG) break;
    }
    return in.size() - left;
  }

 private:
  iconv_t cd_;
};

// Opening a converter loads its tables, which costs far more than most of
// the short texts converted; each thread keeps one of each direction and
// Convert starts it afresh every time.
Converter& ToBig5() {
  thread_local Converter c("CP950", "UTF-8");
  return c;
}
Converter& FromBig5() {
  thread_local Converter c("UTF-8", "CP950");
  return c;
}

}  // namespace

bool Utf8ToBig5(std::string_view utf8, std::string& big5, std::string* bad) {
  Converter& c = ToBig5();
  if (!c.Ok()) return false;
  const std::size_t done = c.Convert(utf8, big5);
  if (done == utf8.size()) return true;
  if (bad) {
    std::size_t n = 1;
    while (done + n < utf8.size() && (static_cast<unsigned char>(utf8[done + n]) & 0xC0) == 0x80) ++n;
    *bad = std::string(utf8.substr(done, n));
  }
  return false;
}

std::string_view CutBig5Text(std::string_view big5, std::size_t bytes) {
  std::size_t n = 0;
  while (n < big5.size()) {
    const std::size_t k = text::CharLength(big5.data() + n, big5.size() - n);
    if (n + k > bytes) break;
    n += k;
  }
  return big5.substr(0, n);
}

std::string Big5ToUtf8(std::string_view big5) {
  Converter& c = FromBig5();
  std::string out;
  if (!c.Ok()) return std::string(big5);
  while (!big5.empty()) {
    const std::size_t done = c.Convert(big5, out);
    if (done >= big5.size()) break;
    out += '?';
    big5.remove_prefix(done + 1);
  }
  return out;
}

}  // namespace tavo::tool
