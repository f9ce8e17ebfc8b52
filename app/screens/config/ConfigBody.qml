pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// The credentials screen's scrolling body: the AI entry, the section header and notice, the
// provider cards, Cloud Sync and the security note.
ListView {
    id: list

    required property ConfigScreenController controller

    objectName: "configList"
    clip: true
    spacing: 12
    topMargin: 16
    bottomMargin: 24
    // Every card stays made: a field scrolled away keeps its focus and what it shows.
    cacheBuffer: 100000
    model: list.controller.cards
    ScrollBar.vertical: ScrollBar {}

    readonly property real cardWidth: Math.min(width - 32, 760)
    // Made while its tab is hidden, as at start, the list lays its header out before it has a
    // size and leaves the top margin out: it starts at its beginning the first time it shows,
    // once the header has been laid out.
    property bool shownOnce: false

    Component.onCompleted: shownOnce = visible
    onVisibleChanged: {
        if (visible && !shownOnce) {
            shownOnce = true
            toBeginning.start()
        }
    }
    // On the next turn of the event loop, once the header has been laid out.
    Timer {
        id: toBeginning
        interval: 0
        onTriggered: list.positionViewAtBeginning()
    }

    ConfigListParts {
        id: parts
        list: list
        cardWidth: list.cardWidth
        controller: list.controller
    }
    header: parts.header

    delegate: ProviderCard {
        x: (list.width - list.cardWidth) / 2
        width: list.cardWidth
        controller: list.controller
    }

    footer: parts.footer
}
