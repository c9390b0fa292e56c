/*
 * Converts Corelight JSON log records into Zeek's tab-separated text rows and retags each entry by
 * its log kind. Loading and validation check the prefix and the custom "path:columns" formats.
 * init turns the built-in and custom column lists into zeekColumns and negotiates one tag per
 * prefix-plus-path name. For each entry, convert reads the JSON object into zeekRecord, takes its
 * _path and ts members, parses the time with timegrinder and writes the row through valueWriter.
 * The record, name and line buffers are members reused across entries, so calls into one Corelight
 * must not overlap.
 */
#include "ingest/processors/content/corelight.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/ascii.h"
#include "core/gofmt.h"
#include "core/json.h"
#include "ingest/processors/common/config_internal.h"
#include "ingest/processors/common/jsonpaths.h"
#include "ingest/tags.h"
#include "jsonparser/jsonparser.h"

namespace ingest::processors {

namespace {

using jsonparser::ByteView;
using jsonparser::ValueType;

// Splits a comma list into trimmed names: " ts , uid" yields {"ts","uid"}, and an empty or
// all-blank string yields one empty name.
std::vector<std::string> loadHeaders(std::string_view s) {
  std::vector<std::string> out;
  s = core::TrimSpace(s);
  for (;;) {
    const size_t c = s.find(',');
    out.emplace_back(core::TrimSpace(s.substr(0, c)));
    if (c == std::string_view::npos) break;
    s.remove_prefix(c + 1);
  }
  return out;
}

// Views the parser's bytes as characters without copying, so the result lives only as long as b's
// storage.
inline std::string_view textOf(ByteView b) noexcept { return {reinterpret_cast<const char*>(b.data()), b.size()}; }

// A string value: tabs become spaces, other control bytes and DEL \xNN.
void appendText(std::string& out, std::string_view s) {
  // Lowercase digits, so a newline (0x0a) is written as \x0a.
  static constexpr char kHex[] = "0123456789abcdef";
  // plain marks the start of the run not yet copied, so clean runs are appended in one piece
  // rather than byte by byte.
  size_t plain = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // Bytes 0x80 and above pass through unchanged, so multibyte UTF-8 sequences survive.
    if (b >= 0x20 && b != 0x7f) continue;
    out.append(s.data() + plain, i - plain);
    plain = i + 1;
    if (b == '\t') {
      out += ' ';
    } else {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 0xf];
    }
  }
  // Copies the tail after the last control byte, or the whole string when there was none.
  out.append(s.data() + plain, s.size() - plain);
}

// One value of a record (already checked to be valid JSON) written into
// `out`; false when it cannot be decoded (a bad escape, a number out of the
// double range), which leaves the record unconverted.
class valueWriter {
 public:
  // Unescapes using buf_, which is reused across calls; the text is appended before the next call
  // can overwrite it.
  bool text(std::string& out, ByteView raw) {
    auto [v, err] = jsonparser::Unescape(raw, buf_);
    if (err) return false;
    appendText(out, textOf(v));
    return true;
  }

  // Numbers and strings get the row's own rendering; booleans, nulls, arrays and objects fall
  // through to generic's Go-style form.
  bool value(std::string& out, ByteView v, ValueType t) {
    if (t == ValueType::Number) {
      double f = 0;
      if (!number(v, &f)) return false;
      // 400 bytes covers the widest %.5f of a finite double: up to 309 integer digits plus sign,
      // point and five decimals.
      char buf[400];
      // A fractional value gets five decimals, so 1.25 becomes "1.25000".
      if (f != std::trunc(f)) {
        std::snprintf(buf, sizeof buf, "%.5f", f);
        out += buf;
      } else if (f >= -9223372036854775808.0 && f < 9223372036854775808.0) {
        // Inside [-2^63, 2^63) the cast is exact. 2^63 itself is excluded because it would
        // overflow int64. 3e2 is written as "300".
        out += std::to_string(static_cast<int64_t>(f));
      } else {
        // Outside the signed 64-bit range: the double's exact integer value.
        core::AppendFloat(out, f, 'f', 0, 64);
      }
      return true;
    }
    // Top-level strings go through appendText, so control bytes become escapes; strings nested in
    // arrays or objects are written by generic without that step.
    if (t == ValueType::String) return text(out, v);
    return generic(out, v, t, 0);
  }

 private:
  // Reports whether ParseFloat succeeded; *f is set either way.
  static bool number(ByteView v, double* f) {
    auto [d, err] = jsonparser::ParseFloat(v);
    *f = d;
    return !err;
  }

  // Deeper nesting than this leaves the record unconverted rather than
  // walking it recursively.
  static constexpr int kMaxDepth = 1000;

  // Go's generic (%v) form of a decoded JSON value.
  bool generic(std::string& out, ByteView v, ValueType t, int depth) {
    // depth counts nested arrays and objects below the top value; past 1000 the value fails rather
    // than recursing further.
    if (depth > kMaxDepth) return false;
    switch (t) {
      case ValueType::Null:
        // Null is written the way Go prints a nil interface.
        out += "<nil>";
        return true;
      case ValueType::Boolean:
        // true and false are copied as their raw JSON text.
        out += textOf(v);
        return true;
      case ValueType::String: {
        // A fresh buffer per nested string. The unescaped text is written without appendText, so
        // control bytes inside it stay raw.
        std::vector<uint8_t> buf;
        auto [u, err] = jsonparser::Unescape(v, buf);
        if (err) return false;
        out += textOf(u);
        return true;
      }
      case ValueType::Number: {
        double f = 0;
        if (!number(v, &f)) return false;
        // Shortest round-trip 'g' form, so 0.5 is "0.5" and 1e21 is "1e+21", unlike the top-level
        // %.5f.
        core::AppendFloat(out, f, 'g', -1, 64);
        return true;
      }
      case ValueType::Array: {
        // Elements are separated by spaces inside brackets: [1,"a",null] becomes "[1 a <nil>]".
        out += '[';
        bool first = true, ok = true;
        auto [off, err] = jsonparser::ArrayEach(v, [&](ByteView e, ValueType et, int64_t, const core::Error&) {
          // Once an element fails, the remaining callbacks do nothing and the whole array fails.
          if (!ok) return;
          if (!first) out += ' ';
          first = false;
          ok = generic(out, e, et, depth + 1);
        });
        (void)off;
        if (err || !ok) return false;
        out += ']';
        return true;
      }
      case ValueType::Object: {
        // Members in ascending order of their names; a repeated name keeps
        // its last value.
        struct member {
          std::string name;
          ByteView value;
          ValueType type;
        };
        // Members are collected first because they are written sorted, not in input order.
        std::vector<member> ms;
        core::Error err = jsonparser::ObjectEach(v, [&](ByteView k, ByteView mv, ValueType mt, int64_t) {
          ms.push_back(member{std::string(textOf(k)), mv, mt});
          return core::Error{};
        });
        if (err) return false;
        // A stable sort keeps equal names in input order, so the skip below keeps only the last of
        // a repeated name: {"b":1,"a":2,"b":3} becomes "map[a:2 b:3]".
        std::stable_sort(ms.begin(), ms.end(), [](const member& a, const member& b) { return a.name < b.name; });
        out += "map[";
        bool first = true;
        for (size_t i = 0; i < ms.size(); ++i) {
          if (i + 1 < ms.size() && ms[i + 1].name == ms[i].name) continue;
          if (!first) out += ' ';
          first = false;
          out += ms[i].name;
          out += ':';
          if (!generic(out, ms[i].value, ms[i].type, depth + 1)) return false;
        }
        out += ']';
        return true;
      }
      default:
        return false;
    }
  }

  // Scratch space for text, reused across values.
  std::vector<uint8_t> buf_;
};

}  // namespace

// ---- Records ---------------------------------------------------------------------------------------

bool zeekRecord::read(ByteView obj) {
  // Clears the previous record. A path_ or ts_ of -1 means the member is absent, which
  // stringMember reports as nullopt.
  members_.clear();
  path_ = ts_ = -1;
  // Validates the whole text first, so later decode failures can come only from escapes or
  // numbers.
  if (!core::ValidJSON(textOf(obj))) return false;
  const size_t lead = textOf(obj).find_first_not_of(" \t\r\n");
  // Only an object is accepted; arrays, scalars and blank input fail.
  if (lead == std::string_view::npos || obj[lead] != '{') return false;
  size_t n = 0;
  // Member values are views into obj, so obj's bytes must stay alive and unchanged until line has
  // run.
  core::Error err = jsonparser::ObjectEach(obj, [&](ByteView k, ByteView v, ValueType t, int64_t) {
    if (n == members_.size()) members_.emplace_back();
    member& m = members_[n];
    m.name.assign(textOf(k));
    m.value = v;
    m.type = t;
    // A repeated _path or ts keeps the index of its last occurrence.
    if (m.name == "_path") path_ = static_cast<int>(n);
    if (m.name == "ts") ts_ = static_cast<int>(n);
    ++n;
    return core::Error{};
  });
  // Trims the list to the number of members read.
  members_.resize(n);
  return !err;
}

// Returns the unescaped text of a string member, or nullopt for -1, a non-string member or a bad
// escape.
std::optional<std::string_view> zeekRecord::stringMember(int idx) {
  if (idx < 0 || members_[static_cast<size_t>(idx)].type != ValueType::String) return std::nullopt;
  const member& m = members_[static_cast<size_t>(idx)];
  // _path and ts decode into separate buffers so that convert can hold both results at once; a
  // call with any other index also uses tsBuf_.
  auto [v, err] = jsonparser::Unescape(m.value, idx == path_ ? pathBuf_ : tsBuf_);
  if (err) return std::nullopt;
  return textOf(v);
}

bool zeekRecord::line(std::string& out, int64_t nanos, const zeekColumns& cols) {
  // One slot per column, -1 meaning no member. Column 0's slot is never read because the time
  // replaces it.
  slots_.assign(cols.names.size(), -1);
  for (size_t i = 0; i < members_.size(); ++i) {
    auto it = cols.index.find(members_[i].name);
    // Every member's name is looked up, so a repeated member name ends with the index of its last
    // occurrence.
    if (it != cols.index.end()) slots_[it->second] = static_cast<int>(i);  // the last of a repeated name
  }
  // A column listed twice takes the slot of its first listing, because index maps each name to its
  // first position. first[c] <= c, so that slot is already final.
  for (size_t c = 1; c < slots_.size(); ++c) slots_[c] = slots_[cols.first[c]];
  char buf[64];
  // Seconds with six decimals: nanos 1500000000250000000 gives "1500000000.250000".
  std::snprintf(buf, sizeof buf, "%.6f", static_cast<double>(nanos) / 1e9);
  out += buf;
  valueWriter w;
  for (size_t c = 1; c < cols.names.size(); ++c) {
    out += '\t';
    // An absent member prints as "-", Zeek's unset marker.
    if (slots_[c] < 0) {
      out += '-';
      continue;
    }
    const member& m = members_[static_cast<size_t>(slots_[c])];
    // Stops at the first value that cannot be decoded, leaving out partly written; callers discard
    // it.
    if (!w.value(out, m.value, m.type)) return false;
  }
  return true;
}

// index maps each name after column 0 to its first position, and first[i] holds that position for
// column i. For example, {"ts","a","b","a"} gives index {a:1,b:2} and first {0,1,2,1}.
zeekColumns::zeekColumns(std::vector<std::string> cols) : names(std::move(cols)) {
  // The first column is the time, whatever its name.
  first.resize(names.size());
  for (size_t i = 1; i < names.size(); ++i) first[i] = index.try_emplace(names[i], i).first->second;
}

// The column list this table was first written from had two typos, mended
// here because Zeek writes neither name: the DNP3 kind was listed as
// "zeekdnp3" (no record's _path is that, and under the default prefix its
// tag would have read zeekzeekdnp3), and x509's last column as
// "basic_constraintspath_len" (Zeek's member is basic_constraints.path_len,
// so the column was always "-"). The rows below read "dnp3" and
// "basic_constraints.path_len".
const std::map<std::string, std::string>& tagHeaders() {
  // Built once on first call. Keys are _path values and values are comma lists for loadHeaders;
  // std::map yields them in ascending key order.
  static const std::map<std::string, std::string> rows = {
      {"bacnet", "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,bvlc_function,bvlc_len,apdu_type,service_choice,data"},
      {"conn_long",
       "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,proto,service,duration,orig_bytes,resp_bytes,conn_state,local_"
       "orig,local_resp,missed_bytes,history,orig_pkts,orig_ip_bytes,resp_pkts,resp_ip_bytes,corelight_shunted"},
      {"conn",
       "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,proto,service,duration,orig_bytes,resp_bytes,conn_state,local_"
       "orig,local_resp,missed_bytes,history,orig_pkts,orig_ip_bytes,resp_pkts,resp_ip_bytes,tunnel_parents,vlan"},
      {"dhcp",
       "ts,uids,client_addr,server_addr,mac,host_name,client_fqdn,domain,requested_addr,assigned_addr,lease_time,"
       "client_message,server_message,msg_types,duration"},
      {"dns",
       "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,proto,trans_id,rtt,query,qclass,qclass_name,qtype,qtype_name,"
       "rcode,rcode_name,AA,TC,RD,RA,Z,answers,TTLs,rejected"},
      {"dpd", "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,proto,analyzer,failure_reason,packet_segment"},
      {"encrypted_dns", "ts,uid,resp_h,sni,match"},
      {"etc_viz",
       "ts,uid,server_a,server_p,service,viz_stat,c2s_viz.size,c2s_viz.enc_dev,c2s_viz.enc_frac,c2s_viz.pdu1_enc,c2s_"
       "viz.clr_frac,s2c_viz.size,s2c_viz.enc_dev,s2c_viz.enc_frac,s2c_viz.pdu1_enc,s2c_viz.clr_frac"},
      {"files",
       "ts,fuid,tx_hosts,rx_hosts,conn_uids,source,depth,analyzers,mime_type,filename,duration,local_orig,is_orig,seen_"
       "bytes,total_bytes,missing_bytes,overflow_bytes,timedout,parent_fuid,md5,sha1,sha256,extracted,extracted_cutoff,"
       "extracted_size"},
      {"ftp",
       "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,user,password,command,arg,mime_type,file_size,reply_code,reply_"
       "msg,data_channel.passive,data_channel.orig_h,data_channel.resp_h,data_channel.resp_p,fuid"},
      {"http",
       "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,trans_depth,method,host,uri,referrer,version,user_agent,origin,"
       "request_body_len,response_body_len,status_code,status_msg,info_code,info_msg,tags,username,password,proxied,"
       "orig_fuids,orig_filenames,orig_mime_types,resp_fuids,resp_filenames,resp_mime_types"},
      {"intel",
       "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,seen.indicator,seen.indicator_type,seen.where,seen.node,matched,"
       "sources,fuid,file_mime_type,file_desc"},
      {"irc",
       "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,nick,user,command,value,addl,dcc_file_name,dcc_file_size,dcc_"
       "mime_type,fuid"},
      {"kerberos",
       "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,request_type,client,service,success,error_msg,from,till,cipher,"
       "forwardable,renewable,client_cert_subject,client_cert_fuid,server_cert_subject,server_cert_fuid"},
      {"modbus", "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,func,exception"},
      {"mysql", "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,cmd,arg,success,rows,response"},
      {"notice",
       "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,fuid,file_mime_type,file_desc,proto,note,msg,sub,src,dst,p,n,"
       "peer_descr,actions,suppress_for,remote_location.destination_country_code,remote_location.destination_region,"
       "remote_location.destination_city,remote_location.destination_latitude,remote_location.destination_longitude,"
       "dropped"},
      {"ntp",
       "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,version,mode,stratum,poll,precision,root_delay,root_disp,ref_id,"
       "ref_time,org_time,rec_time,xmt_time,num_exts"},
      {"pe",
       "ts,id,machine,compile_ts,os,subsystem,is_exe,is_64bit,uses_aslr,uses_dep,uses_code_integrity,uses_seh,has_"
       "import_table,has_cert_table,has_debug_data,section_names"},
      {"radius",
       "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,username,mac,framed_addr,tunnel_client,connect_info,reply_msg,"
       "result,ttl,logged"},
      {"rdp",
       "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,cookie,result,security_protocol,client_channels,keyboard_layout,"
       "client_build,client_name,client_dig_product_id,desktop_width,desktop_height,requested_color_depth,cert_type,"
       "cert_count,cert_permanent,encryption_level,encryption_method"},
      {"reporter", "ts,level,message,location"},
      {"rfb",
       "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,client_major_version,client_minor_version,server_major_version,"
       "server_minor_version,authentication_method,auth,share_flag,desktop_name,width,height"},
      {"signature", "ts,uid,src_addr,src_port,dst_addr,dst_port,note,sig_id,event_msg,sub_msg,sig_count,host_count"},
      {"sip",
       "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,trans_depth,method,uri,date,request_from,request_to,response_"
       "from,response_to,reply_to,call_id,seq,subject,request_path,response_path,user_agent,status_code,status_msg,"
       "warning,request_body_len,response_body_len,content_type"},
      {"smb_files",
       "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,fuid,action,path,name,size,prev_name,times.modified,times."
       "accessed,times.created,times.changed"},
      {"smb_mapping", "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,path,service,native_file_system,share_type"},
      {"smtp_links", "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,fuid,link"},
      {"smtp",
       "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,trans_depth,helo,mailfrom,rcptto,date,from,to,cc,reply_to,msg_"
       "id,in_reply_to,subject,x_originating_ip,first_received,second_received,last_reply,path,user_agent,tls"},
      {"snmp",
       "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,duration,version,community,get_requests,get_bulk_requests,get_"
       "responses,set_requests,display_string,up_since"},
      {"socks",
       "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,version,user,password,status,request,request.host,request.name,"
       "request_p,bound.host,bound.name,bound_p"},
      {"software",
       "ts,host,host_p,software_type,name,version.major,version.minor,version.minor2,version.minor3,version.addl,"
       "unparsed_version"},
      {"ssh",
       "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,version,auth_success,auth_attempts,direction,client,server,"
       "cipher_alg,mac_alg,compression_alg,kex_alg,host_key_alg,host_key,inferences"},
      {"ssl",
       "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,version,cipher,curve,server_name,resumed,last_alert,next_"
       "protocol,established,cert_chain_fuids,client_cert_chain_fuids,subject,issuer,client_subject,client_issuer,"
       "validation_status"},
      {"suricata_corelight",
       "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,suri_id,service,flow_id,tx_id,pcap_cnt,alert.action,alert.gid,"
       "alert.signature_id,alert.rev,alert.signature,alert.category,alert.severity,alert.metadata,community_id,"
       "metadata"},
      {"syslog", "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,proto,facility,severity,message"},
      {"traceroute", "ts,src,dst,proto"},
      {"tunnel", "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,tunnel_type,action"},
      {"weird", "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,name,addl,notice,peer,source"},
      {"x509",
       "ts,id,certificate.version,certificate.serial,certificate.subject,certificate.issuer,certificate.not_valid_"
       "before,certificate.not_valid_after,certificate.key_alg,certificate.sig_alg,certificate.key_type,certificate."
       "key_length,certificate.exponent,certificate.curve,san.dns,san.uri,san.email,san.ip,basic_constraints.ca,basic_"
       "constraints.path_len"},
      {"dnp3", "ts,uid,id.orig_h,id.orig_p,id.resp_h,id.resp_p,fc_request,fc_reply,iin"},
  };
  return rows;
}

// Each value is "path: col, col, ..." split at its first colon, so "mylog: ts, uid" becomes
// {"mylog", {"ts","uid"}}. The first invalid value fails the whole list.
core::Result<std::vector<corelightSpec>> loadCustomFormats(const std::vector<std::string>& values) {
  std::vector<corelightSpec> out;
  for (const std::string& raw : values) {
    const std::string_view v = core::TrimSpace(raw);
    const size_t colon = v.find(':');
    if (colon == std::string_view::npos) return {{}, core::Errorf("%q custom format is invalid", v)};
    const std::string_view path = core::TrimSpace(v.substr(0, colon));
    if (path.empty()) return {{}, core::Errorf("%q custom format is invalid", v)};
    // The path becomes part of a tag name, so it must pass the same tag check as the prefix.
    if (core::Error err = CheckTag(path)) return {{}, core::Errorf("%q custom format is invalid %w", v, err)};
    // An empty column list after the colon yields one empty column, so that kind's rows carry only
    // the time.
    out.push_back(corelightSpec{std::string(path), loadHeaders(v.substr(colon + 1))});
  }
  return {std::move(out), {}};
}

// Fills in the default prefix, so Prefix is never empty after validation. Custom formats are
// parsed here only to report errors, and the result is dropped.
core::Error CorelightConfig::Validate() {
  if (Prefix.empty()) Prefix = corelightDefaultPrefix;
  if (core::Error err = CheckTag(Prefix)) return core::Errorf("prefix %q is invalid %w", Prefix, err);
  auto [specs, err] = loadCustomFormats(Custom_Format);
  (void)specs;
  return err;
}

// Serializes only the configured fields, not the derived tables.
std::expected<std::string, core::Error> CorelightConfig::MarshalJSON() const {
  return jsonRecord()
      .Str("Prefix", Prefix)
      .Strs("Custom_Format", Custom_Format)
      .Str("Timestamp_Max_Past_Delta", Timestamp_Max_Past_Delta)
      .Str("Timestamp_Max_Future_Delta", Timestamp_Max_Future_Delta)
      .Done();
}

// Maps the section onto the struct, then validates it, which may fill in the default prefix.
std::expected<CorelightConfig, core::Error> CorelightLoadConfig(const config::VariableConfig& vc) {
  CorelightConfig c;
  if (core::Error err = vc.MapTo(&c)) return std::unexpected(err);
  if (core::Error err = c.Validate()) return std::unexpected(err);
  return c;
}

core::Result<std::unique_ptr<Corelight>> Corelight::New(CorelightConfig c, std::shared_ptr<Tagger> tg,
                                                        std::function<core::Time()> now) {
  std::unique_ptr<Corelight> p(new Corelight());
  // One timegrinder with default settings; later Config calls keep it.
  auto [grinder, gerr] = timegrinder::New(timegrinder::Config{});
  if (gerr) return {nullptr, gerr};
  p->timegrind_ = std::move(grinder);
  // now_ must be set before init, because init builds the timestamp bounds from it.
  p->now_ = std::move(now);
  if (core::Error err = p->init(std::move(c), std::move(tg))) return {nullptr, err};
  return {std::move(p), {}};
}

// Builds every table in locals and assigns the members only after all steps succeed, so a failed
// reload leaves the previous tables in use.
core::Error Corelight::init(CorelightConfig c, std::shared_ptr<Tagger> tg) {
  if (core::Error err = c.Validate()) return err;
  auto b = newTSBounds(c.Timestamp_Max_Past_Delta, c.Timestamp_Max_Future_Delta, now_);
  if (!b) return b.error();
  if (!tg) return core::Error("corelight needs a tagger to name its tags");
  auto [custom, cerr] = loadCustomFormats(c.Custom_Format);
  if (cerr) return cerr;
  std::vector<corelightSpec> specs;
  // Built-in kinds come first, then custom ones, so a custom path equal to a built-in one replaces
  // its columns in the loop below.
  for (const auto& [path, cols] : tagHeaders()) specs.push_back(corelightSpec{path, loadHeaders(cols)});
  for (corelightSpec& s : custom) specs.push_back(std::move(s));
  std::map<std::string, zeekColumns, std::less<>> fields;
  std::map<std::string, entry::EntryTag, std::less<>> tags;
  for (corelightSpec& s : specs) {
    // A tag name is the prefix plus the path: prefix "zeek" and path "conn" give "zeekconn".
    std::string name = c.Prefix + s.prefix;
    auto [tag, err] = tg->NegotiateTag(name);
    if (err) return err;
    // tags and fields get the same keys in this loop, which convert relies on.
    tags[name] = tag;
    fields.insert_or_assign(name, zeekColumns(std::move(s.headers)));
  }
  c_ = std::move(c);
  bounds_ = std::move(*b);
  tg_ = std::move(tg);
  tagFields_ = std::move(fields);
  tags_ = std::move(tags);
  return {};
}

// Any failing step returns early and leaves the entry untouched; Tag and Data change only after a
// full row is written.
void Corelight::convert(entry::Entry& ent) {
  const std::string_view data = ent.Data.view();
  // Skips any text before the first '{', such as a syslog header.
  const size_t brace = data.find('{');
  if (brace == std::string_view::npos) return;
  if (!rec_.read(jsonparser::StringToBytes(data.substr(brace)))) return;
  const std::optional<std::string_view> path = rec_.stringMember(rec_.pathIndex());
  const std::optional<std::string_view> ts = rec_.stringMember(rec_.tsIndex());
  // Both _path and ts must be present as JSON strings.
  if (!path || !ts) return;
  const timegrinder::ExtractResult t = timegrind_.Extract(*ts);
  if (!t.ok) return;
  // name_ is a member so each entry reuses its storage.
  name_.assign(c_.Prefix);
  name_ += *path;
  const auto cols = tagFields_.find(name_);
  // Records whose kind has no column list keep their original form.
  if (cols == tagFields_.end()) return;
  line_.clear();
  if (!rec_.line(line_, t.time.UnixNano(), cols->second)) return;
  // tags_ holds every key of tagFields_, so this lookup cannot miss.
  ent.Tag = tags_.find(name_)->second;
  bounds_.apply(ent, t.time);
  // Copies line_ because it is reused. Replacing Data only at the end keeps rec_'s views into the
  // old data valid while line runs.
  ent.Data = core::Bytes::Copy(line_);
}

// Converts entries in place and returns the same vector; it never fails or drops an entry, and
// null or empty entries are passed over.
core::Result<std::vector<EntryPtr>> Corelight::Process(std::vector<EntryPtr> ents) {
  for (const EntryPtr& e : ents) {
    if (e && e->Data.size() != 0) convert(*e);
  }
  return {std::move(ents), {}};
}

// Reloads the settings with the given tagger. A config of another type is an error, and the
// timegrinder is kept.
core::Error Corelight::Config(const LoadedConfig& v, std::shared_ptr<Tagger> tg) {
  auto [c, err] = configAs<CorelightConfig>(v, "Invalid configuration, unknown type type %T");
  if (err) return err;
  return init(*c, std::move(tg));
}

// Converts one record outside a processor. A good row always begins with the time, so an empty
// result means the record was rejected.
std::string corelightLine(int64_t nanos, std::string_view rec, const std::vector<std::string>& headers) {
  zeekRecord r;
  std::string out;
  if (!r.read(jsonparser::StringToBytes(rec)) || !r.line(out, nanos, zeekColumns(headers))) return {};
  return out;
}

}  // namespace ingest::processors
