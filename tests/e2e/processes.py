"""The processes a check starts, each held by its own handle and stopped by it.

Run inside xvfb-run and dbus-run-session: the display and the session bus
belong to those; everything else the check needs is started here.
"""

import ctypes
import os
import select
import signal
import subprocess
import tempfile
import time

PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


def _die_with_parent():
    # A check killed by CTest's time-out leaves nothing running behind it.
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def wait_until(condition, seconds, poll=0.1):
    """Calls condition until it returns something true; returns that, or None."""
    deadline = time.monotonic() + seconds
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() >= deadline:
            return None
        time.sleep(poll)


class Processes:
    """Starts processes in order and stops them in reverse order."""

    def __init__(self):
        self._started = []  # (name, Popen, log path or None)
        self.work_dir = tempfile.mkdtemp(prefix="lintaro-e2e-")

    def start(self, name, argv, env=None, capture_stdout=False):
        log_path = os.path.join(self.work_dir, name + ".log")
        log = open(log_path, "wb")
        process = subprocess.Popen(
            argv,
            env=env,
            stdin=subprocess.DEVNULL,
            stdout=subprocess.PIPE if capture_stdout else log,
            stderr=log,
            preexec_fn=_die_with_parent,
        )
        log.close()
        self._started.append((name, process, log_path))
        return process

    def log_tail(self, name, lines=15):
        for started_name, _, path in self._started:
            if started_name == name:
                with open(path, "rb") as log:
                    text = log.read().decode("utf-8", "replace")
                return "\n".join(text.splitlines()[-lines:])
        return ""

    def ended_early(self):
        """What ended before the check stopped it, with its last output; None if nothing did."""
        for name, process, _ in self._started:
            if process.poll() is not None:
                return (f"{name} ended early with status {process.returncode}; its last output:\n"
                        + self.log_tail(name))
        return None

    def stop_all(self):
        for name, process, _ in reversed(self._started):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=15)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(timeout=15)
            if process.stdout:
                process.stdout.close()
        self._started.clear()


def read_line(process, seconds):
    """The first line the process prints, within a bound; None if none came."""
    deadline = time.monotonic() + seconds
    data = b""
    while b"\n" not in data:
        left = deadline - time.monotonic()
        if left <= 0 or process.poll() is not None:
            return None
        ready, _, _ = select.select([process.stdout], [], [], left)
        if ready:
            chunk = os.read(process.stdout.fileno(), 256)
            if not chunk:
                return None
            data += chunk
    return data.split(b"\n", 1)[0].decode().strip()


def bus_name_has_owner(name):
    """Whether a name is taken on the session bus (dbus-send, from dbus)."""
    result = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
         "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name],
        capture_output=True, text=True, timeout=30)
    return result.returncode == 0 and "boolean true" in result.stdout


def xdotool(*args):
    result = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=30)
    return result.returncode, result.stdout.strip()
