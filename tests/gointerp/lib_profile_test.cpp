// Profiles in programs: every goroutine's stack as the runtime lists it,
// the profiles the interpreter keeps empty, and CPU profiles and traces
// refused with an error (never an empty profile that reads as an idle
// program).
#include <string>

#include "compile_run.h"

namespace {

using gointerp::compile::runtest::RunWithStd;

// Each case becomes main's body in a program that also declares parked, which waits on its channel
// until the channel is closed or, given nil, forever. The stack case keeps calling Gosched, up to
// 100000 times, until the dump shows a goroutine "[waiting]". Its output then does not hang on
// when the scheduler first runs the new goroutine. GoroutineProfile is asked first with one
// record: the printed n is 2 and ok is false. With a slice of n records the printed result is 2
// and true.
TEST(GointerpLibProfile, GoroutinesRealTheRestEmptyOrRefused) {
  // One program per case: a name for the trace, main's body, and the whole of what it must print.
  struct Case {
    const char* name;
    const char* body;
    const char* out;
  } cases[] = {
      {"every goroutine's stack, the caller first",
       "ch := make(chan int)\n\tgo parked(ch)\n\tbuf := make([]byte, 1<<16)\n\ts := \"\"\n\t"
       "for i := 0; i < 100000 && !strings.Contains(s, \"[waiting]\"); i++ {\n\t\truntime.Gosched()\n\t\t"
       "s = string(buf[:runtime.Stack(buf, true)])\n\t}\n\t"
       "fmt.Println(strings.HasPrefix(s, \"goroutine 1 [running]:\\nmain.main(...)\\n\"), "
       "strings.Contains(s, \"\\n\\ngoroutine 2 [waiting]:\\nmain.parked(...)\\n\\tp.go:\"), "
       "runtime.NumGoroutine())\n\t"
       "recs := make([]runtime.StackRecord, 1)\n\tn, ok := runtime.GoroutineProfile(recs)\n\t"
       "recs = make([]runtime.StackRecord, n)\n\tm, ok2 := runtime.GoroutineProfile(recs)\n\t"
       "f, _ := runtime.CallersFrames(recs[1].Stack()).Next()\n\t"
       "fmt.Println(n, ok, m, ok2, f.Function)\n\tclose(ch)",
       "true true 2\n2 false 2 true main.parked\n"},
      {"a goroutine stands in its function from the start (whether it ran yet or not)",
       "go func() { parked(nil) }()\n\trecs := make([]runtime.StackRecord, 4)\n\tn, _ := "
       "runtime.GoroutineProfile(recs)\n\t"
       "var last runtime.Frame\n\tframes := runtime.CallersFrames(recs[1].Stack())\n\t"
       "for more := true; more; {\n\t\tlast, more = frames.Next()\n\t}\n\tfmt.Println(n, last.Function)",
       "2 main.main.func1\n"},
      {"a made-up frame at a function's entry",
       "p := pprof.NewProfile(\"lost\")\n\tp.Add(\"k\", 1000)\n\tvar b bytes.Buffer\n\tp.WriteTo(&b, 1)\n\t"
       "fmt.Println(strings.Contains(b.String(), \"\\truntime/pprof.lostProfileEvent+0x0\\truntime/pprof/proto.go:\"))",
       "true\n"},
      {"empty profiles",
       "var b bytes.Buffer\n\tfor _, name := range []string{\"heap\", \"allocs\", \"block\", \"mutex\", "
       "\"threadcreate\"} {\n\t\t"
       "fmt.Print(name, \" \", pprof.Lookup(name).Count(), \" \", pprof.Lookup(name).WriteTo(&b, 0), \"; \")\n\t}\n\t"
       "fmt.Println(bytes.HasPrefix(b.Bytes(), []byte{0x1f, 0x8b}))",
       "heap 0 <nil>; allocs 0 <nil>; block 0 <nil>; mutex 0 <nil>; threadcreate 0 <nil>; true\n"},
      {"CPU profiles and traces refused",
       "var b bytes.Buffer\n\tfmt.Println(pprof.StartCPUProfile(&b))\n\tpprof.StopCPUProfile()\n\t"
       "fmt.Println(trace.Start(&b), trace.IsEnabled(), b.Len())",
       "cpu profiling is not supported by this engine\ntracing is not supported by this engine false 0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The header imports all six packages and keeps each one used through blank variables, since
    // Go refuses an unused import. A case body may therefore use any subset of them.
    auto r =
        RunWithStd(std::string("package main\n\nimport (\n\t\"bytes\"\n\t\"fmt\"\n\t\"runtime\"\n\t"
                               "\"runtime/pprof\"\n\t\"runtime/trace\"\n\t\"strings\"\n)\n\n"
                               "var _, _, _, _ = bytes.MinRead, pprof.Profiles, trace.IsEnabled, runtime.NumGoroutine\n"
                               "var _ = strings.Contains\n\nfunc parked(ch chan int) { <-ch }\n\nfunc main() {\n\t") +
                   c.body + "\n}\n");
    // Printed text is compared whole, newlines included.
    EXPECT_EQ(r.out, c.out);
    // An empty failure means the program ran to its end without a panic or a refused build.
    EXPECT_EQ(r.failure, "");
  }
}

}  // namespace
