#!/usr/bin/python3
"""Reads the running program's window through AT-SPI, as a screen reader does.

Checks that the window is a frame with the program's title, that the drawing surface tells the
figure in words, that its name says the construction's step while the steps are shown, that the
footer is a link with an action, and that pressing "Reset" through assistive technology changes
what the surface says. Exits 0 when all hold, 1 otherwise.
"""
import sys
import time

import pyatspi


def find_application(name, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def nodes(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def first(root, role, name_start=""):
    for node in nodes(root):
        if node.getRoleName() == role and node.name.startswith(name_start):
            return node
    return None


def wait_for(condition, seconds=5):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return False


failures = []


def check(condition, what):
    print(("ok: " if condition else "FAILED: ") + what)
    if not condition:
        failures.append(what)


app = find_application("monge-circles")
check(app is not None, "the program is on the accessibility bus")
if app is None:
    sys.exit(1)

frame = first(app, "frame")
check(frame is not None and frame.name == "Monge's Circle Theorem",
      "the window is a frame named \"Monge's Circle Theorem\"")

surface = first(app, "canvas", "Drawing surface")
check(surface is not None, "the drawing surface is a canvas named \"Drawing surface…\"")
if surface is not None:
    check(surface.name == "Drawing surface, three circles and the red line",
          "its name says three circles and the red line: " + repr(surface.name))
    check(surface.description.startswith("Three circles. Circle 1, magenta: centre "),
          "its description tells the circles: " + repr(surface.description[:60]))
    check("Red line through (" in surface.description, "and the red line")

link = first(app, "link")
check(link is not None, "the footer is a link")
if link is not None:
    action = link.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check(any(n.lower() == "press" for n in names), "the link can be followed: " + repr(names))


def click(item):
    action = item.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("click", "press", "toggle"):
            action.doAction(i)
            return True
    return False


def menu_item(name):
    for node in nodes(app):
        if "menu item" in node.getRoleName() and node.name.replace("&", "") == name:
            return node
    return None


# The construction steps, switched on and stepped from the View menu: the surface's name says
# the step, and says the next one when it changes.
steps, following = menu_item("Construction Steps"), menu_item("Next Step")
check(steps is not None and following is not None, "the View menu has the construction steps")
if surface is not None and steps is not None and following is not None:
    click(steps)
    check(wait_for(lambda: "Step 1 of 9: Circles 1, 2 and 3" in surface.name),
          "the surface's name says the first step: " + repr(surface.name))
    click(following)
    check(wait_for(lambda: "Step 2 of 9: Shrink circle" in surface.name),
          "and the next one when it changes: " + repr(surface.name))
    click(steps)
    check(wait_for(lambda: surface.name == "Drawing surface, three circles and the red line"),
          "the finished figure again: " + repr(surface.name))

reset = first(app, "push button", "Reset")
check(reset is not None, "the Reset button is there")
if reset is not None and surface is not None:
    action = reset.queryAction()
    press = [i for i in range(action.nActions) if action.getName(i).lower() == "press"]
    check(bool(press), "Reset can be pressed")
    if press:
        action.doAction(press[0])
        check(wait_for(lambda: surface.name == "Drawing surface, no circles"),
              "after Reset the surface says it has no circles: " + repr(surface.name))
        check(surface.description == "No circles.", "and its description: " + repr(surface.description))

sys.exit(1 if failures else 0)
