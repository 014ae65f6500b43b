"""End-to-end checks of the real window against the simulated inverter.

usage: checks.py CHECK --app build/src/lintaro --sim build/tools/inverter_sim/inverter_sim
                 --row-labels build/tests/e2e/e2e_row_labels [--screenshot FILE]
Run under xvfb-run and dbus-run-session; CTest does (tests/e2e/CMakeLists.txt).
"""

import argparse
import os
import re
import subprocess
import sys

from harness import STEP_BOUND_S, CheckFailed, Session

EXPORT_LIMIT = "Active power export limit"


def number_in(text):
    found = re.search(r"-?\d+(?:\.\d+)?", text)
    return float(found.group()) if found else None


def connect(session):
    """Presses Connect; returns the status line once it says connected."""
    session.read_fields(session.row_labels)  # before the connect, while they show no value
    session.press("Connect")
    return session.status_line(r"\bConnected to " + re.escape(session.port) + r"\b")


def wait_for_values(session):
    for field in session.read_fields():
        session.wait_for_text(field, r"\d", "a read field to show a value")


def write_export_limit(session, typed):
    """Types a value into the export limit's write field and presses Write."""
    field = session.write_field(EXPORT_LIMIT)
    session.type_into(field, typed)
    session.wait_for_text(field, "^" + re.escape(typed) + "$", f"the {EXPORT_LIMIT!r} field to show what was typed")
    session.press("Write")


def read_back_export_limit(session, expected):
    """Presses Read and waits for the export limit's read field to show expected."""
    field = session.read_field(EXPORT_LIMIT)
    session.press("Read")
    session.wait_for(lambda: number_in(session.text_of(field)) == expected, STEP_BOUND_S,
                     lambda: f"the {EXPORT_LIMIT!r} read field to show {expected} "
                             f"(it shows {session.text_of(field)!r})")


def check_connect(session):
    connect(session)
    wait_for_values(session)


def check_write(session):
    status = connect(session)
    wait_for_values(session)
    typed = "42.5"
    before = session.text_of(session.read_field(EXPORT_LIMIT))
    if number_in(before) == float(typed):
        raise CheckFailed(f"the simulator starts with {before!r}; pick another value to write")
    write_export_limit(session, typed)
    session.wait_for_text(status, r"\bWrote\b", "the status line to report the write")
    read_back_export_limit(session, float(typed))


# Fails on a window that clamps 150 to 100 instead of refusing it.
def check_refuse_out_of_range(session):
    status = connect(session)
    wait_for_values(session)
    kept = "42.5"
    write_export_limit(session, kept)
    session.wait_for_text(status, r"\bWrote\b", "the status line to report the write")
    read_back_export_limit(session, float(kept))
    write_export_limit(session, "150")
    session.wait_for_text(status, r"\b0(?:\s*%)?\s*(?:[–-]|to|and)\s*100\b",
                          "the status line to refuse 150 and name the range 0–100")
    read_back_export_limit(session, float(kept))


def check_disconnect(session):
    status = connect(session)
    session.press("Disconnect")
    session.wait_for(lambda: not re.search(r"(?i)\bconnected\b", session.text_of(status)), STEP_BOUND_S,
                     lambda: f"the status line to stop saying connected (it shows {session.text_of(status)!r})")
    session.button("Connect")


UPDATE_BOUND_S = 240  # a whole update at the device's pace, the restart and the wait for its answer


def wait_for_label(session, pattern, seconds, what):
    tree = session.tree
    regex = re.compile(pattern)

    def found():
        labels = tree.find_all(session.app, (tree.pyatspi.ROLE_LABEL,), lambda node: regex.search(tree.shown_text(node)))
        return labels[0] if labels else None
    return session.wait_for(found, seconds, f"{what} (a text matching /{pattern}/)")


def small_image(folder):
    """A few blocks, then the version marks: ARM V1.04.08, and DSP-Main, which the inverter does not report."""
    data = bytes((i * 131 + 7) % 251 for i in range(3 * 220 + 37))
    for text in (b"XX_DM_T01", b"V2.10", b"ARM_APP", b"V1.04.08"):
        data += b"\0" + text
    path = os.path.join(folder, "fw.vexa")
    with open(path, "wb") as out:
        out.write(data + b"\0")
    return path


# The update leaves the inverter in G4: one question in the update window's
# flow, and the main window then switches it and reads it afresh, without a
# second question of its own.
def check_update_then_g3(session):
    connect(session)
    wait_for_values(session)
    wait_for_label(session, r"ARM V1\.04\.07", STEP_BOUND_S, "the identity of the inverter before the update")
    session.press("Update Firmware")
    session.type_into(session.write_field("Firmware file"), small_image(session.processes.work_dir))
    session.press("Start Update")
    wait_for_label(session, r"Update this inverter with fw\.vexa\?", STEP_BOUND_S, "the question before the update")
    session.press("Yes")
    wait_for_label(session, r"Switch it to G3 now\?", UPDATE_BOUND_S, "the question after the update")
    session.press("Yes")
    session.press("Close")
    status = session.status_line(r"\bConnected to " + re.escape(session.port) + r"\b.*\(G3\)")
    wait_for_values(session)
    wait_for_label(session, r"ARM V1\.04\.08", STEP_BOUND_S, "the identity read afresh after the update")
    session.button("Change to G4")
    tree = session.tree
    asked_again = tree.find_all(session.app, (tree.pyatspi.ROLE_LABEL,),
                                lambda node: "only works with Modbus G3" in tree.shown_text(node))
    if asked_again:
        raise CheckFailed("the main window asked about G3 again after the update window had asked")
    if "(G3)" not in session.text_of(status):
        raise CheckFailed(f"the status line says {session.text_of(status)!r}")


CHECKS = {
    "connect": check_connect,
    "write": check_write,
    "refuse_out_of_range": check_refuse_out_of_range,
    "disconnect": check_disconnect,
    "update_then_g3": check_update_then_g3,
}
# The simulator's options per check: a plant inverter runs the image's versions once flashed.
SIM_ARGS = {"update_then_g3": ["--plant"]}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("check", choices=sorted(CHECKS))
    parser.add_argument("--app", required=True, help="the lintaro program")
    parser.add_argument("--sim", required=True, help="the inverter_sim program")
    parser.add_argument("--row-labels", required=True, help="the program that prints the setting rows' labels")
    parser.add_argument("--screenshot", help="a PNG of the screen when the check has passed")
    args = parser.parse_args()
    row_labels = subprocess.run([args.row_labels], check=True, capture_output=True, text=True).stdout.splitlines()
    try:
        with Session(args.app, args.sim, row_labels, SIM_ARGS.get(args.check, ())) as session:
            CHECKS[args.check](session)
            if args.screenshot:
                session.screenshot(args.screenshot)
    except CheckFailed as failure:
        print(f"FAILED {args.check}: {failure}", file=sys.stderr)
        return 1
    print(f"passed {args.check}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
