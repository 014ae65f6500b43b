"""The program's accessible tree, read as a screen reader reads it.

Controls are found by role and accessible name only. Every read goes to the
program afresh (no cache), so polling sees the window as it is now.
"""

import pyatspi
from gi.repository import Atspi

EDITABLE_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX,
                  pyatspi.ROLE_SPIN_BUTTON)


def application_of(pid):
    """The accessible application of a process, or None while it has not registered."""
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        try:
            if app is not None and app.get_process_id() == pid:
                app.set_cache_mask(Atspi.Cache.NONE)
                return app
        except Exception:
            continue  # an application that went away while we asked
    return None


def walk(root):
    """Every object under root (root included), depth first; dead ones skipped."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        try:
            count = node.childCount
        except Exception:
            continue
        for index in reversed(range(count)):
            try:
                stack.append(node.getChildAtIndex(index))
            except Exception:
                pass


def role(node):
    try:
        return node.getRole()
    except Exception:
        return None


def name(node):
    try:
        return node.name or ""
    except Exception:
        return ""


def shown_text(node):
    """What the object shows: its text contents where it has them; for a
    label named for its purpose ("Status"), the description that carries
    its text; else its name."""
    try:
        text = node.queryText()
        return text.getText(0, -1)
    except Exception:
        pass
    try:
        if node.getRole() == pyatspi.ROLE_LABEL and node.description:
            return node.description
    except Exception:
        pass
    return name(node)


def has_state(node, state):
    try:
        return node.getState().contains(state)
    except Exception:
        return False


def showing(node):
    return has_state(node, pyatspi.STATE_SHOWING)


def extents(node):
    """(x, y, width, height) on the screen."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def find_all(root, roles, predicate=lambda node: True):
    return [node for node in walk(root) if role(node) in roles and showing(node) and predicate(node)]


def labelled_by(node):
    """Names of the labels a relation ties to this object."""
    names = []
    try:
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                names += [name(relation.getTarget(i)) for i in range(relation.getNTargets())]
    except Exception:
        pass
    return names


def in_row_of(label, candidates):
    """The candidates on the label's row (their vertical middle within the label's
    height), left to right. Only where the tree ties no name to a field."""
    _, label_y, _, label_height = extents(label)
    row = []
    for node in candidates:
        x, y, _, height = extents(node)
        if label_y <= y + height / 2 <= label_y + label_height:
            row.append((x, node))
    return [node for _, node in sorted(row, key=lambda pair: pair[0])]


def describe(root, limit=400):
    """The tree as text lines, for a failure message."""
    lines = []
    for node in walk(root):
        node_role = role(node)
        if node_role is None or not showing(node):
            continue
        states = []
        if not has_state(node, pyatspi.STATE_ENABLED):
            states.append("disabled")
        if has_state(node, pyatspi.STATE_FOCUSED):
            states.append("focused")
        text = shown_text(node)
        own_name = name(node)
        shown = repr(own_name) if text == own_name else f"{own_name!r} showing {text!r}"
        lines.append(f"  {node.getRoleName()} {shown}"
                     + (f" [{', '.join(states)}]" if states else ""))
        if len(lines) >= limit:
            lines.append("  ...")
            break
    return "\n".join(lines)
