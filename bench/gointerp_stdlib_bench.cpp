// Standard packages compiled from Go's own source, in the Go interpreter.
//
// Compile time of a program importing compress/gzip and math/big (and one
// importing text/template and encoding/xml as well): `First` checks the
// standard packages as the first program of a process does (a fresh shared
// importer each time; the files themselves are read from disk only once per
// process), `Again` as every later program does (the process's shared
// importer already holds them). Then work in the interpreter: gzip and
// gunzip of 1 MB, a reflect-heavy loop, a text/template execution and an
// encoding/xml Unmarshal, timed without compiling; and what plugins do with
// smaller packages: lines of 1 MB through bufio, crc32 of 1 MB, sorting,
// URL parsing, 1 MB of CSV records and fixed-size records through
// encoding/binary (no Go figures for these). A program that does not
// compile yet (text/template, encoding/xml and reflect need `reflect`) is
// skipped with the reason. Go 1.19's figures for the same work come from
// bench/go/stdlib.go run on the same cores. Report only.
//
//   ninja -C build/rel gointerp_stdlib_bench && taskset -c 4,5 build/rel/bench/gointerp_stdlib_bench
//   GO111MODULE=off taskset -c 4,5 go run bench/go/stdlib.go
#include <benchmark/benchmark.h>

#include <string>

#include "gointerp/lib/std.h"
#include "gointerp_bench_run.h"

namespace {

namespace gi = gointerp;
using benchgo::CompiledGo;
using benchgo::CompileGo;

const char* kGzipBig = R"(package main

import (
	"bytes"
	"compress/gzip"
	"math/big"
)

func main() {
	var b bytes.Buffer
	w := gzip.NewWriter(&b)
	w.Write([]byte("x"))
	w.Close()
	x := big.NewInt(1)
	x.Lsh(x, 100)
	_ = x.String()
}
)";

const char* kAllFour = R"(package main

import (
	"bytes"
	"compress/gzip"
	"encoding/xml"
	"math/big"
	"text/template"
)

func main() {
	var b bytes.Buffer
	w := gzip.NewWriter(&b)
	w.Write([]byte("x"))
	w.Close()
	x := big.NewInt(1)
	x.Lsh(x, 100)
	_ = x.String()
	t := template.Must(template.New("t").Parse("{{.}}"))
	t.Execute(&b, 1)
	var v struct{ A int }
	xml.Unmarshal([]byte("<a><A>1</A></a>"), &v)
}
)";

void Skip(benchmark::State& state, const std::string& why) {
  state.SkipWithError(("does not compile yet: " + why).c_str());
}

gi::types::SharedImporter* FreshShared() {
  return new gi::types::SharedImporter([](gi::types::SourceImporter& imp) { gi::lib::Std().AddTo(imp); });
}

void BM_CompileFirst(benchmark::State& state, const char* src) {
  for (auto _ : state) {
    std::unique_ptr<gi::types::SharedImporter> shared(FreshShared());
    std::unique_ptr<CompiledGo> c = CompileGo(src, *shared);
    if (!c->error.empty()) {
      Skip(state, c->error);
      break;
    }
    c.reset();
    state.PauseTiming();
    shared.reset();
    state.ResumeTiming();
  }
}

void BM_CompileAgain(benchmark::State& state, const char* src) {
  if (std::string err = CompileGo(src)->error; !err.empty()) {
    Skip(state, err);
    return;
  }
  for (auto _ : state) {
    std::unique_ptr<CompiledGo> c = CompileGo(src);
    benchmark::DoNotOptimize(c->unit.get());
  }
}

BENCHMARK_CAPTURE(BM_CompileFirst, gzip_big, kGzipBig)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CompileAgain, gzip_big, kGzipBig)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CompileFirst, gzip_big_template_xml, kAllFour)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CompileAgain, gzip_big_template_xml, kAllFour)->Unit(benchmark::kMillisecond);

// The 1 MB input of the gzip cases: words from a small vocabulary picked by
// a linear congruential generator (about as compressible as log text).
const char* kInput = R"(
func input() []byte {
	words := []string{"error", "info", "host", "varnetta", "ingest", "time=", "status", "ok", "12345", "\n",
		"user", "GET /index.html"}
	buf := make([]byte, 0, 1<<20+64)
	x := uint32(1)
	for len(buf) < 1<<20 {
		x = x*1664525 + 1013904223
		buf = append(buf, words[(x>>28)%uint32(len(words))]...)
		buf = append(buf, ' ')
	}
	return buf[:1<<20]
}
)";

// `reps` runs of `body` in main, after `setup` (timed with them: the gzip
// cases' Arg(0) times the setup alone, to be taken off).
std::string Program(const std::string& imports, const std::string& decls, const std::string& setup,
                    const std::string& body, int reps) {
  return "package main\n\nimport (\n" + imports + ")\n" + decls + "\nfunc main() {\n" + setup +
         "\tfor rep := 0; rep < " + std::to_string(reps) + "; rep++ {\n" + body + "\t}\n}\n";
}

// Runs the compiled program once per iteration; the compilation is not
// timed. `unit` names what one rep does, for the rate counter.
void RunTimed(benchmark::State& state, const std::string& src, int reps, const char* unit, double per_rep) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<CompiledGo> c = CompileGo(src);
    if (!c->error.empty()) {
      state.ResumeTiming();
      Skip(state, c->error);
      break;
    }
    state.ResumeTiming();
    gi::runtime::Slot none[1] = {};
    if (c->prog->task().Call(c->unit->entry(), none, none) != gi::runtime::Status::Ok) {
      state.SkipWithError(c->prog->task().FailureText().c_str());
      break;
    }
    state.PauseTiming();
    c->prog->StopGoroutines();
    c.reset();
    state.ResumeTiming();
  }
  if (reps > 0) {
    state.counters[unit] = benchmark::Counter(static_cast<double>(state.iterations()) * reps * per_rep,
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }
}

// Arg: the number of times the 1 MB goes through (0: making the input alone).
void BM_Gzip1MB(benchmark::State& state) {
  const int reps = static_cast<int>(state.range(0));
  std::string src = Program("\t\"bytes\"\n\t\"compress/gzip\"\n", kInput, "\tin := input()\n\tvar out bytes.Buffer\n",
                            "\t\tout.Reset()\n\t\tw := gzip.NewWriter(&out)\n\t\tw.Write(in)\n\t\tw.Close()\n", reps);
  RunTimed(state, src, reps, "per_MB", 1);
}
BENCHMARK(BM_Gzip1MB)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

// Arg: the number of times the 1 MB is decompressed (0: making the input
// and compressing it once, alone).
void BM_Gunzip1MB(benchmark::State& state) {
  const int reps = static_cast<int>(state.range(0));
  std::string src =
      Program("\t\"bytes\"\n\t\"compress/gzip\"\n\t\"io\"\n", kInput,
              "\tin := input()\n\tvar z bytes.Buffer\n\tw := gzip.NewWriter(&z)\n\tw.Write(in)\n\tw.Close()\n"
              "\tout := make([]byte, len(in))\n",
              "\t\tr, _ := gzip.NewReader(bytes.NewReader(z.Bytes()))\n\t\tio.ReadFull(r, out)\n", reps);
  RunTimed(state, src, reps, "per_MB", 1);
}
BENCHMARK(BM_Gunzip1MB)->Arg(0)->Arg(16)->Unit(benchmark::kMillisecond);

constexpr int kReflectReps = 20000;

// Walks a struct's fields through reflect, reading and setting them.
void BM_ReflectLoop(benchmark::State& state) {
  std::string src = Program("\t\"reflect\"\n",
                            R"(
type rec struct {
	Name  string
	Count int
	Tags  []string
	Score float64
}

var total int
)",
                            "\tr := rec{Name: \"abc\", Tags: []string{\"x\", \"y\"}, Score: 1.5}\n",
                            R"(		v := reflect.ValueOf(&r).Elem()
		t := v.Type()
		for j := 0; j < v.NumField(); j++ {
			f := v.Field(j)
			switch f.Kind() {
			case reflect.Int:
				f.SetInt(f.Int() + 1)
			case reflect.String:
				total += f.Len()
			case reflect.Slice:
				total += f.Len()
			case reflect.Float64:
				f.SetFloat(f.Float() * 1.0001)
			}
			total += len(t.Field(j).Name)
		}
)",
                            kReflectReps);
  RunTimed(state, src, kReflectReps, "per_op", 1);
}
BENCHMARK(BM_ReflectLoop)->Unit(benchmark::kMillisecond);

constexpr int kTemplateReps = 2000;

// Executes a template ranging over 20 items into a buffer.
void BM_TemplateExecute(benchmark::State& state) {
  std::string src = Program(
      "\t\"bytes\"\n\t\"text/template\"\n",
      R"(
type item struct {
	Name  string
	Count int
}
)",
      R"(	t := template.Must(template.New("t").Parse("{{range .}}{{.Name}}: {{.Count}}{{if gt .Count 10}} many{{end}}\n{{end}}"))
	var items []item
	for i := 0; i < 20; i++ {
		items = append(items, item{Name: "name", Count: i})
	}
	var out bytes.Buffer
)",
      "\t\tout.Reset()\n\t\tt.Execute(&out, items)\n", kTemplateReps);
  RunTimed(state, src, kTemplateReps, "per_op", 1);
}
BENCHMARK(BM_TemplateExecute)->Unit(benchmark::kMillisecond);

constexpr int kXmlReps = 2000;

// Unmarshals a document of 10 elements with attributes into structs.
void BM_XmlUnmarshal(benchmark::State& state) {
  std::string src = Program("\t\"encoding/xml\"\n\t\"strings\"\n",
                            R"(
type entry struct {
	ID   int    `xml:"id,attr"`
	Host string `xml:"host"`
	Msg  string `xml:"msg"`
}

type doc struct {
	Entries []entry `xml:"entry"`
}
)",
                            R"(	var sb strings.Builder
	sb.WriteString("<doc>")
	for i := 0; i < 10; i++ {
		sb.WriteString("<entry id=\"7\"><host>alpha.example</host><msg>disk usage at 91 percent</msg></entry>")
	}
	sb.WriteString("</doc>")
	data := []byte(sb.String())
)",
                            "\t\tvar d doc\n\t\txml.Unmarshal(data, &d)\n", kXmlReps);
  RunTimed(state, src, kXmlReps, "per_op", 1);
}
BENCHMARK(BM_XmlUnmarshal)->Unit(benchmark::kMillisecond);

// The 1 MB input of the gzip cases, as lines of about 70 bytes.
const char* kLines = R"(
func lines() []byte {
	words := []string{"error", "info", "host", "varnetta", "ingest", "time=", "status", "ok", "12345",
		"user", "GET /index.html"}
	buf := make([]byte, 0, 1<<20+128)
	x := uint32(1)
	n := 0
	for len(buf) < 1<<20 {
		x = x*1664525 + 1013904223
		buf = append(buf, words[(x>>28)%uint32(len(words))]...)
		n++
		if n%10 == 0 {
			buf = append(buf, '\n')
		} else {
			buf = append(buf, ' ')
		}
	}
	return buf
}
)";

// Arg: the number of times the 1 MB of lines is scanned (0: making the
// input alone).
void BM_BufioScanLines1MB(benchmark::State& state) {
  const int reps = static_cast<int>(state.range(0));
  std::string src = Program("\t\"bufio\"\n\t\"bytes\"\n", kLines, "\tin := lines()\n\tn := 0\n",
                            "\t\ts := bufio.NewScanner(bytes.NewReader(in))\n\t\tfor s.Scan() {\n\t\t\tn += "
                            "len(s.Bytes())\n\t\t}\n",
                            reps);
  RunTimed(state, src, reps, "per_MB", 1);
}
BENCHMARK(BM_BufioScanLines1MB)->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);

// Arg: the number of times the 1 MB is read line by line with ReadString.
void BM_BufioReadString1MB(benchmark::State& state) {
  const int reps = static_cast<int>(state.range(0));
  std::string src =
      Program("\t\"bufio\"\n\t\"bytes\"\n", kLines, "\tin := lines()\n\tn := 0\n",
              "\t\tr := bufio.NewReader(bytes.NewReader(in))\n\t\tfor {\n\t\t\tl, err := "
              "r.ReadString('\\n')\n\t\t\tn += len(l)\n\t\t\tif err != nil {\n\t\t\t\tbreak\n\t\t\t}\n\t\t}\n",
              reps);
  RunTimed(state, src, reps, "per_MB", 1);
}
BENCHMARK(BM_BufioReadString1MB)->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);

// Arg: the number of times the 1 MB goes through crc32 (IEEE and Castagnoli).
void BM_Crc32_1MB(benchmark::State& state) {
  const int reps = static_cast<int>(state.range(0));
  std::string src = Program("\t\"hash/crc32\"\n", kLines,
                            "\tin := lines()\n\tc := crc32.MakeTable(crc32.Castagnoli)\n\tvar s uint32\n",
                            "\t\ts += crc32.ChecksumIEEE(in) + crc32.Checksum(in, c)\n", reps);
  RunTimed(state, src, reps, "per_MB", 1);
}
BENCHMARK(BM_Crc32_1MB)->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);

// Sorts copies of 10000 pseudo-random records: by sort.Slice on a field,
// by sort.Strings and by sort.Ints.
constexpr int kSortReps = 20;

void BM_Sort10k(benchmark::State& state) {
  std::string src = Program("\t\"sort\"\n\t\"strconv\"\n",
                            R"(
type rec struct {
	Key  string
	Rank int
}
)",
                            R"(	recs := make([]rec, 10000)
	strs := make([]string, 10000)
	ints := make([]int, 10000)
	x := uint32(7)
	for i := range recs {
		x = x*1664525 + 1013904223
		recs[i] = rec{Key: strconv.Itoa(int(x >> 8)), Rank: int(x >> 12)}
		strs[i] = recs[i].Key
		ints[i] = recs[i].Rank
	}
	r := make([]rec, len(recs))
	s := make([]string, len(strs))
	n := make([]int, len(ints))
)",
                            R"(		copy(r, recs)
		copy(s, strs)
		copy(n, ints)
		sort.Slice(r, func(i, j int) bool { return r[i].Rank < r[j].Rank })
		sort.Strings(s)
		sort.Ints(n)
)",
                            kSortReps);
  RunTimed(state, src, kSortReps, "per_op", 1);
}
BENCHMARK(BM_Sort10k)->Unit(benchmark::kMillisecond);

constexpr int kUrlReps = 20000;

// Parses a URL with a query and reads the query's values.
void BM_UrlParse(benchmark::State& state) {
  std::string src = Program(
      "\t\"net/url\"\n", "\nvar total int\n", "",
      R"(		u, _ := url.Parse("https://user:pw@logs.example.com:8443/ingest/v1/entries?tag=syslog&host=alpha%20one&n=12#frag")
		total += len(u.Query().Get("host")) + len(u.Hostname()) + len(u.EscapedPath())
)",
      kUrlReps);
  RunTimed(state, src, kUrlReps, "per_op", 1);
}
BENCHMARK(BM_UrlParse)->Unit(benchmark::kMillisecond);

// Arg: the number of times 1 MB of CSV records (8 fields, some quoted) is
// read.
void BM_CsvRead1MB(benchmark::State& state) {
  const int reps = static_cast<int>(state.range(0));
  std::string src = Program("\t\"bytes\"\n\t\"encoding/csv\"\n\t\"io\"\n", "",
                            R"(	var b bytes.Buffer
	for b.Len() < 1<<20 {
		b.WriteString("2024-01-02T03:04:05Z,alpha,\"GET /index.html, HTTP/1.1\",200,5120,\"Mozilla \"\"x\"\"\",0.25,ok\n")
	}
	in := b.Bytes()
	n := 0
)",
                            R"(		r := csv.NewReader(bytes.NewReader(in))
		r.ReuseRecord = true
		for {
			rec, err := r.Read()
			if err == io.EOF {
				break
			}
			n += len(rec)
		}
)",
                            reps);
  RunTimed(state, src, reps, "per_MB", 1);
}
BENCHMARK(BM_CsvRead1MB)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

constexpr int kBinaryReps = 20000;

// Reads a fixed-size record (a header of numbers and a byte array) with
// binary.Read and writes it back with binary.Write.
void BM_BinaryRecord(benchmark::State& state) {
  std::string src = Program("\t\"bytes\"\n\t\"encoding/binary\"\n",
                            R"(
type header struct {
	Magic   uint32
	Version uint16
	Flags   uint16
	Length  int64
	Stamp   [2]uint32
	Tag     [16]byte
}

var total int
)",
                            R"(	var b bytes.Buffer
	binary.Write(&b, binary.BigEndian, header{Magic: 0xfeedface, Version: 3, Length: 1 << 40})
	rec := b.Bytes()
	var out bytes.Buffer
)",
                            R"(		var h header
		binary.Read(bytes.NewReader(rec), binary.BigEndian, &h)
		out.Reset()
		binary.Write(&out, binary.LittleEndian, &h)
		total += int(h.Version) + out.Len()
)",
                            kBinaryReps);
  RunTimed(state, src, kBinaryReps, "per_op", 1);
}
BENCHMARK(BM_BinaryRecord)->Unit(benchmark::kMillisecond);

}  // namespace
