# Sources compiled on their own in a unity build (VARNETTA_UNITY): each has a
# file-local name that clashes with one in another file of its batch. Renaming
# the name is the better mend where it is cheap; a file listed here costs a
# compile of its own. Paths from the project root.
set(VARNETTA_UNITY_SKIP
  src/core/gotime.cpp
  src/core/gotime_format.cpp
  src/core/json.cpp
  tests/core/net/tls_test.cpp
  tests/ingest/entry/evblock_test.cpp
  tests/timegrinder/finder_test.cpp
  tests/timegrinder/custom_test.cpp
  tests/inibind/read_test.cpp
  tests/ingest/config/writeback_test.cpp
  tests/ingest/log/handler_test.cpp
  tests/ingest/log/stderrlog_test.cpp
  tests/ingest/log/udp_test.cpp
  tests/ingesters/varnetta/e2e_test.cpp
  tests/ingest/processors/regex_test.cpp
  tests/ingest/processors/plugin_test.cpp
  tests/ingest/processors/jsonextract_test.cpp
  tests/ipfix/collectors_test.cpp
)
# Targets built file by file, where most files share a file-local name (none
# at present).
set(VARNETTA_UNITY_OFF
)
