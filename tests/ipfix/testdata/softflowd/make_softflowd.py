#!/usr/bin/python3
"""Makes the softflowd captures of the ipfix tests and tshark's decodes of them.

Run with Debian's /usr/bin/python3 (python3-scapy) and softflowd, softflowctl
and tshark installed, from this folder:

    /usr/bin/python3 make_softflowd.py

1. in.pcap: a few TCP, UDP and IPv6 flows written by scapy.
2. For each export mode, softflowd reads in.pcap and exports to a UDP socket of
   this script (softflowd 1.1.0 in file mode waits on its control socket:
   "statistics", then "shutdown" makes it read and export). The datagrams go
   to NAME.dgrams (each with a 2-byte big-endian length in front).
3. tshark decodes them (-d udp.port==2055,cflow -T json): NAME.tshark.json.
4. NAME.expect flattens tshark's data records of the non-options templates,
   one line per record in message order:
       DATAGRAM ENTERPRISE/FIELD=VALUE ...
   Values: integers in decimal, addresses as text, points in time as Unix
   seconds and nine decimals.
"""
import calendar
import json
import os
import socket
import struct
import subprocess
import time

from scapy.all import IP, UDP, TCP, IPv6, Ether, Raw, wrpcap

HERE = os.path.dirname(os.path.abspath(__file__))
MODES = [
    ("v9", ["-v", "9", "-6"]),
    ("v10", ["-v", "10", "-6"]),
    ("micro", ["-v", "10", "-A", "micro", "-6"]),
    ("nano", ["-v", "10", "-A", "nano", "-6"]),
    ("bidir", ["-v", "10", "-b", "-6"]),
]
FIELDS = {
    "cflow.srcaddr": 8, "cflow.dstaddr": 12, "cflow.srcaddrv6": 27, "cflow.dstaddrv6": 28,
    "cflow.timestart": 22, "cflow.timeend": 21, "cflow.octets": 1, "cflow.packets": 2,
    "cflow.inputint": 10, "cflow.outputint": 14, "cflow.direction": 61,
    "cflow.flow_end_reason": 136, "cflow.srcport": 7, "cflow.dstport": 11,
    "cflow.protocol": 4, "cflow.tcpflags": 6, "cflow.ip_version": 60, "cflow.tos": 5,
}


def make_input(path):
    pk = []
    t = 1700000000.0
    for i in range(6):
        for j in range(3):
            p = (Ether() / IP(src="10.0.0.%d" % (i + 1), dst="192.0.2.%d" % (i + 10)) /
                 TCP(sport=40000 + i, dport=443, flags="S" if j == 0 else "A") / Raw(b"x" * (100 * j)))
            p.time = t + i * 0.5 + j * 0.1 + 0.000123
            pk.append(p)
    p = Ether() / IP(src="10.0.0.9", dst="198.51.100.7") / UDP(sport=5353, dport=53) / Raw(b"q" * 40)
    p.time = t + 4
    pk.append(p)
    p = Ether() / IP(src="198.51.100.7", dst="10.0.0.9") / UDP(sport=53, dport=5353) / Raw(b"r" * 80)
    p.time = t + 4.2
    pk.append(p)
    p = Ether() / IPv6(src="2001:db8::1", dst="2001:db8::2") / UDP(sport=1000, dport=2000) / Raw(b"v" * 10)
    p.time = t + 5
    pk.append(p)
    wrpcap(path, pk)


def export(name, args):
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    ctl = "/tmp/softflowd-%s-%d.ctl" % (name, os.getpid())
    pid = "/tmp/softflowd-%s-%d.pid" % (name, os.getpid())
    p = subprocess.Popen(["softflowd", "-d", "-r", os.path.join(HERE, "in.pcap"), "-n", "127.0.0.1:%d" % port,
                          "-c", ctl, "-p", pid] + args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(200):
        if os.path.exists(ctl):
            break
        time.sleep(0.05)
    subprocess.run(["softflowctl", "-c", ctl, "statistics"], capture_output=True, check=True)
    subprocess.run(["softflowctl", "-c", ctl, "shutdown"], capture_output=True, check=True)
    p.wait(timeout=30)
    s.settimeout(2.0)
    out = []
    try:
        while True:
            out.append(s.recv(65536))
    except socket.timeout:
        pass
    for f in (ctl, pid):
        if os.path.exists(f):
            os.unlink(f)
    return out


def abstime(text):
    # "Nov 14, 2023 22:13:20.000123999 UTC"
    date, frac = text.replace(" UTC", "").rsplit(".", 1)
    sec = calendar.timegm(time.strptime(date, "%b %d, %Y %H:%M:%S"))
    return "%d.%s" % (sec, frac.ljust(9, "0"))


def number(text):
    return str(int(text, 16)) if text.startswith("0x") else text


def flatten(tshark, name):
    lines = []
    for di, pkt in enumerate(tshark):
        cf = pkt["_source"]["layers"]["cflow"]
        options, abs_ids = set(), []
        for key, val in cf.items():
            if not isinstance(val, dict):
                continue
            if "(Options Template): " in key:
                options.update(int(x) for x in key.split("(Options Template): ")[1].split(","))
            for tk, tv in val.items():
                if tk.startswith("Template") and isinstance(tv, dict):
                    for fk, fv in tv.items():
                        if fk.startswith("Field"):
                            ftype = int(fv.get("cflow.template_ipfix_field_type", fv.get("cflow.template_field_type", "0")))
                            if 150 <= ftype <= 157:
                                abs_ids.append(ftype)
        for key, val in cf.items():
            if not isinstance(val, dict) or "flows)" not in key:
                continue
            if int(val["cflow.flowset_id"]) in options:
                continue
            for fk, flow in val.items():
                if not fk.startswith("Flow "):
                    continue
                items = []
                for k, v in flow.items():
                    if k == "cflow.timedelta_tree":
                        for tk, tv in v.items():
                            if tk in ("cflow.timestart", "cflow.timeend"):
                                sec, frac = tv.split(".")
                                items.append((0, FIELDS[tk], str(int(sec) * 1000 + int(frac[:3]))))
                            elif tk in ("cflow.abstimestart", "cflow.abstimeend"):
                                start, end = sorted(set(abs_ids))[:2]
                                items.append((0, start if tk.endswith("start") else end, abstime(tv)))
                        continue
                    if k not in FIELDS:
                        continue
                    vals = v if isinstance(v, list) else [v]
                    for i, one in enumerate(vals):
                        items.append((29305 if i else 0, FIELDS[k], number(one)))
                lines.append("%d %s" % (di, " ".join("%d/%d=%s" % it for it in items)))
    return lines


def main():
    make_input(os.path.join(HERE, "in.pcap"))
    for name, args in MODES:
        dgrams = export(name, args)
        with open(os.path.join(HERE, name + ".dgrams"), "wb") as f:
            for d in dgrams:
                f.write(struct.pack(">H", len(d)) + d)
        pcap = "/tmp/softflowd-%s-%d.pcap" % (name, os.getpid())
        wrpcap(pcap, [Ether() / IP(src="127.0.0.1", dst="127.0.0.1") / UDP(sport=9999, dport=2055) / Raw(d)
                      for d in dgrams])
        out = subprocess.run(["tshark", "-r", pcap, "-d", "udp.port==2055,cflow", "-T", "json",
                              "--no-duplicate-keys"], capture_output=True, text=True, check=True).stdout
        os.unlink(pcap)
        with open(os.path.join(HERE, name + ".tshark.json"), "w") as f:
            f.write(out)
        lines = flatten(json.loads(out), name)
        with open(os.path.join(HERE, name + ".expect"), "w") as f:
            f.write("\n".join(lines) + "\n")
        print(name, len(dgrams), "datagrams,", len(lines), "records")


if __name__ == "__main__":
    main()
