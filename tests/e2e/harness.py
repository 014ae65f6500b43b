"""Drives the real program as a screen reader user does.

Starts the accessibility bus, a window manager, the simulated inverter and
the program on the simulator's pseudo-terminal; finds controls by role and
accessible name; presses buttons over the bus and types keys with xdotool.
Every wait polls the accessible tree within a generous bound, and a failure
says what was expected and what the window showed.
"""

import os
import re
import shutil
import subprocess

from processes import Processes, bus_name_has_owner, read_line, wait_until, xdotool

# Generous: the checks share two cores with the rest of the suite.
START_BOUND_S = 60
STEP_BOUND_S = 45
NO_VALUE = "N/A"
# A read field is named after its row: "Power factor as read".
READ_SUFFIX = " as read"


class CheckFailed(Exception):
    pass


class Session:
    def __init__(self, app_path, sim_path, row_labels, sim_args=()):
        self.app_path = app_path
        self.sim_path = sim_path
        self.row_labels = list(row_labels)  # the setting rows, as the product's table has them
        self.sim_args = list(sim_args)
        self.processes = Processes()
        self.app = None  # the program's accessible application
        self.notes = []  # what the harness had to find without an accessible name
        self._read_fields = None

    # --- start and stop -------------------------------------------------

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self._stop()
            raise
        return self

    def __exit__(self, *exc):
        self._stop()
        for note in self.notes:
            print("note: " + note)
        return False

    def _stop(self):
        self.processes.stop_all()
        shutil.rmtree(self.processes.work_dir, ignore_errors=True)

    def _start(self):
        if not os.environ.get("DISPLAY") or not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
            raise CheckFailed("run under xvfb-run and dbus-run-session (see tests/e2e/CMakeLists.txt)")
        # The bus of a desktop session the check was started from is not ours.
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        self.processes.start("at-spi-bus-launcher",
                             ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        if not wait_until(lambda: bus_name_has_owner("org.a11y.Bus"), START_BOUND_S):
            raise CheckFailed("the accessibility bus did not start:\n"
                              + self.processes.log_tail("at-spi-bus-launcher"))
        # The window manager gives the window the keyboard focus; a window
        # mapped before it manages the screen may stay unmapped.
        wm_ready = os.path.join(self.processes.work_dir, "openbox-ready")
        self.processes.start("openbox", ["openbox", "--sm-disable", "--startup", "touch " + wm_ready])
        if not wait_until(lambda: os.path.exists(wm_ready), START_BOUND_S):
            raise CheckFailed("openbox did not start:\n" + self.processes.log_tail("openbox"))
        sim = self.processes.start("inverter_sim", [self.sim_path, *self.sim_args], capture_stdout=True)
        self.port = read_line(sim, START_BOUND_S)
        if not self.port:
            raise CheckFailed("the simulator printed no port:\n" + self.processes.log_tail("inverter_sim"))
        env = dict(os.environ,
                   LINTARO_EXTRA_PORTS=self.port,
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_QPA_PLATFORM="xcb",
                   # A fresh user: no remembered port, baud rate or slave.
                   XDG_CONFIG_HOME=os.path.join(self.processes.work_dir, "config"))
        self.app_process = self.processes.start("lintaro", [self.app_path], env=env)

        import tree  # only now: the accessibility bus is up
        self.tree = tree
        self.app = self.wait_for(lambda: tree.application_of(self.app_process.pid), START_BOUND_S,
                                 "the program on the accessibility bus", show_tree=False)
        self.wait_for(lambda: self._focus_window(), START_BOUND_S, "the window to have the keyboard focus")

    def _focus_window(self):
        code, windows = xdotool("search", "--onlyvisible", "--pid", str(self.app_process.pid))
        if code != 0 or not windows:
            return False
        window = windows.split()[0]
        xdotool("windowactivate", "--sync", window)
        code, active = xdotool("getactivewindow")
        return code == 0 and active == window

    # --- waiting --------------------------------------------------------

    def wait_for(self, condition, seconds, expected, show_tree=True):
        def checked():
            ended = self.processes.ended_early()
            if ended:
                raise CheckFailed(ended)
            return condition()
        result = wait_until(checked, seconds)
        if result:
            return result
        if callable(expected):
            expected = expected()
        shown = self.tree.describe(self.app) if show_tree and self.app is not None else ""
        raise CheckFailed(f"expected {expected} within {seconds} s; the window showed:\n{shown}"
                          f"\nthe program's last output:\n{self.processes.log_tail('lintaro')}")

    # --- finding --------------------------------------------------------

    def button(self, text, enabled=True):
        """The push button that says text (its accessible name); a count in
        brackets after it, as "Write (2)" shows pending rows, is taken too."""
        tree = self.tree
        says = re.compile(re.escape(text) + r"( \(\d+\))?")

        def found():
            buttons = tree.find_all(self.app, (tree.pyatspi.ROLE_PUSH_BUTTON,),
                                    lambda node: says.fullmatch(tree.name(node)))
            if enabled:
                buttons = [b for b in buttons if tree.has_state(b, tree.pyatspi.STATE_ENABLED)]
            return buttons[0] if buttons else None
        return self.wait_for(found, STEP_BOUND_S, f"{'an enabled' if enabled else 'a'} button {text!r}")

    def write_field(self, label):
        """The editable field of the row labelled label."""
        tree = self.tree

        def found():
            fields = tree.find_all(self.app, tree.EDITABLE_ROLES,
                                   lambda node: tree.name(node) == label or label in tree.labelled_by(node))
            if fields:
                return fields[0]
            row = self._row_of(label, tree.EDITABLE_ROLES)
            if row:
                self._note(f"write field {label!r} has no accessible name; found it beside its row's label")
                return row[0]
            return None
        return self.wait_for(found, STEP_BOUND_S, f"a write field named {label!r}")

    def read_fields(self, labels=None):
        """The read fields: the labels named "<row> as read", each showing no
        value before a connect. The first call, before the connect, waits for
        one field of each row in labels and no other."""
        if self._read_fields is None:
            tree = self.tree
            expected = sorted(label + READ_SUFFIX for label in labels)

            def found():
                fields = tree.find_all(self.app, (tree.pyatspi.ROLE_LABEL,),
                                       lambda node: tree.name(node).endswith(READ_SUFFIX)
                                       and tree.shown_text(node) == NO_VALUE)
                return fields if sorted(tree.name(field) for field in fields) == expected else None
            self._read_fields = self.wait_for(found, STEP_BOUND_S,
                                              f"a read field showing {NO_VALUE!r} for each of the {len(labels)} rows")
        return self._read_fields

    def read_field(self, label):
        """The read field of the row labelled label."""
        fields = self.read_fields()

        def found():
            named = [field for field in fields if self.tree.name(field) == label + READ_SUFFIX]
            return named[0] if named else None
        return self.wait_for(found, STEP_BOUND_S, f"a read field on the row {label!r}")

    def _row_of(self, label, roles, among=None):
        tree = self.tree
        labels = tree.find_all(self.app, (tree.pyatspi.ROLE_LABEL,), lambda node: tree.name(node) == label)
        if not labels:
            return []
        candidates = among if among is not None else tree.find_all(self.app, roles)
        return tree.in_row_of(labels[0], candidates)

    def _note(self, text):
        if text not in self.notes:
            self.notes.append(text)

    # --- reading --------------------------------------------------------

    def text_of(self, node):
        return self.tree.shown_text(node)

    def wait_for_text(self, node, pattern, what):
        """Waits until node shows text matching pattern; returns the text."""
        regex = re.compile(pattern)
        return self.wait_for(lambda: regex.search(self.text_of(node)) and self.text_of(node), STEP_BOUND_S,
                             lambda: f"{what} to match /{pattern}/ (it shows {self.text_of(node)!r})")

    def status_line(self, pattern):
        """The status line, once it shows text matching pattern: the one label that does."""
        tree = self.tree
        regex = re.compile(pattern)

        def found():
            lines = tree.find_all(self.app, (tree.pyatspi.ROLE_LABEL, tree.pyatspi.ROLE_STATUS_BAR),
                                  lambda node: regex.search(tree.shown_text(node)))
            return lines[0] if lines else None
        return self.wait_for(found, STEP_BOUND_S, f"a status line matching /{pattern}/")

    # --- acting ---------------------------------------------------------

    def press(self, text):
        button = self.button(text)
        action = button.queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        action.doAction(names.index("press") if "press" in names else 0)

    def type_into(self, field, keys):
        """Replaces the field's text by typing keys, as a user does."""
        tree = self.tree
        self.wait_for(lambda: tree.has_state(field, tree.pyatspi.STATE_ENABLED), STEP_BOUND_S,
                      "the field to be enabled")
        self._focus_window()

        def focused():
            field.queryComponent().grabFocus()
            return tree.has_state(field, tree.pyatspi.STATE_FOCUSED)
        self.wait_for(focused, STEP_BOUND_S, "the field to take the keyboard focus")
        xdotool("key", "--clearmodifiers", "ctrl+a", "BackSpace")
        xdotool("type", "--clearmodifiers", "--delay", "40", keys)

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], check=True, timeout=60)
