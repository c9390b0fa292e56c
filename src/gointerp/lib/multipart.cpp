// Package mime/multipart: Go's source. Its header reader is net/textproto's
// unexported one, which Go links in by name; here the bodiless declaration
// is a native that hands every call to that function.
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

native::Package MultipartPackage() {
  // readMIMEHeader(r *textproto.Reader, maxMemory, maxHeaders int64) (textproto.MIMEHeader, error)
  native::Package p{
      "mime/multipart", "", {{"readMIMEHeader", LinkedByName, 4, 3, nullptr, "net/textproto.readMIMEHeader"}}};
  p.goSource = true;
  return p;
}

}  // namespace gointerp::lib
