/*
 * Implements the command-line reader declared in flags.h. Flags live in `flags_` in definition
 * order, each bound to one caller variable, and are found by a linear search on the name. Parse
 * walks the arguments and stores each value through `set`, which also marks the flag as given.
 * Usage sorts pointers by name, so the stored order is left alone.
 */
#include "ingesters/base/flags.h"

#include <algorithm>

#include "core/gofmt.h"

namespace ingesters::base {

// Only these exact spellings are accepted: "yes" or "TrUe" returns false and leaves `*out`
// untouched.
bool ParseBool(std::string_view s, bool* out) {
  static constexpr std::string_view kTrue[] = {"1", "t", "T", "TRUE", "true", "True"};
  static constexpr std::string_view kFalse[] = {"0", "f", "F", "FALSE", "false", "False"};
  if (std::find(std::begin(kTrue), std::end(kTrue), s) != std::end(kTrue)) {
    *out = true;
    return true;
  }
  if (std::find(std::begin(kFalse), std::end(kFalse), s) != std::end(kFalse)) {
    *out = false;
    return true;
  }
  return false;
}

FlagSet::Flag* FlagSet::find(std::string_view name) {
  for (auto& f : flags_) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

void FlagSet::Bool(bool* p, std::string_view name, bool def, std::string_view usage) {
  *p = def;
  // The default is kept as text so Usage can compare it with "true". Redefining a name also resets
  // `given`.
  Flag f{std::string(name), std::string(usage), def ? "true" : "false", true, p, nullptr, false};
  if (Flag* old = find(name)) {
    *old = std::move(f);
  } else {
    flags_.push_back(std::move(f));
  }
}

void FlagSet::String(std::string* p, std::string_view name, std::string_view def, std::string_view usage) {
  *p = std::string(def);
  Flag f{std::string(name), std::string(usage), std::string(def), false, nullptr, p, false};
  if (Flag* old = find(name)) {
    *old = std::move(f);
  } else {
    flags_.push_back(std::move(f));
  }
}

bool FlagSet::Given(std::string_view name) const {
  for (const auto& f : flags_) {
    if (f.name == name) return f.given;
  }
  return false;
}

// When a boolean value fails to parse, both the variable and `given` keep their old state.
core::Error FlagSet::set(Flag& f, std::string_view value) {
  if (f.isBool) {
    bool v = false;
    if (!ParseBool(value, &v))
      return core::Error(core::Sprintf("invalid boolean value %q for -%s: parse error", value, f.name));
    *f.b = v;
  } else {
    *f.s = std::string(value);
  }
  f.given = true;
  return {};
}

core::Error FlagSet::Parse(const std::vector<std::string>& args) {
  rest_.clear();
  size_t i = 0;
  for (; i < args.size(); ++i) {
    const std::string& s = args[i];
    // Catches an empty argument, "-" alone and any plain word. That argument is not consumed and
    // becomes the first element of `rest_`.
    if (s.size() < 2 || s[0] != '-') break;  // not a flag: stop here
    size_t minuses = 1;
    if (s[1] == '-') {
      minuses = 2;
      if (s.size() == 2) {  // "--" ends the flags and is consumed
        ++i;
        break;
      }
    }
    std::string_view name = std::string_view(s).substr(minuses);
    // A leading '-' after the minuses means "---x"; a leading '=' means "-=x".
    if (name.empty() || name[0] == '-' || name[0] == '=') {
      return core::Error(core::Sprintf("bad flag syntax: %s", s));
    }
    bool hasValue = false;
    std::string_view value;
    // The split is at the first '=': "-a=b=c" gives name "a" and value "b=c". "-s=" gives an empty
    // value that still counts as given.
    if (const size_t eq = name.find('='); eq != std::string_view::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      hasValue = true;
    }
    Flag* f = find(name);
    if (f == nullptr) {
      if (name == "help" || name == "h") return ErrHelp;
      return core::Error(core::Sprintf("flag provided but not defined: -%s", name));
    }
    // A boolean never takes the next argument: "-v false" sets v to true, and "false" ends the
    // flags.
    if (f->isBool) {
      if (core::Error err = set(*f, hasValue ? value : std::string_view("true"))) return err;
      continue;
    }
    if (!hasValue) {
      // The next argument is taken even when it looks like a flag: "-name -v" sets name to "-v".
      if (i + 1 >= args.size()) return core::Error(core::Sprintf("flag needs an argument: -%s", name));
      value = args[++i];
    }
    if (core::Error err = set(*f, value)) return err;
  }
  // After "--", `i` already points past it, so "--" itself never appears in Args().
  rest_.assign(args.begin() + static_cast<std::ptrdiff_t>(std::min(i, args.size())), args.end());
  return {};
}

std::string FlagSet::Usage() const {
  std::string out = "Usage of " + name_ + ":\n";
  std::vector<const Flag*> sorted;
  for (const auto& f : flags_) sorted.push_back(&f);
  std::sort(sorted.begin(), sorted.end(), [](const Flag* a, const Flag* b) { return a->name < b->name; });
  for (const Flag* f : sorted) {
    std::string line = "  -" + f->name;
    if (!f->isBool) line += " string";
    // "  -x" is exactly four characters long, so only one-letter names keep their help text on the
    // same line.
    if (line.size() <= 4) {  // a one-letter name: the text fits on the same line
      line += "\t";
    } else {
      line += "\n    \t";
    }
    for (char c : f->usage) {
      if (c == '\n') {
        line += "\n    \t";
      } else {
        line += c;
      }
    }
    if (f->isBool) {
      if (f->def == "true") line += " (default true)";
    } else if (!f->def.empty()) {
      line += core::Sprintf(" (default %q)", f->def);
    }
    out += line;
    out += '\n';
  }
  return out;
}

}  // namespace ingesters::base
