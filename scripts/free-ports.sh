#!/usr/bin/env bash
# free-ports.sh [COUNT]
#
# Prints the first of COUNT (1) consecutive loopback ports on which nothing listens, so that
# local peers started for pictures or demos do not meet those of another run on this machine.
set -euo pipefail
count="${1:-1}"
taken() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
for _ in $(seq 200); do
  base=$((20000 + RANDOM % 30000))
  free=1
  for offset in $(seq 0 $((count - 1))); do
    if taken $((base + offset)); then free=0; break; fi
  done
  if [ "$free" = 1 ]; then echo "$base"; exit 0; fi
done
echo "free-ports: no $count free ports found" >&2
exit 1
