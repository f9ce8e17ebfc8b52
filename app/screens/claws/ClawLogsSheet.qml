pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// Every provisioning log line of a claw as it was when the sheet opened, each with its mark.
AppSheet {
    id: sheet

    property string clawId

    readonly property ClawLogsController controller: ClawLogsController {
        routeId: sheet.routeId
        clawId: sheet.clawId
    }

    objectName: "clawLogsSheet"

    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.bottomMargin: 12
        text: Localizations.current.translate("card.deployLogDetails")
        color: "white"
        font: AppTheme.darkTheme.titleMedium.font
    }

    Repeater {
        model: sheet.controller.lines

        Label {
            required property string line

            objectName: "clawLogLine"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 6
            text: line
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AppTheme.darkTheme.secondaryText
            font.family: "Noto Sans Mono"
            font.pixelSize: 12
        }
    }

    Item {
        Layout.preferredHeight: 16
    }
}
