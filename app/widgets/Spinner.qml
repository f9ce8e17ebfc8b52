import QtQuick
import Trelmane.Core
import Trelmane.Widgets

// The kit's spinner: a glyph of the icon font (a notched ring, or the icon of the work under
// way) turned a twelfth at each step of the shared clock rather than at every frame, so that it
// costs next to nothing however long it shows. It fills its size: the style's busy indicator
// pads itself down to a speck at button sizes and redraws the window sixty times a second.
Item {
    id: spinner

    property color color: AppTheme.darkTheme.accent
    property int codePoint: Icons.spinner

    implicitWidth: 20
    implicitHeight: 20

    SteppedPulse {
        id: pulse
        running: true
        shown: spinner.visible
        window: spinner.Window.window
    }

    Icon {
        anchors.centerIn: parent
        codePoint: spinner.codePoint
        size: Math.min(spinner.width, spinner.height)
        color: spinner.color
        rotation: (pulse.step % 12) * 30
    }
}
