#!/bin/sh
# Regenerates the gzip fixtures (run from this directory).
set -e
printf 'first member\n' | gzip -9 -n > a.gz
printf 'second member\n' | gzip -1 -n > b.gz
cat a.gz b.gz > two_members.gz
rm a.gz b.gz
# A realistic JSON-log body compressed by pigz (several independent blocks,
# the name field set) and by gzip.
python3 - > log.json <<'PY'
import json
for i in range(800):
    print(json.dumps({"ts": "2024-05-01T12:%02d:%02dZ" % (i // 60 % 60, i % 60), "host": "mac-%d" % (i % 7),
                      "level": ["info", "warn", "error"][i % 3], "msg": "request %d served in %d ms" % (i, i * 7 % 500)}))
PY
pigz -9 -i -b 32 -k -c log.json > log_pigz.gz
gzip -6 -c log.json > log_gzip.gz
# A batch of flow-log events, compressed.
gzip -n -c vpc_batch.json > vpc_batch.json.gz
