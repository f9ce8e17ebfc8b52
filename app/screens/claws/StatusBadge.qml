import QtQuick
import QtQuick.Controls
import Trelmane.Core
import Trelmane.Screens

// The status pill: the label in the status colour on its faint fill, and a dot that pulses
// (1500 ms each way) while the claw runs or is being configured. Only the dot changes, stepped
// by the shared clock a few times a second while the badge is shown.
Rectangle {
    id: badge

    property string status

    readonly property StatusBadgeController controller: StatusBadgeController {
        status: badge.status
        onPulseRestarted: pulse.restart()
    }

    objectName: "statusBadge"
    implicitWidth: row.implicitWidth + 20
    implicitHeight: 24
    radius: height / 2
    color: controller.backgroundColor

    SteppedPulse {
        id: pulse
        running: badge.controller.pulse
        shown: badge.visible
        window: badge.Window.window
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Item {
            width: 8
            height: 8
            anchors.verticalCenter: parent.verticalCenter
            // The glow: the status colour spreading out as the pulse rises.
            Rectangle {
                anchors.centerIn: parent
                width: 8 + 4 * pulse.value
                height: width
                radius: width / 2
                color: badge.controller.color
                opacity: 0.3 * pulse.value
                visible: badge.controller.pulse
            }
            Rectangle {
                anchors.fill: parent
                radius: 4
                color: badge.controller.color
                opacity: badge.controller.pulse ? 0.5 + 0.5 * pulse.value : 1
            }
        }
        Label {
            objectName: "statusBadgeLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: Localizations.current.translate(badge.controller.labelKey)
            color: badge.controller.color
            font.family: AppTheme.darkTheme.bodySmall.font.family
            font.pixelSize: 12
            font.weight: Font.Medium
        }
    }
}
