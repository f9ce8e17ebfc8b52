pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// The language sheet: one row per language, the current one in the accent colour with a check.
AppSheet {
    id: sheet

    objectName: "languageSheet"

    readonly property LanguageSelectorController controller: LanguageSelectorController {
        routeId: sheet.routeId
    }

    Repeater {
        model: sheet.controller.languages

        ItemDelegate {
            id: row

            required property int index
            required property string flag
            required property string nativeName
            required property string tag
            required property bool current

            objectName: "languageRow_" + tag
            Layout.fillWidth: true
            implicitHeight: 52
            leftPadding: 24
            rightPadding: 24
            Accessible.name: nativeName
            Accessible.checked: current
            onClicked: sheet.controller.choose(index)

            contentItem: RowLayout {
                spacing: 16
                Text {
                    text: row.flag
                    textFormat: Text.PlainText
                    font: AppTheme.emojiFont(24)
                }
                Label {
                    Layout.fillWidth: true
                    text: row.nativeName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    // Set, so that mirroring puts a Latin name at the start of a right-to-left row
                    // too (a name's own direction would otherwise decide).
                    horizontalAlignment: Text.AlignLeft
                    color: row.current ? AppTheme.darkTheme.accent : "white"
                    font.family: AppTheme.darkTheme.bodyLarge.font.family
                    font.pixelSize: 16
                    font.weight: row.current ? Font.DemiBold : Font.Normal
                }
                Icon {
                    visible: row.current
                    codePoint: Icons.check
                    size: 20
                    color: AppTheme.darkTheme.accent
                }
            }
        }
    }

    Item {
        Layout.preferredHeight: 8
    }
}
