// The debug lines of IPFIXDEBUG, read once at process start: the test runs
// itself again as a child with the variable set.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>

#include "ipfix/ipfix.h"
#include "ipfix/wire_util.h"

namespace {

using namespace ipfix_test;

// Each ParseBuffer call is one message, and its result is ignored; only the debug lines matter,
// and their order must match want below, including the alias 300 -> 256, the trailing padding and
// the set-length failures.
void parseForDebug() {
  ipfix::Session s({ipfix::WithIDAliasing(true)});
  (void)s.ParseBuffer(
      ipfixMsg(cat({set(2, tmpl(300, kTwo)), set(300, cat({rec2(1, 1), {0, 0}})), set(5, {0, 0, 0, 0})})));
  (void)s.ParseBuffer(ipfixMsg(set(256, {}, 2)));
  (void)s.ParseBuffer(ipfixMsg(set(256, {1}, 100)));
  // A session without aliasing parses set IDs 0, 1 and 3.
  ipfix::Session plain;
  (void)plain.ParseBuffer(ipfixMsg(cat({set(0, {}), set(1, {0, 0, 0, 0}), set(3, {0, 0, 0, 0})})));
}

TEST(IpfixDebug, LinesOnStandardError) {
  // In the child, the parse runs and the test returns; the parent checks the child's standard
  // error.
  if (std::getenv("IPFIX_DEBUG_CHILD") != nullptr) {
    parseForDebug();
    return;
  }
  // The child is started by re-running this executable, so its path must be readable.
  if (access("/proc/self/exe", X_OK) != 0) GTEST_SKIP() << "needs /proc/self/exe";
  char self[4096];
  // readlink adds no terminator, so one byte is kept free for it.
  ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
  ASSERT_GT(n, 0);
  self[n] = '\0';
  // The order "2>&1 >/dev/null" sends standard error to the pipe and drops standard output, which
  // holds the child's test report.
  std::string cmd = std::string("IPFIXDEBUG=1 IPFIX_DEBUG_CHILD=1 '") + self +
                    "' --gtest_filter=IpfixDebug.LinesOnStandardError 2>&1 >/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[4096];
  size_t got;
  while ((got = fread(buf, 1, sizeof(buf), p)) > 0) out.append(buf, got);
  // A zero status means the child's test passed as well.
  ASSERT_EQ(pclose(p), 0) << out;

  // "[ipfix] HH:MM:SS.ffffff message"
  auto message = [](const std::string& l) -> std::string {
    // Each '0' in the form must be a digit in the line; every other character must match exactly.
    const std::string form = "[ipfix] 00:00:00.000000 ";
    if (l.size() < form.size()) return "<bad>";
    for (size_t i = 0; i < form.size(); i++) {
      if (form[i] == '0' ? !std::isdigit(static_cast<unsigned char>(l[i])) : l[i] != form[i]) return "<bad>";
    }
    return l.substr(form.size());
  };
  std::vector<std::string> msgs;
  size_t start = 0;
  while (start < out.size()) {
    size_t end = out.find('\n', start);
    // Every debug line must end in a newline.
    ASSERT_NE(end, std::string::npos) << "unterminated line";
    std::string l = out.substr(start, end - start);
    msgs.push_back(message(l));
    start = end + 1;
  }
  const std::vector<std::string> want = {
      "setHdr: {SetID:2 Length:16}",
      "parsing template set",
      "templateHeader: {TemplateID:300 FieldCount:2}",
      "Mapped template id 300 -> 256",
      "setHdr: {SetID:300 Length:12}",
      "parsing data set",
      "ignoring padding",
      "setHdr: {SetID:5 Length:8}",
      "bad SetID 5",
      "readSet: protocol error",
      "setHdr: {SetID:256 Length:2}",
      "setHdr too short",
      "setHdr: {SetID:256 Length:100}",
      "slice error",
      "setHdr: {SetID:0 Length:4}",
      "setHdr: {SetID:1 Length:8}",
      "skipping NFv9 option template set",
      "setHdr: {SetID:3 Length:8}",
      "skipping option template set",
  };
  EXPECT_EQ(msgs, want);
}

}  // namespace
