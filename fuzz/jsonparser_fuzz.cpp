// Fuzzes every operation of the JSON byte parser with untrusted bytes. On
// inputs that nlohmann's parser accepts as an object without repeated member
// names, each top-level member found by Get must hold the value nlohmann
// read, EachKey must answer every member, member of a member and array
// element in one pass as Get does, and Set must give a document nlohmann
// accepts in which Get finds what was set. All of it runs with each kernel
// that passes over containers, and the kernels must read the document's
// first value alike.
//
//   clang build:  cmake -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-16 -DVARNETTA_FUZZ=ON -DVARNETTA_TESTS=OFF
//   run:          mkdir -p /tmp/jcorpus && build/fuzz/fuzz/jsonparser_fuzz -max_total_time=60 /tmp/jcorpus fuzz/corpus/jsonparser_fuzz
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "jsonparser/jsonparser.h"
#include "jsonparser/kernels.h"

namespace {

using namespace jsonparser;

#define check(ok)                                                  \
  do {                                                             \
    if (!(ok)) {                                                   \
      std::fprintf(stderr, "check failed at line %d\n", __LINE__); \
      std::abort();                                                \
    }                                                              \
  } while (0)

std::string text(ByteView b) { return std::string(reinterpret_cast<const char*>(b.data()), b.size()); }

// The value Get found, read back by nlohmann.
nlohmann::json reread(const GetResult& g) {
  const std::string raw = g.type == ValueType::String ? "\"" + text(g.value) + "\"" : text(g.value);
  return nlohmann::json::parse(raw, nullptr, false);
}

void everyOperation(ByteView data) {
  (void)FuzzParseString(data);
  (void)FuzzParseFloat(data);
  (void)FuzzParseInt(data);
  (void)FuzzParseBool(data);
  (void)FuzzGetString(data);
  (void)FuzzGetFloat(data);
  (void)FuzzGetInt(data);
  (void)FuzzGetBoolean(data);
  (void)FuzzGetUnsafeString(data);
  (void)FuzzSet(data);
  check(FuzzDelete(data) == 1);
  check(FuzzObjectEach(data) == 1);
  check(FuzzEachKey(data) == 1);
  check(FuzzTokenStart(data) == 1);
  std::vector<uint8_t> buf;
  (void)Unescape(data, buf);
  (void)ArrayEach(data, [](ByteView, ValueType, int64_t, const core::Error&) {});
  const std::string_view nested[] = {"a", "[3]", "b\"q"};
  (void)Set(data, StringToBytes("1"), KeyPath(nested));
  (void)Delete(data, KeyPath(nested));
  (void)Get(data, KeyPath(nested));
}

// EachKey over the members, the members of object members and the first
// elements of array members: one answer for each path Get finds, with the
// value and type Get gives, none for the others.
void eachKeyAsGet(ByteView data, const nlohmann::json& doc) {
  std::vector<std::vector<std::string>> keys;
  for (const auto& [name, value] : doc.items()) {
    if (!name.empty() && name[0] == '[') continue;
    keys.push_back({name});
    if (value.is_object()) {
      for (const auto& [inner, v] : value.items()) {
        if (!inner.empty() && inner[0] == '[') continue;
        keys.push_back({name, inner});
      }
    } else if (value.is_array()) {
      for (size_t i = 0; i < value.size() && i < 3; ++i) keys.push_back({name, "[" + std::to_string(i) + "]"});
    }
  }
  std::vector<std::vector<std::string_view>> paths;
  for (const auto& k : keys) paths.emplace_back(k.begin(), k.end());
  std::vector<int> answers(paths.size(), 0);
  (void)EachKey(
      data,
      [&](int idx, ByteView v, ValueType t, const core::Error& err) {
        check(idx >= 0 && static_cast<size_t>(idx) < paths.size());
        ++answers[static_cast<size_t>(idx)];
        const GetResult g = Get(data, KeyPath(paths[static_cast<size_t>(idx)]));
        check(!err && !g.err && t == g.type && text(v) == text(g.value));
      },
      paths);
  for (size_t i = 0; i < paths.size(); ++i) check(answers[i] == (Get(data, KeyPath(paths[i])).err ? 0 : 1));
}

void againstNlohmann(ByteView data) {
  // nlohmann's parser ends its input at a NUL byte.
  if (std::memchr(data.data(), 0, data.size()) != nullptr) return;
  const nlohmann::json doc = nlohmann::json::parse(data.begin(), data.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return;
  std::set<std::string> names;
  size_t members = 0;
  core::Error err = ObjectEach(data, [&](ByteView k, ByteView, ValueType, int64_t) {
    names.insert(text(k));
    ++members;
    return core::Error{};
  });
  check(!err);
  if (members != doc.size() || names.size() != members) return;  // repeated names: nlohmann keeps the last
  for (const auto& [name, value] : doc.items()) {
    if (!name.empty() && name[0] == '[') continue;  // an index element, not a name
    const std::string_view key[] = {name};
    GetResult g = Get(data, KeyPath(key));
    check(!g.err);
    check(reread(g) == value);
  }
  eachKeyAsGet(data, doc);
  for (const char* v : {"\"new value\"", "[1,{\"x\":null}]"}) {
    for (std::vector<std::string_view> path :
         {std::vector<std::string_view>{"test"}, std::vector<std::string_view>{"a", "[3]", "b\"q"},
          std::vector<std::string_view>{"n", "m"}}) {
      auto [out, serr] = Set(data, StringToBytes(v), KeyPath(path));
      check(!serr);
      const nlohmann::json after = nlohmann::json::parse(out.view(), nullptr, false);
      check(!after.is_discarded());
      if (path.size() == 1 && doc.size() < 64) {
        GetResult g = Get(out.span(), KeyPath(path));
        check(!g.err);
        check(reread(g) == nlohmann::json::parse(v));
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ByteView in(data, size);
  std::string first;
  for (const kernels::Scan s : {kernels::Scan::Bytewise, kernels::Scan::Portable, kernels::Scan::Wide}) {
    kernels::SetScan(s);  // Wide where the CPU has it, else Portable again
    everyOperation(in);
    againstNlohmann(in);
    const GetResult g = Get(in);
    const std::string got = std::to_string(static_cast<int>(g.type)) + " " + std::to_string(g.offset) + " " +
                            text(g.value) + " " + g.err.Message();
    if (s == kernels::Scan::Bytewise) first = got;
    check(got == first);
  }
  return 0;
}
