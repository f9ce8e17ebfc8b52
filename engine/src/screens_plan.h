// TRELMANE_SCREENS_PLAN=<file>: a plan of steps the window walks once its first frame is up,
// for scripts/screens.sh, which takes every picture of one language in one run. One step a line:
//   wait <ms>                 let time pass (data arriving, an animation ending)
//   waitfor <name> [<ms>]     wait until a visible item with this object name exists (5000 ms)
//   click <name>              click the middle of the visible item with this object name
//   click? <name>             the same when there is one; nothing, and no failure, otherwise
//   show <name>               scroll the lists and pages it is in until the item is in view
//   key <key>                 press and release a key (a QKeySequence name: Escape, Back, ...)
//   type <text>               type the text (the rest of the line) into the item with the focus
//   shot <file.png>           save the window; prints "shot <file>"
// A name ending in "*" stands for any object name that begins so (names that end in an id).
// Blank lines and lines starting with # are skipped. A step that finds no item says so and the
// next shot is skipped (printing "skipped <file>: <why>"), so a picture never shows a screen
// other than its name says; the plan goes on after it. The window closes at the end.
#pragma once

class QQuickWindow;
class QString;

namespace trelmane {

// Starts walking the plan in the file; false when it cannot be read.
bool runScreensPlan(QQuickWindow &window, const QString &file);

} // namespace trelmane
