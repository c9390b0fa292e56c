package main

import (
	"errors"
	"fmt"

	"varnetta/ingest/config"
)

func main() {
	fmt.Println(config.AppendDefaultPort("10.1.2.3", config.DefaultCleartextPort),
		config.AppendDefaultPort("::1", config.DefaultTLSPort), config.AppendDefaultPort("10.1.2.3:9000", 4023))
	fmt.Println(config.ParseBool("Yes"))
	fmt.Println(config.ParseBool("maybe"))
	fmt.Println(config.ParseInt64("0x1f"))
	fmt.Println(config.ParseInt64("-12"))
	fmt.Println(config.ParseInt64("x"))
	fmt.Println(config.ParseUint64("18446744073709551615"))
	fmt.Println(config.ParseUint64("-1"))
	fmt.Println(config.ParseRate("10Mbit"))
	fmt.Println(config.ParseRate("2KBps"))
	fmt.Println(config.ParseRate(""))
	fmt.Println(config.ParseRate("12qbit"))
	fmt.Println(config.ParseSource("192.0.2.1"))
	src, err := config.ParseSource("abcd")
	fmt.Println([]byte(src), err)
	fmt.Println(config.ParseSource("abc"))
	fmt.Println(config.CACHE_DEPTH_DEFAULT, config.CACHE_MODE_DEFAULT, config.CACHE_SIZE_DEFAULT)

	// The test sets PLUGIN_TEST_NAME=from-env, PLUGIN_TEST_PORT=70000,
	// PLUGIN_TEST_LIST=" a, b,,c " and PLUGIN_TEST_FLAG=yes.
	var name string
	fmt.Println("env", config.LoadEnvVar(&name, "PLUGIN_TEST_NAME", "dflt"), name)
	other := "kept"
	fmt.Println("env", config.LoadEnvVar(&other, "PLUGIN_TEST_NAME", nil), other)
	var port uint16
	err = config.LoadEnvVar(&port, "PLUGIN_TEST_PORT", nil)
	fmt.Println("env", errors.Is(err, config.ErrBadValue), port)
	var list []string
	fmt.Println("env", config.LoadEnvVar(&list, "PLUGIN_TEST_LIST", nil), len(list), list)
	var flag bool
	fmt.Println("env", config.LoadEnvVar(&flag, "PLUGIN_TEST_FLAG", nil), flag)
	var dflt int64
	fmt.Println("env", config.LoadEnvVar(&dflt, "PLUGIN_TEST_UNSET", int64(42)), dflt)
	fmt.Println("env", config.LoadEnvVar(&name, "PLUGIN_TEST_UNSET", 5) == config.ErrInvalidArg,
		config.LoadEnvVar(name, "PLUGIN_TEST_UNSET", nil) == config.ErrInvalidArg,
		config.LoadEnvVar((*[]string)(nil), "PLUGIN_TEST_UNSET", nil) == config.ErrInvalidArgument)

	var ic config.IngestConfig
	ic.IngestStreamConfig = config.IngestStreamConfig{Enable_Compression: true}
	ic.Ingest_Secret = "s3cret"
	ic.Cleartext_Backend_Target = []string{"10.0.0.1"}
	ic.Encrypted_Backend_Target = []string{"idx.example"}
	ic.Pipe_Backend_Target = []string{"/run/p.sock"}
	ic.Log_Level = " info "
	ic.Rate_Limit = "2Mbit"
	ic.Connection_Timeout = "5s"
	ic.Stats_Sample_Interval = "1m"
	fmt.Println("verify", ic.Verify(), ic.Log_Level, ic.Cache_Mode, ic.Cache_Depth, ic.Max_Entry_Size)
	fmt.Println(ic.Targets())
	fmt.Println(ic.RateLimit())
	fmt.Println(ic.Timeout(), ic.StatsSampleInterval())
	fmt.Println(ic.InsecureSkipTLSVerification(), ic.Secret(), ic.LogLevel(), ic.SelfIngest(), ic.Enable_Compression)
	bad := ic
	bad.Log_Level = "LOUD"
	err = bad.Verify()
	fmt.Println("log level", errors.Is(err, config.ErrInvalidLogLevel), err)
	bad = ic
	bad.Connection_Timeout = "-5s"
	err = bad.Verify()
	fmt.Println("timeout", errors.Is(err, config.ErrInvalidConnectionTimeout))
	bad = ic
	bad.Rate_Limit = "1kbit"
	_, err = bad.RateLimit()
	fmt.Println("rate", err)
	var none config.IngestConfig
	none.Ingest_Secret = "s"
	fmt.Println("no targets", none.Verify() == config.ErrNoConnections)
	_, err = none.Targets()
	fmt.Println("no targets", err == config.ErrNoConnections)
	none.Ingest_Secret = ""
	fmt.Println("no secret", none.Verify() == config.ErrMissingIngestSecret)

	ctf := config.CustomTimeFormat{
		"mine": &config.TimeFormat{Format: "2006-01-02 15:04:05", Regex: `\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}`},
		"none": nil,
	}
	fmt.Println("formats", ctf.Validate())
	ctf["bad"] = &config.TimeFormat{Format: "2006", Regex: "(", Extraction_Regex: ""}
	fmt.Println("formats", ctf.Validate() != nil)

	vc := config.VariableConfig{Vals: map[string][]string{
		"Rate-Limit": {"10", "11"}, "Flag": {"TRUE"}, "Ratio": {"2.5e3"}, "Tags": {"a", "b"}, "Bad": {"yes"}}}
	fmt.Println(vc.GetString("rate_limit"))
	fmt.Println(vc.GetInt("RATE-LIMIT"))
	fmt.Println(vc.GetUint("rate-limit"))
	fmt.Println(vc.GetFloat("ratio"))
	fmt.Println(vc.GetBool("flag"))
	fmt.Println(vc.GetBool("bad"))
	fmt.Println(vc.GetStringSlice("tags"))
	fmt.Println(vc.GetInt("absent"))
	fmt.Println(len(vc.Names()))

	for _, e := range []error{config.ErrBadMap, config.ErrBadValue, config.ErrConfigFileTooLarge,
		config.ErrConfigNotOpen, config.ErrEmptyEnvFile, config.ErrFailedFileRead, config.ErrGlobalSectionNotFound,
		config.ErrInvalidArg, config.ErrInvalidArgument, config.ErrInvalidConnectionTimeout,
		config.ErrInvalidImportInterface, config.ErrInvalidImportParameter, config.ErrInvalidLineLocation,
		config.ErrInvalidLogLevel, config.ErrInvalidMapKeyType, config.ErrInvalidMapValueType,
		config.ErrInvalidUpdateLineParameter, config.ErrIsNotDirectory, config.ErrMissingIngestSecret,
		config.ErrNoConnections, config.ErrNotFound} {
		fmt.Println(e)
	}
}
