// ingesters/base/flags.h: the process's command line, read with the
// conventions of Go's flag package.
//
// A flag is written "-name" or "--name"; a value follows after "=" in the
// same argument ("-name=value") or, for flags that are not boolean, as the
// next argument ("-name value"). A boolean flag alone means true; its value
// after "=" is read as "1", "t", "T", "TRUE", "true", "True" or their false
// forms ("0", "f", ...). Parsing stops before the first argument that is not
// a flag ("-" alone counts as one) and after "--"; what follows is kept in
// Args(). "-h" and "-help", unless defined, ask for the usage text.
//
// Thread safety: a FlagSet is built, parsed and read by one thread (the main
// thread at start-up); the bound variables belong to the caller.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"

namespace ingesters::base {

// Parse's result when "-h" or "-help" was given and no such flag is defined.
inline const core::Error ErrHelp{"flag: help requested"};

class FlagSet {
 public:
  // `name` is the program name shown in the usage text.
  explicit FlagSet(std::string name) : name_(std::move(name)) {}

  // Binds a flag to the caller's variable, which is set to the default now
  // and keeps its value until Parse sets the flag. The variable must outlive
  // the FlagSet's Parse. A name defined twice replaces the earlier binding.
  void Bool(bool* p, std::string_view name, bool def, std::string_view usage);
  void String(std::string* p, std::string_view name, std::string_view def, std::string_view usage);

  // Reads the arguments (without the program name). Errors, each with the
  // text Go's flag package prints:
  //   "bad flag syntax: %s"                      ("---x", "-=x")
  //   "flag provided but not defined: -%s"
  //   "invalid boolean value %q for -%s: parse error"
  //   "flag needs an argument: -%s"
  //   ErrHelp                                    ("-h", "-help")
  // Flags read before the failure keep their new values.
  core::Error Parse(const std::vector<std::string>& args);

  // The arguments left after the flags.
  const std::vector<std::string>& Args() const noexcept { return rest_; }
  // Whether Parse set the flag (given on the command line).
  bool Given(std::string_view name) const;

  // "Usage of <name>:\n" and one entry per flag in name order: "  -name",
  // " string" for a text flag, the help text on the same line after a tab
  // for a one-letter flag and on the next line after four blanks and a tab
  // otherwise, then " (default ...)" when the default is not false or empty.
  std::string Usage() const;

 private:
  struct Flag {
    std::string name;
    std::string usage;
    std::string def;
    bool isBool = false;
    bool* b = nullptr;
    std::string* s = nullptr;
    bool given = false;
  };
  Flag* find(std::string_view name);
  core::Error set(Flag& f, std::string_view value);

  std::string name_;
  std::vector<Flag> flags_;
  std::vector<std::string> rest_;
};

// Go's strconv.ParseBool: true/false and whether the text was one of the
// accepted forms.
bool ParseBool(std::string_view s, bool* out);

}  // namespace ingesters::base
