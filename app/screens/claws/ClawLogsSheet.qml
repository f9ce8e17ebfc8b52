pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Widgets

// Every provisioning log line of a claw as it was when the sheet opened, each with its mark.
AppSheet {
    id: sheet

    property list<string> lines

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
        model: sheet.lines

        Label {
            required property string modelData

            objectName: "clawLogLine"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 6
            text: modelData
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
