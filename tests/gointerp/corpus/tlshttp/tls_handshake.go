package main

import (
	"crypto/ecdsa"
	"crypto/elliptic"
	"crypto/rand"
	"crypto/tls"
	"crypto/x509"
	"crypto/x509/pkix"
	"fmt"
	"io"
	"math/big"
	"net"
	"time"
)

func mustCA() (*x509.Certificate, *ecdsa.PrivateKey, tls.Certificate) {
	caKey, _ := ecdsa.GenerateKey(elliptic.P256(), rand.Reader)
	nb := time.Now().Add(-time.Hour)
	na := time.Now().Add(24 * time.Hour)
	caTmpl := &x509.Certificate{SerialNumber: big.NewInt(1), Subject: pkix.Name{CommonName: "Test CA"},
		NotBefore: nb, NotAfter: na, IsCA: true, KeyUsage: x509.KeyUsageCertSign, BasicConstraintsValid: true}
	caDER, err := x509.CreateCertificate(rand.Reader, caTmpl, caTmpl, &caKey.PublicKey, caKey)
	if err != nil {
		panic(err)
	}
	ca, _ := x509.ParseCertificate(caDER)
	leafKey, _ := ecdsa.GenerateKey(elliptic.P256(), rand.Reader)
	leafTmpl := &x509.Certificate{SerialNumber: big.NewInt(2), Subject: pkix.Name{CommonName: "host.test"},
		DNSNames: []string{"host.test"}, NotBefore: nb, NotAfter: na, KeyUsage: x509.KeyUsageDigitalSignature,
		ExtKeyUsage: []x509.ExtKeyUsage{x509.ExtKeyUsageServerAuth}}
	leafDER, err := x509.CreateCertificate(rand.Reader, leafTmpl, ca, &leafKey.PublicKey, caKey)
	if err != nil {
		panic(err)
	}
	return ca, caKey, tls.Certificate{Certificate: [][]byte{leafDER}, PrivateKey: leafKey}
}

func main() {
	ca, _, cert := mustCA()
	roots := x509.NewCertPool()
	roots.AddCert(ca)
	c1, c2 := net.Pipe()
	srv := tls.Server(c1, &tls.Config{Certificates: []tls.Certificate{cert}})
	done := make(chan error, 1)
	go func() {
		buf := make([]byte, 5)
		if _, err := io.ReadFull(srv, buf); err != nil {
			done <- err
			return
		}
		_, err := srv.Write(append([]byte("echo:"), buf...))
		done <- err
	}()
	cli := tls.Client(c2, &tls.Config{RootCAs: roots, ServerName: "host.test"})
	if err := cli.Handshake(); err != nil {
		fmt.Println("handshake:", err)
		return
	}
	st := cli.ConnectionState()
	fmt.Println(st.HandshakeComplete, st.Version == tls.VersionTLS13, st.PeerCertificates[0].Subject.CommonName)
	cli.Write([]byte("hello"))
	buf := make([]byte, 10)
	_, err := io.ReadFull(cli, buf)
	fmt.Println(string(buf), err, <-done)

	// Verification is on by default: a wrong name or an unknown CA fails.
	ln, err := net.Listen("tcp", "127.0.0.1:0")
	if err != nil {
		panic(err)
	}
	defer ln.Close()
	go func() {
		for {
			c, err := ln.Accept()
			if err != nil {
				return
			}
			go func() {
				s := tls.Server(c, &tls.Config{Certificates: []tls.Certificate{cert}})
				s.Handshake()
				s.Close()
			}()
		}
	}()
	for _, cfg := range []*tls.Config{
		{RootCAs: roots, ServerName: "other.test"},
		{RootCAs: x509.NewCertPool(), ServerName: "host.test"},
		{RootCAs: roots, ServerName: "host.test", MaxVersion: tls.VersionTLS12},
	} {
		c, err := tls.Dial("tcp", ln.Addr().String(), cfg)
		if err != nil {
			fmt.Println("dial:", err)
			continue
		}
		fmt.Println("version:", c.ConnectionState().Version == tls.VersionTLS12)
		c.Close()
	}
}
