import QtQuick
import Trelmane.Screens

// The credentials list's header and footer. Qt 6.4 cannot make a list header or footer declared
// in a file with bound components ("Component is not ready"), so they are declared here, in a
// file without; the list takes `header` and `footer`.
QtObject {
    id: parts

    required property ListView list
    required property real cardWidth
    required property ConfigScreenController controller

    // qmllint disable unqualified
    readonly property Component header: Component {
        ConfigHeader {
            x: (parts.list.width - parts.cardWidth) / 2
            width: parts.cardWidth
            controller: parts.controller
        }
    }
    readonly property Component footer: Component {
        ConfigFooter {
            x: (parts.list.width - parts.cardWidth) / 2
            width: parts.cardWidth
            controller: parts.controller
        }
    }
    // qmllint enable unqualified
}
