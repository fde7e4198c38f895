/*
 * Turns message sources into bytecode and packs it into two archives. CompileMessageFile reads the
 * sources of one folder into a single map, CompileMessageSource cuts each into messages, and
 * CompileBody splits a body into plain text and {directives}. BodyCompiler parses a directive with
 * Lexer and writes through the same Emitter as the text, so the guard on byte 5 spans both. Errors
 * inside a body travel as exceptions up to CompileMessageSource; from there on a returned string
 * is the reason, and an empty one means success. BuildMessageBlocks lays out the finished map only
 * after every source has compiled.
 */
#include "platform/sys/Files.h"
#include "tools/MessageCompiler.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tools/Big5.h"
#include "tools/KitBiographies.h"

namespace tavo::tool {

// The order matters: MsgCommand picks the entry by bit 31 of the id, and CompileMessageFile adds
// the biographies to the entry at index 1.
const MessageFileInfo kMessageFiles[2] = {{kMessageFileName, "M_Msg", kMessageHighestBlock},
                                          {kBushouMessageFileName, "M_BFile", kBushouMessageHighestBlock}};

namespace {

// Thrown only by Fail and caught in CompileMessageSource, which adds the source name, line and
// message id that the parser does not know.
struct CompileError {
  std::string why;
};

[[noreturn]] void Fail(std::string why) { throw CompileError{std::move(why)}; }

// Structure codes.
enum : int { kIf = 4, kEnd = 5, kOpen = 6, kClose = 7, kElse = 8 };

// Bytecode with one safeguard: the interpreter finds structure codes (5, 5,
// k) by scanning bytes, so a loose byte 5 (officer parameter 5, a message id)
// is never allowed to run into another 5.
class Emitter {
 public:
  // Writes a byte that may be a 5 by chance. Two loose fives in a row come out as 5 0 5, so they
  // cannot look like the start of a structure code.
  void Loose(unsigned char b) {
    if (loose5_ && b == 5) out_.push_back('\0');
    Raw(b);
  }
  // Writes the byte without padding but still notes a 5, so that the next Loose or Structure call
  // can pad after it.
  void Raw(unsigned char b) {
    out_.push_back(static_cast<char>(b));
    loose5_ = b == 5;
  }
  // A loose 5 just before would shift the pattern a scanner sees, so a 0 parts them. The flag is
  // cleared even after kEnd, whose own last byte is a 5, because that byte belongs to the code.
  void Structure(int k) {
    if (loose5_) out_.push_back('\0');
    out_ += "\x05\x05";
    out_.push_back(static_cast<char>(k));
    loose5_ = false;
  }
  // Low byte first. Raw keeps padding from slipping between the two bytes; a high byte of 5 gets
  // its 0 behind it instead. Id 1285 (0x0505) is written as 5 5 0.
  void Id(long id) {
    Raw(static_cast<unsigned char>(id & 0xFF));
    Raw(static_cast<unsigned char>(id >> 8));
    if (((id >> 8) & 0xFF) == 5) Raw(0);
  }
  std::string& Bytes() { return out_; }

 private:
  std::string out_;
  bool loose5_ = false;
};

struct ParamKind {
  const char* name;
  // Code of the first of five parameters; the digit in the name is added less one, so city3 is 61
  // + 2 = 63 and officer5 is 5.
  int base;
  int type;        // object type code, -1 for numbers and texts
  int nameColumn;  // the list column holding an object's name
};

constexpr ParamKind kParamKinds[] = {
    {"officer", 1, 1, 2},   {"province", 11, 0, 1},  {"emperor", 21, 2, 1}, {"treasure", 31, 4, 1},
    {"force", 41, 3, 2},    {"title", 51, 7, 1},     {"city", 61, 8, 1},    {"rank", 71, 5, 1},
    {"place", 81, 6, 1},    {"number", 101, -1, -1}, {"text", 121, -1, -1},
};

// The set-tests 16-24 by kind, in their order.
constexpr const char* kSetTestOrder[9] = {"officer", "city",  "force", "treasure", "province",
                                          "emperor", "title", "rank",  "place"};

struct Function {
  const char* name;
  // Written as 201 + n. The numbers 16 to 24 missing from the table belong to is_set, which Call
  // handles on its own.
  int n;
  const char* args;  // E expression, A officer, C city
};

constexpr Function kFunctions[] = {
    {"percent", 0, "E"},      {"random", 1, "E"},     {"keyed", 2, "E"},       {"parent", 3, "AA"},
    {"sibling", 4, "AA"},     {"relative", 5, "AA"},  {"allied", 6, "AA"},     {"friendship", 7, "AA"},
    {"aishou", 8, "AA"},      {"has_item", 9, "AE"},  {"has_kind", 10, "AE"},  {"scenario", 11, ""},
    {"year", 12, ""},         {"season", 13, ""},     {"month", 14, ""},       {"same_force", 15, "AA"},
    {"reputation", 25, "AC"}, {"intimacy", 26, "AA"}, {"knowledge", 27, "AC"},
};

struct Attribute {
  const char* name;
  int byte;
  // Needed for the lookup, as the same byte serves two kinds: 241 is emperor_rank for an officer
  // and own_name for a force.
  const char* kind;  // the kind it belongs to
};

constexpr Attribute kAttributes[] = {
    {"emperor_rank", 241, "officer"}, {"second_rank", 242, "officer"}, {"third_rank", 243, "officer"},
    {"fourth_rank", 244, "officer"},  {"male", 245, "officer"},        {"female", 246, "officer"},
    {"gunshi", 247, "officer"},       {"azana", 248, "officer"},       {"gold", 249, "officer"},
    {"own_name", 241, "force"},
};

struct Param {
  const ParamKind* kind;
  // The finished byte, base plus digit, ready to be written after the marker 2.
  int code;
};

// Tokens of a directive.
class Lexer {
 public:
  // Keeps only a view, so the directive's text must outlive the lexer.
  explicit Lexer(std::string_view s) : s_(s) {}
  void SkipSpace() {
    while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
  }
  bool AtEnd() {
    SkipSpace();
    return i_ >= s_.size();
  }
  char Peek() {
    SkipSpace();
    return i_ < s_.size() ? s_[i_] : '\0';
  }
  // Moves on only if the symbol comes next; otherwise nothing but space is skipped, so callers can
  // try one symbol after another. The word check keeps "if" from matching the start of a longer
  // name, and also means {call 12} needs its space.
  bool Accept(std::string_view sym) {
    SkipSpace();
    if (s_.substr(i_, sym.size()) != sym) return false;
    // A word must not continue into a longer word.
    if (std::isalpha(static_cast<unsigned char>(sym.back())) && i_ + sym.size() < s_.size() &&
        (std::isalnum(static_cast<unsigned char>(s_[i_ + sym.size()])) || s_[i_ + sym.size()] == '_'))
      return false;
    i_ += sym.size();
    return true;
  }
  void Expect(std::string_view sym) {
    if (!Accept(sym)) Fail("expected '" + std::string(sym) + "' in {" + std::string(s_) + "}");
  }
  std::string Word() {
    SkipSpace();
    std::size_t j = i_;
    while (j < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[j])) || s_[j] == '_')) ++j;
    std::string w(s_.substr(i_, j - i_));
    i_ = j;
    return w;
  }
  // Returns the digits as text, so that callers can limit the length before converting and no
  // conversion can overflow.
  std::string Digits() {
    SkipSpace();
    std::size_t j = i_;
    while (j < s_.size() && std::isdigit(static_cast<unsigned char>(s_[j]))) ++j;
    std::string d(s_.substr(i_, j - i_));
    i_ = j;
    return d;
  }
  std::string_view Text() const { return s_; }

 private:
  std::string_view s_;
  std::size_t i_ = 0;
};

// One object serves one message body, because the stack of open ifs has to last from one directive
// to the next.
class BodyCompiler {
 public:
  BodyCompiler(Emitter& e) : e_(e) {}

  // Keywords are tried first, and whatever matches none is compiled as an output. An {if}, {elif},
  // {else}, {/if} chain gives the structure codes 4 6, 7 8 4 6, 7 8 6 and 7, with each condition
  // between its 4 and 6 and each branch's text after its 6.
  void Directive(std::string_view text) {
    Lexer lx(text);
    if (lx.Accept("if")) {
      e_.Structure(kIf);
      Condition(lx);
      e_.Structure(kOpen);
      ifs_.push_back({});
    } else if (lx.Accept("elif")) {
      // An {elif} adds no frame of its own, which is why one {/if} closes the whole chain. Once
      // {else} has been seen, neither a further {elif} nor a second {else} is taken.
      if (ifs_.empty() || ifs_.back().hasElse) Fail("{elif} without an open {if}");
      // An else with its if right after it: one else-if, closed with the
      // chain's one close.
      e_.Structure(kClose);
      e_.Structure(kElse);
      e_.Structure(kIf);
      Condition(lx);
      e_.Structure(kOpen);
    } else if (lx.Accept("else")) {
      if (ifs_.empty() || ifs_.back().hasElse) Fail("{else} without an open {if}");
      e_.Structure(kClose);
      e_.Structure(kElse);
      e_.Structure(kOpen);
      ifs_.back().hasElse = true;
    } else if (lx.Accept("/if")) {
      if (ifs_.empty()) Fail("{/if} without an {if}");
      e_.Structure(kClose);
      ifs_.pop_back();
    } else if (const bool call = lx.Accept("call"); call || lx.Accept("jump")) {
      const std::string d = lx.Digits();
      // More than five digits are turned into -1 before conversion; five digits that are too
      // large, such as 70000, fail the range test below.
      const long id = d.empty() || d.size() > 5 ? -1 : std::strtol(d.c_str(), nullptr, 10);
      if (id < 0 || id > 0xFFFF) Fail("a message id 0-65535 is needed in {" + std::string(text) + "}");
      e_.Loose(1);
      e_.Loose(call ? 'C' : 'J');
      e_.Id(id);
    } else if (lx.Accept("return")) {
      e_.Loose(1);
      e_.Loose('R');
      Expression(lx);
    } else if (lx.Accept("select")) {
      e_.Loose(1);
      e_.Loose('S');
      Expression(lx);
    } else if (lx.Accept("end")) {
      // The same code that CompileBody puts at the end of every body.
      e_.Structure(kEnd);
    } else if (lx.Accept("set")) {
      // The equals sign is only checked, not written: {set officer2 = officer1} becomes 1 'M' 2 2
      // 2 1.
      e_.Loose(1);
      e_.Loose('M');
      const Param p = ReadParam(lx, lx.Word());
      if (p.kind->type < 0) Fail("only object parameters can be set");
      e_.Loose(2);
      e_.Loose(static_cast<unsigned char>(p.code));
      lx.Expect("=");
      Expression(lx);
    } else if (lx.Accept("hook")) {
      e_.Loose(1);
      e_.Loose('F');
    } else if (lx.Accept("single")) {
      e_.Loose(27);
      e_.Loose('k');
    } else if (lx.Accept("double")) {
      e_.Loose(27);
      e_.Loose('H');
    } else if (lx.Accept("byte")) {
      while (!lx.AtEnd()) {
        const std::string d = lx.Digits();
        if (d.empty() || d.size() > 3 || std::stoi(d) > 255) Fail("{byte} takes numbers 0-255");
        // Raw on purpose: the numbers must come out exactly as listed, so {byte 5 5} is not padded
        // between its fives.
        e_.Raw(static_cast<unsigned char>(std::stoi(d)));
      }
      return;
    } else {
      // An output: it must start with a parameter, whose code 2 marks it.
      if (std::isdigit(static_cast<unsigned char>(lx.Peek())))
        Fail("an output must start with a parameter or a function: {" + std::string(text) + "}");
      // BareObjectOutput leaves the lexer untouched when it answers false, so Expression still
      // starts at the first word.
      if (!BareObjectOutput(lx, text)) Expression(lx);
    }
    if (!lx.AtEnd()) Fail("unexpected text in {" + std::string(text) + "}");
  }

  void Finish() {
    // An {if} left open can only be noticed once the whole body has been read, so CompileBody
    // calls this after its last directive.
    if (!ifs_.empty()) Fail("{if} without {/if}");
  }

 private:
  struct IfFrame {
    bool hasElse = false;
  };

  static const ParamKind* KindNamed(std::string_view name) {
    for (const auto& k : kParamKinds)
      if (name == k.name) return &k;
    return nullptr;
  }

  Param ReadParam(Lexer&, const std::string& word) {
    std::size_t split = word.size();
    while (split > 0 && std::isdigit(static_cast<unsigned char>(word[split - 1]))) --split;
    const ParamKind* kind = KindNamed(std::string_view(word).substr(0, split));
    const std::string digits = word.substr(split);
    // Exactly one digit from 1 to 5 is allowed; "officer12" has two trailing digits and is refused
    // rather than read as officer1.
    if (!kind || digits.size() != 1 || digits[0] < '1' || digits[0] > '5')
      Fail("unknown parameter '" + word + "' (officer1-5, city1-5, number1-5, text1-5 …)");
    return {kind, kind->base + (digits[0] - '1')};
  }

  // {officer1} alone writes the officer's name. The reader takes the byte
  // after an object parameter as its attribute, so the name column must be
  // written out: left bare, the text that follows would be read as one.
  bool BareObjectOutput(Lexer& lx, std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    std::size_t split = text.size();
    while (split > 0 && std::isdigit(static_cast<unsigned char>(text[split - 1]))) --split;
    // No trailing digit, or nothing but digits, cannot be a bare parameter. A longer text such as
    // "officer1 + 2" fails the name lookup below instead.
    if (split == 0 || split == text.size()) return false;
    const ParamKind* kind = KindNamed(text.substr(0, split));
    if (!kind || kind->type < 0) return false;
    const Param p = ReadParam(lx, lx.Word());
    e_.Loose(2);
    e_.Loose(static_cast<unsigned char>(p.code));
    // For {officer1} the bytes are 2 1 102: marker, parameter code, and 100 plus name column 2.
    e_.Loose(static_cast<unsigned char>(100 + kind->nameColumn));
    return true;
  }

  // Unlike a bare output, an argument gets no attribute byte: the function works on the object
  // itself, not on its name.
  void ObjectArgument(Lexer& lx, const char* kindName) {
    const std::string w = lx.Word();
    const Param p = ReadParam(lx, w);
    if (std::string_view(p.kind->name) != kindName) Fail("'" + w + "' is not a " + kindName + " parameter");
    e_.Loose(2);
    e_.Loose(static_cast<unsigned char>(p.code));
  }

  void Operand(Lexer& lx) {
    if (std::isdigit(static_cast<unsigned char>(lx.Peek()))) {
      const std::string d = lx.Digits();
      // Ten digits are the most a 32-bit number needs, and testing the length first keeps stoull
      // from throwing. The number is then written as its ASCII digits, not as a binary value.
      if (d.size() > 10 || std::stoull(d) > 0xFFFFFFFFull) Fail("number too large: " + d);
      for (char c : d) e_.Loose(static_cast<unsigned char>(c));
      return;
    }
    const std::string w = lx.Word();
    if (w.empty()) Fail("an operand is missing in {" + std::string(lx.Text()) + "}");
    if (lx.Accept("(")) {
      Call(lx, w);
      return;
    }
    const Param p = ReadParam(lx, w);
    e_.Loose(2);
    e_.Loose(static_cast<unsigned char>(p.code));
    // Without a dot the parameter stands as marker and code alone, which is what a comparison such
    // as officer1 = officer2 writes for each side.
    if (!lx.Accept(".")) return;
    if (p.kind->type < 0) Fail("'" + w + "' has no attributes");
    const std::string attr = lx.Word();
    if (attr == "col") {
      lx.Expect("(");
      const std::string d = lx.Digits();
      // The limit of 155 comes from the encoding: 100 + 155 = 255 is the largest value a byte
      // holds.
      if (d.empty() || d.size() > 3 || std::stoi(d) > 155) Fail("a column 0-155 is needed");
      lx.Expect(")");
      e_.Loose(static_cast<unsigned char>(100 + std::stoi(d)));
      return;
    }
    for (const auto& a : kAttributes) {
      if (attr == a.name && std::string_view(a.kind) == p.kind->name) {
        e_.Loose(static_cast<unsigned char>(a.byte));
        return;
      }
    }
    Fail("unknown attribute '" + attr + "' of " + p.kind->name);
  }

  // Entered with the opening bracket already taken by Operand. Neither commas nor the closing
  // bracket are written: friendship(officer1, officer2) gives 2 208 2 1 2 2.
  void Call(Lexer& lx, const std::string& name) {
    e_.Loose(2);
    if (name == "is_set") {
      const std::string w = lx.Word();
      const Param p = ReadParam(lx, w);
      const auto* it = std::find_if(std::begin(kSetTestOrder), std::end(kSetTestOrder),
                                    [&](const char* k) { return std::string_view(k) == p.kind->name; });
      if (it == std::end(kSetTestOrder)) Fail("is_set takes an object parameter");
      // The position in kSetTestOrder decides the code, so that array must not be reordered. For
      // is_set(city1) the position is 1, giving 201 + 16 + 1 = 218, and the bytes 2 218 2 61.
      e_.Loose(static_cast<unsigned char>(201 + 16 + (it - std::begin(kSetTestOrder))));
      e_.Loose(2);
      e_.Loose(static_cast<unsigned char>(p.code));
      lx.Expect(")");
      return;
    }
    const Function* f = nullptr;
    for (const auto& fn : kFunctions)
      if (name == fn.name) f = &fn;
    if (!f) Fail("unknown function '" + name + "'");
    e_.Loose(static_cast<unsigned char>(201 + f->n));
    // Walks the signature letter by letter; an empty one, as for year, goes straight to the
    // closing bracket.
    for (const char* a = f->args; *a; ++a) {
      if (a != f->args) lx.Expect(",");
      if (*a == 'E')
        Expression(lx);
      else
        ObjectArgument(lx, *a == 'A' ? "officer" : "city");
    }
    lx.Expect(")");
  }

  // Operators are written in source order with no precedence and no grouping brackets, so {number1
  // + 5} is 2 101 3 '+' '5' and a longer chain simply goes on the same way.
  void Expression(Lexer& lx) {
    Operand(lx);
    for (;;) {
      const char c = lx.Peek();
      if (c != '+' && c != '-' && c != '*' && c != '/' && c != '%') return;
      lx.Accept(std::string_view(&c, 1));
      e_.Loose(3);
      e_.Loose(static_cast<unsigned char>(c));
      Operand(lx);
    }
  }

  void Comparison(Lexer& lx) {
    Expression(lx);
    // Longer symbols stand before their own beginnings; with "<" ahead of "<=", the "=" would be
    // left over and fail as an operand.
    static const std::pair<const char*, char> kRelations[] = {{"!=", '!'}, {"<=", '{'}, {">=", '}'}, {"==", '='},
                                                              {"<", '<'},  {">", '>'},  {"=", '='}};
    // If no relation follows, the expression alone is the condition, as in {if is_set(city1)}.
    // Only one relation is taken, so a chained a < b < c ends in an error about unexpected text.
    for (const auto& [sym, code] : kRelations) {
      if (lx.Accept(sym)) {
        e_.Loose(4);
        e_.Loose(static_cast<unsigned char>(code));
        Expression(lx);
        return;
      }
    }
  }

  // Joins comparisons in source order; "and" gets no precedence over "or" here, and brackets
  // cannot group them.
  void Condition(Lexer& lx) {
    Comparison(lx);
    for (;;) {
      char joiner;
      if (lx.Accept("&&") || lx.Accept("and"))
        joiner = '&';
      else if (lx.Accept("||") || lx.Accept("or"))
        joiner = '|';
      else
        return;
      e_.Loose(6);
      e_.Loose(static_cast<unsigned char>(joiner));
      Comparison(lx);
    }
  }

  Emitter& e_;
  // One entry for each {if} still open, the innermost last.
  std::vector<IfFrame> ifs_;
};

void EmitText(Emitter& e, const std::string& utf8) {
  if (utf8.empty()) return;
  std::string big5, bad;
  if (!Utf8ToBig5(utf8, big5, &bad)) Fail("'" + bad + "' cannot be written in Big5");
  for (unsigned char b : big5) {
    // Bytes 1 to 6 introduce codes in the bytecode and 27 starts the {single} and {double} pairs,
    // so text may not contain them. Only 8, 9 and 10 pass among the control characters.
    if (b < 0x20 && b != 8 && b != 9 && b != 10) Fail("control character in text");
    e.Loose(b);
  }
}

// Text is gathered until a directive begins and is written before it, which keeps the source order
// and hands whole UTF-8 characters to the Big5 conversion. "{{" stands for one brace, while a lone
// "}" is ordinary text. An empty body still yields 5 5 5.
std::string CompileBody(const std::string& body) {
  Emitter e;
  BodyCompiler bc(e);
  std::string text;
  for (std::size_t i = 0; i < body.size();) {
    if (body[i] == '{' && i + 1 < body.size() && body[i + 1] == '{') {
      text += '{';
      i += 2;
      continue;
    }
    if (body[i] != '{') {
      text += body[i++];
      continue;
    }
    const std::size_t close = body.find('}', i);
    if (close == std::string::npos) Fail("'{' without '}'");
    EmitText(e, text);
    text.clear();
    bc.Directive(std::string_view(body).substr(i + 1, close - i - 1));
    i = close + 1;
  }
  EmitText(e, text);
  bc.Finish();
  e.Structure(kEnd);
  return e.Bytes();
}

}  // namespace

// A message is compiled when the next @ line or the end of the source is reached. On failure,
// messages finished earlier stay in out.
std::string CompileMessageSource(std::string_view source, const std::string& name, MessageMap& out) {
  std::istringstream in{std::string(source)};
  std::string line;
  int lineNo = 0;
  int id = -1;
  int idLine = 0;
  std::string body;
  bool joinNext = false;
  bool started = false;
  auto finish = [&]() -> std::string {
    if (id < 0) return {};
    while (!body.empty() && body.back() == '\n') body.pop_back();
    try {
      out[id] = CompileBody(body);
    } catch (const CompileError& err) {
      // Gives the line of the @ header, not the line within the body where the error lies.
      return name + ":" + std::to_string(idLine) + ": message " + std::to_string(id) + ": " + err.why;
    }
    return {};
  };
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Comment lines leave joinNext alone, so one may stand between a line ending in a backslash
    // and its continuation.
    if (!line.empty() && line[0] == '#') continue;
    if (!line.empty() && line[0] == '@') {
      // Has to run before the id is replaced, and before the duplicate test, which would otherwise
      // miss a repeat of the message just above.
      if (std::string failure = finish(); !failure.empty()) return failure;
      std::size_t j = 1;
      while (j < line.size() && std::isdigit(static_cast<unsigned char>(line[j]))) ++j;
      const std::string digits = line.substr(1, j - 1);
      const std::string rest = line.substr(j);
      const std::size_t nonSpace = rest.find_first_not_of(" \t");
      if (digits.empty() || digits.size() > 5 || std::stol(digits) > 0xFFFF ||
          (nonSpace != std::string::npos && rest[nonSpace] != '#'))
        return name + ":" + std::to_string(lineNo) + ": a message starts with @ID (0-65535)";
      id = static_cast<int>(std::stol(digits));
      // The map is shared by all sources of a file, so this also catches an id already used in an
      // earlier source.
      if (out.count(id)) return name + ":" + std::to_string(lineNo) + ": message " + digits + " is defined twice";
      idLine = lineNo;
      body.clear();
      joinNext = false;
      started = false;
      continue;
    }
    if (id < 0) {
      if (line.find_first_not_of(" \t") == std::string::npos) continue;
      return name + ":" + std::to_string(lineNo) + ": text before the first @ID";
    }
    // The break goes before a line rather than after it, so that a trailing backslash can cancel
    // it: "ab\" and "cd" give "abcd". Blank lines at the start of a message are kept; finish drops
    // those at its end.
    if (started && !joinNext) body += '\n';
    joinNext = !line.empty() && line.back() == '\\';
    if (joinNext) line.pop_back();
    body += line;
    started = true;
  }
  return finish();
}

std::string BuildMessageBlocks(const MessageMap& messages, int highestBlock, std::vector<Bytes>& blocks) {
  blocks.assign(static_cast<std::size_t>(highestBlock) + 1, Bytes{});
  for (int b = 0; b <= highestBlock; ++b) {
    const int first = b == 0 ? 0 : b * 1000;
    // Reaches up to the highest id in use, gaps included. With only 1000 and 1003 present it is 4:
    // the table ends at byte 10, the shared empty text lies there, and message 1000 starts at 13.
    int count = 0;
    for (auto it = messages.lower_bound(first); it != messages.end() && it->first < first + 1000; ++it)
      count = it->first - first + 1;
    std::string block(2 + 2 * static_cast<std::size_t>(count), '\0');
    block[0] = static_cast<char>(count & 0xFF);
    block[1] = static_cast<char>(count >> 8);
    const std::size_t empty = block.size();
    if (count > 0) block += "\x05\x05\x05";  // shared by the ids without a text
    for (int i = 0; i < count; ++i) {
      std::size_t at = empty;
      if (auto it = messages.find(first + i); it != messages.end()) {
        at = block.size();
        block += it->second;
      }
      // Offsets count from the start of the block and are stored in 16 bits, so a text starting
      // later could not be addressed.
      if (at > 0xFFFF) return "block " + std::to_string(b) + " is larger than 65,535 bytes";
      block[2 + 2 * i] = static_cast<char>(at & 0xFF);
      block[3 + 2 * i] = static_cast<char>(at >> 8);
    }
    // Block 0 has an area to itself and every other block must fit the rest of the buffer. These
    // are the same two sizes MsgCommand passes to Open.
    const std::size_t room = b == 0 ? kMessageBlockArea : kMessageBufferSize - kMessageBlockArea;
    if (block.size() > room)
      return "block " + std::to_string(b) + " holds " + std::to_string(block.size()) + " bytes, more than its " +
             std::to_string(room);
    blocks[static_cast<std::size_t>(b)].assign(block.begin(), block.end());
  }
  // The loop above does not visit ids past the last block, so without this test they would vanish
  // silently.
  if (!messages.empty() && messages.rbegin()->first / 1000 > highestBlock)
    return "message " + std::to_string(messages.rbegin()->first) + " lies beyond block " + std::to_string(highestBlock);
  return {};
}

std::string CompileMessageFile(const std::filesystem::path& sourceDir, const MessageFileInfo& info,
                               const std::filesystem::path& outDir) {
  namespace fs = std::filesystem;
  const fs::path folder = sourceDir / info.folder;
  std::vector<fs::path> sources;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return folder.string() + ": no such folder of message sources";
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().extension() == ".txt") sources.push_back(entry.path());
  if (ec) return folder.string() + ": " + ec.message();
  // An empty file would be written as if every text had been taken away.
  if (sources.empty()) return folder.string() + ": holds no message source (*.txt)";
  // A directory is listed in no fixed order; sorting makes the first error reported the same on
  // every run.
  std::sort(sources.begin(), sources.end());
  MessageMap messages;
  for (const auto& path : sources) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!tavo::sys::ReadWholeFile(path.string(), bytes, &error)) return "cannot read " + error;
    const std::string text(bytes.begin(), bytes.end());
    if (std::string failure = CompileMessageSource(text, path.string(), messages); !failure.empty()) return failure;
  }
  // The officers' file also carries the sample world's biographies, each
  // where no source has written one of its own.
  if (std::string_view(info.folder) == kMessageFiles[1].folder)
    for (int person = 0; person < kBiographyPersons; ++person) {
      const int id = BiographyMessageId(person);
      // Works only because all sources have been read by now: a text written by hand wins over the
      // sample one.
      if (messages.count(id)) continue;
      const std::string source = "@" + std::to_string(id) + "\n" + KitBiography(person) + "\n";
      if (std::string failure = CompileMessageSource(source, "biography", messages); !failure.empty()) return failure;
    }
  std::vector<Bytes> blocks;
  if (std::string failure = BuildMessageBlocks(messages, info.highestBlock, blocks); !failure.empty())
    return std::string(info.fileName) + ": " + failure;
  // The archive is written last, so an error in any source leaves an existing output file as it
  // was.
  return WriteArchive((outDir / info.fileName).string(), blocks);
}

// Stops at the first failure; if the second file fails, the first has already been written.
std::string CompileMessageFiles(const std::filesystem::path& sourceDir, const std::filesystem::path& outDir) {
  for (const auto& info : kMessageFiles)
    if (std::string failure = CompileMessageFile(sourceDir, info, outDir); !failure.empty()) return failure;
  return {};
}

std::filesystem::path MessageSourceDir() {
  // A variable that is set but empty counts as not set.
  if (const char* env = std::getenv("TAVO_MESSAGES_DIR"); env && *env) return env;
  return std::filesystem::path(TAVO_SOURCE_ROOT) / "data" / "messages";
}

}  // namespace tavo::tool
