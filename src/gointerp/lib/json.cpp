// gointerp/lib/json.cpp: package encoding/json, its table of natives (its Go
// half is encoding/json/json.go).
//
// The scanner, the encoder and the decoder are native (json_scan.cpp,
// json_encode.cpp, json_decode.cpp with json_store.cpp) and walk values by
// their type descriptors (struct fields with their tags, kinds, element
// types), calling MarshalJSON/MarshalText and UnmarshalJSON/UnmarshalText
// back into the program. The error types, Number, RawMessage and the stream
// Encoder/Decoder are Go, in json.go: a native reports an outcome as a code with
// up to four strings and an offset, and the Go side builds the error value
// (makeError), so the errors are the program's own types, as errors.As and
// type switches expect.
#include "gointerp/lib/std.h"

#include <string>

#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/json_internal.h"

namespace gointerp::lib {

native::Package JsonPackage() {
  return {"encoding/json",
          std::string(GoFile("encoding/json/json.go")),
          {
              {"marshal", json::Marshal, 7, 17},
              {"unmarshal", json::Unmarshal, 12, 16},
              {"compact", json::CompactFn, 5, 8},
              {"indent", json::IndentFn, 10, 8},
              {"scanValue", json::ScanValue, 6, 5},
              {"Valid", json::ValidFn, 4, 1},
          }};
}

}  // namespace gointerp::lib
