// timegrinder/custom.h: user-defined timestamp formats.
//
// A `CustomFormat` is either a regular expression with a date layout of the
// user's own, or a built-in format chosen by name; either may carry an
// extraction expression with exactly one named group ((?P<name>...)) that
// first cuts out the part of the text in which the timestamp is searched.
// `Validate` checks one; `NewCustomProcessor` turns it into a processor for
// TimeGrinder::AddProcessor.
//
// A layout without a year gets the current year (or the previous one, see
// timegrinder.h); a layout without any date element (no year, month, day or
// day of year) gets today's date in the zone the time was parsed in (the
// finder's location unless the layout names a zone), combined with the parsed
// wall-clock time. The window is checked on the time so completed.
//
// Thread safety: `Validate` writes into the format; validate a format from one
// thread. The processors change only through SetWindow.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/error.h"
#include "timegrinder/timegrinder.h"

namespace timegrinder {

inline const core::Error ErrMissingName{"Missing time extraction name"};
inline const core::Error ErrMissingFormat{"Missing extraction time format"};
inline const core::Error ErrInvalidFormat{"Invalid time format, could not format and extract current time"};
inline const core::Error ErrRegexFormatMismatch{"Could not match regex against provided format"};

class preExtractor;

class CustomFormat {
 public:
  CustomFormat() = default;
  CustomFormat(std::string name, std::string regex, std::string format, std::string extractionRegex = {})
      : Name(std::move(name)),
        Regex(std::move(regex)),
        Format(std::move(format)),
        Extraction_Regex(std::move(extractionRegex)) {}

  std::string Name;              // the processor's name; required
  std::string Regex;             // the search expression; empty with a built-in format's name
  std::string Format;            // a date layout (with Regex) or a built-in format's name; required
  std::string Extraction_Regex;  // optional, one named group; required with a built-in name

  // Checks the format and records what its layout lacks and its
  // pre-extractor. Errors, the first that applies:
  //   ErrMissingName, ErrMissingFormat;
  //   with Regex: "Cannot specify a format name (%v) and a regex" when Format
  //   names a built-in format; the regular-expression compile error; "Invalid
  //   time format: %w" when the layout cannot parse its own output;
  //   ErrInvalidFormat when the layout holds no date or time element (year,
  //   month, day, day of year, hour, minute or second);
  //   ErrRegexFormatMismatch when Regex does not find the layout's output;
  //   without Regex: "Extraction-Regex is required when using a named format",
  //   "Timegrinder format %q does not exist";
  //   "Extraction-Regex is invalid %w" wrapping the compile error, "Multiple
  //   named capture groups defined" or "missing named capture group for
  //   pre-extractor".
  core::Error Validate();

  std::string_view ExtractionRegex() const noexcept { return Regex; }
  // Set by Validate from the layout: no year, month, day or day of year.
  bool DateMissing() const noexcept { return dateMissing; }
  // Set by Validate from the layout: no year.
  bool YearMissing() const noexcept { return yearMissing; }

 private:
  friend class customProcessor;
  friend core::Result<std::shared_ptr<Processor>> NewCustomProcessor(CustomFormat cf);

  bool dateMissing = false;
  bool yearMissing = false;
  std::shared_ptr<const preExtractor> pre;
};

// Validates `cf` and builds its processor: a custom processor for a Regex, a
// new instance of the named built-in format otherwise, wrapped in a
// pre-extracting processor named `cf.Name` when there is an extraction
// expression. Returns Validate's error.
core::Result<std::shared_ptr<Processor>> NewCustomProcessor(CustomFormat cf);

}  // namespace timegrinder
