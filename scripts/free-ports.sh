#!/usr/bin/env bash
# free-ports.sh [COUNT]
#
# Prints the first of COUNT (1) consecutive loopback ports on which nothing listens, so that
# local peers started for pictures or demos do not meet those of another run on this machine.
# The ports lie below the kernel's range for outgoing connections' own ends
# (/proc/sys/net/ipv4/ip_local_port_range), or above it when there is no room below: inside it,
# a busy machine's outgoing connections take them between this check and the peer's start.
set -euo pipefail
count="${1:-1}"
read -r ephemeral_low ephemeral_high < /proc/sys/net/ipv4/ip_local_port_range 2>/dev/null || {
  ephemeral_low=32768 ephemeral_high=60999
}
# Clear of the well-known and most registered services' ports.
lowest=10000
if [ $((ephemeral_low - count)) -gt $((lowest + 1000)) ]; then
  first=$lowest last=$((ephemeral_low - count))
elif [ $((65535 - count)) -gt $((ephemeral_high + 1000)) ]; then
  first=$((ephemeral_high + 1)) last=$((65535 - count + 1))
else
  echo "free-ports: no room outside the ephemeral range $ephemeral_low-$ephemeral_high" >&2
  exit 1
fi
taken() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
for _ in $(seq 200); do
  base=$((first + (RANDOM * 32768 + RANDOM) % (last - first + 1)))
  free=1
  for offset in $(seq 0 $((count - 1))); do
    if taken $((base + offset)); then free=0; break; fi
  done
  if [ "$free" = 1 ]; then echo "$base"; exit 0; fi
done
echo "free-ports: no $count free ports found in $first-$last" >&2
exit 1
