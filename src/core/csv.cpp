#include "core/csv.h"

#include "core/gofmt.h"

namespace core {

namespace {

// Cuts lines off a text as Go's csv reader does: a line keeps its "\n"
// ("\r\n" becomes "\n"); the last line has none, and a "\r" ending the text
// is dropped.
class lineReader {
 public:
  explicit lineReader(std::string_view text) : rest_(text) {}

  // False at the end of the text (nothing left).
  bool next(std::string& line) {
    line.clear();
    if (rest_.empty()) return false;
    const size_t nl = rest_.find('\n');
    if (nl == std::string_view::npos) {
      line.assign(rest_);
      rest_ = {};
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
    line.assign(rest_.substr(0, nl + 1));
    rest_.remove_prefix(nl + 1);
    if (line.size() >= 2 && line[line.size() - 2] == '\r') {
      line.resize(line.size() - 2);
      line.push_back('\n');
    }
    return true;
  }

 private:
  std::string_view rest_;
};

size_t lengthNL(std::string_view s) { return !s.empty() && s.back() == '\n' ? 1 : 0; }

}  // namespace

bool ReadCSVFirstRecord(std::string_view text, std::vector<std::string>& fields, char32_t comma) {
  fields.clear();
  lineReader lr(text);
  std::string buf;
  bool more = false;
  // Skip empty lines.
  for (;;) {
    more = lr.next(buf);
    if (!more) return false;
    if (buf.size() != lengthNL(buf)) break;
  }
  std::string commaText;
  AppendRune(commaText, comma);
  std::string_view line = buf;
  std::string field;
  for (;;) {
    // Leading white space.
    size_t i = 0;
    while (i < line.size()) {
      const DecodedRune dr = DecodeRune(line.substr(i));
      if (!IsSpace(dr.rune)) break;
      i += dr.size;
    }
    line.remove_prefix(i);
    if (line.empty() || line[0] != '"') {
      const size_t c = line.find(commaText);
      std::string_view f =
          c == std::string_view::npos ? line.substr(0, line.size() - lengthNL(line)) : line.substr(0, c);
      if (f.find('"') != std::string_view::npos) return false;  // a bare quote
      fields.emplace_back(f);
      if (c == std::string_view::npos) return true;
      line.remove_prefix(c + commaText.size());
      continue;
    }
    // A quoted field, possibly over several lines.
    line.remove_prefix(1);
    field.clear();
    for (;;) {
      const size_t q = line.find('"');
      if (q != std::string_view::npos) {
        field.append(line.substr(0, q));
        line.remove_prefix(q + 1);
        if (!line.empty() && line[0] == '"') {
          field.push_back('"');
          line.remove_prefix(1);
        } else if (line.substr(0, commaText.size()) == commaText && !line.empty()) {
          line.remove_prefix(commaText.size());
          fields.push_back(field);
          break;
        } else if (lengthNL(line) == line.size()) {
          fields.push_back(field);
          return true;
        } else {
          return false;  // text after the closing quote
        }
      } else if (!line.empty()) {
        field.append(line);
        // The field goes on on the next line.
        std::string nextLine;
        lr.next(nextLine);
        buf.swap(nextLine);
        line = buf;
      } else {
        return false;  // the text ends inside the field
      }
    }
  }
}

}  // namespace core
