package main

import (
	"crypto/x509/pkix"
	"encoding/asn1"
	"fmt"
)

func main() {
	names := []pkix.Name{
		{CommonName: "example.test", Organization: []string{"Acme, Inc"}, Country: []string{"NL"}},
		{CommonName: " lead+trail ", OrganizationalUnit: []string{"R&D", "Ops"}, Locality: []string{"#hash"}},
		{SerialNumber: "42", StreetAddress: []string{"1 Main St"}, PostalCode: []string{"1234 AB"}, Province: []string{"NH"}},
		{CommonName: `quote"semi;less<greater>back\`},
		{},
		{CommonName: "x", ExtraNames: []pkix.AttributeTypeAndValue{{Type: asn1.ObjectIdentifier{1, 2, 3, 4}, Value: "extra"}}},
	}
	for _, n := range names {
		fmt.Printf("%q\n", n.String())
		der, err := asn1.Marshal(n.ToRDNSequence())
		if err != nil {
			fmt.Println("marshal:", err)
			continue
		}
		var seq pkix.RDNSequence
		if _, err := asn1.Unmarshal(der, &seq); err != nil {
			fmt.Println("unmarshal:", err)
			continue
		}
		var back pkix.Name
		back.FillFromRDNSequence(&seq)
		fmt.Printf("  %x\n  %q %q\n", der, back.CommonName, back.Organization)
	}
}
