// inibind/token/token.h: token kinds and source positions of the INI reader.
//
// Defines the token kinds the scanner produces (`Token`), positions as plain
// integers (`Pos`) and as line:column values (`Position`), and the file set
// that turns a `Pos` into a `Position` (`FileSet`, `File`).
//
// Columns count bytes, not characters; lines and columns count from 1. The
// configuration reader registers its text under an empty name, so its
// positions print as "3:17".
//
// Thread safety: a `FileSet` guards its base, its files and every file's line
// table with one read-write lock; `AddFile` and `File::AddLine` take it
// exclusively, `Base` and `FileSet::Position` share it. `File::Position`
// reads the line table without the lock and belongs to the task that scans
// the file.
#pragma once

#include <atomic>
#include <cstdint>
#include <expected>
#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"

namespace inibind::token {

// Token kinds, with fixed values. 3, 6, 7 and 12 only bound the ranges of
// literal and operator kinds. The end of the text is `EOF_`: the C library
// owns the macro `EOF`.
enum Token : int {
  ILLEGAL = 0,
  EOF_ = 1,
  COMMENT = 2,
  literal_beg = 3,
  IDENT = 4,
  STRING = 5,
  literal_end = 6,
  operator_beg = 7,
  ASSIGN = 8,
  LBRACK = 9,
  RBRACK = 10,
  EOL = 11,
  operator_end = 12,
};

// The kind's name ("IDENT", "EOF", ...), or "token(N)" for other values.
std::string String(Token tok);

// One byte of a text registered in a FileSet: the file's base plus the byte
// offset. NoPos means "no position".
using Pos = int64_t;
inline constexpr Pos NoPos = 0;

// A resolved position. Valid when Line > 0.
struct Position {
  std::string Filename;  // empty for the configuration reader
  int64_t Offset = 0;    // bytes from the start of the text, from 0
  int64_t Line = 0;      // from 1
  int64_t Column = 0;    // bytes within the line, from 1

  bool IsValid() const noexcept { return Line > 0; }
  // "file:line:column", "line:column" without a name, the name alone when
  // the position is invalid, "-" when both are missing.
  std::string String() const;

  friend bool operator==(const Position&, const Position&) = default;
};

inline const core::Error ErrIllegalBaseOrSize{"illegal base or size"};
inline const core::Error ErrTokenOffsetOverflow{"token.Pos offset overflow (> 2G of source code in file set)"};
inline const core::Error ErrIllegalPosValue{"illegal Pos value"};
inline const core::Error ErrIllegalFileOffset{"illegal file offset"};

class FileSet;

// One registered text. Owned by its FileSet; the pointer AddFile returns
// stays valid as long as the set.
class File {
 public:
  const std::string& Name() const noexcept { return name_; }
  Pos Base() const noexcept { return base_; }
  int64_t Size() const noexcept { return size_; }
  // The Pos of a byte offset (no range check).
  Pos PosOf(int64_t offset) const noexcept { return base_ + offset; }
  // Number of lines recorded so far.
  int64_t LineCount() const;

  // Records `offset` as the start of a line when it lies after the last
  // recorded line start and before the end of the file; does nothing
  // otherwise.
  void AddLine(int64_t offset);

  // The position of `p`: the zero Position for NoPos, ErrIllegalPosValue when
  // p lies outside base to base + size.
  std::expected<token::Position, core::Error> Position(Pos p) const;

  // The position of a byte offset, which must lie within 0 to size.
  token::Position OffsetPosition(int64_t offset) const;

 private:
  friend class FileSet;
  File(FileSet* set, std::string name, Pos base, int64_t size)
      : set_(set), name_(std::move(name)), base_(base), size_(size), lines_{0} {}

  FileSet* set_;
  std::string name_;
  Pos base_;
  int64_t size_;
  std::vector<int64_t> lines_;  // offsets of line starts, ascending, lines_[0] == 0
};

class FileSet {
 public:
  // A set whose first free base is 1.
  FileSet() = default;
  FileSet(const FileSet&) = delete;
  FileSet& operator=(const FileSet&) = delete;

  // The next free base.
  Pos Base() const;

  // Registers a text of `size` bytes at `base` and moves the set's base to
  // base + size + 1. Fails with ErrIllegalBaseOrSize when base lies below
  // the set's base or size is negative, with ErrTokenOffsetOverflow when
  // base + size + 1 does not fit in 64 bits; nothing is added then.
  std::expected<File*, core::Error> AddFile(std::string_view filename, Pos base, int64_t size);

  // The position of `p` in the file that holds it; the zero Position for
  // NoPos or when no file holds it.
  token::Position Position(Pos p) const;

 private:
  friend class File;
  mutable std::shared_mutex mu_;
  Pos base_ = 1;
  std::vector<std::unique_ptr<File>> files_;  // ascending base
  mutable std::atomic<File*> last_{nullptr};  // lookup memo
};

}  // namespace inibind::token
