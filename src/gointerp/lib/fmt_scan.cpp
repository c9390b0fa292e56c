/*
 * Implements the native side of fmt's scanning. DoScanNative wraps the string or reader in an
 * Input, builds a Scan over it, and either walks the operands with %v (DoScan) or walks the format
 * (DoScanf). Either way, each operand goes through ScanOne, which hands off to the operand's Scan
 * method or reads a token and stores it through the pointer. Failures are thrown as Failure values
 * and written into the results; Abort unwinds silently when the program itself must stop. While a
 * Scanner method runs, its Scan is listed in gScans under a fresh handle, so the scanState natives
 * can reach it through FindScan.
 */
#include "gointerp/lib/fmt_scan.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/gofmt.h"
#include "core/strconv.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

using runtime::Kind;
using runtime::Slot;
using runtime::Task;
using runtime::TypeDesc;

namespace {

// The end of a strconv.NumError's text; a bad base or bit size cannot come
// from the scanner's own tokens and reads as a syntax error.
const char* NumErrSuffix(core::NumErr e) {
  // Callers pass only a real error code here; kRange gets its own text and every other code reads
  // as a syntax error.
  return e == core::NumErr::kRange ? ": value out of range" : ": invalid syntax";
}
namespace fmtscan {

// Decoded runes are never negative, so -1 cannot be mistaken for input.
constexpr int32_t kEOF = -1;

// A newline is never counted as a space here, so each caller decides on newlines itself; kEOF and
// other negative values are not spaces either.
bool IsScanSpace(int32_t r) { return r != '\n' && r >= 0 && core::IsSpace(static_cast<char32_t>(r)); }

void AppendRune(std::string& out, int32_t r) { core::AppendRune(out, static_cast<char32_t>(r)); }

// A failure of the scan: io.EOF, io.ErrUnexpectedEOF, a text, or an error
// value of the program (owned).
struct Failure {
  // Code 1 is io.EOF, 2 is io.ErrUnexpectedEOF, 3 is the text below, and 4 is the interface in
  // err. The default is 3.
  int code = 3;
  std::string text;
  // Filled only for code 4, and then the Failure owns a reference to the program's error value.
  Slot err[2] = {};
};
Failure Text(std::string s) { return Failure{3, std::move(s), {}}; }
Failure Eof() { return Failure{1, {}, {}}; }
Failure UnexpectedEof() { return Failure{2, {}, {}}; }

// The program must stop (a call into it ended with a panic that is not
// ours, or the program was stopped): the native returns at once.
struct Abort {};

// Identity compare of both interface words; this is how the io.EOF value passed in by the Go side
// is recognized.
bool SameIface(const Slot* a, const Slot* b) { return a[0].cp == b[0].cp && a[1].u == b[1].u; }

// Releases the references held by an interface pair.
void DropIface(Task* t, Slot* v) { runtime::ReleaseValue(t->types.EmptyInterface(), v); }

// The input: the string itself, a RuneScanner, or a plain reader read a
// byte at a time.
class Input {
 public:
  // eof points at the io.EOF value among the native's arguments, which outlive the Input.
  Input(Task* t, const Slot* eof) : t_(t), eof_(eof) {}
  ~Input() {
    // The one-byte slice exists only if ReadByte made it, so it is released only then.
    if (buf_[3].p != nullptr) runtime::ReleaseValue(t_->types.SliceOf(t_->types.Basic(Kind::Uint8)), buf_);
  }
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Only a view is kept, so the program's string must stay alive for the whole scan.
  void SetString(std::string_view s) { str_ = s, kind_ = kString; }
  void SetReader(const Slot* r) {
    reader_[0] = r[0];
    reader_[1] = r[1];
    auto* dt = static_cast<const TypeDesc*>(r[0].cp);
    // A nil dynamic type cannot have methods, so it falls back to byte-at-a-time reads.
    kind_ = dt != nullptr && IsRuneScanner(dt) ? kRuneScanner : kPlain;
  }

  // The next rune and its size, or kEOF; a reader's error throws.
  int32_t Read(int* size) {
    switch (kind_) {
      case kString: {
        if (pos_ >= str_.size()) return kEOF;
        auto d = core::DecodeRune(str_.substr(pos_));
        // The size is kept so that Unread can step back by exactly this one rune.
        lastSize_ = d.size;
        pos_ += d.size;
        *size = static_cast<int>(d.size);
        return static_cast<int32_t>(d.rune);
      }
      case kRuneScanner:
        return ReadScanner(size);
      case kPlain:
        return ReadPlain(size);
    }
    return kEOF;
  }

  // Puts back the rune just read.
  void Unread() {
    switch (kind_) {
      case kString:
        pos_ -= lastSize_;
        // Zeroing the size makes a second Unread a no-op, so only one rune can be put back.
        lastSize_ = 0;
        return;
      case kRuneScanner: {
        Slot res[2] = {};
        // The error UnreadRune returns is dropped; only a failed call into the program aborts.
        if (native::CallMethod(t_, reader_, "UnreadRune", nullptr, 0, res) != runtime::Status::Ok) throw Abort{};
        DropIface(t_, res);
        return;
      }
      case kPlain:
        // ReadPlain keeps the last rune in peek_, so putting it back only means replaying it.
        havePeek_ = true;
        return;
    }
  }

 private:
  enum Src { kString, kRuneScanner, kPlain };

  // Both methods must exist. When their signatures are known, ReadRune must take nothing and give
  // three results, and UnreadRune nothing and one result. Unknown signatures are accepted.
  static bool IsRuneScanner(const TypeDesc* dt) {
    const runtime::Method* rr = dt->FindMethod("ReadRune");
    const runtime::Method* ur = dt->FindMethod("UnreadRune");
    if (rr == nullptr || ur == nullptr) return false;
    if (rr->type != nullptr && (!rr->type->params.empty() || rr->type->results.size() != 3)) return false;
    if (ur->type != nullptr && (!ur->type->params.empty() || ur->type->results.size() != 1)) return false;
    return true;
  }

  // An error the reader gave: end of input for io.EOF, else the scan fails
  // with it.
  void ReaderError(Slot* err) {
    // The reader's io.EOF just ends the input; its reference is dropped here.
    if (SameIface(err, eof_)) {
      DropIface(t_, err);
      return;
    }
    // Any other reader error ends the scan, and the thrown Failure takes over the reference.
    throw Failure{4, {}, {err[0], err[1]}};
  }

  int32_t ReadScanner(int* size) {
    Slot res[4] = {};
    if (native::CallMethod(t_, reader_, "ReadRune", nullptr, 0, res) != runtime::Status::Ok) throw Abort{};
    // res[2..3] is ReadRune's error. When it is non-nil, the rune and size in res[0..1] are
    // ignored.
    if (res[2].cp != nullptr) {
      ReaderError(res + 2);
      return kEOF;
    }
    *size = static_cast<int>(res[1].i);
    return static_cast<int32_t>(res[0].i);
  }

  // One byte from the reader, or -1 at its end.
  int ReadByte() {
    // pend_ holds bytes read past the end of the previous rune; they come back before the reader
    // is asked again.
    if (!pend_.empty()) {
      int b = static_cast<unsigned char>(pend_.front());
      pend_.erase(0, 1);
      return b;
    }
    // The one-byte buffer is made on first use and reused for every later Read call.
    if (buf_[3].p == nullptr) SetBytes(t_, buf_, std::string_view("\0", 1));
    for (;;) {
      Slot args[4] = {buf_[0], buf_[1], buf_[2], buf_[3]};
      Slot res[3] = {};
      if (native::CallMethod(t_, reader_, "Read", args, 4, res) != runtime::Status::Ok) throw Abort{};
      // A read of zero bytes with a nil error loops and asks again; any byte counts, even if an
      // error came with it.
      if (res[0].i > 0) {
        DropIface(t_, res + 1);
        return *static_cast<const unsigned char*>(buf_[0].cp);
      }
      if (res[1].cp != nullptr) {
        ReaderError(res + 1);
        return -1;
      }
    }
  }

  // Rebuilds UTF-8 from single bytes. The lead byte sets how many bytes to gather. Gathering stops
  // early at the end of input or at a byte that is not a continuation byte; that byte is still
  // appended, and anything the decoder does not use goes back to pend_.
  int32_t ReadPlain(int* size) {
    if (havePeek_) {
      havePeek_ = false;
      *size = peekSize_;
      return peek_;
    }
    int b = ReadByte();
    if (b < 0) return kEOF;
    std::string bytes(1, static_cast<char>(b));
    if (b >= 0x80) {
      // For example, a lead byte 0xE2 needs 3 bytes and 0xC3 needs 2. ASCII and stray continuation
      // bytes (0x80..0xBF) need just 1.
      size_t need = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
      while (bytes.size() < need) {
        int c = ReadByte();
        if (c < 0) break;
        bytes += static_cast<char>(c);
        if ((c & 0xC0) != 0x80) break;
      }
    }
    auto d = core::DecodeRune(bytes);
    if (d.size < bytes.size()) pend_.insert(0, bytes.substr(d.size));
    // Remembered so that Unread can hand the same rune and size out again.
    peek_ = static_cast<int32_t>(d.rune);
    peekSize_ = static_cast<int>(d.size);
    *size = peekSize_;
    return peek_;
  }

  Task* t_;
  const Slot* eof_;
  Src kind_ = kString;
  std::string_view str_;
  size_t pos_ = 0, lastSize_ = 0;
  Slot reader_[2] = {};
  Slot buf_[4] = {};
  // Bytes pushed back by ReadPlain, read before the reader is called again.
  std::string pend_;
  bool havePeek_ = false;
  int32_t peek_ = 0;
  int peekSize_ = 0;
};

// What an operand points at.
enum class Target { None, Bool, Int, Uint, Float, Complex, String, Bytes };

// The destination of one operand: its value category and bit size, the pointed-to type, and the
// raw address taken from the pointer.
struct Operand {
  Target target = Target::None;
  int bits = 0;
  const TypeDesc* elem = nullptr;
  uint8_t* at = nullptr;  // null: a nil pointer (stored through, it panics)
};

class Scan;

// The scans whose Scanner call is under way, by the handle of the
// ScanState they gave it.
std::mutex gScansMu;
// Handles start at 1 and only grow, so a stale or zero handle never finds a live Scan. Lookup is a
// linear search under the mutex.
std::vector<std::pair<uint64_t, Scan*>> gScans;
uint64_t gNextScan = 1;

// Gives null once the Scanner call for that handle has returned, so a ScanState kept past its call
// finds nothing.
Scan* FindScan(uint64_t id) {
  std::lock_guard<std::mutex> lk(gScansMu);
  for (auto& [k, s] : gScans)
    if (k == id) return s;
  return nullptr;
}

// Tracks the position within one operand. count_ counts runes against the width limit_. lineDone_
// marks that an ln form's newline has been read. lastOk_ records whether the last Get actually
// read something, so that Unget knows whether it may undo it.
class Scan {
 public:
  Scan(Task* t, Input& in, bool nlIsSpace, bool nlIsEnd, const TypeDesc* stateType, const Slot* eof)
      : t_(t), in_(in), nlIsSpace_(nlIsSpace), nlIsEnd_(nlIsEnd), stateType_(stateType), eof_(eof) {}

  // The next rune, or kEOF at the end of the input, of the width or of the
  // line (ln forms, once the newline was read).
  int32_t Get(int* size = nullptr) {
    int sz = 0;
    // After the line's newline or once the width is used up, the scan reports end without touching
    // the input.
    if (lineDone_ || count_ >= limit_) {
      lastOk_ = false;
      return kEOF;
    }
    int32_t r = in_.Read(&sz);
    if (r == kEOF) {
      lastOk_ = false;
      return kEOF;
    }
    lastOk_ = true;
    ++count_;
    // The newline itself is still returned; only the Gets after it see the end.
    if (nlIsEnd_ && r == '\n') lineDone_ = true;
    if (size != nullptr) *size = sz;
    return r;
  }

  void Unget() {
    // A Get that returned kEOF read nothing, so there is nothing to put back.
    if (!lastOk_) return;
    in_.Unread();
    lastOk_ = false;
    --count_;
    // lineDone_ can only be true after a successful Get if that rune was the newline, which has
    // now been put back.
    lineDone_ = false;
  }

  int32_t Peek() {
    int32_t r = Get();
    if (r != kEOF) Unget();
    return r;
  }

  // Reads the next rune when it is in `set`, keeping it in tok_.
  bool Accept(std::string_view set) {
    int32_t r = Get();
    if (r == kEOF) return false;
    // Only ASCII runes can match, since set is a list of bytes.
    if (r < 0x80 && set.find(static_cast<char>(r)) != std::string_view::npos) {
      AppendRune(tok_, r);
      return true;
    }
    Unget();
    return false;
  }

  // Skips spaces; a newline is one too unless the scan stops at newlines.
  void SkipSpace() {
    for (;;) {
      int32_t r = Get();
      if (r == kEOF) return;
      // A \r directly before \n is skipped, and the \n is handled on the next pass.
      if (r == '\r' && Peek() == '\n') continue;
      if (r == '\n') {
        if (nlIsSpace_) continue;
        // The ln and f forms (nlIsSpace_ false) refuse a newline where leading space is being
        // skipped.
        throw Text("unexpected newline");
      }
      if (!IsScanSpace(r)) {
        Unget();
        return;
      }
    }
  }

  void NotEOF() {
    // The end of input, of the width, or of the line all make this throw io.EOF.
    if (Peek() == kEOF) throw Eof();
  }

  int64_t Width(bool* ok) const {
    *ok = limit_ != kNoLimit;
    return *ok ? limit_ : 0;
  }

  int DoScan(const Slot* args);
  int done() const { return done_; }
  int DoScanf(std::string_view format, const Slot* args);

 private:
  static constexpr int64_t kNoLimit = std::numeric_limits<int64_t>::max();

  void ScanOne(char32_t verb, const Slot* arg);
  void CallScanner(const Slot* arg, char32_t verb);
  Operand OperandOf(const Slot* arg);
  void Store(const Operand& o, const Slot* v);

  void CheckVerb(char32_t verb, std::string_view ok, std::string_view what) {
    if (verb < 0x80 && ok.find(static_cast<char>(verb)) != std::string_view::npos) return;
    std::string msg = "bad verb '%";
    AppendRune(msg, static_cast<int32_t>(verb));
    msg += "' for ";
    msg += what;
    throw Text(std::move(msg));
  }

  bool ScanBool(char32_t verb);
  uint64_t ScanInt(char32_t verb, int bits, bool isSigned);
  int64_t ScanRune(int bits);
  std::string FloatToken();
  double ConvertFloat(const std::string& tok, int bits);
  void ScanComplex(char32_t verb, int bits, double* re, double* im);
  std::string ScanString(char32_t verb);
  std::string QuotedString();
  std::string HexString();

  bool Space(std::string_view format, size_t* i);
  int Advance(std::string_view format, size_t start);

  Task* t_;
  Input& in_;
  bool nlIsSpace_, nlIsEnd_;
  const TypeDesc* stateType_;
  const Slot* eof_;
  int64_t limit_ = kNoLimit;
  int64_t count_ = 0;
  bool lineDone_ = false;
  bool lastOk_ = false;
  std::string tok_;
  int done_ = 0;
};

// The operand must be a non-nil interface holding a pointer. Its underlying element kind picks the
// target and bit size, with int, uint and uintptr scanned as 64-bit. Only the raw address is kept
// after the temporary copy of the pointer is released.
Operand Scan::OperandOf(const Slot* arg) {
  auto* dt = static_cast<const TypeDesc*>(arg[0].cp);
  Operand o;
  if (dt == nullptr || dt->kind != Kind::Pointer) {
    throw Text("type not a pointer: " + (dt == nullptr ? std::string("<nil>") : dt->String()));
  }
  Slot v[2] = {};
  runtime::IfaceValue(dt, arg[1], v);
  o.at = static_cast<uint8_t*>(v[0].p);
  runtime::ReleaseValue(dt, v);
  o.elem = dt->elem;
  const TypeDesc* u = o.elem->underlying;
  auto set = [&](Target tg, int bits) {
    o.target = tg;
    o.bits = bits;
  };
  switch (u->kind) {
    case Kind::Bool:
      set(Target::Bool, 1);
      break;
    case Kind::Int8:
      set(Target::Int, 8);
      break;
    case Kind::Int16:
      set(Target::Int, 16);
      break;
    case Kind::Int32:
      set(Target::Int, 32);
      break;
    case Kind::Int:
    case Kind::Int64:
      set(Target::Int, 64);
      break;
    case Kind::Uint8:
      set(Target::Uint, 8);
      break;
    case Kind::Uint16:
      set(Target::Uint, 16);
      break;
    case Kind::Uint32:
      set(Target::Uint, 32);
      break;
    case Kind::Uint:
    case Kind::Uint64:
    case Kind::Uintptr:
      set(Target::Uint, 64);
      break;
    case Kind::Float32:
      set(Target::Float, 32);
      break;
    case Kind::Float64:
      set(Target::Float, 64);
      break;
    case Kind::Complex64:
      set(Target::Complex, 64);
      break;
    case Kind::Complex128:
      set(Target::Complex, 128);
      break;
    case Kind::String:
      set(Target::String, 0);
      break;
    case Kind::Slice:
      // Only slices of bytes are scannable; any other slice leaves the target at None and is
      // refused below.
      if (u->elem->kind == Kind::Uint8) set(Target::Bytes, 0);
      break;
    default:
      break;
  }
  // A nil pointer to a named type cannot be scanned into; one to a plain
  // type fails when the value is stored.
  if (o.target == Target::None || (o.at == nullptr && o.elem->Named())) {
    throw Text("can't scan type: " + dt->String());
  }
  return o;
}

void Scan::Store(const Operand& o, const Slot* v) {
  // Storing through a nil pointer raises a nil-pointer panic in the program and then unwinds the
  // native.
  if (o.at == nullptr) {
    (void)t_->PanicNil();
    throw Abort{};
  }
  runtime::StoreElem(o.elem, o.at, v);
}

// Calls the operand's Scan method with a ScanState standing for this scan.
void Scan::CallScanner(const Slot* arg, char32_t verb) {
  // The handle is made and listed under the mutex. The Unregister guard removes it on every exit,
  // including the throws below, so FindScan never returns a Scan that is gone.
  uint64_t id;
  {
    std::lock_guard<std::mutex> lk(gScansMu);
    id = gNextScan++;
    gScans.emplace_back(id, this);
  }
  struct Unregister {
    uint64_t id;
    ~Unregister() {
      std::lock_guard<std::mutex> lk(gScansMu);
      std::erase_if(gScans, [this](const auto& e) { return e.first == id; });
    }
  } unreg{id};
  Slot args[3] = {};
  // The ScanState argument is an interface made of stateType_ and the handle; the verb is passed
  // as a rune.
  args[0].cp = stateType_;
  args[1].u = id;
  args[2].i = static_cast<int32_t>(verb);
  Slot res[2] = {};
  // Only panics raised above this mark, that is during the Scan call, are recovered.
  const size_t mark = t_->panics.size();
  runtime::Status st = native::CallMethod(t_, arg, "Scan", args, 3, res);
  if (st == runtime::Status::Ok) {
    if (res[0].cp == nullptr) return;
    // io.EOF returned from a Scan method means its input ran out midway, so it becomes
    // io.ErrUnexpectedEOF.
    if (SameIface(res, eof_)) {
      DropIface(t_, res);
      throw UnexpectedEof();
    }
    throw Failure{4, {}, {res[0], res[1]}};
  }
  Slot pv[2] = {};
  if (st != runtime::Status::Panicked || !native::RecoverCall(t_, mark, pv)) throw Abort{};
  auto* pt = static_cast<const TypeDesc*>(pv[0].cp);
  // A fmt.scanFailure panic carries an error inside it. That error is unwrapped and reported like
  // a returned one, except that io.EOF stays io.EOF.
  if (pt != nullptr && pt->name == "scanFailure" && pt->pkg == "fmt") {
    Slot f[2] = {};
    runtime::IfaceValue(pt, pv[1], f);
    DropIface(t_, pv);
    if (SameIface(f, eof_)) {
      DropIface(t_, f);
      throw Eof();
    }
    throw Failure{4, {}, {f[0], f[1]}};
  }
  if (SameIface(pv, eof_)) {
    DropIface(t_, pv);
    throw Eof();
  }
  (void)t_->Panic(pv);
  throw Abort{};
}

// Accepts 0, 1, and t or f optionally followed by the rest of "true" or "false" in any case. For
// example "t" alone gives true, but "tr" not followed by "ue" is a syntax error. Any other rune is
// consumed and gives false.
bool Scan::ScanBool(char32_t verb) {
  SkipSpace();
  NotEOF();
  CheckVerb(verb, "tv", "boolean");
  int32_t r = Get();
  switch (r) {
    case '0':
      return false;
    case '1':
      return true;
    case 't':
    case 'T':
      if (Accept("rR") && (!Accept("uU") || !Accept("eE"))) throw Text("syntax error scanning boolean");
      return true;
    case 'f':
    case 'F':
      if (Accept("aA") && (!Accept("lL") || !Accept("sS") || !Accept("eE")))
        throw Text("syntax error scanning boolean");
      return false;
    default:
      return false;
  }
}

// Reads the very next rune, with no space skipping. The shift checks that it fits in bits. For
// example, with bits 8, the rune 0xE9 shifted up 56 and back gives -23, which is not 0xE9, so it
// overflows.
int64_t Scan::ScanRune(int bits) {
  int32_t r = Get();
  if (r == kEOF) throw Eof();
  int64_t x = r;
  int shift = 64 - bits;
  if (bits < 64 && ((x << shift) >> shift) != x) {
    std::string msg = "overflow on character value ";
    AppendRune(msg, r);
    throw Text(std::move(msg));
  }
  return x;
}

constexpr std::string_view kBin = "01", kOct = "01234567", kDec = "0123456789", kHex = "0123456789aAbBcCdDeEfF";

std::string QuoteText(std::string_view s) { return core::Quote(s); }

uint64_t Scan::ScanInt(char32_t verb, int bits, bool isSigned) {
  // %c bypasses space skipping and the verb check.
  if (verb == 'c') return static_cast<uint64_t>(ScanRune(bits));
  SkipSpace();
  NotEOF();
  CheckVerb(verb, "bcdoUxXv", "integer");
  tok_.clear();
  int base = 10;
  // Digits collect in tok_ together with any sign and prefix, so the strconv parser sees the whole
  // token.
  std::string digits(kDec);
  bool haveDigits = false;
  switch (verb) {
    case 'b':
      base = 2, digits = kBin;
      break;
    case 'o':
      base = 8, digits = kOct;
      break;
    case 'x':
    case 'X':
    case 'U':
      base = 16, digits = kHex;
      break;
    default:
      break;
  }
  if (verb == 'U') {
    // The "U+" prefix is required and then dropped, so only the hex digits are parsed.
    if (!Accept("U") || !Accept("+")) throw Text("bad unicode format ");
    tok_.clear();
  } else {
    if (isSigned) Accept("+-");
    if (verb == 'v') {
      // Base 0 lets the parser read the prefix and underscores in tok_; for example, "0x1F" gives
      // 31.
      base = 0;
      digits = std::string(kDec) + "_";
      if (Accept("0")) {
        haveDigits = true;
        if (Accept("bB")) {
          digits = "01_";
        } else if (Accept("oO")) {
          digits = "01234567_";
        } else if (Accept("xX")) {
          digits = std::string(kHex) + "_";
        } else {
          // A lone leading 0 reads on as octal. "0" by itself is already a digit, so "09" stops
          // after "0" and yields 0.
          digits = "01234567_";
        }
      }
    }
  }
  if (!haveDigits) {
    NotEOF();
    if (!Accept(digits)) throw Text("expected integer");
  }
  while (Accept(digits)) {
  }
  const std::string tok = tok_;
  if (isSigned) {
    const core::ParsedNum<int64_t> p = core::ParseInt(tok, base, 64);
    if (p.err != core::NumErr::kNone) throw Text("strconv.ParseInt: parsing " + QuoteText(tok) + NumErrSuffix(p.err));
    const int64_t v = p.value;
    int shift = 64 - bits;
    // The value is parsed at 64 bits, then checked to fit bits by sign extension. For int8, 200
    // becomes -56 after the shifts, so the token is refused.
    if (bits < 64 && ((v << shift) >> shift) != v) throw Text("integer overflow on token " + tok);
    return static_cast<uint64_t>(v);
  }
  const core::ParsedNum<uint64_t> p = core::ParseUint(tok, base, 64);
  if (p.err != core::NumErr::kNone) throw Text("strconv.ParseUint: parsing " + QuoteText(tok) + NumErrSuffix(p.err));
  const uint64_t v = p.value;
  int shift = 64 - bits;
  // The unsigned shifts are logical. For uint8, 300 comes back as 44, which is not 300, so it
  // overflows.
  if (bits < 64 && ((v << shift) >> shift) != v) throw Text("unsigned integer overflow on token " + tok);
  return v;
}

// Collects the longest float-like prefix: nan, an optionally signed inf, or digits with an
// optional fraction and exponent. After 0x, hex digits are read and only a p exponent is taken.
std::string Scan::FloatToken() {
  tok_.clear();
  if (Accept("nN") && Accept("aA") && Accept("nN")) return tok_;
  Accept("+-");
  if (Accept("iI") && Accept("nN") && Accept("fF")) return tok_;
  std::string digits = std::string(kDec) + "_";
  std::string exp = "eEpP";
  if (Accept("0") && Accept("xX")) {
    digits = std::string(kHex) + "_";
    exp = "pP";
  }
  while (Accept(digits)) {
  }
  if (Accept(".")) {
    while (Accept(digits)) {
    }
  }
  if (Accept(exp)) {
    Accept("+-");
    while (Accept("0123456789_")) {
    }
  }
  return tok_;
}

// Tokens the parser cannot take directly are a decimal mantissa with a p exponent. These are
// computed as mantissa times 2 to the exponent; for example, "1.5p3" gives 1.5·8 = 12.
double Scan::ConvertFloat(const std::string& tok, int bits) {
  auto parse = [&](std::string_view s) {
    const core::ParsedNum<double> p = core::ParseFloat(s, bits);
    if (p.err != core::NumErr::kNone) throw Text("strconv.ParseFloat: parsing " + QuoteText(s) + NumErrSuffix(p.err));
    return p.value;
  };
  // A decimal mantissa with a binary exponent: mantissa times 2**exp.
  bool hex = tok.size() >= 2 &&
             (tok[0] == '0' || ((tok[0] == '+' || tok[0] == '-') && tok.size() > 2 && tok[1] == '0')) &&
             tok.find_first_of("xX") != std::string::npos;
  size_t p = tok.find_first_of("pP");
  if (p != std::string::npos && !hex) {
    // A failure names the whole token.
    const core::ParsedNum<double> mant = core::ParseFloat(std::string_view(tok).substr(0, p), bits);
    if (mant.err != core::NumErr::kNone) {
      throw Text("strconv.ParseFloat: parsing " + QuoteText(tok) + NumErrSuffix(mant.err));
    }
    const double m = mant.value;
    const core::ParsedNum<int64_t> expo = core::ParseInt(std::string_view(tok).substr(p + 1), 10, 0);
    if (expo.err != core::NumErr::kNone) throw Text("strconv.Atoi: parsing " + QuoteText(tok) + NumErrSuffix(expo.err));
    const int64_t e = expo.value;
    // Clamping keeps the cast to int defined. Exponents that large already overflow to infinity or
    // underflow to zero.
    double v = std::ldexp(m, static_cast<int>(std::clamp<int64_t>(e, -100000, 100000)));
    // For float32 the result is rounded to float precision.
    return bits == 32 ? static_cast<float>(v) : v;
  }
  return parse(tok);
}

void Scan::ScanComplex(char32_t verb, int bits, double* re, double* im) {
  CheckVerb(verb, "beEfFgGv", "complex");
  SkipSpace();
  NotEOF();
  // Each part takes half the bits; for example, complex128 parses both parts as 64-bit.
  int half = bits / 2;
  bool parens = Accept("(");
  std::string real = FloatToken();
  tok_.clear();
  if (!Accept("+-")) throw Text("syntax error scanning complex number");
  // The sign between the parts is kept and put in front of the imaginary token. For example,
  // "(1.5-2i)" gives re 1.5 and im -2.
  std::string sign = tok_;
  std::string imag = FloatToken();
  if (!Accept("i")) throw Text("syntax error scanning complex number");
  if (parens && !Accept(")")) throw Text("syntax error scanning complex number");
  *re = ConvertFloat(real, half);
  *im = ConvertFloat(sign + imag, half);
}

std::string Scan::QuotedString() {
  NotEOF();
  int32_t q = Get();
  std::string s;
  auto must = [&]() {
    int32_t r = Get();
    if (r == kEOF) throw UnexpectedEof();
    return r;
  };
  // A backquoted string is taken raw up to the next backquote, with no escapes.
  if (q == '`') {
    for (;;) {
      int32_t r = must();
      if (r == '`') break;
      AppendRune(s, r);
    }
    return s;
  }
  if (q == '"') {
    s = "\"";
    for (;;) {
      int32_t r = must();
      AppendRune(s, r);
      // The rune after a backslash is copied without a check, so \" does not end the string;
      // core::Unquote then decodes the escapes.
      if (r == '\\') {
        AppendRune(s, must());
      } else if (r == '"') {
        break;
      }
    }
    auto [u, err] = core::Unquote(s);
    if (err) throw Text(err.Message());
    return u;
  }
  throw Text("expected quoted string");
}

int HexValue(int32_t r) {
  if (r >= '0' && r <= '9') return r - '0';
  if (r >= 'a' && r <= 'f') return r - 'a' + 10;
  if (r >= 'A' && r <= 'F') return r - 'A' + 10;
  return -1;
}

// Reads pairs of hex digits as bytes. It stops, putting the rune back, at the first non-hex rune
// that falls on a pair boundary. A first digit with no partner is an error: for example, "4a6" at
// end of input gives an unexpected EOF.
std::string Scan::HexString() {
  NotEOF();
  std::string s;
  for (;;) {
    int32_t r = Get();
    if (r == kEOF) break;
    int hi = HexValue(r);
    if (hi < 0) {
      Unget();
      break;
    }
    int32_t r2 = Get();
    if (r2 == kEOF) throw UnexpectedEof();
    int lo = HexValue(r2);
    if (lo < 0) throw Text("illegal hex digit");
    s += static_cast<char>(hi << 4 | lo);
  }
  if (s.empty()) throw Text("no hex data for %x string");
  return s;
}

std::string Scan::ScanString(char32_t verb) {
  CheckVerb(verb, "svqxX", "string");
  SkipSpace();
  NotEOF();
  switch (verb) {
    case 'q':
      return QuotedString();
    case 'x':
    case 'X':
      return HexString();
    default: {
      std::string s;
      for (;;) {
        int32_t r = Get();
        if (r == kEOF) break;
        // The space or newline that ends the word is put back for whatever reads next.
        if (IsScanSpace(r) || r == '\n') {
          Unget();
          break;
        }
        AppendRune(s, r);
      }
      return s;
    }
  }
}

// A Scan method shaped like fmt.Scanner, or one whose signature is unknown, takes precedence over
// the built-in kinds.
void Scan::ScanOne(char32_t verb, const Slot* arg) {
  auto* dt = static_cast<const TypeDesc*>(arg[0].cp);
  if (dt != nullptr) {
    const runtime::Method* m = dt->FindMethod("Scan");
    if (m != nullptr &&
        (m->type == nullptr || (m->type->params.size() == 2 && m->type->results.size() == 1 &&
                                m->type->params[0]->name == "ScanState" && m->type->params[0]->pkg == "fmt"))) {
      CallScanner(arg, verb);
      return;
    }
  }
  Operand o = OperandOf(arg);
  Slot v[4] = {};
  switch (o.target) {
    case Target::Bool:
      v[0].i = ScanBool(verb) ? 1 : 0;
      Store(o, v);
      return;
    case Target::Int:
    case Target::Uint: {
      uint64_t x = ScanInt(verb, o.bits, o.target == Target::Int);
      v[0].u = x;
      // The 64-bit result is narrowed for the int8 and uint8 element kinds before it is stored.
      if (o.elem->kind == Kind::Int8) v[0].i = static_cast<int8_t>(x);
      if (o.elem->kind == Kind::Uint8) v[0].u = x & 0xFF;
      Store(o, v);
      return;
    }
    case Target::Float: {
      // A float of a named type takes any verb.
      if (!o.elem->Named()) CheckVerb(verb, "beEfFgGv", o.bits == 32 ? "float32" : "float64");
      SkipSpace();
      NotEOF();
      double f = ConvertFloat(FloatToken(), o.bits);
      v[0].f = o.bits == 32 ? static_cast<float>(f) : f;
      Store(o, v);
      return;
    }
    case Target::Complex: {
      double re = 0, im = 0;
      ScanComplex(verb, o.bits, &re, &im);
      // complex64 parts are rounded to float32 precision.
      v[0].f = o.bits == 64 ? static_cast<float>(re) : re;
      v[1].f = o.bits == 64 ? static_cast<float>(im) : im;
      Store(o, v);
      return;
    }
    case Target::String:
    case Target::Bytes: {
      std::string s = ScanString(verb);
      // A nil pointer panics here, before any string or byte slice is built.
      if (o.at == nullptr) Store(o, v);
      if (o.target == Target::String) {
        SetStr(t_, v, s);
      } else {
        SetBytes(t_, v, s);
      }
      runtime::StoreElem(o.elem, o.at, v);
      // The local reference to the new value is released once it has been stored.
      runtime::ReleaseValue(o.elem, v);
      return;
    }
    case Target::None:
      return;
  }
}

int Scan::DoScan(const Slot* args) {
  // args[0] points at the operand array, with two slots (one interface) per operand; args[1] is
  // the count.
  auto* a = static_cast<const Slot*>(args[0].cp);
  const int64_t n = args[1].i;
  for (int64_t i = 0; i < n; ++i) {
    ScanOne('v', a + 2 * i);
    // done_ counts operands actually stored, so a failure still reports how many came before it.
    ++done_;
  }
  // After the last operand, the ln forms require the rest of the line to be spaces up to a newline
  // or the end; \r\n also counts as a newline.
  if (nlIsEnd_) {
    for (;;) {
      int32_t r = Get();
      if (r == kEOF || r == '\n') break;
      if (r == '\r' && Peek() == '\n') continue;
      if (!IsScanSpace(r)) throw Text("expected newline");
    }
  }
  return done_;
}

// Matches a run of spaces and newlines of the format at *i (none there:
// false).
bool Scan::Space(std::string_view format, size_t* i) {
  size_t j = *i;
  int newlines = 0;
  bool spaceAfterNewline = false;
  while (j < format.size()) {
    auto d = core::DecodeRune(format.substr(j));
    int32_t c = static_cast<int32_t>(d.rune);
    if (c == '\r' && j + 1 < format.size() && format[j + 1] == '\n') {
      // Steps over the \r so that the following \n is counted as the newline.
      j += 1;
      continue;
    }
    if (c == '\n') {
      ++newlines;
      spaceAfterNewline = false;
    } else if (IsScanSpace(c)) {
      if (newlines > 0) spaceAfterNewline = true;
    } else {
      break;
    }
    j += d.size;
  }
  if (j == *i) return false;
  *i = j;
  // Spaces in the input up to a newline; true when the input holds a
  // newline (or \r\n) there, which is then read.
  auto skipToNewline = [&]() -> int {
    for (;;) {
      int32_t r = Get();
      if (r == kEOF) return 0;
      if (r == '\r' && Peek() == '\n') {
        Get();
        return 1;
      }
      if (r == '\n') return 1;
      if (!IsScanSpace(r)) {
        Unget();
        return -1;
      }
    }
  };
  if (newlines == 0) {
    int consumed = 0;
    for (;;) {
      int32_t r = Get();
      if (r == kEOF) return true;
      if (r == '\n') {
        // A newline reached right away means the format's space met a newline; after some spaces,
        // it is put back for the next part of the format.
        if (consumed == 0) throw Text("newline in input does not match format");
        Unget();
        return true;
      }
      // \r\n ends the run; the verb after it meets the newline.
      if (r == '\r' && Peek() == '\n') return true;
      if (!IsScanSpace(r)) {
        Unget();
        break;
      }
      ++consumed;
    }
    if (consumed == 0) throw Text("expected space in input to match format");
    return true;
  }
  for (int k = 0; k < newlines; ++k) {
    int got = skipToNewline();
    // Running out of input while matching newlines is not a mismatch; the verbs that follow meet
    // the end of input.
    if (got == 0) return true;
    if (got < 0) throw Text("newline in format does not match input");
  }
  if (spaceAfterNewline) {
    for (;;) {
      int32_t r = Get();
      if (r == kEOF) break;
      if (!IsScanSpace(r)) {
        Unget();
        break;
      }
    }
  }
  return true;
}

// Matches the format's text at `start` up to its next verb: spaces,
// newlines, plain characters and %%. Gives the bytes of format matched, or
// -1 when the input does not match (the format's place is then left
// where it was: a %% there is scanned again as a verb).
int Scan::Advance(std::string_view format, size_t start) {
  size_t i = start;
  // A literal rune must match exactly. A different rune is put back, and the end of input is an
  // unexpected EOF.
  auto literal = [&](int32_t c) {
    int32_t r = Get();
    if (r == kEOF) throw UnexpectedEof();
    if (r == c) return true;
    Unget();
    return false;
  };
  while (i < format.size()) {
    if (Space(format, &i)) continue;
    auto d = core::DecodeRune(format.substr(i));
    if (d.rune == '%') {
      if (i + 1 >= format.size()) throw Text("missing verb: % at end of format string");
      // A lone % starts a verb, so the run stops here and DoScanf reads the verb.
      if (format[i + 1] != '%') break;
      if (!literal('%')) return -1;
      i += 2;
      continue;
    }
    if (!literal(static_cast<int32_t>(d.rune))) return -1;
    i += d.size;
  }
  return static_cast<int>(i - start);
}

// Alternates between matching literal text with Advance and reading one verb. Each verb takes an
// optional decimal width, capped at 1e9, which limits how many runes that operand may read.
int Scan::DoScanf(std::string_view format, const Slot* args) {
  auto* a = static_cast<const Slot*>(args[0].cp);
  const int64_t n = args[1].i;
  int64_t argNum = 0;
  size_t i = 0;
  while (i < format.size()) {
    const int w = Advance(format, i);
    if (w > 0) {
      i += static_cast<size_t>(w);
      continue;
    }
    if (format[i] != '%') {
      // A mismatch with no % at this place is a failure; a mismatched %% falls through and fails
      // as a verb below.
      if (w < 0) throw Text("input does not match format");
      break;
    }
    ++i;
    bool widPresent = false;
    int64_t wid = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
      widPresent = true;
      wid = std::min<int64_t>(wid * 10 + (format[i] - '0'), 1000000000);
      ++i;
    }
    if (i >= format.size()) throw Text("missing verb: % at end of format string");
    auto vd = core::DecodeRune(format.substr(i));
    char32_t verb = vd.rune;
    const size_t verbAt = i;
    i += vd.size;
    // %c reads the very next rune, spaces included.
    if (verb != 'c') SkipSpace();
    if (verb == '%') {
      NotEOF();
      int32_t r = Get();
      if (r != '%') {
        Unget();
        throw Text("missing literal %");
      }
      continue;
    }
    if (argNum >= n) {
      throw Text("too few operands for format '%" + std::string(format.substr(verbAt)) + "'");
    }
    // The width counts runes from this operand's start and is cleared again once the operand is
    // done.
    limit_ = widPresent ? wid : kNoLimit;
    count_ = 0;
    ScanOne(verb, a + 2 * argNum);
    limit_ = kNoLimit;
    ++argNum;
    ++done_;
  }
  // Operands left over once the format is used up are an error.
  if (argNum < n) throw Text("too many operands");
  return done_;
}

// The failure into the results at r: code, text, err.
void PutFailure(Task* t, Failure& f, Slot* r) {
  r[0].i = f.code;
  // Text slots are written only for code 3; err is copied for every code and is null except for
  // code 4.
  if (f.code == 3) SetStr(t, r + 1, f.text);
  r[4] = f.err[0];
  r[5] = f.err[1];
}

// doScan(r io.Reader, str string, mode int, format string, a []any,
// s ScanState, eof error) (n int, code int, text string, err error)
void DoScanNative(Task* t, Slot* args, Slot* res, const void*) {
  // Bit 1 of mode selects string input. Bit 2 makes a newline end the scan (the ln forms), and bit
  // 4 selects a format. Newlines count as spaces only when neither bit 2 nor bit 4 is set.
  const int64_t mode = args[5].i;
  Input in(t, args + 15);
  if (mode & 1) {
    in.SetString(Str(args + 2));
  } else {
    in.SetReader(args);
  }
  // args[13] is the type word of the ScanState, and args[15..16] is io.EOF.
  Scan s(t, in, (mode & 6) == 0, (mode & 2) != 0, static_cast<const TypeDesc*>(args[13].cp), args + 15);
  try {
    if (mode & 4) {
      (void)s.DoScanf(Str(args + 6), args + 9);
    } else {
      (void)s.DoScan(args + 9);
    }
  } catch (Failure& f) {
    PutFailure(t, f, res + 1);
  } catch (Abort&) {
  }
  // n is written on every path, failure and abort included.
  res[0].i = s.done();
}

// readRune() (r rune, size int, code int, text string, err error)
void StateReadRune(Task* t, Slot* a, Slot* r, const void*) {
  // Without a live scan, the handle reads as at end of input (code 1).
  Scan* s = FindScan(a[0].u);
  if (s == nullptr) {
    r[2].i = 1;
    return;
  }
  try {
    int size = 0;
    int32_t c = s->Get(&size);
    if (c == kEOF) {
      r[2].i = 1;
      return;
    }
    r[0].i = c;
    r[1].i = size;
  } catch (Failure& f) {
    PutFailure(t, f, r + 2);
  } catch (Abort&) {
  }
}

// unreadRune(): a reader's failure to take the rune back is not reported
// (UnreadRune gives nil).
void StateUnreadRune(Task* t, Slot* a, Slot*, const void*) {
  // Without a live scan this does nothing. A Failure thrown while putting back is dropped, and its
  // error reference is released.
  if (Scan* s = FindScan(a[0].u)) {
    try {
      s->Unget();
    } catch (Failure& f) {
      if (f.code == 4) DropIface(t, f.err);
    } catch (Abort&) {
    }
  }
}

// skipSpace() (code int, text string, err error)
void StateSkipSpace(Task* t, Slot* a, Slot* r, const void*) {
  Scan* s = FindScan(a[0].u);
  // Without a live scan the results are left untouched.
  if (s == nullptr) return;
  try {
    s->SkipSpace();
  } catch (Failure& f) {
    PutFailure(t, f, r);
  } catch (Abort&) {
  }
}

void StateWidth(Task*, Slot* a, Slot* r, const void*) {
  bool ok = false;
  // Without a live scan, ok stays false.
  if (Scan* s = FindScan(a[0].u)) r[0].i = s->Width(&ok);
  r[1].i = ok ? 1 : 0;
}

void IsSpaceNative(Task*, Slot* a, Slot* r, const void*) { r[0].i = IsScanSpace(static_cast<int32_t>(a[0].i)) ? 1 : 0; }

}  // namespace fmtscan
}  // namespace

// The counts agree with the slots each function uses. For example, doScan reads 17 argument slots
// and writes 7 results, and scanState.Width writes 2.
std::vector<native::Fn> FmtScanNatives() {
  return {
      {"doScan", fmtscan::DoScanNative, 17, 7},
      {"scanState.readRune", fmtscan::StateReadRune, 1, 8},
      {"scanState.unreadRune", fmtscan::StateUnreadRune, 1, 0},
      {"scanState.skipSpace", fmtscan::StateSkipSpace, 1, 6},
      {"scanState.Width", fmtscan::StateWidth, 1, 2},
      {"isScanSpace", fmtscan::IsSpaceNative, 1, 1},
  };
}

}  // namespace gointerp::lib
