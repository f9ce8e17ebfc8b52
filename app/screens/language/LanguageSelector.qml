import QtQuick
import QtQuick.Controls
import Trelmane.Core
import Trelmane.Screens

// The language chip: the current language's flag and a small arrow; a tap opens the sheet.
AbstractButton {
    id: chip

    objectName: "languageChip"
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    leftPadding: 8
    rightPadding: 8
    implicitHeight: 32
    hoverEnabled: true
    focusPolicy: QtConstants.tabFocus
    Accessible.name: Localizations.current.translate("language.label")
    onClicked: chip.controller.openSheet()

    readonly property LanguageSelectorController controller: LanguageSelectorController {}

    contentItem: Row {
        spacing: 2
        Text {
            objectName: "languageChipFlag"
            anchors.verticalCenter: parent.verticalCenter
            text: chip.controller.flag
            textFormat: Text.PlainText
            font: AppTheme.emojiFont(16)
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            codePoint: Icons.caretDown
            size: 16
            color: AppTheme.darkTheme.secondaryText
        }
    }

    background: Rectangle {
        radius: 8
        color: chip.hovered ? Qt.lighter(AppTheme.darkTheme.surface, 1.3) : AppTheme.darkTheme.surface
        border.width: 1
        border.color: chip.visualFocus ? AppTheme.darkTheme.accent : AppTheme.darkTheme.border
    }
}
