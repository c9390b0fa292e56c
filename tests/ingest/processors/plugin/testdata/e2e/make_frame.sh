#!/bin/sh
# Makes tcp_frame.bin, one captured Ethernet/IPv4/TCP frame (the bytes of a
# pcap file's only record), and tcp_frame.expect, what tshark decodes in it:
#   eth.src eth.dst ip.src ip.dst tcp.srcport tcp.dstport tcp.len
# text2pcap wraps the payload in Ethernet, IPv4 and TCP headers of its own.
# With Go 1.19 installed it also writes tcp_frame.go.out and
# tcp_frame_cut30.go.out: what gopacket with its layers (Debian's packaged
# source) decodes in the frame, whole and cut after 30 bytes.
# Run from anywhere: ./make_frame.sh (writes beside itself).
set -eu
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# "GET /status HTTP/1.1\r\n\r\n" as a hex dump.
printf 'GET /status HTTP/1.1\r\n\r\n' | od -Ax -tx1 -v > "$tmp/payload.txt"
text2pcap -q -F pcap -4 10.1.2.3,192.0.2.80 -T 50123,80 "$tmp/payload.txt" "$tmp/frame.pcap"
# A pcap file: a 24-byte file header, a 16-byte record header, the frame.
tail -c +41 "$tmp/frame.pcap" > tcp_frame.bin
tshark -r "$tmp/frame.pcap" -T fields -E separator=' ' \
  -e eth.src -e eth.dst -e ip.src -e ip.dst -e tcp.srcport -e tcp.dstport -e tcp.len > tcp_frame.expect 2>/dev/null
if command -v go >/dev/null 2>&1 || [ -x /usr/lib/go-1.19/bin/go ]; then
  PATH=$PATH:/usr/lib/go-1.19/bin GOPATH=/usr/share/gocode GO111MODULE=off \
    go run ./dumpframe/main.go tcp_frame.bin > tcp_frame.go.out
  # Cut inside the IPv4 header.
  PATH=$PATH:/usr/lib/go-1.19/bin GOPATH=/usr/share/gocode GO111MODULE=off \
    go run ./dumpframe/main.go tcp_frame.bin 30 > tcp_frame_cut30.go.out
fi
