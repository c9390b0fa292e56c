#!/bin/sh
# Makes the test certificates of tests/core/net (valid for 100 years):
#   ca.pem / ca.key            the test authority
#   other_ca.pem / other_ca.key an unrelated authority (for "wrong CA" cases)
#   server.pem / server.key    signed by ca, for "localhost", 127.0.0.1 and ::1
#   client.pem / client.key    signed by ca, for client authentication
#   other_client.pem / .key    signed by other_ca
# Run from anywhere: ./make_certs.sh (writes beside itself).
set -eu
cd "$(dirname "$0")"
days=36500
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

ca() {  # name subject
  openssl req -x509 -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -sha256 -days $days \
    -subj "$2" -keyout "$1.key" -out "$1.pem" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
}

leaf() {  # name subject issuer extensions
  openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj "$2" \
    -keyout "$1.key" -out "$tmp/$1.csr" 2>/dev/null
  printf '%s\n' "$4" > "$tmp/$1.ext"
  openssl x509 -req -in "$tmp/$1.csr" -CA "$3.pem" -CAkey "$3.key" -CAcreateserial -CAserial "$tmp/$3.srl" \
    -sha256 -days $days -extfile "$tmp/$1.ext" -out "$1.pem" 2>/dev/null
}

ca ca "/CN=Varnetta Test CA"
ca other_ca "/CN=Varnetta Other Test CA"
leaf server "/CN=localhost" ca "basicConstraints=CA:FALSE
keyUsage=critical,digitalSignature
extendedKeyUsage=serverAuth
subjectAltName=DNS:localhost,IP:127.0.0.1,IP:::1"
leaf client "/CN=test client" ca "basicConstraints=CA:FALSE
keyUsage=critical,digitalSignature
extendedKeyUsage=clientAuth"
leaf other_client "/CN=other test client" other_ca "basicConstraints=CA:FALSE
keyUsage=critical,digitalSignature
extendedKeyUsage=clientAuth"
rm -f ./*.srl
