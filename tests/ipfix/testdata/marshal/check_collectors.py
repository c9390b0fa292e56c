#!/usr/bin/python3
"""Feeds the messages our marshaller wrote (v9.bin, v10.bin, written by the
test IpfixCollectors.MarshalledBytesAreTheCheckedOnes with
IPFIX_WRITE_TESTDATA=1) to real collectors and writes what they read.

Run from this folder with Debian 12's /usr/bin/python3 (python3-scapy),
tshark, nfdump (nfcapd) and pmacct (nfacctd) installed:

    /usr/bin/python3 check_collectors.py

For each NAME and COLLECTOR it writes NAME.COLLECTOR.flows, one line per flow:
"src dst sport dport proto bytes packets"; tshark's JSON decode is kept as
NAME.tshark.json, and v10.tshark.extra lists the variable-length names, the
reverse counters and the enterprise numbers tshark read.
"""
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time

from scapy.all import IP, UDP, Ether, Raw, wrpcap

HERE = os.path.dirname(os.path.abspath(__file__))
PROTO = {"tcp": 6, "udp": 17}


def free_port():
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def send(data, port):
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.sendto(data, ("127.0.0.1", port))
    s.close()


def tshark(name, data, tmp):
    pcap = os.path.join(tmp, name + ".pcap")
    wrpcap(pcap, [Ether() / IP(src="127.0.0.1", dst="127.0.0.1") / UDP(sport=9999, dport=2055) / Raw(data)])
    out = subprocess.run(["tshark", "-r", pcap, "-d", "udp.port==2055,cflow", "-T", "json", "--no-duplicate-keys"],
                         capture_output=True, text=True, check=True).stdout
    with open(os.path.join(HERE, name + ".tshark.json"), "w") as f:
        f.write(out)
    cf = json.loads(out)[0]["_source"]["layers"]["cflow"]
    flows, extra = [], []
    for key, val in cf.items():
        if not isinstance(val, dict):
            continue
        for tk, tv in val.items():
            if tk.startswith("Template") and isinstance(tv, dict):
                for fk, fv in tv.items():
                    if fk.startswith("Field") and "cflow.template_ipfix_field_pen" in fv:
                        extra.append("pen=%s" % fv["cflow.template_ipfix_field_pen"])
        if "flows)" not in key:
            continue
        for fk, fl in val.items():
            if not fk.startswith("Flow "):
                continue
            octets = fl["cflow.octets"]
            if isinstance(octets, list):
                extra.append("reverse_octets=%s" % octets[1])
                octets = octets[0]
            if "cflow.if_name" in fl:
                extra.append("ifname=%s" % fl["cflow.if_name"])
            flows.append("%s %s %s %s %s %s %s" % (fl["cflow.srcaddr"], fl["cflow.dstaddr"], fl["cflow.srcport"],
                                                   fl["cflow.dstport"], fl["cflow.protocol"], octets,
                                                   fl["cflow.packets"]))
    if extra:
        with open(os.path.join(HERE, name + ".tshark.extra"), "w") as f:
            f.write("\n".join(extra) + "\n")
    return flows


def nfdump(name, data, tmp):
    port = free_port()
    out_dir = os.path.join(tmp, "nfcapd-" + name)
    os.makedirs(out_dir)
    p = subprocess.Popen(["nfcapd", "-b", "127.0.0.1", "-p", str(port), "-w", out_dir],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    send(data, port)
    time.sleep(1.0)
    p.terminate()
    p.wait(timeout=30)
    flows = []
    for fn in sorted(os.listdir(out_dir)):
        if not fn.startswith("nfcapd.") or fn.startswith("nfcapd.current"):
            continue
        out = subprocess.run(["nfdump", "-r", os.path.join(out_dir, fn), "-o", "json"], capture_output=True,
                             text=True, check=True).stdout
        for fl in json.loads(out or "[]"):
            flows.append("%s %s %d %d %d %d %d" % (fl["src4_addr"], fl["dst4_addr"], fl["src_port"], fl["dst_port"],
                                                   fl["proto"], fl["in_bytes"], fl["in_packets"]))
    return flows


def nfacctd(name, data, tmp):
    port = free_port()
    out = os.path.join(tmp, "nfacctd-" + name + ".json")
    conf = os.path.join(tmp, "nfacctd-" + name + ".conf")
    with open(conf, "w") as f:
        f.write("daemonize: false\nnfacctd_ip: 127.0.0.1\nnfacctd_port: %d\nplugins: print\n"
                "print_output: json\nprint_output_file: %s\nprint_output_file_append: true\n"
                "print_refresh_time: 1\naggregate: src_host, dst_host, src_port, dst_port, proto\n" % (port, out))
    log = os.path.join(tmp, "nfacctd-" + name + ".log")
    # nfacctd ignores SIGTERM: timeout ends it with SIGKILL after its grace.
    with open(log, "w") as logf:
        p = subprocess.Popen(["timeout", "-k", "1", "20", "nfacctd", "-f", conf], stdout=logf, stderr=logf)
    # Datagrams that arrive before the print plugin has run once are lost:
    # wait for its first (empty) purge.
    for _ in range(200):
        if "Purging cache - END" in open(log).read():
            break
        time.sleep(0.05)
    time.sleep(0.5)
    send(data, port)
    p.wait(timeout=60)
    flows = set()
    if os.path.exists(out):
        for line in open(out):
            if not line.strip():
                continue
            fl = json.loads(line)
            proto = fl["ip_proto"]
            flows.add("%s %s %d %d %d %d %d" % (fl["ip_src"], fl["ip_dst"], fl["port_src"], fl["port_dst"],
                                                PROTO.get(proto, proto) if isinstance(proto, str) else proto,
                                                fl["bytes"], fl["packets"]))
    return sorted(flows)


def main():
    tmp = tempfile.mkdtemp(prefix="ipfix-collectors-")
    try:
        for name in ("v9", "v10"):
            with open(os.path.join(HERE, name + ".bin"), "rb") as f:
                data = f.read()
            for collector, fn in (("tshark", tshark), ("nfdump", nfdump), ("nfacctd", nfacctd)):
                flows = fn(name, data, tmp)
                with open(os.path.join(HERE, "%s.%s.flows" % (name, collector)), "w") as f:
                    f.write("\n".join(flows) + "\n")
                print(name, collector, len(flows), "flows")
    finally:
        shutil.rmtree(tmp)


if __name__ == "__main__":
    main()
