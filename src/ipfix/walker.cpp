// ipfix/walker.cpp: walking messages in place.
#include "ipfix/walker.h"

#include "core/io.h"
#include "ipfix/wire_internal.h"

namespace ipfix {

using internal::BE16;
using internal::BE32;

// An enterprise ID of 0 writes the base bitmap and sets baseEnabled. From then on, IsSet passes
// only the base fields that are set. Any other enterprise is found by a linear search of others.
void Filter::Set(uint32_t eid, uint16_t fid) {
  if (eid == 0) {
    base.set(fid);
    baseEnabled = true;
    return;
  }
  for (auto& o : others) {
    if (o.eid == eid) {
      o.mask.set(fid);
      return;
    }
  }
  // A new enterprise entry starts with every bit clear, so only fid passes for it. An enterprise
  // with no entry at all lets every field through.
  others.emplace_back();
  others.back().eid = eid;
  others.back().mask.set(fid);
}

// Clearing a field of an enterprise with no entry does nothing, so its fields keep passing.
// Clearing base never resets baseEnabled.
void Filter::Clear(uint32_t eid, uint16_t fid) {
  if (eid == 0) {
    base.clear(fid);
    return;
  }
  for (auto& o : others) {
    if (o.eid == eid) {
      o.mask.clear(fid);
      return;
    }
  }
}

Walker::Walker(const Filter* filter, int templateCapacity, int specifierCapacity)
    : f_(filter), filtering_(filter != nullptr) {
  trbuf_.reserve(templateCapacity > 0 ? static_cast<size_t>(templateCapacity) : 32);
  fidbuf_.reserve(specifierCapacity > 0 ? static_cast<size_t>(specifierCapacity) : 1024);
}

core::Result<std::unique_ptr<Walker>> NewWalker(const Filter* filter, int templateCapacity, int specifierCapacity) {
  return {std::make_unique<Walker>(filter, templateCapacity, specifierCapacity), {}};
}

core::Error Walker::WalkBuffer(std::span<const uint8_t> buf, RecordCallback cb) {
  Record r;
  if (!cb) return ErrNilCallback;
  // The callback is kept in cb_ so that handleDataRecord can call it. It refers to the caller's
  // callable, which must live until WalkBuffer returns.
  cb_ = cb;
  MessageHeader h;
  size_t hdrLen = ReadHeader(buf, h);
  r.Version = h.Version;
  r.Length = h.Length;
  r.SysUptime = h.SysUptime;
  r.ExportTime = h.ExportTime;
  r.SequenceNumber = h.SequenceNumber;
  r.DomainID = h.DomainID;
  if (filtering_ && f_->FilterHeader(r.DomainID, r.Version)) return {};
  // In header-only mode the walker makes one call with enterprise 0, field 0, an empty value and
  // EndOfRecord set, and reads no sets.
  if (headerOnly_) {
    r.EndOfRecord = true;
    return cb_(r, 0, 0, {});
  }
  // NetFlow v9 sets run to the end of the buffer, and the header Length is not used as a bound
  // here.
  if (h.Version == 9) return walkSets(buf.subspan(hdrLen), r, true);
  if (h.Version != 10) return ErrVersion;
  // The header's Length bounds an IPFIX message.
  std::span<const uint8_t> body;
  if (auto err = internal::IPFIXBody(buf, h.Length, body)) return err;
  return walkSets(body, r, false);
}

core::Error Walker::walkSets(std::span<const uint8_t> body, Record& r, bool netflow) {
  // Templates belong to one message, so a data set can only use a template defined earlier in the
  // same buffer.
  trbuf_.clear();
  fidbuf_.clear();
  optionIDs_.clear();
  const uint8_t* p = body.data();
  const uint8_t* end = p + body.size();
  while (p < end) {
    if (end - p < 4) return core::ErrUnexpectedEOF;
    uint16_t setID = BE16(p);
    uint16_t length = BE16(p + 2);
    // A set length of 0 would leave p where it is, and the loop would never end.
    if (length < 4) return core::ErrUnexpectedEOF;
    if (static_cast<size_t>(end - p) < length) return ErrRead;
    if (auto err = walkSet(setID, std::span<const uint8_t>(p + 4, length - 4u), r, netflow)) return err;
    p += length;
    r.SetID++;
  }
  return {};
}

core::Error Walker::walkSet(uint16_t setID, std::span<const uint8_t> body, Record& r, bool netflow) {
  r.DataRecordID = 0;
  const uint8_t* p = body.data();
  const uint8_t* end = p + body.size();
  size_t minLen = 0;
  const walkTemplate* tmpl = nullptr;
  const uint16_t templateSet = netflow ? 0 : 2;
  const uint16_t optionsSet = netflow ? 1 : 3;
  while (p < end) {
    // minLen stays 0 until a data template is found. If MinRecordLength gives 8, a 3-byte tail
    // ends the set as padding.
    if (static_cast<size_t>(end - p) < minLen) {
      if (internal::DebugEnabled()) internal::DebugLine("ignoring padding");
      return {};
    }
    if (setID == templateSet) {
      if (auto err = readTemplateRecord(p, end)) return err;
    } else if (setID == optionsSet) {
      noteOptionsTemplates(p, end, netflow);
      p = end;
    } else if (setID < 256) {
      return ErrProtocol;
    } else {
      // The template is looked up once per set, and the first definition with the ID wins. Later
      // records in the set reuse tmpl and minLen.
      if (tmpl == nullptr) {
        for (const auto& t : trbuf_) {
          if (t.id == setID) {
            tmpl = &t;
            break;
          }
        }
        if (tmpl == nullptr) {
          for (uint16_t id : optionIDs_) {
            if (id == setID) return {};  // options data: skipped like its template
          }
          return ErrUnknownTemplate;
        }
        std::span<const TemplateFieldSpecifier> fields(fidbuf_.data() + tmpl->offset, tmpl->count);
        minLen = MinRecordLength(fields);
        bool takesBytes = false;
        for (const auto& fs : fields) takesBytes = takesBytes || fs.Length != 0;
        // If every field had length 0, a record would consume no bytes and this loop would never
        // advance.
        if (!takesBytes) return ErrProtocol;
      }
      if (auto err = handleDataRecord(*tmpl, p, end, r)) return err;
    }
    r.DataRecordID++;
  }
  return {};
}

core::Error Walker::readTemplateRecord(const uint8_t*& p, const uint8_t* end) {
  if (end - p < 4) return ErrRead;
  uint16_t id = BE16(p);
  uint16_t count = BE16(p + 2);
  p += 4;
  // Each specifier takes at least 4 bytes: a count the set cannot hold is cut
  // off, and no room is taken for it.
  if (static_cast<size_t>(end - p) < size_t{count} * 4) return ErrRead;
  const size_t offset = fidbuf_.size();
  fidbuf_.resize(offset + count);
  for (uint16_t i = 0; i < count; i++) {
    if (end - p < 4) {
      // The specifiers just added are dropped, so fidbuf_ holds only complete templates.
      fidbuf_.resize(offset);
      return ErrRead;
    }
    TemplateFieldSpecifier& fs = fidbuf_[offset + i];
    fs.FieldID = BE16(p);
    fs.Length = BE16(p + 2);
    p += 4;
    fs.EnterpriseID = 0;
    if ((fs.FieldID & kEnterpriseBit) != 0) {
      if (end - p < 4) {
        fidbuf_.resize(offset);
        return ErrRead;
      }
      fs.EnterpriseID = BE32(p);
      p += 4;
      fs.FieldID = static_cast<uint16_t>(fs.FieldID - kEnterpriseBit);
    }
  }
  // The template keeps an offset rather than a pointer, because fidbuf_ may reallocate as later
  // templates are appended.
  trbuf_.push_back(walkTemplate{id, count, static_cast<uint32_t>(offset)});
  return {};
}

void Walker::noteOptionsTemplates(const uint8_t* p, const uint8_t* end, bool netflow) {
  // IPFIX: ID, field count, scope field count, then the specifiers.
  // NetFlow v9: ID, scope length, option length, then that many bytes of
  // 4-byte specifiers. Fewer than 6 bytes left are padding; a cut-off record
  // ends the list (the set is skipped either way).
  while (end - p >= 6) {
    const uint16_t id = BE16(p);
    const uint16_t a = BE16(p + 2);
    const uint16_t b = BE16(p + 4);
    p += 6;
    if (netflow) {
      if (static_cast<size_t>(end - p) < size_t{a} + b) return;
      p += size_t{a} + b;
    } else {
      // IPFIX: a is the field count. Each specifier is 4 bytes, plus 4 more when its enterprise
      // bit is set.
      for (uint16_t i = 0; i < a; i++) {
        if (end - p < 4) return;
        const bool enterprise = (BE16(p) & kEnterpriseBit) != 0;
        p += 4;
        if (enterprise) {
          if (end - p < 4) return;
          p += 4;
        }
      }
    }
    optionIDs_.push_back(id);
  }
}

core::Error Walker::handleDataRecord(const walkTemplate& t, const uint8_t*& p, const uint8_t* end, Record& r) {
  r.Err = core::Error();
  r.EndOfRecord = false;
  bool passed = false;
  const TemplateFieldSpecifier* fs = fidbuf_.data() + t.offset;
  for (uint16_t i = 0; i < t.count; i++, fs++) {
    size_t len = fs->Length;
    // A variable-length field has a one-byte length, where 255 means the next two bytes hold it.
    // For example, FF 01 00 gives a length of 256.
    if (len == kVariableLength) {
      if (p >= end) return ErrRead;
      len = *p++;
      if (len == 255) {
        if (end - p < 2) return ErrRead;
        len = BE16(p);
        p += 2;
      }
    }
    if (static_cast<size_t>(end - p) < len) return ErrRead;
    std::span<const uint8_t> value(p, len);
    p += len;
    // A filtered field is still consumed, so p stays on the boundary of the next field.
    if (filtering_ && !f_->IsSet(fs->EnterpriseID, fs->FieldID)) continue;
    if (auto err = cb_(r, fs->EnterpriseID, fs->FieldID, value)) return err;
    passed = true;
  }
  // If every field of a record is filtered out, the record produces no end-of-record call.
  if (passed) {
    r.EndOfRecord = true;
    r.Err = core::Error();
    // The end-of-record call's answer does not stop the walk.
    core::Error ignored = cb_(r, 0, 0, {});
    (void)ignored;
  }
  return {};
}

}  // namespace ipfix
