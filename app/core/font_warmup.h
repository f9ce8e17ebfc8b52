// Loading fonts ahead of the text that uses them. The first load of a font at a size costs the
// font matching and shaping set-up of the font system; done while start-up waits for sign-in, it
// no longer holds up the first frame.
#pragma once

#include <QCoroTask>
#include <QFont>
#include <QList>

namespace trelmane::core {

// Loads one font per turn of the event loop, so that whatever else waits on the loop meanwhile
// (the keyring's answer, the QML loader) is served between them.
QCoro::Task<> warmUpFonts(QList<QFont> fonts);

} // namespace trelmane::core
