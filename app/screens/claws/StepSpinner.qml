import QtQuick
import Trelmane.Core
import Trelmane.Screens

// A small spinner for work that goes on for minutes (a claw being provisioned): a notched ring
// turned a twelfth at each step of the shared clock, rather than at every frame, so that it
// costs next to nothing while it is in view.
Item {
    id: spinner

    property color color: AppTheme.darkTheme.accent

    implicitWidth: 16
    implicitHeight: 16

    SteppedPulse {
        id: pulse
        running: true
        shown: spinner.visible
        window: spinner.Window.window
    }

    Icon {
        anchors.centerIn: parent
        codePoint: 0xeb44
        size: Math.min(spinner.width, spinner.height)
        color: spinner.color
        rotation: (pulse.step % 12) * 30
    }
}
