import QtQuick
import Trelmane.Screens

// The fleet list's header: the entry cards, scrolling with the claws. Qt 6.4 cannot make a list
// header declared in a file with bound components ("Component is not ready"), so it is declared
// here, in a file without; the list takes `component`.
QtObject {
    id: header

    required property ListView list
    required property ClawsScreenController controller

    readonly property Component component: Component {
        // qmllint disable unqualified
        Item {
            width: header.list.width - header.list.leftMargin - header.list.rightMargin
            implicitHeight: cards.implicitHeight + header.list.spacing
            EntryCards {
                id: cards
                width: parent.width
                controller: header.controller
            }
        }
        // qmllint enable unqualified
    }
}
