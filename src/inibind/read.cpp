// The reader: the grammar, the two passes and the warning list.
#include <exception>
#include <vector>

#include "core/gofmt.h"
#include "inibind/bind_internal.h"
#include "inibind/inibind.h"
#include "inibind/scanner/scanner.h"
#include "inibind/token/token.h"

namespace inibind {

// Walks the text once with two flags: quoted flips at each double quote and the quote is dropped,
// and escaped marks the character after a backslash; so "a b"c gives a bc, and a\tb gives a, a
// tab, then b.
std::expected<std::string, core::Error> unquote(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  bool quoted = false, escaped = false;
  for (char c : s) {
    if (escaped) {
      escaped = false;
      switch (c) {
        case '\\':
          out += '\\';
          continue;
        case '"':
          out += '"';
          continue;
        case 'n':
          out += '\n';
          continue;
        case 't':
          out += '\t';
          continue;
        case '\n':
          // A backslash before a line feed outside quotes drops both, joining the lines; inside
          // quotes the same pair falls through to the error.
          if (!quoted) continue;  // a continued line
          break;
        default:
          break;
      }
      return std::unexpected(ErrInvalidEscapeSequence);
    }
    if (c == '"') {
      quoted = !quoted;
    } else if (c == '\\') {
      escaped = true;
    } else {
      out += c;
    }
  }
  if (quoted) return std::unexpected(ErrMissingEndQuote);
  // A backslash as the last character has nothing to escape.
  if (escaped) return std::unexpected(ErrInvalidEscapeSequence);
  return out;
}

namespace {

using token::Token;

// One walk over the whole text with its own scanner; section_ and subsection_ carry the last
// header forward, so each key line binds into it.
class Pass {
 public:
  Pass(internal::Collector& c, RecordRef rec, token::FileSet& fset, token::File* file, std::string_view src, int pass)
      : c_(c), rec_(rec), fset_(fset), file_(file), src_(src), pass_(pass) {}

  core::Error Run() {
    // A long value of bad bytes reports an error per byte; keep the first
    // few and count the rest, so such a text cannot exhaust memory.
    auto handler = [this](const token::Position& pos, std::string_view msg) {
      // The first kKeptErrors messages are kept; 40 bad bytes keep 16 and count 24 in dropped_.
      if (errs_.Len() < kKeptErrors) {
        errs_.Add(pos, msg);
      } else {
        dropped_++;
      }
    };
    // Mode 0 leaves ScanComments unset, so the scanner skips comments itself.
    if (core::Error err = s_.Init(file_, src_, handler, 0)) {
      return core::Errorf("init: %w", err);
    }
    if (core::Error err = next()) return err;
    for (;;) {
      switch (t_.tok) {
        case token::EOF_:
          return {};
        case token::EOL:
        case token::COMMENT:
          if (core::Error err = next()) return err;
          break;
        case token::LBRACK:
          if (core::Error err = header()) return err;
          break;
        case token::IDENT:
          if (core::Error err = keyLine()) return err;
          break;
        default:
          // Any other token at the start of a line (a value, '=', ']' or an illegal character)
          // ends the pass; the message depends on whether a header has been seen yet.
          return fail(section_.empty() ? "expected section header" : "expected section header or variable declaration");
      }
    }
  }

 private:
  // The next token; a scanner error (reported through the handler) ends the
  // pass with the list of them.
  core::Error next() {
    // A scanner error from the token itself wins; otherwise any lexical error reported while
    // scanning ends the pass, even when the token looks usable.
    t_ = s_.Scan();
    if (t_.err) return t_.err;
    if (errs_.empty()) return {};
    if (dropped_ == 0) return errs_.Err();
    // With 16 kept and 24 dropped this gives "first (and 39 more errors)": 16 - 1 + 24.
    return core::Errorf("%s (and %d more errors)", errs_[0].String(), errs_.Len() - 1 + dropped_);
  }

  static bool lineEnd(Token tok) { return tok == token::EOL || tok == token::EOF_ || tok == token::COMMENT; }

  // Every failure is placed at the current token, which is the token that broke the rule.
  std::string where() const { return fset_.Position(t_.pos).String(); }
  core::Error fail(std::string_view msg) const { return core::Errorf("%s: %s", where(), msg); }
  core::Error fail(const core::Error& cause) const { return core::Errorf("%s: %w", where(), cause); }

  // The mode is reset before the name token is scanned, so a regex mode set for the previous
  // section's keys does not apply to the section name.
  core::Error header() {
    // Section names are always scanned in the default mode.
    if (core::Error err = s_.IdentMode("default")) return fail(err);
    if (core::Error err = next()) return err;
    if (t_.tok != token::IDENT) return fail("expected section name");
    section_ = t_.lit;
    // Cleared so that a plain header after a subsection header does not inherit the old
    // subsection.
    subsection_.clear();
    if (core::Error err = next()) return err;
    if (t_.tok == token::STRING) {
      auto sub = unquote(t_.lit);
      if (!sub) return fail(sub.error());
      // A subsection written as "" is rejected; a plain section has no subsection at all.
      if (sub->empty()) return fail("empty subsection name");
      subsection_ = std::move(*sub);
      if (core::Error err = next()) return err;
    }
    if (t_.tok != token::RBRACK) {
      return fail(subsection_.empty() ? "expected subsection name or right bracket" : "expected right bracket");
    }
    if (core::Error err = next()) return err;
    if (!lineEnd(t_.tok)) return fail("expected EOL, EOF, or comment");
    // A header binds as an empty key with blank set, which lets set create or find the section's
    // field before its keys arrive.
    internal::SetResult r = internal::set(c_, rec_, section_, subsection_, "", true, "", pass_);
    if (r.err) return fail(r.err);
    // The section's tag can switch how the following key names are scanned, until the next header
    // resets it.
    if (!r.tag.identMode.empty()) {
      if (core::Error err = s_.IdentMode(r.tag.identMode)) return fail(err);
    }
    return {};
  }

  core::Error keyLine() {
    if (section_.empty()) return fail("expected section header");
    const std::string key = t_.lit;
    if (core::Error err = next()) return err;
    // A key followed directly by a line end or comment is blank and binds with an empty value, as
    // for a boolean written alone.
    const bool blank = lineEnd(t_.tok);
    std::string value;
    if (!blank) {
      if (t_.tok != token::ASSIGN) return fail("expected '='");
      if (core::Error err = next()) return err;
      // After '=' the scanner hands back the rest of the line with its quotes and escapes intact;
      // unquote decodes it here.
      auto v = unquote(t_.lit);
      if (!v) return fail(v.error());
      value = std::move(*v);
      if (core::Error err = next()) return err;
      if (!lineEnd(t_.tok)) return fail("expected EOL, EOF, or comment");
    }
    internal::SetResult r = internal::set(c_, rec_, section_, subsection_, key, blank, value, pass_);
    if (r.err) return fail(r.err);
    return {};
  }

  internal::Collector& c_;
  RecordRef rec_;
  token::FileSet& fset_;
  token::File* file_;
  std::string_view src_;
  int pass_;
  scanner::Scanner s_;
  static constexpr size_t kKeptErrors = 16;
  scanner::ErrorList errs_;
  size_t dropped_ = 0;
  scanner::ScanResult t_;
  std::string section_;
  std::string subsection_;
};

// Both passes share one file and one collector, so warnings from the two passes end up in a single
// list; a fatal error in either pass returns at once and drops the gathered warnings.
core::Error readInto(RecordRef rec, std::string_view src) {
  token::FileSet fset;
  auto file = fset.AddFile("", fset.Base(), static_cast<int64_t>(src.size()));
  if (!file) return file.error();
  internal::Collector c;
  for (int pass = 0; pass < 2; pass++) {
    Pass p(c, rec, fset, *file, src, pass);
    if (core::Error err = p.Run()) return err;
  }
  const auto& w = c.Warnings();
  if (w.empty()) return {};
  // Two warnings A and B give "warnings:\nA\nB\n"; one gives "warning:\nA\n".
  std::string text = w.size() == 1 ? "warning:\n" : "warnings:\n";
  for (const auto& e : w) {
    text += e.Message();
    text += '\n';
  }
  return core::Error(std::move(text), ErrWarnings);
}

}  // namespace

core::Error ReadStringInto(RecordRef rec, std::string_view text) {
  // Nothing below throws on purpose; a failed allocation or a throwing text
  // parser of a field type must not leave the package as an exception.
  try {
    return readInto(rec, text);
  } catch (const std::exception& e) {
    return core::Errorf("config read failed: %s", e.what());
  }
}

// Gathers the whole input in 32 KiB chunks before parsing, so parsing sees one complete text.
core::Error ReadInto(RecordRef rec, core::Reader& r) {
  std::string text;
  uint8_t buf[32 * 1024];
  // A reader that keeps returning nothing and no error would hold the read
  // forever; give up after a run of empty reads.
  int empty = 0;
  for (;;) {
    auto [n, err] = r.Read(std::span(buf));
    if (n > 0) {
      text.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
      empty = 0;
    }
    // Data from the final read is appended before this test, so a read that returns data together
    // with end of input loses nothing.
    if (core::Is(err, core::ErrEOF)) break;
    if (err) return err;
    // The counter resets whenever data arrives, so only 100 empty reads in a row with no error
    // give ErrNoProgress.
    if (n <= 0 && ++empty >= 100) return ErrNoProgress;
  }
  return ReadStringInto(rec, text);
}

}  // namespace inibind
