# A scripted embeddings service for the vector preprocessor tests.
# Usage: stub.py SCRIPT LOG. SCRIPT is a JSON list of answers, one per
# request in order (the last repeats): {"status": 200, "body": "...",
# "repeat": "x", "times": N, "delay": seconds}; "repeat"/"times" make a body
# of N copies. Each request's body and Authorization header are appended to
# LOG as one JSON line. The chosen port is printed on stdout.
import json
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

answers = json.load(open(sys.argv[1]))
log = sys.argv[2]
count = [0]
lock = threading.Lock()


class Handler(BaseHTTPRequestHandler):
    def do_POST(self):
        n = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(n).decode()
        with lock:
            with open(log, "a") as f:
                f.write(json.dumps({"body": body, "auth": self.headers.get("Authorization"),
                                    "type": self.headers.get("Content-Type")}) + "\n")
            a = answers[min(count[0], len(answers) - 1)]
            count[0] += 1
        time.sleep(a.get("delay", 0))
        out = a.get("body", "")
        if "repeat" in a:
            out = a["repeat"] * a["times"]
        data = out.encode()
        try:
            self.send_response(a.get("status", 200))
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def log_message(self, *args):
        pass


srv = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(srv.server_address[1], flush=True)
srv.serve_forever()
