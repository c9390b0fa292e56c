/*
 * Builds the Go package config that plugin programs import: Go source whose exported helpers call
 * bodiless functions bound to the C++ natives below, which run the ingest::config code. Values
 * cross as interpreter slots, and each native reads its arguments and writes its results at fixed
 * slot offsets. Errors come back as a number plus text that the Go errorOf turns back into the
 * package's own error values, so kKnown and knownErrors must keep one order. IngestConfig's
 * methods flatten the record into a string list with fields(), Record rebuilds the C++ record from
 * it, and Fields with setFields carry changes back, so all four must list the fields in the same
 * order.
 */
#include "ingest/processors/plugin/goengine/pkg_config.h"

#include <charconv>
#include <string>
#include <vector>

#include "gointerp/lib/util.h"
#include "ingest/config/config.h"
#include "ingest/config/env.h"
#include "ingest/config/parsers.h"
#include "ingest/processors/plugin/goengine/config_load.h"

namespace ingest::processors::plugin::goengine {

namespace config_natives {

namespace rt = gointerp::runtime;
namespace cfg = ingest::config;
using gointerp::lib::SetBytes;
using gointerp::lib::SetStr;
using gointerp::lib::SetStrs;
using gointerp::lib::Str;
using rt::Slot;
using rt::Task;

// The package's Go text. Functions declared without a body are bound by name to the natives
// ConfigPackage registers. The exported wrappers turn each (code, msg) pair back into an error
// through errorOf: code k gives knownErrors[k-1], -1 gives an error of its own and 0 gives none.
// IngestConfig's methods pass the record as fields(), with booleans as "1" or "" and each list as
// its length followed by its items, and take changes back through setFields.
constexpr std::string_view kSource = R"go(package config

import (
	"errors"
	"net"
	"strconv"
	"strings"
	"time"
)

const (
	CACHE_DEPTH_DEFAULT         = 128
	CACHE_MODE_DEFAULT          = "always"
	CACHE_SIZE_DEFAULT          = 1000
	DefaultCleartextPort uint16 = 4023
	DefaultTLSPort       uint16 = 4024
)

var (
	ErrNoConnections              = errors.New("No connections specified")
	ErrMissingIngestSecret        = errors.New("Ingest-Secret value missing")
	ErrInvalidConnectionTimeout   = errors.New("Invalid connection timeout")
	ErrInvalidLogLevel            = errors.New("Invalid Log Level")
	ErrInvalidArg                 = errors.New("Invalid arguments")
	ErrBadValue                   = errors.New("Environment value is invalid")
	ErrEmptyEnvFile               = errors.New("Environment secret file is empty")
	ErrConfigFileTooLarge         = errors.New("Config file is too large")
	ErrFailedFileRead             = errors.New("Failed to read entire config file")
	ErrIsNotDirectory             = errors.New("path is not a directory")
	ErrBadMap                     = errors.New("VariableConfig has not be initialized")
	ErrInvalidImportParameter     = errors.New("parameter is not a pointer")
	ErrInvalidMapValueType        = errors.New("invalid map value type, must be pointer to struct")
	ErrInvalidArgument            = errors.New("Invalid argument")
	ErrGlobalSectionNotFound      = errors.New("Global config section not found")
	ErrInvalidLineLocation        = errors.New("Invalid line location")
	ErrInvalidUpdateLineParameter = errors.New("Update line location does not contain the specified paramter")
	ErrConfigNotOpen              = errors.New("Configuration is not open")
	ErrInvalidImportInterface     = errors.New("Invalid import interface argument")
	ErrInvalidMapKeyType          = errors.New("invalid map key type, must be string")
	ErrNotFound                   = errors.New("not found")
)

// The package's errors in the order of the natives' codes (from 1).
var knownErrors = []error{ErrNoConnections, ErrMissingIngestSecret, ErrInvalidConnectionTimeout, ErrInvalidLogLevel,
	ErrInvalidArg, ErrBadValue, ErrEmptyEnvFile, ErrConfigFileTooLarge, ErrFailedFileRead, ErrIsNotDirectory,
	ErrBadMap, ErrInvalidImportParameter, ErrInvalidMapValueType, ErrInvalidArgument, ErrGlobalSectionNotFound,
	ErrInvalidLineLocation, ErrInvalidUpdateLineParameter, ErrConfigNotOpen, ErrInvalidImportInterface,
	ErrInvalidMapKeyType, ErrNotFound}

// wrapped is an error whose text names more than the value it wraps.
type wrapped struct {
	msg string
	err error
}

func (w *wrapped) Error() string { return w.msg }
func (w *wrapped) Unwrap() error { return w.err }

// errorOf is the error a native reports: the package's value with the code
// (wrapped when the text says more), or an error of its own.
func errorOf(code int, msg string) error {
	if code == 0 {
		return nil
	}
	if code > 0 && code <= len(knownErrors) {
		e := knownErrors[code-1]
		if e.Error() == msg {
			return e
		}
		return &wrapped{msg, e}
	}
	return errors.New(msg)
}

func AppendDefaultPort(bind string, port uint16) string

func loadConfigFile(v interface{}, p string) (int, string)
func loadConfigBytes(v interface{}, b []byte) (int, string)
func loadConfigOverlays(v interface{}, dir string) (int, string)

// LoadConfigFile reads the file (at most 4 MiB) into the struct v points at.
func LoadConfigFile(v interface{}, p string) error { return errorOf(loadConfigFile(v, p)) }

// LoadConfigBytes reads b into the struct v points at.
func LoadConfigBytes(v interface{}, b []byte) error { return errorOf(loadConfigBytes(v, b)) }

// LoadConfigOverlays reads every regular file of dir whose name ends in
// ".conf", in name order, into the struct v points at.
func LoadConfigOverlays(v interface{}, dir string) error { return errorOf(loadConfigOverlays(v, dir)) }

func parseBool(v string) (bool, int, string)
func parseInt64(v string) (int64, int, string)
func parseUint64(v string) (uint64, int, string)
func parseRate(v string) (int64, int, string)
func parseSource(v string) ([]byte, int, string)
func parseFloat64(v string) (float64, int, string)
func parseSectionBool(v string) (bool, int, string)

// ParseBool reads 1, t, y, true, yes and 0, f, n, false, no in any case.
func ParseBool(v string) (bool, error) {
	b, c, m := parseBool(v)
	return b, errorOf(c, m)
}

// ParseInt64 reads a decimal number or a hexadecimal one after "0x".
func ParseInt64(v string) (int64, error) {
	n, c, m := parseInt64(v)
	return n, errorOf(c, m)
}

// ParseUint64 is ParseInt64 without a sign.
func ParseUint64(v string) (uint64, error) {
	n, c, m := parseUint64(v)
	return n, errorOf(c, m)
}

// ParseRate reads a rate in bits per second, with an optional unit suffix.
func ParseRate(s string) (int64, error) {
	n, c, m := parseRate(s)
	return n, errorOf(c, m)
}

// ParseSource reads an entry source value: an IP address, a number or
// hexadecimal text, in its 16-byte form.
func ParseSource(v string) (net.IP, error) {
	b, c, m := parseSource(v)
	if c != 0 {
		return nil, errorOf(c, m)
	}
	return net.IP(b), nil
}

// The kinds of LoadEnvVar's targets.
const (
	kString = iota
	kBool
	kInt64
	kInt32
	kInt16
	kInt8
	kUint64
	kUint32
	kUint16
	kUint8
)

func loadEnvList(name string) ([]string, bool)
func loadEnvValue(kind int, name string, cur string, def string, hasDef bool) (val string, set bool, code int, msg string)

// LoadEnvVar fills the variable cnd points at, while it is empty, from the
// environment variable envName (or the file that envName_FILE names), else
// with defVal.
func LoadEnvVar(cnd interface{}, envName string, defVal interface{}) error {
	if envName == "" {
		return nil
	}
	switch p := cnd.(type) {
	case *[]string:
		if p == nil {
			return ErrInvalidArgument
		}
		if len(*p) == 0 {
			if l, ok := loadEnvList(envName); ok {
				*p = l
			}
		}
		return nil
	case *string:
		return loadScalar(kString, p != nil, envName, defVal, func() string { return *p }, func(v string) { *p = v },
			func(d interface{}) (string, bool) { s, ok := d.(string); return s, ok })
	case *bool:
		return loadScalar(kBool, p != nil, envName, defVal, func() string { return strconv.FormatBool(*p) },
			func(v string) { *p = v == "true" },
			func(d interface{}) (string, bool) { b, ok := d.(bool); return strconv.FormatBool(b), ok })
	case *int:
		return loadInt(kInt64, p != nil, envName, defVal, func() int64 { return int64(*p) }, func(v int64) { *p = int(v) },
			func(d interface{}) (int64, bool) { v, ok := d.(int); return int64(v), ok })
	case *int64:
		return loadInt(kInt64, p != nil, envName, defVal, func() int64 { return *p }, func(v int64) { *p = v },
			func(d interface{}) (int64, bool) { v, ok := d.(int64); return v, ok })
	case *int32:
		return loadInt(kInt32, p != nil, envName, defVal, func() int64 { return int64(*p) }, func(v int64) { *p = int32(v) },
			func(d interface{}) (int64, bool) { v, ok := d.(int32); return int64(v), ok })
	case *int16:
		return loadInt(kInt16, p != nil, envName, defVal, func() int64 { return int64(*p) }, func(v int64) { *p = int16(v) },
			func(d interface{}) (int64, bool) { v, ok := d.(int16); return int64(v), ok })
	case *int8:
		return loadInt(kInt8, p != nil, envName, defVal, func() int64 { return int64(*p) }, func(v int64) { *p = int8(v) },
			func(d interface{}) (int64, bool) { v, ok := d.(int8); return int64(v), ok })
	case *uint:
		return loadUint(kUint64, p != nil, envName, defVal, func() uint64 { return uint64(*p) }, func(v uint64) { *p = uint(v) },
			func(d interface{}) (uint64, bool) { v, ok := d.(uint); return uint64(v), ok })
	case *uint64:
		return loadUint(kUint64, p != nil, envName, defVal, func() uint64 { return *p }, func(v uint64) { *p = v },
			func(d interface{}) (uint64, bool) { v, ok := d.(uint64); return v, ok })
	case *uint32:
		return loadUint(kUint32, p != nil, envName, defVal, func() uint64 { return uint64(*p) }, func(v uint64) { *p = uint32(v) },
			func(d interface{}) (uint64, bool) { v, ok := d.(uint32); return uint64(v), ok })
	case *uint16:
		return loadUint(kUint16, p != nil, envName, defVal, func() uint64 { return uint64(*p) }, func(v uint64) { *p = uint16(v) },
			func(d interface{}) (uint64, bool) { v, ok := d.(uint16); return uint64(v), ok })
	case *uint8:
		return loadUint(kUint8, p != nil, envName, defVal, func() uint64 { return uint64(*p) }, func(v uint64) { *p = uint8(v) },
			func(d interface{}) (uint64, bool) { v, ok := d.(uint8); return uint64(v), ok })
	}
	return ErrInvalidArg
}

func loadScalar(kind int, ok bool, name string, defVal interface{}, get func() string, set func(string),
	conv func(interface{}) (string, bool)) error {
	if !ok {
		return ErrInvalidArg
	}
	def, hasDef := "", defVal != nil
	if hasDef {
		var good bool
		if def, good = conv(defVal); !good {
			return ErrInvalidArg
		}
	}
	v, isSet, code, msg := loadEnvValue(kind, name, get(), def, hasDef)
	if isSet {
		set(v)
	}
	return errorOf(code, msg)
}

func loadInt(kind int, ok bool, name string, defVal interface{}, get func() int64, set func(int64),
	conv func(interface{}) (int64, bool)) error {
	return loadScalar(kind, ok, name, defVal, func() string { return strconv.FormatInt(get(), 10) },
		func(v string) { n, _ := strconv.ParseInt(v, 10, 64); set(n) },
		func(d interface{}) (string, bool) { n, good := conv(d); return strconv.FormatInt(n, 10), good })
}

func loadUint(kind int, ok bool, name string, defVal interface{}, get func() uint64, set func(uint64),
	conv func(interface{}) (uint64, bool)) error {
	return loadScalar(kind, ok, name, defVal, func() string { return strconv.FormatUint(get(), 10) },
		func(v string) { n, _ := strconv.ParseUint(v, 10, 64); set(n) },
		func(d interface{}) (string, bool) { n, good := conv(d); return strconv.FormatUint(n, 10), good })
}

// IngestStreamConfig is the stream part of the global configuration.
type IngestStreamConfig struct {
	Enable_Compression bool
}

// IngestConfig is the global section shared by every ingester.
type IngestConfig struct {
	IngestStreamConfig
	Ingester_Name              string
	Ingest_Secret              string
	Ingest_Secret_File         string
	Connection_Timeout         string
	Verify_Remote_Certificates bool
	Insecure_Skip_TLS_Verify   bool
	Cleartext_Backend_Target   []string
	Encrypted_Backend_Target   []string
	Pipe_Backend_Target        []string
	Log_Level                  string
	Log_File                   string
	Log_UDP_Target             string
	Disable_Self_Ingest        bool
	Source_Override            string
	Rate_Limit                 string
	Ingester_UUID              string
	Cache_Depth                int
	Cache_Mode                 string
	Ingest_Cache_Path          string
	Max_Ingest_Cache           int64
	Log_Source_Override        string
	Label                      string
	Disable_Multithreading     bool
	Stats_Sample_Interval      string
	Timestamp_Max_Past_Delta   string
	Timestamp_Max_Future_Delta string
	Max_Entry_Size             int
}

func bstr(b bool) string {
	if b {
		return "1"
	}
	return ""
}

// fields is the record as the natives read it: every field in order, a
// list as its length and its texts.
func (ic *IngestConfig) fields() []string {
	f := []string{bstr(ic.Enable_Compression), ic.Ingester_Name, ic.Ingest_Secret, ic.Ingest_Secret_File,
		ic.Connection_Timeout, bstr(ic.Verify_Remote_Certificates), bstr(ic.Insecure_Skip_TLS_Verify)}
	for _, l := range [][]string{ic.Cleartext_Backend_Target, ic.Encrypted_Backend_Target, ic.Pipe_Backend_Target} {
		f = append(f, strconv.Itoa(len(l)))
		f = append(f, l...)
	}
	return append(f, ic.Log_Level, ic.Log_File, ic.Log_UDP_Target, bstr(ic.Disable_Self_Ingest), ic.Source_Override,
		ic.Rate_Limit, ic.Ingester_UUID, strconv.Itoa(ic.Cache_Depth), ic.Cache_Mode, ic.Ingest_Cache_Path,
		strconv.FormatInt(ic.Max_Ingest_Cache, 10), ic.Log_Source_Override, ic.Label, bstr(ic.Disable_Multithreading),
		ic.Stats_Sample_Interval, ic.Timestamp_Max_Past_Delta, ic.Timestamp_Max_Future_Delta,
		strconv.Itoa(ic.Max_Entry_Size))
}

func (ic *IngestConfig) setFields(f []string) {
	i := 0
	next := func() string { i++; return f[i-1] }
	list := func() []string {
		n, _ := strconv.Atoi(next())
		if n == 0 {
			return nil
		}
		l := append([]string(nil), f[i:i+n]...)
		i += n
		return l
	}
	num := func() int64 { n, _ := strconv.ParseInt(next(), 10, 64); return n }
	ic.Enable_Compression = next() != ""
	ic.Ingester_Name, ic.Ingest_Secret, ic.Ingest_Secret_File, ic.Connection_Timeout = next(), next(), next(), next()
	ic.Verify_Remote_Certificates, ic.Insecure_Skip_TLS_Verify = next() != "", next() != ""
	ic.Cleartext_Backend_Target, ic.Encrypted_Backend_Target, ic.Pipe_Backend_Target = list(), list(), list()
	ic.Log_Level, ic.Log_File, ic.Log_UDP_Target = next(), next(), next()
	ic.Disable_Self_Ingest = next() != ""
	ic.Source_Override, ic.Rate_Limit, ic.Ingester_UUID = next(), next(), next()
	ic.Cache_Depth = int(num())
	ic.Cache_Mode, ic.Ingest_Cache_Path = next(), next()
	ic.Max_Ingest_Cache = num()
	ic.Log_Source_Override, ic.Label = next(), next()
	ic.Disable_Multithreading = next() != ""
	ic.Stats_Sample_Interval, ic.Timestamp_Max_Past_Delta, ic.Timestamp_Max_Future_Delta = next(), next(), next()
	ic.Max_Entry_Size = int(num())
}

func verify(fields []string) (out []string, code int, msg string)
func targets(fields []string) (out []string, code int, msg string)
func rateLimit(fields []string) (bps int64, code int, msg string)
func durations(fields []string) (timeout, statsInterval int64)

// Verify completes and checks the record in place.
func (ic *IngestConfig) Verify() error {
	out, code, msg := verify(ic.fields())
	ic.setFields(out)
	return errorOf(code, msg)
}

// Targets is the list of indexer targets with their schemes and ports.
func (ic *IngestConfig) Targets() ([]string, error) {
	out, code, msg := targets(ic.fields())
	if code != 0 {
		return nil, errorOf(code, msg)
	}
	return out, nil
}

// RateLimit is Rate-Limit in bits per second; 0 for no limit.
func (ic *IngestConfig) RateLimit() (int64, error) {
	bps, code, msg := rateLimit(ic.fields())
	return bps, errorOf(code, msg)
}

// Timeout is Connection-Timeout; 0 for none.
func (ic *IngestConfig) Timeout() time.Duration {
	t, _ := durations(ic.fields())
	return time.Duration(t)
}

// StatsSampleInterval is Stats-Sample-Interval; 0 for none.
func (ic *IngestConfig) StatsSampleInterval() time.Duration {
	_, s := durations(ic.fields())
	return time.Duration(s)
}

func (ic *IngestConfig) InsecureSkipTLSVerification() bool { return ic.Insecure_Skip_TLS_Verify }
func (ic *IngestConfig) Secret() string                    { return ic.Ingest_Secret }
func (ic *IngestConfig) LogLevel() string                  { return ic.Log_Level }
func (ic *IngestConfig) SelfIngest() bool                  { return !ic.Disable_Self_Ingest }

// TimeFormat is one named custom timestamp format.
type TimeFormat struct {
	Format           string
	Regex            string
	Extraction_Regex string
}

// CustomTimeFormat holds custom timestamp formats by name.
type CustomTimeFormat map[string]*TimeFormat

func validateFormats(names, formats, regexes, extractions []string) (code int, msg string)

// Validate checks every present format; the first failure is the result.
func (ctf CustomTimeFormat) Validate() error {
	var names, formats, regexes, extractions []string
	for name, tf := range ctf {
		if tf == nil {
			continue
		}
		names = append(names, name)
		formats = append(formats, tf.Format)
		regexes = append(regexes, tf.Regex)
		extractions = append(extractions, tf.Extraction_Regex)
	}
	return errorOf(validateFormats(names, formats, regexes, extractions))
}

// VariableConfig is a free-form section: each key's values in file order.
type VariableConfig struct {
	Vals map[string][]string
}

// values finds a key without regard to case, "_" read as "-".
func (vc VariableConfig) values(key string) ([]string, bool) {
	key = strings.ReplaceAll(key, "_", "-")
	if v, ok := vc.Vals[key]; ok {
		return v, true
	}
	for k, v := range vc.Vals {
		if strings.EqualFold(k, key) {
			return v, true
		}
	}
	return nil, false
}

func (vc VariableConfig) first(key string) (string, bool) {
	v, ok := vc.values(key)
	if !ok || len(v) == 0 {
		return "", false
	}
	return v[0], true
}

// GetString is the key's first value, "" without one.
func (vc VariableConfig) GetString(key string) (string, error) {
	s, _ := vc.first(key)
	return s, nil
}

// GetInt reads the first value with ParseInt64; 0 when absent.
func (vc VariableConfig) GetInt(key string) (int64, error) {
	s, ok := vc.first(key)
	if !ok {
		return 0, nil
	}
	return ParseInt64(s)
}

// GetUint reads the first value with ParseUint64; 0 when absent.
func (vc VariableConfig) GetUint(key string) (uint64, error) {
	s, ok := vc.first(key)
	if !ok {
		return 0, nil
	}
	return ParseUint64(s)
}

// GetFloat reads the first value as a 64-bit float; 0 when absent.
func (vc VariableConfig) GetFloat(key string) (float64, error) {
	s, ok := vc.first(key)
	if !ok {
		return 0, nil
	}
	f, c, m := parseFloat64(s)
	return f, errorOf(c, m)
}

// GetBool reads 1, t, true, 0, f, false in any case; false when absent.
func (vc VariableConfig) GetBool(key string) (bool, error) {
	s, ok := vc.first(key)
	if !ok {
		return false, nil
	}
	b, c, m := parseSectionBool(s)
	return b, errorOf(c, m)
}

// GetStringSlice is every value of the key.
func (vc VariableConfig) GetStringSlice(key string) ([]string, error) {
	v, _ := vc.values(key)
	return append([]string{}, v...), nil
}

// Names is the section's keys, in no fixed order.
func (vc VariableConfig) Names() []string {
	names := make([]string, 0, len(vc.Vals))
	for k := range vc.Vals {
		names = append(names, k)
	}
	return names
}
)go";

// The package's errors, in the order of its knownErrors.
const core::Error* const kKnown[] = {
    &cfg::ErrNoConnections,
    &cfg::ErrMissingIngestSecret,
    &cfg::ErrInvalidConnectionTimeout,
    &cfg::ErrInvalidLogLevel,
    &cfg::ErrInvalidArg,
    &cfg::ErrBadValue,
    &cfg::ErrEmptyEnvFile,
    &cfg::ErrConfigFileTooLarge,
    &cfg::ErrFailedFileRead,
    &cfg::ErrIsNotDirectory,
    &cfg::ErrBadMap,
    &cfg::ErrInvalidImportParameter,
    &cfg::ErrInvalidMapValueType,
    &cfg::ErrInvalidArgument,
    &cfg::ErrGlobalSectionNotFound,
    &cfg::ErrInvalidLineLocation,
    &cfg::ErrInvalidUpdateLineParameter,
    &cfg::ErrConfigNotOpen,
    &cfg::ErrInvalidImportInterface,
    &cfg::ErrInvalidMapKeyType,
    &cfg::ErrNotFound,
};

// Writes (code int, msg string) at `r`: 0 for no error, the place of the
// package's error that `err` is or wraps (from 1), else -1.
void SetErr(Task* t, Slot* r, const core::Error& err) {
  // A nil error writes only code 0. The message slots stay unwritten, and errorOf never reads them
  // because it returns nil for code 0 first.
  if (!err) {
    r[0].i = 0;
    return;
  }
  // -1 makes errorOf build a fresh error from the text. A table match replaces it with that
  // entry's 1-based place, and the first match wins. For example, an error that core::Is matches
  // to ErrBadValue gives 6.
  r[0].i = -1;
  for (size_t i = 0; i < std::size(kKnown); ++i) {
    if (core::Is(err, *kKnown[i])) {
      r[0].i = static_cast<int64_t>(i + 1);
      break;
    }
  }
  // For any error the text is sent, so errorOf can hand back the bare package error when the texts
  // are equal and wrap it when this text says more.
  SetStr(t, r + 1, err.Message());
}

// The texts of a []string value.
std::vector<std::string> Strs(const Slot* s) {
  std::vector<std::string> out;
  // Slot 0 of a slice holds its element array and slot 1 its length. Each string element spans
  // three slots, so element i starts at slot 3*i.
  const auto* e = static_cast<const Slot*>(s[0].p);
  for (uint64_t i = 0; i < s[1].u; ++i) out.emplace_back(Str(e + 3 * i));
  return out;
}

// Reads a leading decimal integer and ignores the rest, so "12ab" gives 12. An empty, non-numeric
// or out-of-range text leaves v at 0.
int64_t Num(const std::string& s) {
  int64_t v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

// The record from the texts of the package's fields().
cfg::IngestConfig Record(const std::vector<std::string>& f) {
  // Reads the texts in exactly the order of the Go fields(). A field past the end reads as empty,
  // so a short list leaves the remaining fields empty, false or zero.
  cfg::IngestConfig c;
  size_t i = 0;
  auto next = [&]() -> std::string { return i < f.size() ? f[i++] : std::string(); };
  // Each list is its count followed by that many items, so "2","a:1","b:2" gives two targets. A
  // count of 0, a negative count or an unreadable one gives an empty list and consumes only the
  // count.
  auto list = [&] {
    std::vector<std::string> l;
    for (int64_t n = Num(next()); n > 0; --n) l.push_back(next());
    return l;
  };
  // Booleans arrive as "1" for true and "" for false, so any non-empty text reads as true.
  c.Enable_Compression = !next().empty();
  c.Ingester_Name = next();
  c.Ingest_Secret = next();
  c.Ingest_Secret_File = next();
  c.Connection_Timeout = next();
  c.Verify_Remote_Certificates = !next().empty();
  c.Insecure_Skip_TLS_Verify = !next().empty();
  c.Cleartext_Backend_Target = list();
  c.Encrypted_Backend_Target = list();
  c.Pipe_Backend_Target = list();
  c.Log_Level = next();
  c.Log_File = next();
  c.Log_UDP_Target = next();
  c.Disable_Self_Ingest = !next().empty();
  c.Source_Override = next();
  c.Rate_Limit = next();
  c.Ingester_UUID = next();
  // Numbers travel as decimal text and come back through Num, so an unreadable one becomes 0.
  c.Cache_Depth = Num(next());
  c.Cache_Mode = next();
  c.Ingest_Cache_Path = next();
  c.Max_Ingest_Cache = Num(next());
  c.Log_Source_Override = next();
  c.Label = next();
  c.Disable_Multithreading = !next().empty();
  c.Stats_Sample_Interval = next();
  c.Timestamp_Max_Past_Delta = next();
  c.Timestamp_Max_Future_Delta = next();
  c.Max_Entry_Size = Num(next());
  return c;
}

// Writes the record in the order the Go setFields reads it by position. Adding a field therefore
// means changing fields(), setFields, Record and this function together.
std::vector<std::string> Fields(const cfg::IngestConfig& c) {
  // Gives "1" or "", matching the Go bstr.
  auto b = [](bool v) { return std::string(v ? "1" : ""); };
  std::vector<std::string> f = {b(c.Enable_Compression),      c.Ingester_Name,      c.Ingest_Secret,
                                c.Ingest_Secret_File,         c.Connection_Timeout, b(c.Verify_Remote_Certificates),
                                b(c.Insecure_Skip_TLS_Verify)};
  // Each list becomes its length followed by its items, so two cleartext targets add "2" and then
  // both addresses.
  for (const auto* l : {&c.Cleartext_Backend_Target, &c.Encrypted_Backend_Target, &c.Pipe_Backend_Target}) {
    f.push_back(std::to_string(l->size()));
    f.insert(f.end(), l->begin(), l->end());
  }
  // Each text is taken by value so it can be moved into the list rather than copied again.
  for (std::string s : {c.Log_Level, c.Log_File, c.Log_UDP_Target, b(c.Disable_Self_Ingest), c.Source_Override,
                        c.Rate_Limit, c.Ingester_UUID, std::to_string(c.Cache_Depth), c.Cache_Mode, c.Ingest_Cache_Path,
                        std::to_string(c.Max_Ingest_Cache), c.Log_Source_Override, c.Label, b(c.Disable_Multithreading),
                        c.Stats_Sample_Interval, c.Timestamp_Max_Past_Delta, c.Timestamp_Max_Future_Delta,
                        std::to_string(c.Max_Entry_Size)}) {
    f.push_back(std::move(s));
  }
  return f;
}

void AppendDefaultPort(Task* t, Slot* a, Slot* r, const void*) {
  // The port follows the bind string's three slots, and only the low 16 bits of the slot are kept.
  SetStr(t, r, cfg::AppendDefaultPort(Str(a), static_cast<uint16_t>(a[3].u)));
}
// loadConfigFile(v interface{}, p string) (int, string), and the same over
// bytes and a directory.
void LoadConfigFile(Task* t, Slot* a, Slot* r, const void*) {
  // The interface value takes slots 0 and 1 and is handed to config_load::Load whole; the path
  // starts at slot 2.
  SetErr(t, r, config_load::Load(t, a, config_load::Op::kFile, Str(a + 2)));
}
void LoadConfigBytes(Task* t, Slot* a, Slot* r, const void*) {
  // The bytes are passed to Load as a view over the program's slice at slot 2.
  SetErr(t, r, config_load::Load(t, a, config_load::Op::kBytes, gointerp::lib::ByteSlice(a + 2)));
}
void LoadConfigOverlays(Task* t, Slot* a, Slot* r, const void*) {
  SetErr(t, r, config_load::Load(t, a, config_load::Op::kOverlays, Str(a + 2)));
}

void ParseBool(Task* t, Slot* a, Slot* r, const void*) {
  auto res = cfg::ParseBool(Str(a));
  // The bool is stored as 0 or 1 in the first result slot, followed by the (code, msg) pair.
  r[0].u = res.value;
  SetErr(t, r + 1, res.err);
}
void ParseInt64(Task* t, Slot* a, Slot* r, const void*) {
  auto res = cfg::ParseInt64(Str(a));
  r[0].i = res.value;
  SetErr(t, r + 1, res.err);
}
void ParseUint64(Task* t, Slot* a, Slot* r, const void*) {
  auto res = cfg::ParseUint64(Str(a));
  r[0].u = res.value;
  SetErr(t, r + 1, res.err);
}
void ParseRate(Task* t, Slot* a, Slot* r, const void*) {
  auto res = cfg::ParseRate(Str(a));
  r[0].i = res.value;
  SetErr(t, r + 1, res.err);
}
void ParseFloat(Task* t, Slot* a, Slot* r, const void*) {
  auto res = cfg::ParseFloat64(Str(a));
  r[0].f = res.value;
  SetErr(t, r + 1, res.err);
}
void ParseSectionBool(Task* t, Slot* a, Slot* r, const void*) {
  auto res = cfg::ParseSectionBool(Str(a));
  r[0].u = res.value;
  SetErr(t, r + 1, res.err);
}
void ParseSource(Task* t, Slot* a, Slot* r, const void*) {
  auto res = cfg::ParseSource(Str(a));
  // The address bytes are written only on success. On failure the four slice slots stay unwritten,
  // and the Go ParseSource returns nil without reading them.
  if (!res.err) SetBytes(t, r, {reinterpret_cast<const char*>(res.value.data()), res.value.size()});
  SetErr(t, r + 4, res.err);
}

// loadEnvList(name string) ([]string, bool)
void LoadEnvList(Task* t, Slot* a, Slot* r, const void*) {
  // LoadEnvVar gets an empty vector so it is free to fill it. Its error is dropped, and the Go
  // side learns only through the flag at slot 4 whether a list was found.
  std::vector<std::string> l;
  (void)cfg::LoadEnvVar(&l, Str(a));
  if (!l.empty()) SetStrs(t, r, l);
  r[4].u = !l.empty();
}

// loadEnvValue(kind int, name string, cur string, def string, hasDef bool)
//   (val string, set bool, code int, msg string)
// The kinds are the package's kString ... kUint8; numbers and booleans go
// as their decimal texts ("true"/"false").
template <class T>
void LoadNumber(Task* t, Slot* r, std::string_view name, const std::string& cur, const std::string& def, bool hasDef) {
  // The current value arrives as text and is parsed back. Booleans compare with "true", and
  // numbers go through from_chars, where an unreadable or out-of-range text leaves 0.
  T v{};
  if constexpr (std::is_same_v<T, bool>) {
    v = cur == "true";
  } else {
    std::from_chars(cur.data(), cur.data() + cur.size(), v);
  }
  // An empty EnvDefault means no default; it gets a value only when the program passed one.
  cfg::EnvDefault d;
  if (hasDef) {
    T dv{};
    if constexpr (std::is_same_v<T, bool>) {
      dv = def == "true";
    } else {
      std::from_chars(def.data(), def.data() + def.size(), dv);
    }
    d = dv;
  }
  // A result equal to the previous value reads as not set. For example, an int8 at 5 that the
  // environment also sets to 5 reports false, which leaves the Go variable the same either way.
  const T before = v;
  core::Error err = cfg::LoadEnvVar(&v, name, d);
  if (v != before) {
    if constexpr (std::is_same_v<T, bool>) {
      SetStr(t, r, v ? "true" : "false");
    } else {
      SetStr(t, r, std::to_string(v));
    }
    // The set flag follows the three string slots, and the error's code and text start at slot 4.
    r[3].u = 1;
  }
  SetErr(t, r + 4, err);
}

void LoadEnvValue(Task* t, Slot* a, Slot* r, const void*) {
  // Argument slots: kind at 0, name at 1 to 3, current text at 4 to 6, default text at 7 to 9, and
  // the has-default flag at 10.
  const std::string_view name = Str(a + 1);
  const std::string cur(Str(a + 4)), def(Str(a + 7));
  const bool hasDef = a[10].u != 0;
  // The cases follow the Go constants kString through kUint8, 0 to 9. Both 9 and any unexpected
  // number fall to the uint8 case.
  switch (a[0].i) {
    case 0: {
      std::string v = cur;
      cfg::EnvDefault d;
      if (hasDef) d = def;
      core::Error err = cfg::LoadEnvVar(&v, name, d);
      // Only a changed string is written back and flagged. A value the environment or default
      // leaves as it was is reported as not set.
      if (v != cur) {
        SetStr(t, r, v);
        r[3].u = 1;
      }
      SetErr(t, r + 4, err);
      return;
    }
    case 1:
      return LoadNumber<bool>(t, r, name, cur, def, hasDef);
    case 2:
      return LoadNumber<int64_t>(t, r, name, cur, def, hasDef);
    case 3:
      return LoadNumber<int32_t>(t, r, name, cur, def, hasDef);
    case 4:
      return LoadNumber<int16_t>(t, r, name, cur, def, hasDef);
    case 5:
      return LoadNumber<int8_t>(t, r, name, cur, def, hasDef);
    case 6:
      return LoadNumber<uint64_t>(t, r, name, cur, def, hasDef);
    case 7:
      return LoadNumber<uint32_t>(t, r, name, cur, def, hasDef);
    case 8:
      return LoadNumber<uint16_t>(t, r, name, cur, def, hasDef);
    default:
      return LoadNumber<uint8_t>(t, r, name, cur, def, hasDef);
  }
}

// verify(fields []string) (out []string, code int, msg string)
void Verify(Task* t, Slot* a, Slot* r, const void*) {
  // Verify may fill in or change fields, so the whole record goes back even on error and the Go
  // setFields always finds every field.
  cfg::IngestConfig c = Record(Strs(a));
  core::Error err = c.Verify();
  SetStrs(t, r, Fields(c));
  SetErr(t, r + 4, err);
}

// targets(fields []string) (out []string, code int, msg string)
void Targets(Task* t, Slot* a, Slot* r, const void*) {
  auto res = Record(Strs(a)).Targets();
  // The target list is written only when there is no error; otherwise only the error slots carry a
  // result.
  if (!res.err) SetStrs(t, r, res.value);
  SetErr(t, r + 4, res.err);
}

// rateLimit(fields []string) (bps int64, code int, msg string)
void RateLimit(Task* t, Slot* a, Slot* r, const void*) {
  auto res = Record(Strs(a)).RateLimit();
  r[0].i = res.value;
  SetErr(t, r + 1, res.err);
}

// durations(fields []string) (timeout, statsInterval int64)
void Durations(Task*, Slot* a, Slot* r, const void*) {
  cfg::IngestConfig c = Record(Strs(a));
  // Both durations go back as int64 counts, which the Go side turns into time.Duration values.
  r[0].i = c.Timeout();
  r[1].i = c.StatsSampleInterval();
}

// validateFormats(names, formats, regexes, extractions []string) (code int, msg string)
void ValidateFormats(Task* t, Slot* a, Slot* r, const void*) {
  // Four parallel lists of four slots each. The Go Validate skipped nil formats, so every position
  // here has all four texts.
  const auto names = Strs(a), formats = Strs(a + 4), regexes = Strs(a + 8), extractions = Strs(a + 12);
  cfg::CustomTimeFormat ctf;
  for (size_t i = 0; i < names.size(); ++i) {
    // A name given twice keeps its last format, but names come from Go map keys, so Validate never
    // sends duplicates.
    ctf[names[i]] = cfg::TimeFormat{formats[i], regexes[i], extractions[i]};
  }
  SetErr(t, r, ctf.Validate());
}

}  // namespace config_natives

// Each entry gives a bodiless Go function, its native, and its argument and result slot counts.
// For example, loadConfigBytes takes an interface (2 slots) and a byte slice (4 slots), 6 in all,
// and returns an int and a string, 4 in all.
gointerp::native::Package ConfigPackage(std::string_view path) {
  return {std::string(path),
          std::string(config_natives::kSource),
          {
              {"AppendDefaultPort", config_natives::AppendDefaultPort, 4, 3},
              {"loadConfigFile", config_natives::LoadConfigFile, 5, 4},
              {"loadConfigBytes", config_natives::LoadConfigBytes, 6, 4},
              {"loadConfigOverlays", config_natives::LoadConfigOverlays, 5, 4},
              {"parseBool", config_natives::ParseBool, 3, 5},
              {"parseInt64", config_natives::ParseInt64, 3, 5},
              {"parseUint64", config_natives::ParseUint64, 3, 5},
              {"parseRate", config_natives::ParseRate, 3, 5},
              {"parseSource", config_natives::ParseSource, 3, 8},
              {"parseFloat64", config_natives::ParseFloat, 3, 5},
              {"parseSectionBool", config_natives::ParseSectionBool, 3, 5},
              {"loadEnvList", config_natives::LoadEnvList, 3, 5},
              {"loadEnvValue", config_natives::LoadEnvValue, 11, 8},
              {"verify", config_natives::Verify, 4, 8},
              {"targets", config_natives::Targets, 4, 8},
              {"rateLimit", config_natives::RateLimit, 4, 5},
              {"durations", config_natives::Durations, 4, 2},
              {"validateFormats", config_natives::ValidateFormats, 16, 4},
          }};
}

}  // namespace ingest::processors::plugin::goengine
