import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Widgets

// The gateway chooser: the native chat or the gateway's own web page. The sheet answers "chat"
// or "web"; the flows open what was chosen.
AppSheet {
    id: sheet

    objectName: "gatewayChooserSheet"

    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        Layout.leftMargin: 24
        Layout.bottomMargin: 12
        text: Localizations.current.translate("card.gateway")
        color: "white"
        font.pixelSize: 20
        font.weight: Font.DemiBold
    }
    GatewayOptionTile {
        objectName: "gatewayOption_chat"
        iconCodePoint: Icons.chat
        title: Localizations.current.translate("chat.nativeChat")
        subtitle: Localizations.current.translate("chat.nativeChatDesc")
        tint: AppTheme.darkTheme.accent
        onClicked: sheet.finished("chat")
    }
    Item { Layout.preferredHeight: 10 }
    GatewayOptionTile {
        objectName: "gatewayOption_web"
        iconCodePoint: Icons.globe
        title: Localizations.current.translate("chat.webView")
        subtitle: Localizations.current.translate("chat.webViewDesc")
        tint: "#2196F3"
        onClicked: sheet.finished("web")
    }
    Item { Layout.preferredHeight: 16 }
}
