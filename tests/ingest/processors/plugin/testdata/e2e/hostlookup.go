// A plugin program that asks an HTTPS service which host each entry came
// from (GET <Lookup-URL>/<source address>) and attaches the answer as the
// enumerated value "host". The service's authority comes from CA-File; the
// client verifies the service's certificate against it alone. A lookup that
// fails is logged and the entry passes without the value.
package main

import (
	"crypto/tls"
	"crypto/x509"
	"errors"
	"fmt"
	"io"
	"log"
	"net/http"
	"os"
	"strings"
	"time"

	"ostrelix"
	"varnetta/ingest/entry"
)

var (
	baseURL string
	client  *http.Client
)

func configure(cm ostrelix.ConfigMap, tg ostrelix.Tagger) error {
	var err error
	if baseURL, err = cm.GetString("Lookup-URL"); err != nil {
		return err
	}
	caFile, err := cm.GetString("CA-File")
	if err != nil {
		return err
	}
	pem, err := os.ReadFile(caFile)
	if err != nil {
		return err
	}
	pool := x509.NewCertPool()
	if !pool.AppendCertsFromPEM(pem) {
		return errors.New("no certificate in " + caFile)
	}
	client = &http.Client{
		Timeout:   30 * time.Second,
		Transport: &http.Transport{TLSClientConfig: &tls.Config{RootCAs: pool}},
	}
	return nil
}

func lookup(addr string) (string, error) {
	resp, err := client.Get(baseURL + "/" + addr)
	if err != nil {
		return "", err
	}
	defer resp.Body.Close()
	body, err := io.ReadAll(resp.Body)
	if err != nil {
		return "", err
	}
	if resp.StatusCode != http.StatusOK {
		return "", fmt.Errorf("lookup of %s: %s", addr, resp.Status)
	}
	return strings.TrimSpace(string(body)), nil
}

func process(ents []*entry.Entry) ([]*entry.Entry, error) {
	for _, e := range ents {
		host, err := lookup(e.SRC.String())
		if err != nil {
			log.Printf("hostlookup: %v", err)
			continue
		}
		if err := e.AddEnumeratedValueEx("host", host); err != nil {
			return nil, err
		}
	}
	return ents, nil
}

func main() {
	log.SetFlags(0)
	err := ostrelix.Execute("hostlookup", configure, func() error { return nil }, func() error { return nil },
		process, func() []*entry.Entry { return nil })
	if err != nil {
		panic(err)
	}
}
