// Loading fonts ahead of the text that uses them. The first load of a font at a size costs the
// font matching and shaping set-up of the font system; done while start-up waits for sign-in, it
// no longer holds up the first frame.
#pragma once

#include <QFont>
#include <QList>

class QObject;

namespace trelmane::core {

// Loads one font per turn of the event loop, so that whatever else waits on the loop meanwhile
// (the keyring's answer, the QML loader) is served between them. What is left undone when the
// context goes (the program closing early) is dropped with it.
void warmUpFonts(QList<QFont> fonts, QObject *context);

} // namespace trelmane::core
