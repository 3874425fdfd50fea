#!/usr/bin/env python3
"""The object library's browse window over a large library and one that
another program holds, by clicks in the real program on an X server.

The data folder's "library.db" holds 100,003 records, the newest with a
title of 4 MB. File > Object/Script Library... lists them 500 at a time,
the long title cut short; Next and Previous page through them. Then another
program (this walk, through SQLite) holds the library: a click on a record
shows the waiting window with a busy cursor while the window and the
program's loop run on; Cancel ends the wait with a message a user
understands. Held again, the wait ends by itself once the other program
lets go, and the record's texts show.

Usage: drive_object_library_busy.py PELLWICK XVFB_DIR WORK_DIR EMPTY.zev
Exit 77 (skipped) when the X server, xdotool or ImageMagick is missing.
"""
import os
import shutil
import sqlite3
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import *  # noqa: E402,F403

PELLWICK, XVFB_DIR, WORK, EMPTY = sys.argv[1:5]
start(PELLWICK, XVFB_DIR, WORK)

BROWSE_TITLE = "Personal Object/Script Library"
WAIT_TITLE = "Object/Script Library"
RECORDS, ROWS_SHOWN, PREVIOUS, NEXT, PAGE_TEXT, WAIT_TEXT = 30225, 30234, 30231, 30232, 30024, 30229
WAIT_CURSOR = 32514
DATABASE = os.path.join(WORK, "data", "pellwick", "database", "library.db")

# The library: 100,002 short records of one day and a newer one whose title
# is 4 MB long.
os.makedirs(os.path.dirname(DATABASE))
with sqlite3.connect(DATABASE) as db:
    db.executescript("""
        create table items (rowid INTEGER PRIMARY KEY AUTOINCREMENT, category TEXT, title TEXT, code TEXT,
                            description TEXT, comments TEXT, icon TEXT, created TEXT);
        PRAGMA user_version = 1;
        with recursive n(i) as (select 1 union all select i + 1 from n where i < 100002)
        insert into items (category, title, code, description, comments, icon, created)
            select 'ID_SCRIPTS_AS1', 'Record ' || i, 'trace(' || i || ');', 'About record ' || i, '', '',
                   '2024-01-01' from n;
        insert into items (category, title, code, description, comments, icon, created)
            values ('ID_SCRIPTS_AS1', 'Long ' || hex(zeroblob(2097152)), '', 'The long one', '', '', '2024-03-09');
    """)


def node(**criteria):
    return find_node(tree_window(BROWSE_TITLE, timeout=5) or {}, **criteria)


def shown_rows(expected):
    """Waits until the list says it shows `expected`; the list's rows."""
    found = wait_for(lambda t: (node(id=ROWS_SHOWN) or {}).get("text") == expected, 20,
                     f"the list shows records {expected}")
    return (node(id=RECORDS) or {}).get("rows", []) if found else []


def visible_page_text():
    edits = [n for n in find_nodes(tree_window(BROWSE_TITLE, timeout=5) or {}, id=PAGE_TEXT) if n.get("visible")]
    return edits[0].get("text", "") if edits else None


def hold_library():
    """Another program's hold on the library, until it is closed."""
    other = sqlite3.connect(DATABASE, isolation_level=None)
    other.execute("PRAGMA locking_mode = EXCLUSIVE")
    other.execute("BEGIN EXCLUSIVE")
    return other


empty = os.path.join(WORK, "empty.zev")
shutil.copy(EMPTY, empty)
program, window = open_document(empty)
check(menu_command("File", "Object/Script Library..."), "the File menu opens the object library")
browse = tree_window(BROWSE_TITLE, timeout=60, what="the browse window opens")
if browse:
    # 1. A page at a time, the long title cut short.
    rows = shown_rows("1 - 500 of 100003")
    check(len(rows) == 500, f"the list holds one page of records ({len(rows)})")
    if rows:
        check(rows[0]["label"].startswith("Long 0000") and len(rows[0]["label"]) <= 256,
              f"the newest record's 4 MB title is listed by its start ({len(rows[0]['label'])} characters)")
        check(rows[1]["label"] == "Record 1" and rows[-1]["label"] == "Record 499", "then the records by row id")
    click_node(node(id=NEXT))
    rows = shown_rows("501 - 1000 of 100003")
    check(rows and rows[0]["label"] == "Record 500", "Next shows the following records")
    check((node(id=PREVIOUS) or {}).get("enabled") is not False, "Previous can go back")
    click_node(node(id=PREVIOUS))
    rows = shown_rows("1 - 500 of 100003")
    check((node(id=PREVIOUS) or {}).get("enabled") is False, "the first page has no Previous")
    screenshot(find_window(BROWSE_TITLE, 5), "browse-paged")

    # 2. Held by another program: the window waits alive; Cancel ends it.
    other = hold_library()
    click_node(rows[2])
    waiting = tree_window(WAIT_TITLE, timeout=20, what="the browse window waits for the other program")
    if waiting:
        check(find_node(waiting, id=WAIT_TEXT) is not None and find_node(waiting, text="Cancel") is not None,
              "the waiting window says why and offers Cancel")
        check(wait_for(lambda t: t.get("cursor") == WAIT_CURSOR, 10) is not None,
              f"the cursor is busy ({read_tree().get('cursor')})")
        # Painted by the program's own loop, which runs on while it waits.
        w, h, pixels = read_ppm(screenshot(find_window(WAIT_TITLE, 5), "waiting"))
        colours = {bytes(pixels[i:i + 3]) for i in range(0, len(pixels), 3)}
        check(len(colours) > 2, f"the waiting window is painted ({len(colours)} colours)")
        screenshot(find_window(BROWSE_TITLE, 5), "browse-while-waiting")
        click_node(find_node(waiting, text="Cancel"))
        box = tree_window("Pellwick", timeout=20, what="Cancel ends the wait with a message")
        if box:
            check(find_node(box, text="The object library is in use by another program. Nothing was changed; try "
                                      "again when that program has finished with it.") is not None,
                  "the message says what happened in words")
            xdotool("key", "Return")
        check(window_gone(WAIT_TITLE, 20), "the waiting window goes")
    other.close()

    # 3. Held again: the wait ends once the other program lets go.
    other = hold_library()
    click_node(node(id=RECORDS)["rows"][3])
    waiting = tree_window(WAIT_TITLE, timeout=20, what="the browse window waits again")
    other.close()
    check(window_gone(WAIT_TITLE, 20), "the wait ends when the library is free")
    check(wait_for(lambda t: visible_page_text() == "About record 3", 20) is not None,
          f"the record's description shows ({visible_page_text()!r})")
    check(not showing("Pellwick"), "and no message comes")
    xdotool("key", "Escape")
    check(window_gone(BROWSE_TITLE, 20), "Escape closes the browse window")
close_without_saving(program, window)
finish()
