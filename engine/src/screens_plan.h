// TRELMANE_SCREENS_PLAN=<file>: a plan of steps the window walks once its first frame is up,
// for scripts/screens.sh, which takes every picture of one language in one run. One step a line:
//   wait <ms>                 let time pass (data arriving)
//   waitfor <name> [<ms>]     wait until a visible item with this object name exists (5000 ms)
//   waitfor <name> <path> [<ms>]
//                             the same, and until its property at the path is true ("loaded",
//                             "controller.isGenerating"), or false with a leading "!"
//   click <name>              wait until the visible item with this object name is enabled
//                             (5000 ms), scroll it back into its view when something pushed it
//                             out, then click its middle
//   click? <name>             the same when there is one; nothing, and no failure, otherwise
//   show <name>               wait for the item as waitfor does, then scroll the lists and
//                             pages it is in until it is in view
//   key <key>                 press and release a key (a QKeySequence name: Escape, Back, ...)
//   type <text>               type the text (the rest of the line) into the item with the focus
//   shot <file.png>           save the window; prints "shot <file>"
//   size <width> <height>     resize the window (logical pixels), as a user drags its corner
//   scroll <name> <pixels>    move the list or page with this object name so far down (up when
//                             negative), within its ends, to reach what it makes only near view
// Every step but wait first lets the window settle: it goes on once no transition (a popup
// opening or closing, a page pushed), finite animation or scrolling runs any more, or after 4 s,
// saying what still ran. So a picture or a click never catches a screen half-way, however slowly
// the renderer draws its frames. An item counts as visible only when it is not fully transparent.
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
