/*
 * Names tokens, formats positions, and maps global Pos values back to file, line and column. A
 * FileSet gives each File its own base range, and Files lock the set's shared mutex. Each File
 * keeps ascending line-start offsets that lookups binary-search. The set caches the last file
 * found, so repeated lookups in one file skip the search.
 */
#include "inibind/token/token.h"

#include <algorithm>
#include <limits>
#include <mutex>

#include "core/gofmt.h"

namespace inibind::token {

std::string String(Token tok) {
  switch (tok) {
    case ILLEGAL:
      return "ILLEGAL";
    case EOF_:
      return "EOF";
    case COMMENT:
      return "COMMENT";
    case IDENT:
      return "IDENT";
    case STRING:
      return "STRING";
    case ASSIGN:
      return "=";
    case LBRACK:
      return "[";
    case RBRACK:
      return "]";
    case EOL:
      return "EOL";
    case literal_beg:
    case literal_end:
    case operator_beg:
    case operator_end:
      break;
  }
  // Range markers and any other value print as "token(N)".
  return core::Sprintf("token(%d)", static_cast<int>(tok));
}

std::string Position::String() const {
  std::string s = Filename;
  if (IsValid()) {
    if (!s.empty()) s += ':';
    s += core::Sprintf("%d:%d", Line, Column);
  }
  // With an invalid position and no filename the result is "-"; a valid position alone prints as
  // "line:column".
  if (s.empty()) return "-";
  return s;
}

int64_t File::LineCount() const {
  std::shared_lock lock(set_->mu_);
  return static_cast<int64_t>(lines_.size());
}

void File::AddLine(int64_t offset) {
  std::unique_lock lock(set_->mu_);
  // Only starts after the last one and inside the file are kept, so lines_ stays strictly
  // ascending and repeated calls are dropped.
  if (offset > lines_.back() && offset < size_) lines_.push_back(offset);
}

token::Position File::OffsetPosition(int64_t offset) const {
  token::Position pos;
  pos.Filename = name_;
  pos.Offset = offset;
  // The last line start not above the offset.
  auto it = std::upper_bound(lines_.begin(), lines_.end(), offset);
  const auto line = it - lines_.begin();  // >= 1, since lines_[0] == 0 <= offset
  pos.Line = line;
  pos.Column = offset - lines_[static_cast<size_t>(line - 1)] + 1;
  return pos;
}

std::expected<token::Position, core::Error> File::Position(Pos p) const {
  if (p == NoPos) return token::Position{};
  // base_ + size_ itself is accepted as the end-of-file position.
  if (p < base_ || p > base_ + size_) return std::unexpected(ErrIllegalPosValue);
  return OffsetPosition(p - base_);
}

Pos FileSet::Base() const {
  std::shared_lock lock(mu_);
  return base_;
}

std::expected<File*, core::Error> FileSet::AddFile(std::string_view filename, Pos base, int64_t size) {
  std::unique_lock lock(mu_);
  if (base < base_ || size < 0) return std::unexpected(ErrIllegalBaseOrSize);
  if (base > std::numeric_limits<Pos>::max() - size - 1) return std::unexpected(ErrTokenOffsetOverflow);
  auto file = std::unique_ptr<File>(new File(this, std::string(filename), base, size));
  File* f = file.get();
  // One extra position is reserved for the end, so base 1 with size 10 leaves the next base at 12.
  base_ = base + size + 1;
  files_.push_back(std::move(file));
  last_.store(f, std::memory_order_release);
  return f;
}

token::Position FileSet::Position(Pos p) const {
  if (p == NoPos) return {};
  std::shared_lock lock(mu_);
  File* f = last_.load(std::memory_order_acquire);
  if (f == nullptr || p < f->base_ || p > f->base_ + f->size_) {
    f = nullptr;
    // The last file whose base is not above p.
    auto it = std::upper_bound(files_.begin(), files_.end(), p,
                               [](Pos v, const std::unique_ptr<File>& file) { return v < file->base_; });
    if (it != files_.begin()) {
      File* cand = std::prev(it)->get();
      // A p beyond the candidate's end lies between files and has no position.
      if (p <= cand->base_ + cand->size_) f = cand;
    }
    if (f == nullptr) return {};
    last_.store(f, std::memory_order_release);
  }
  return f->OffsetPosition(p - f->base_);
}

}  // namespace inibind::token
