// ipfix/session.cpp: message parsing, template registration and aliasing.
#include "ipfix/ipfix.h"

#include <openssl/evp.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/bufio.h"
#include "core/gofmt.h"
#include "core/gotime.h"
#include "ipfix/wire_internal.h"

namespace ipfix {

using internal::BoundedReader;

namespace internal {

namespace {
// A function-local mutex, so that lines from threads writing at the same time come out whole and
// do not interleave.
std::mutex& debugMu() {
  static std::mutex mu;
  return mu;
}
}  // namespace

// Example: Length 100 with 120 bytes in `b` gives a body of bytes 16 to 99 (84 bytes); the
// trailing 20 bytes are not part of it.
core::Error IPFIXBody(std::span<const uint8_t> b, uint16_t length, std::span<const uint8_t>& body) noexcept {
  if (length < kIPFIXHeaderLen) return core::ErrUnexpectedEOF;
  if (b.size() < length) return ErrRead;
  body = b.subspan(kIPFIXHeaderLen, length - kIPFIXHeaderLen);
  return {};
}

bool DebugEnabled() noexcept {
  // Read once, on first use; later changes to the environment have no effect.
  static const bool on = [] {
    const char* v = std::getenv("IPFIXDEBUG");
    return v != nullptr && *v != '\0';
  }();
  return on;
}

void DebugLine(std::string_view msg) {
  if (!DebugEnabled()) return;
  core::Time now = core::Time::Now();
  // The microseconds come from the nanosecond part divided by 1000.
  std::string line = core::Sprintf("[ipfix] %02d:%02d:%02d.%06d ", now.Hour(), now.Minute(), now.Second(),
                                   static_cast<int>(now.Nanosecond() / 1000));
  line.append(msg);
  line.push_back('\n');
  std::lock_guard lock(debugMu());
  size_t off = 0;
  while (off < line.size()) {
    // write may accept only part of the line, so the loop continues from where it stopped.
    ssize_t n = ::write(2, line.data() + off, line.size() - off);
    if (n <= 0) break;  // standard error gone: debug output is best effort
    off += static_cast<size_t>(n);
  }
}

}  // namespace internal

namespace {

// Formats a debug line only when debug output is on.
template <class... Args>
void debugf(std::string_view format, const Args&... args) {
  // The flag is tested before formatting, so with debug output off no Sprintf runs.
  if (internal::DebugEnabled()) internal::DebugLine(core::Sprintf(format, args...));
}

// Each specifier becomes 8 big-endian bytes (enterprise, field ID, length), and the SHA-1 of them
// all is the signature. Equal lists give equal signatures, which lets aliasing reuse one virtual
// ID; the same fields in another order give a different one.
std::array<uint8_t, 20> signature(const FieldList& fields) {
  std::vector<uint8_t> buf(fields.size() * 8);
  uint8_t* p = buf.data();
  for (const auto& f : fields) {
    internal::PutBE32(p, f.EnterpriseID);
    internal::PutBE16(p + 4, f.FieldID);
    internal::PutBE16(p + 6, f.Length);
    p += 8;
  }
  std::array<uint8_t, 20> out{};
  unsigned int n = 0;
  // SHA-1 cannot fail on an in-memory buffer short of an allocation failure
  // inside OpenSSL; a zero signature would then merge field lists, so stop.
  if (EVP_Digest(buf.data(), buf.size(), out.data(), &n, EVP_sha1(), nullptr) != 1 || n != 20) std::abort();
  return out;
}

// Reads one template record; the reader is marked short when it was cut off.
TemplateRecord readTemplateRecord(BoundedReader& r) {
  TemplateRecord tr;
  tr.TemplateID = r.U16();
  uint16_t count = r.U16();
  debugf("templateHeader: {TemplateID:%d FieldCount:%d}", tr.TemplateID, count);
  // The reservation is capped at Remaining()/4 because each specifier takes at least 4 bytes; a
  // count of 65535 with 40 bytes left reserves only 10.
  tr.FieldSpecifiers.reserve(r.Short() ? 0 : std::min<size_t>(count, r.Remaining() / 4));
  // Stops once the reader runs short; the caller tests Short() and drops the cut-off record.
  for (uint16_t i = 0; i < count && !r.Short(); i++) {
    TemplateFieldSpecifier fs;
    fs.FieldID = r.U16();
    fs.Length = r.U16();
    if ((fs.FieldID & kEnterpriseBit) != 0) {
      fs.EnterpriseID = r.U32();
      // Stores the field ID without the enterprise bit.
      fs.FieldID = static_cast<uint16_t>(fs.FieldID - kEnterpriseBit);
    }
    tr.FieldSpecifiers.push_back(fs);
  }
  return tr;
}

// Reads one data record against `fields`; the values are copied into one
// block. Returns the error of a cut-off record.
core::Error readDataRecord(BoundedReader& r, const FieldList& fields, DataRecord& dr) {
  // Values are first located, then copied at once.
  std::span<const uint8_t> vals[64];
  // Up to 64 value spans live on the stack; only larger templates use the heap.
  std::vector<std::span<const uint8_t>> big;
  std::span<std::span<const uint8_t>> spans(vals, fields.size() <= 64 ? fields.size() : 0);
  if (fields.size() > 64) {
    big.resize(fields.size());
    spans = big;
  }
  size_t total = 0;
  for (size_t i = 0; i < fields.size(); i++) {
    size_t n = fields[i].Length;
    if (n == kVariableLength) {
      // A variable-length prefix of 255 means the real length follows in 2 bytes.
      n = r.U8();
      if (n == 255) n = r.U16();
      if (r.Short()) return ErrRead;
      spans[i] = r.Take(n);
      if (r.Short()) return ErrRead;
    } else {
      spans[i] = r.Take(n);
    }
    total += spans[i].size();
  }
  // One allocation per record. The fields are subranges of this block, so records do not depend on
  // the input buffer, which ParseReader returns to its pool.
  core::Bytes block = core::Bytes::MakeUninit(total);
  dr.Fields.resize(fields.size());
  size_t off = 0;
  for (size_t i = 0; i < fields.size(); i++) {
    if (!spans[i].empty()) std::memcpy(block.mutable_data() + off, spans[i].data(), spans[i].size());
    dr.Fields[i] = block.Sub(off, off + spans[i].size());
    off += spans[i].size();
  }
  return r.Short() ? ErrRead : core::Error();
}

}  // namespace

// Variable-length fields count 1 byte, their shortest prefix; lengths 4, 65535 and 2 give 7. The
// sum wraps modulo 65536.
uint16_t MinRecordLength(std::span<const TemplateFieldSpecifier> fields) noexcept {
  uint16_t sum = 0;
  for (const auto& f : fields) sum = static_cast<uint16_t>(sum + (f.Length == kVariableLength ? 1 : f.Length));
  return sum;
}

// The v9 layout has SysUptime before ExportTime; the IPFIX layout has none.
size_t ReadHeader(std::span<const uint8_t> b, MessageHeader& hdr) noexcept {
  BoundedReader r(b);
  hdr = MessageHeader{};
  hdr.Version = r.U16();
  hdr.Length = r.U16();
  if (hdr.Version == 9) {
    hdr.SysUptime = r.U32();
    hdr.ExportTime = r.U32();
    hdr.SequenceNumber = r.U32();
    hdr.DomainID = r.U32();
  } else {
    hdr.ExportTime = r.U32();
    hdr.SequenceNumber = r.U32();
    hdr.DomainID = r.U32();
  }
  return b.size() - r.Remaining();
}

const FieldList* Message::lookupTemplateFieldSpecifiers(uint16_t id) const noexcept {
  for (const auto& tr : TemplateRecords) {
    if (tr.TemplateID == id) return &tr.FieldSpecifiers;
  }
  return nullptr;
}

Option WithIDAliasing(bool on) { return Option{on}; }

Session::Session(std::initializer_list<Option> options) {
  // When several options are given, the last one wins.
  for (const auto& o : options) withIDAliasing_ = o.withIDAliasing;
  nextID_ = kFirstVirtualID;
}

std::shared_ptr<Session> NewSession(std::initializer_list<Option> options) {
  return std::make_shared<Session>(options);
}

// ---- lookups ---------------------------------------------------------------

FieldListPtr Session::lookupUnaliasedTemplateFieldSpecifiers(uint16_t id) const {
  std::shared_lock lock(mut_);
  auto it = specifiers_.find(id);
  return it == specifiers_.end() ? nullptr : it->second;
}

FieldListPtr Session::lookupTemplateFieldSpecifiers(uint16_t setID) const { return lookupSet(setID).fields; }

// Both parts are read under one lock, so the field list and the record ID agree. With aliasing, an
// unmapped wire ID gives an empty result with record ID 0; without aliasing, the set ID is the
// record ID.
Session::SetTemplate Session::lookupSet(uint16_t setID) const {
  std::shared_lock lock(mut_);
  SetTemplate st;
  uint16_t id = setID;
  if (withIDAliasing_) {
    auto a = aliases_.find(setID);
    if (a == aliases_.end()) return st;
    id = a->second;
  }
  st.recordID = id;
  auto it = specifiers_.find(id);
  if (it != specifiers_.end()) st.fields = it->second;
  return st;
}

uint16_t Session::unaliasTemplateID(uint16_t setID) const {
  // Needs no lock here, because withIDAliasing_ is set only in the constructor.
  if (!withIDAliasing_) return setID;
  std::shared_lock lock(mut_);
  auto a = aliases_.find(setID);
  return a == aliases_.end() ? 0 : a->second;
}

uint16_t Session::getMinRecLen(uint16_t setID) const {
  std::shared_lock lock(mut_);
  uint16_t id = setID;
  if (withIDAliasing_) {
    auto a = aliases_.find(setID);
    // Virtual IDs start at 256, so an unmapped wire ID looks up 0 and yields 0.
    id = a == aliases_.end() ? 0 : a->second;
  }
  auto it = minRecord_.find(id);
  return it == minRecord_.end() ? 0 : it->second;
}

// ---- registration ----------------------------------------------------------

core::Result<uint16_t> Session::registerTemplateRecord(const TemplateRecord& tr) {
  // Without aliasing, templates are stored under their wire ID. A minimum length of 0 (no fields,
  // or a sum that wraps to 0) removes the list, while minRecord_ still records 0. The copy is
  // built before the exclusive lock is taken.
  if (!withIDAliasing_) {
    uint16_t minLen = MinRecordLength(tr.FieldSpecifiers);
    auto fields = std::make_shared<const FieldList>(tr.FieldSpecifiers);
    std::unique_lock lock(mut_);
    if (minLen != 0) {
      specifiers_[tr.TemplateID] = std::move(fields);
    } else {
      specifiers_.erase(tr.TemplateID);
    }
    minRecord_[tr.TemplateID] = minLen;
    return {tr.TemplateID, {}};
  }
  // An empty list removes only this wire ID's alias; the virtual template stays for other wire IDs
  // that share it.
  if (tr.FieldSpecifiers.empty()) {
    {
      std::unique_lock lock(mut_);
      aliases_.erase(tr.TemplateID);
    }
    debugf("Mapped template id %d -> %d", tr.TemplateID, tr.TemplateID);
    return {tr.TemplateID, {}};
  }
  auto res = aliasTemplateRecord(tr);
  if (!res.err) debugf("Mapped template id %d -> %d", tr.TemplateID, res.value);
  return res;
}

// The same field list, from any wire ID or exporter, maps to one virtual ID. IDs 256 to 65533 are
// given out; a new list after that fails. The hash is computed outside the lock.
core::Result<uint16_t> Session::aliasTemplateRecord(const TemplateRecord& tr) {
  auto sig = signature(tr.FieldSpecifiers);
  std::unique_lock lock(mut_);
  uint16_t id;
  auto it = signatures_.find(sig);
  if (it != signatures_.end()) {
    id = it->second;
  } else {
    if (nextID_ >= kVirtualIDLimit) return {0, ErrOutOfTemplateIDs};
    id = static_cast<uint16_t>(nextID_);
    signatures_.emplace(sig, id);
    specifiers_[id] = std::make_shared<const FieldList>(tr.FieldSpecifiers);
    minRecord_[id] = MinRecordLength(tr.FieldSpecifiers);
    nextID_++;
  }
  // The alias is set even when the signature is already known, so a redefined wire ID moves to its
  // new list's ID.
  aliases_[tr.TemplateID] = id;
  return {id, {}};
}

// ---- parsing ---------------------------------------------------------------

core::Error Session::readSet(uint16_t setID, std::span<const uint8_t> body, std::vector<TemplateRecord>& trs,
                             std::vector<DataRecord>& drs) {
  BoundedReader r(body);
  // Read once per set; once fewer bytes remain than a record needs, the rest counts as padding.
  const uint16_t minLen = getMinRecLen(setID);
  SetTemplate st;
  bool looked = false;
  while (r.Remaining() > 0 && !r.Short()) {
    if (r.Remaining() < minLen) {
      debugf("ignoring padding");
      break;
    }
    // Template records are registered at once, so data sets later in the same message can use
    // them.
    if (setID == 0 || setID == 2) {
      debugf(setID == 0 ? "parsing NFv9 template set" : "parsing template set");
      TemplateRecord tr = readTemplateRecord(r);
      if (r.Short()) break;
      auto reg = registerTemplateRecord(tr);
      if (reg.err) return reg.err;
      // Under aliasing, the record reports the virtual ID.
      tr.TemplateID = reg.value;
      trs.push_back(std::move(tr));
    } else if (setID == 1 || setID == 3) {
      debugf(setID == 1 ? "skipping NFv9 option template set" : "skipping option template set");
      // Option template sets are skipped whole.
      r.SkipRest();
    } else if (setID < 256) {
      debugf("bad SetID %d", setID);
      return ErrProtocol;
    } else {
      debugf("parsing data set");
      // The template and the ID its records carry are taken together, once
      // per set: a data set holds no template records of its own.
      if (!looked) {
        st = lookupSet(setID);
        looked = true;
      }
      if (!st.fields) break;  // unknown template: the set's records are dropped
      size_t before = r.Remaining();
      DataRecord dr;
      dr.TemplateID = st.recordID;
      if (auto err = readDataRecord(r, *st.fields, dr)) return err;
      // A record that consumed no bytes (all fields of length 0) would repeat forever.
      if (r.Remaining() == before) return ErrProtocol;
      drs.push_back(std::move(dr));
    }
  }
  return r.Short() ? ErrRead : core::Error();
}

core::Error Session::readBuffer(std::span<const uint8_t> body, Message& m) {
  BoundedReader r(body);
  std::vector<TemplateRecord> trs;
  std::vector<DataRecord> drs;
  // Each set header gives the set ID and a length that includes the 4-byte header.
  while (r.Remaining() > 0) {
    uint16_t setID = r.U16();
    uint16_t length = r.U16();
    debugf("setHdr: {SetID:%d Length:%d}", setID, length);
    if (length < 4) {
      debugf("setHdr too short");
      return core::ErrUnexpectedEOF;
    }
    // A length of exactly 4 gives an empty set body.
    auto setBody = r.Take(length - 4u);
    if (r.Short()) {
      debugf("slice error");
      return ErrRead;
    }
    if (auto err = readSet(setID, setBody, trs, drs)) {
      debugf("readSet: %s", err.Message());
      return err;
    }
  }
  // Records reach the message only on success; templates registered before an error stay in the
  // session.
  m.TemplateRecords = std::move(trs);
  m.DataRecords = std::move(drs);
  return {};
}

core::Result<Message> Session::ParseBuffer(std::span<const uint8_t> b) {
  core::Result<Message> res;
  Message& m = res.value;
  size_t hdrLen = ReadHeader(b, m.Header);
  // The version is stored before any check, so even a failing message changes Version().
  version_.store(m.Header.Version, std::memory_order_relaxed);
  std::span<const uint8_t> body = b.subspan(hdrLen);
  // The header's Length bounds an IPFIX message.
  if (m.Header.Version == 10) {
    // For other versions the body is every byte after the header, and the header's count is not
    // checked.
    if (auto err = internal::IPFIXBody(b, m.Header.Length, body)) {
      res.err = err;
      return res;
    }
  }
  res.err = readBuffer(body, m);
  return res;
}

core::Result<std::vector<Message>> Session::ParseBufferAll(std::span<const uint8_t> b) {
  core::Result<std::vector<Message>> res;
  while (!b.empty()) {
    Message m;
    ReadHeader(b, m.Header);
    if (m.Header.Version != 10) {
      res.err = ErrVersion;
      return res;
    }
    std::span<const uint8_t> body;
    if (auto err = internal::IPFIXBody(b, m.Header.Length, body)) {
      res.err = err;
      return res;
    }
    if (auto err = readBuffer(body, m)) {
      res.err = err;
      return res;
    }
    // IPFIXBody guarantees Length is at least 16, so each pass moves forward.
    b = b.subspan(m.Header.Length);
    res.value.push_back(std::move(m));
  }
  return res;
}

ReadResult Read(core::Reader& stream, core::Bytes buffer) {
  ReadResult res;
  if (buffer.size() < kIPFIXHeaderLen) buffer = core::Bytes::Make(kReadBufferSize);
  if (auto err = core::ReadFull(stream, buffer.mutable_span().first(kIPFIXHeaderLen))) {
    res.err = err;
    return res;
  }
  ReadHeader(buffer.span().first(kIPFIXHeaderLen), res.header);
  if (res.header.Version != 10) {
    res.err = ErrVersion;
    return res;
  }
  // A 65536-byte buffer holds any 16-bit Length; the header already read is copied into it.
  if (buffer.size() < res.header.Length) {
    core::Bytes nb = core::Bytes::Make(kReadBufferSize);
    std::memcpy(nb.mutable_data(), buffer.data(), kIPFIXHeaderLen);
    buffer = nb;
  }
  if (res.header.Length < kIPFIXHeaderLen) {
    res.err = core::ErrUnexpectedEOF;
    return res;
  }
  if (auto err =
          core::ReadFull(stream, buffer.mutable_span().subspan(kIPFIXHeaderLen, res.header.Length - kIPFIXHeaderLen))) {
    res.err = err;
    return res;
  }
  // A view into whichever buffer was used, possibly the caller's.
  res.message = buffer.Sub(0, res.header.Length);
  return res;
}

core::Bytes Session::takeBuffer() {
  std::lock_guard lock(poolMu_);
  if (buffers_.empty()) return core::Bytes::Make(kReadBufferSize);
  core::Bytes b = std::move(buffers_.back());
  buffers_.pop_back();
  return b;
}

void Session::putBuffer(core::Bytes b) {
  // Only full-size buffers go back to the pool.
  if (b.size() != kReadBufferSize) return;
  std::lock_guard lock(poolMu_);
  buffers_.push_back(std::move(b));
}

core::Result<Message> Session::ParseReader(core::Reader& stream) {
  core::Result<Message> res;
  core::Bytes buf = takeBuffer();
  ReadResult rr = Read(stream, buf);
  if (rr.err) {
    putBuffer(std::move(buf));
    res.err = rr.err;
    return res;
  }
  res.value.Header = rr.header;
  // Read has already limited the message to its Length, so the body is everything after the
  // 16-byte header.
  res.err = readBuffer(rr.message.span().subspan(kIPFIXHeaderLen), res.value);
  // The view is dropped before the buffer goes back to the pool; the records hold their own
  // copies.
  rr.message = {};
  putBuffer(std::move(buf));
  return res;
}

}  // namespace ipfix
