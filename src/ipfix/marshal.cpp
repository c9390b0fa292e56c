// ipfix/marshal.cpp: encoding messages and moving template records between
// sessions and messages.
#include <cstring>
#include <unordered_set>

#include "ipfix/ipfix.h"
#include "ipfix/wire_internal.h"

namespace ipfix {

namespace {

using internal::PutBE16;
using internal::PutBE32;

// The message length is written into a 16-bit field of the IPFIX header, so no encoding, of either
// version, may grow past this many bytes.
constexpr size_t kMaxMessage = 65535;

// Bytes of one template set that holds every record: a 4-byte set header, then per record a 4-byte
// header plus 8 bytes for each enterprise specifier and 4 for each other one. Example: one record
// with an enterprise field and a plain field gives 4 + 4 + 8 + 4 = 20.
size_t templateSetLength(const std::vector<TemplateRecord>& trs) {
  size_t n = 4;
  for (const auto& tr : trs) {
    n += 4;
    for (const auto& fs : tr.FieldSpecifiers) n += fs.EnterpriseID != 0 ? 8 : 4;
  }
  return n;
}

// How the marshaller finds a record's template. `find` returns null for an
// unknown ID; the pointer stays valid until the next call.
struct SessionTemplates {
  const Session& s;
  // Keeps the shared field list alive while the caller uses the raw pointer that find returns; the
  // next find replaces it.
  FieldListPtr held;
  const FieldList* find(uint16_t id) {
    held = s.lookupUnaliasedTemplateFieldSpecifiers(id);
    // A template without fields cannot encode anything for a session.
    if (held && held->empty()) held.reset();
    return held.get();
  }
};

// Finds templates among the message's own template records (first match wins); the pointer lives
// as long as the message.
struct MessageTemplates {
  const Message& m;
  const FieldList* find(uint16_t id) { return m.lookupTemplateFieldSpecifiers(id); }
};

// Checks every record against its template and returns the exact output
// length.
template <class Templates>
core::Result<size_t> marshalledLength(const Message& m, Templates& tpl, const core::Error& tooMany) {
  size_t n = m.Header.Version == 10 ? kIPFIXHeaderLen : kNetflowV9HeaderLen;
  if (!m.TemplateRecords.empty()) {
    for (const auto& tr : m.TemplateRecords) {
      // A record's field count is written as a 16-bit value.
      if (tr.FieldSpecifiers.size() > 0xFFFF) return {0, ErrFieldOverflow};
    }
    n += templateSetLength(m.TemplateRecords);
  }
  const FieldList* fields = nullptr;
  for (size_t i = 0; i < m.DataRecords.size(); i++) {
    const DataRecord& dr = m.DataRecords[i];
    // Only a change of TemplateID between neighbouring records opens a new data set and costs a
    // 4-byte set header, so IDs 256, 256, 257, 256 make three sets.
    if (i == 0 || dr.TemplateID != m.DataRecords[i - 1].TemplateID) {
      n += 4;
      fields = tpl.find(dr.TemplateID);
      if (fields == nullptr) return {0, ErrUnknownTemplate};
    }
    if (dr.Fields.size() > fields->size()) return {0, tooMany};
    // A record short of fields would leave its set unreadable.
    if (dr.Fields.size() < fields->size()) return {0, ErrFieldOverflow};
    for (size_t f = 0; f < dr.Fields.size(); f++) {
      size_t len = dr.Fields[f].size();
      if ((*fields)[f].Length == kVariableLength) {
        if (len > 0xFFFF) return {0, ErrFieldOverflow};
        // Variable-length values take a 1-byte prefix below 255 bytes, otherwise the 255 marker
        // plus a 2-byte length; a 300-byte value costs 303 bytes.
        n += len + (len < 255 ? 1 : 3);
      } else {
        // A value of another length than its template's would shift every
        // field after it.
        if (len != (*fields)[f].Length) return {0, ErrFieldOverflow};
        n += len;
      }
    }
    // Checked per record so an oversized message stops early; the check after the loop also covers
    // a message with no data records whose template set alone is too long.
    if (n > kMaxMessage) return {0, ErrFieldOverflow};
  }
  if (n > kMaxMessage) return {0, ErrFieldOverflow};
  return {n, {}};
}

template <class Templates>
core::Result<core::Bytes> marshal(const Message& m, Templates& tpl, const core::Error& tooMany) {
  const uint16_t version = m.Header.Version;
  if (version != 9 && version != 10) return {{}, ErrVersion};
  // The NetFlow v9 header carries a 16-bit record count rather than a byte length.
  if (version == 9 && m.DataRecords.size() + m.TemplateRecords.size() > 0xFFFF) return {{}, ErrFieldOverflow};
  // The exact length is known before anything is written, so the output is allocated once and
  // nothing is returned on error.
  auto len = marshalledLength(m, tpl, tooMany);
  if (len.err) return {{}, len.err};

  core::Bytes out = core::Bytes::Make(len.value);
  uint8_t* p = out.mutable_data();
  // IPFIX headers hold the total length and no SysUptime; v9 headers hold a record count and
  // SysUptime.
  if (version == 10) {
    PutBE16(p, 10);
    PutBE16(p + 2, static_cast<uint16_t>(len.value));
    PutBE32(p + 4, m.Header.ExportTime);
    PutBE32(p + 8, m.Header.SequenceNumber);
    PutBE32(p + 12, m.Header.DomainID);
    p += kIPFIXHeaderLen;
  } else {
    PutBE16(p, version);
    // The count covers data records and template records, not sets.
    PutBE16(p + 2, static_cast<uint16_t>(m.DataRecords.size() + m.TemplateRecords.size()));
    PutBE32(p + 4, m.Header.SysUptime);
    PutBE32(p + 8, m.Header.ExportTime);
    PutBE32(p + 12, m.Header.SequenceNumber);
    PutBE32(p + 16, m.Header.DomainID);
    p += kNetflowV9HeaderLen;
  }

  if (!m.TemplateRecords.empty()) {
    // Template set ID 2 for IPFIX, 0 for NetFlow v9; one set carries every template record.
    PutBE16(p, version == 10 ? 2 : 0);
    PutBE16(p + 2, static_cast<uint16_t>(templateSetLength(m.TemplateRecords)));
    p += 4;
    for (const auto& tr : m.TemplateRecords) {
      PutBE16(p, tr.TemplateID);
      PutBE16(p + 2, static_cast<uint16_t>(tr.FieldSpecifiers.size()));
      p += 4;
      for (const auto& fs : tr.FieldSpecifiers) {
        if (fs.EnterpriseID != 0) {
          // Enterprise specifiers set the top bit of the field ID and append the 32-bit enterprise
          // number.
          PutBE16(p, static_cast<uint16_t>(fs.FieldID | kEnterpriseBit));
          PutBE16(p + 2, fs.Length);
          PutBE32(p + 4, fs.EnterpriseID);
          p += 8;
        } else {
          PutBE16(p, fs.FieldID);
          PutBE16(p + 2, fs.Length);
          p += 4;
        }
      }
    }
  }

  // setStart points at the open data set's header so closeSet can fill in its length once the
  // set's records are written.
  uint8_t* setStart = nullptr;
  const FieldList* fields = nullptr;
  auto closeSet = [&] {
    // The set length includes its own 4-byte header.
    if (setStart != nullptr) PutBE16(setStart + 2, static_cast<uint16_t>(p - setStart));
  };
  for (size_t i = 0; i < m.DataRecords.size(); i++) {
    const DataRecord& dr = m.DataRecords[i];
    if (i == 0 || dr.TemplateID != m.DataRecords[i - 1].TemplateID) {
      closeSet();
      // The templates were checked by marshalledLength; a session's may have
      // changed since, so look again and check what is written.
      fields = tpl.find(dr.TemplateID);
      if (fields == nullptr) return {{}, ErrUnknownTemplate};
      setStart = p;
      PutBE16(p, dr.TemplateID);
      p += 4;
    }
    if (dr.Fields.size() > fields->size()) return {{}, tooMany};
    if (dr.Fields.size() < fields->size()) return {{}, ErrFieldOverflow};
    for (size_t f = 0; f < dr.Fields.size(); f++) {
      const core::Bytes& v = dr.Fields[f];
      const bool variable = (*fields)[f].Length == kVariableLength;
      if (!variable && v.size() != (*fields)[f].Length) return {{}, ErrFieldOverflow};
      size_t need = v.size() + (variable ? (v.size() < 255 ? 1 : 3) : 0);
      // Bounds check against the allocation, because the template found now may not be the one
      // that was measured.
      if (static_cast<size_t>(out.mutable_data() + out.size() - p) < need) return {{}, ErrFieldOverflow};
      if (variable) {
        if (v.size() < 255) {
          *p++ = static_cast<uint8_t>(v.size());
        } else {
          *p++ = 255;
          PutBE16(p, static_cast<uint16_t>(v.size()));
          p += 2;
        }
      }
      // The copy is skipped for empty values, so no pointer from an empty value reaches memcpy.
      if (!v.empty()) std::memcpy(p, v.data(), v.size());
      p += v.size();
    }
  }
  closeSet();
  // A template that changed between measuring and writing could leave the buffer partly unwritten,
  // which would make the header's length wrong.
  if (p != out.mutable_data() + out.size()) return {{}, ErrFieldOverflow};
  return {out, {}};
}

}  // namespace

// Uses the message's own template records; too many fields is ErrTooManyTemplates.
core::Result<core::Bytes> Message::Marshal() const {
  MessageTemplates tpl{*this};
  return marshal(*this, tpl, ErrTooManyTemplates);
}

// Looks up the IDs the records carry (virtual IDs with aliasing), not wire IDs.
core::Result<core::Bytes> Session::Marshal(const Message& m) const {
  SessionTemplates tpl{*this, nullptr};
  return marshal(m, tpl, ErrTooManyFields);
}

// The `have` set adds each missing template once and leaves out IDs the message already defines;
// the first unknown ID ends the call with no records.
core::Result<std::vector<TemplateRecord>> Session::LookupTemplateRecords(const Message& m) const {
  core::Result<std::vector<TemplateRecord>> res;
  std::vector<TemplateRecord> out = m.TemplateRecords;
  std::unordered_set<uint16_t> have;
  for (const auto& tr : out) have.insert(tr.TemplateID);
  for (const auto& dr : m.DataRecords) {
    if (have.contains(dr.TemplateID)) continue;
    FieldListPtr fl = lookupUnaliasedTemplateFieldSpecifiers(dr.TemplateID);
    if (!fl || fl->empty()) {
      res.err = ErrUnknownTemplate;
      return res;
    }
    out.push_back(TemplateRecord{dr.TemplateID, *fl});
    have.insert(dr.TemplateID);
  }
  res.value = std::move(out);
  return res;
}

// Output order follows the hash maps and is unspecified; with aliasing, wire IDs whose virtual ID
// has no stored list are skipped.
std::vector<TemplateRecord> Session::ExportTemplateRecords() const {
  std::vector<TemplateRecord> out;
  std::shared_lock lock(mut_);
  if (withIDAliasing_) {
    for (const auto& [wire, virt] : aliases_) {
      auto it = specifiers_.find(virt);
      if (it == specifiers_.end()) continue;
      out.push_back(TemplateRecord{wire, *it->second});
    }
  } else {
    for (const auto& [id, fl] : specifiers_) out.push_back(TemplateRecord{id, *fl});
  }
  return out;
}

// Records register in order, so a later record with the same wire ID replaces an earlier one.
void Session::LoadTemplateRecords(std::span<const TemplateRecord> records) {
  for (const auto& tr : records) {
    // A record that finds no virtual ID left is left out; the rest load.
    auto res = registerTemplateRecord(tr);
    (void)res;
  }
}

}  // namespace ipfix
