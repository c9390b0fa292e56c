// Package mime/multipart: Go's source. Its header reader is net/textproto's
// unexported one, which Go links in by name; here the bodiless declaration
// is a native that hands every call to that function.
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

// readMIMEHeader(r *textproto.Reader, maxMemory, maxHeaders int64) (textproto.MIMEHeader, error)
void ReadMIMEHeader(Task* t, Slot* a, Slot* r, const void*) { (void)native::CallSlow(t, a, r); }

}  // namespace

native::Package MultipartPackage() {
  native::Package p{
      "mime/multipart", "", {{"readMIMEHeader", ReadMIMEHeader, 4, 3, nullptr, "net/textproto.readMIMEHeader"}}};
  p.goSource = true;
  return p;
}

}  // namespace gointerp::lib
