#!/usr/bin/env bash
# The tests' X server keeps a client that is slow to connect while another
# client comes and goes, as xdotool does while a test waits for a window: a
# slow program (under qemu, on a loaded machine) must not be dropped in its
# handshake. Each slow client connects, waits 0.2 s, then asks for the
# connection setup and must get it.
set -euo pipefail
source "$(dirname "$0")/xvfb_session.sh"
trap 'kill "${poller:-}" 2>/dev/null || true; stop_xvfb' EXIT
start_xvfb
(while :; do xdotool search --onlyvisible --name '^Form1$' >/dev/null 2>&1 || true; sleep 0.1; done) &
poller=$!
python3 - "${DISPLAY#:}" <<'PYTHON'
import socket, struct, sys, time
display, tries, dropped = sys.argv[1], 10, 0
for _ in range(tries):
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as connection:
        connection.connect(f"/tmp/.X11-unix/X{display}")
        time.sleep(0.2)
        try:
            # The connection setup request, little-endian, protocol 11.0, no authorisation.
            connection.sendall(struct.pack("<cxHHHHxx", b"l", 11, 0, 0, 0))
            reply = connection.recv(8)
        except OSError:
            reply = b""
        dropped += not reply or reply[0] != 1
print(f"{tries - dropped} of {tries} slow clients got their connection setup")
sys.exit(1 if dropped else 0)
PYTHON
