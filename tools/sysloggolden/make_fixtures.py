#!/usr/bin/env python3
"""Makes tests/syslogparser/testdata/records.jsonl from real syslog producers.

Each message is sent by util-linux `logger` to a UDP socket of this script
(the datagram is the record as logger writes it) and, a second time, to an
unprivileged `rsyslogd -n` (imudp in, omfile out) that writes it again in its
RSYSLOG_SyslogProtocol23Format, RSYSLOG_TraditionalForwardFormat and
RSYSLOG_ForwardFormat templates. Beside every record stand the parts we
expect, taken from what the producer was told to send.

Run: python3 tools/sysloggolden/make_fixtures.py (needs logger and rsyslogd;
scripts/setup.sh installs rsyslog).
"""
import json
import os
import socket
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "tests", "syslogparser", "testdata", "records.jsonl")

LONG_TAG = "a-tag-that-is-longer-than-thirty-two-bytes"

# (name, logger options, message, expected parts). Tags, message ids and
# structured data are what logger is told to send.
MESSAGES = [
    ("bsd", ["--rfc3164", "-t", "myapp", "-p", "user.notice"], "hello world",
     {"Appname": "myapp", "Message": "hello world", "Priority": 13}),
    ("bsd-pid", ["--rfc3164", "-t", "withpid", "--id=4242", "-p", "local3.err"], "with a pid",
     {"Appname": "withpid", "Message": "with a pid", "Priority": 155}),
    ("5424", ["--rfc5424", "-t", "myapp", "-p", "user.notice"], "hello 5424",
     {"Appname": "myapp", "Message": "hello 5424", "Priority": 13, "ProcID": "-", "MsgID": "-"}),
    ("5424-notime", ["--rfc5424=notime", "-t", "app2", "-p", "daemon.info"], "no time here",
     {"Appname": "app2", "Message": "no time here", "Priority": 30, "Timestamp": "zero"}),
    ("5424-msgid", ["--rfc5424", "-t", "evnts", "--msgid", "ID47", "-p", "local4.notice"], "with a message id",
     {"Appname": "evnts", "Message": "with a message id", "Priority": 165, "MsgID": "ID47"}),
    ("5424-sd", ["--rfc5424", "-t", "evnts", "--msgid", "ID48", "--sd-id", "exampleSDID@32473",
                 "--sd-param", 'iut="3"', "--sd-param", 'eventSource="Application"'], "with structured data",
     {"Appname": "evnts", "Message": "with structured data", "MsgID": "ID48",
      "StructuredDataHas": ['exampleSDID@32473 iut="3" eventSource="Application"']}),
    ("5424-sd-quoted", ["--rfc5424", "-t", "evnts", "--sd-id", "quoted@32473",
                        "--sd-param", 'k="a\\] b"'], "after a quoted bracket",
     {"Appname": "evnts", "Message": "after a quoted bracket",
      "StructuredDataHas": ['quoted@32473 k="a\\] b"']}),
    ("long-tag", ["--rfc3164", "-t", LONG_TAG], "a long tag",
     {"Message": "a long tag"}),
]


def free_udp_port():
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def send(opts, msg, port, octet=False):
    cmd = ["logger", "-n", "127.0.0.1", "-P", str(port), "-d"] + opts + ([ "--octet-count"] if octet else []) + [msg]
    subprocess.run(cmd, check=True)


def catch_logger():
    rows = []
    rx = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    rx.bind(("127.0.0.1", 0))
    rx.settimeout(10)
    port = rx.getsockname()[1]
    for name, opts, msg, want in MESSAGES:
        for octet in (False, True):
            send(opts, msg, port, octet)
            data, _ = rx.recvfrom(65536)
            rec = data.decode("utf-8")
            framing = "octet" if octet else "none"
            w = dict(want)
            if name == "long-tag":
                # A first word of more than 32 bytes: its first 32 bytes are
                # the tag, the rest starts the content.
                w["Appname"] = LONG_TAG[:32]
                w["Message"] = LONG_TAG[32:] + ": " + msg
            rows.append({"source": "logger", "name": name, "framing": framing, "record": rec, "want": w})
    return rows


RSYSLOG_CONF = """
module(load="imudp")
input(type="imudp" address="127.0.0.1" port="{port}")
global(workDirectory="{dir}")
*.* action(type="omfile" file="{dir}/protocol23.log" template="RSYSLOG_SyslogProtocol23Format")
*.* action(type="omfile" file="{dir}/traditional.log" template="RSYSLOG_TraditionalForwardFormat")
*.* action(type="omfile" file="{dir}/forward.log" template="RSYSLOG_ForwardFormat")
"""


def through_rsyslog():
    rows = []
    with tempfile.TemporaryDirectory() as d:
        port = free_udp_port()
        conf = os.path.join(d, "rsyslog.conf")
        with open(conf, "w") as f:
            f.write(RSYSLOG_CONF.format(port=port, dir=d))
        proc = subprocess.Popen(["rsyslogd", "-n", "-f", conf, "-i", os.path.join(d, "pid")],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        files = {t: os.path.join(d, t + ".log") for t in ("protocol23", "traditional", "forward")}
        got = {t: [] for t in files}

        def size(p):
            return os.path.getsize(p) if os.path.exists(p) else 0

        try:
            time.sleep(1.5)
            # One message at a time: the forwarding templates end their
            # records without a line break, so each record is what a file
            # grew by.
            for _, opts, msg, _ in MESSAGES:
                before = {t: size(p) for t, p in files.items()}
                send(opts, msg, port)
                deadline = time.time() + 20
                while time.time() < deadline and any(size(p) == before[t] for t, p in files.items()):
                    time.sleep(0.05)
                time.sleep(0.2)
                for t, p in files.items():
                    with open(p, "rb") as f:
                        f.seek(before[t])
                        got[t].append(f.read().decode("utf-8").rstrip("\n"))
        finally:
            proc.terminate()
            proc.wait(timeout=20)
        for tmpl in files:
            for (name, opts, msg, want), line in zip(MESSAGES, got[tmpl]):
                w = dict(want)
                # rsyslog stamps a record that came without a time.
                w.pop("Timestamp", None)
                if tmpl != "protocol23":
                    # The traditional formats carry no MSGID, PROCID or
                    # structured data, and keep at most 32 bytes of the tag.
                    for k in ("MsgID", "ProcID", "StructuredDataHas"):
                        w.pop(k, None)
                if tmpl == "forward":
                    # A BSD header with an RFC 3339 time: the year's first
                    # digit follows the priority, so the record is taken for
                    # RFC 5424 (version 2) and its "year" is no number.
                    w = {"error": "Invalid year in timestamp"}
                if name == "long-tag":
                    w["Appname"] = LONG_TAG[:32] if tmpl != "protocol23" else LONG_TAG[:48]
                rows.append({"source": "rsyslog-" + tmpl, "name": name, "framing": "none", "record": line, "want": w})
    return rows


def main():
    host = socket.gethostname()
    rows = catch_logger() + through_rsyslog()
    for r in rows:
        if "error" not in r["want"]:
            r["want"].setdefault("Hostname", host)
    with open(OUT, "w", encoding="utf-8") as f:
        for r in rows:
            f.write(json.dumps(r, ensure_ascii=False, sort_keys=True) + "\n")
    print("wrote %d records to %s" % (len(rows), os.path.relpath(OUT)), file=sys.stderr)


if __name__ == "__main__":
    main()
