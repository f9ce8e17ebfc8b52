pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// The chat with one claw's agent: the greeting or the conversation, the input bar with the
// send/stop button, the new-session menu and the title with the model name.
AppPage {
    id: page

    objectName: "chatScreen"
    snackBarInset: inputBar.height

    property string clawId

    readonly property ChatController controller: ChatController {
        clawId: page.clawId
        onScrollToBottomRequested: page.scrollToBottom()
    }

    // Animates to the end as it stands now; a run already heading there goes on, and the user's
    // own scrolling is left alone.
    function scrollToBottom() {
        const end = Math.max(list.originY, list.contentHeight - list.height + list.originY)
        if (list.count === 0 || list.moving || (scroll.running && scroll.to === end))
            return
        scroll.to = end
        scroll.restart()
    }

    // Typing goes to the input while the page is the one shown. A menu, sheet or dialog takes
    // the focus, and closing gives it back to the window rather than to the field it took it
    // from: focus that falls back on the window, or on a page around this one, comes here.
    function focusInput() {
        const window = page.Window.window
        if (!window || page.StackView.status !== StackView.Active)
            return
        const item = window.activeFocusItem
        let fellBack = item === null || item === page.Overlay.overlay
        for (let around = page.parent; around && !fellBack; around = around.parent)
            fellBack = item === around
        if (fellBack)
            input.forceActiveFocus()
    }

    StackView.onActivated: input.forceActiveFocus()

    // The row under a point of the list, the position in its text there and the character under
    // it: a point above or below the list counts at its edge; one past the last row counts past it.
    function selectionPoint(x: real, y: real) {
        const inside = Math.max(0, Math.min(y, list.height - 1))
        const row = list.indexAt(x + list.contentX, inside + list.contentY)
        if (row < 0)
            return [list.count, 0, -1]
        const bubble = list.itemAtIndex(row) as ChatBubble
        return [row].concat(bubble ? bubble.textPoint(list, x, inside) : [-1, -1])
    }

    Connections {
        target: page.Window.window
        function onActiveFocusItemChanged() {
            refocus.restart()
        }
    }
    // Looked at once the focus has settled: a popup hands it on in more than one step.
    Timer {
        id: refocus
        interval: 0
        onTriggered: page.focusInput()
    }

    header: Rectangle {
        implicitHeight: AppTheme.darkTheme.appBarHeight
        color: AppTheme.darkTheme.appBarBackground
        AppIconButton {
            objectName: "appBarBack"
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            text: Localizations.current.translate("common.back")
            codePoint: Icons.arrowLeft
            mirrorInRightToLeft: true
            color: AppTheme.darkTheme.appBarForeground
            onClicked: page.backRequested()
        }
        // Between the two buttons, each line centred and cut off on its own.
        Column {
            anchors.centerIn: parent
            width: parent.width - 128
            Label {
                objectName: "chatTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: page.controller.title
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 17
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Label {
                objectName: "chatSubtitle"
                visible: text.length > 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: page.controller.subtitle
                textFormat: Text.PlainText
                color: AppTheme.darkTheme.secondaryText
                font.pixelSize: 12
                elide: Text.ElideRight
            }
        }
        AppIconButton {
            id: menuButton
            objectName: "chatMenu"
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            text: Localizations.current.translate("chat.newSession")
            codePoint: Icons.moreVertical
            onClicked: menu.open()
            AppMenu {
                id: menu
                y: menuButton.height
                AppMenuItem {
                    objectName: "chatNewSession"
                    codePoint: Icons.plus
                    text: Localizations.current.translate("chat.newSession")
                    onTriggered: page.controller.newSession()
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                objectName: "chatGreeting"
                anchors.centerIn: parent
                visible: !page.controller.hasMessages
                spacing: 12
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 72
                    implicitHeight: 72
                    radius: 36
                    color: Qt.alpha(AppTheme.darkTheme.accent, 0.15)
                    Icon {
                        anchors.centerIn: parent
                        codePoint: Icons.chat
                        size: 36
                        color: AppTheme.darkTheme.accent
                    }
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: Localizations.current.translate("chat.greeting")
                    horizontalAlignment: Text.AlignHCenter
                    color: "white"
                    font.pixelSize: 26
                    font.weight: Font.DemiBold
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: Localizations.current.translate("chat.greetingSubtitle")
                    horizontalAlignment: Text.AlignHCenter
                    color: AppTheme.darkTheme.secondaryText
                    font.pixelSize: 14
                }
            }

            ListView {
                id: list
                objectName: "chatList"
                anchors.fill: parent
                anchors.margins: 16
                visible: page.controller.hasMessages
                model: page.controller.messages
                clip: true
                reuseItems: true
                boundsBehavior: Flickable.StopAtBounds
                // Read when asked: in a change handler a binding on these may not have caught up.
                function distanceFromEnd(): real {
                    return contentHeight - height - contentY + originY
                }
                // Placed by the user (a drag, a flick, the wheel) or by a step of a walk through
                // the screens, not on the way to the end.
                onContentYChanged: {
                    if (!scroll.running)
                        page.controller.listScrolled(distanceFromEnd())
                }
                // Grown or shrunk by what came in, or by the list's own layout. Told on the
                // next turn: placed somewhere else, the list makes the rows it reaches (and so
                // changes its size) before it says where it went, and a list thought still at
                // its end would be taken back there.
                Timer {
                    id: resized
                    interval: 0
                    onTriggered: page.controller.listResized(list.distanceFromEnd())
                }
                onContentHeightChanged: resized.restart()
                onOriginYChanged: resized.restart()
                onHeightChanged: resized.restart()
                onMovementStarted: scroll.stop()
                // Pressed, the list takes the keys: Ctrl+A selects the reply, Ctrl+C copies, and
                // what is typed goes on to the input.
                Keys.onPressed: event => {
                    if (event.matches(StandardKey.Copy)) {
                        event.accepted = page.controller.selection.copy()
                    } else if (event.matches(StandardKey.SelectAll)) {
                        page.controller.selection.selectAll()
                        event.accepted = true
                    } else if (event.text.length > 0 && event.text >= " "
                               && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))) {
                        input.forceActiveFocus()
                        input.insert(input.cursorPosition, event.text)
                        event.accepted = true
                    }
                }
                delegate: ChatBubble {
                    required property int index

                    width: ListView.view.width
                    viewWidth: page.width
                    selectionStart: page.controller.selection.startIn(index, page.controller.selection.revision)
                    selectionEnd: page.controller.selection.endIn(index, page.controller.selection.revision)
                    onLinkActivated: link => page.controller.openLink(link)
                    onImageTapped: source => fullImage.show(source)
                }

                NumberAnimation {
                    id: scroll
                    objectName: "chatScroll"
                    target: list
                    property: "contentY"
                    duration: 300
                    easing.type: Easing.OutCubic
                }
            }

            // A mouse selects across the blocks of a reply; a finger flicks the list. Over the
            // list, the handler watches every press without taking it from the links, pictures
            // and the list below; once a press in a reply drags, the list holds still for it.
            Item {
                id: selecting
                objectName: "chatSelecting"
                anchors.fill: list
                visible: list.visible

                property bool dragging: false

                function extend() {
                    const at = page.selectionPoint(pointer.point.position.x, pointer.point.position.y)
                    page.controller.selection.drag(at[0], at[1], at[2])
                }

                PointHandler {
                    id: pointer
                    acceptedDevices: PointerDevice.Mouse
                    acceptedButtons: Qt.LeftButton
                    // A press, told with its time and place: one soon after another there is a
                    // double or triple click.
                    onGrabChanged: (transition, eventPoint) => {
                        if (transition !== PointerDevice.GrabPassive)
                            return
                        list.forceActiveFocus()
                        const pressed = selecting.mapFromItem(null, eventPoint.scenePosition)
                        const at = page.selectionPoint(pressed.x, pressed.y)
                        page.controller.selection.press(at[0], at[1], at[2], eventPoint.scenePosition,
                                                        eventPoint.timestamp)
                    }
                    onActiveChanged: {
                        if (!active && selecting.dragging) {
                            selecting.dragging = false
                            list.interactive = true
                        }
                    }
                    onPointChanged: {
                        if (!active)
                            return
                        if (!selecting.dragging) {
                            const moved = Qt.point(point.position.x - point.pressPosition.x,
                                                   point.position.y - point.pressPosition.y)
                            if (Math.abs(moved.x) < Qt.styleHints.startDragDistance
                                    && Math.abs(moved.y) < Qt.styleHints.startDragDistance)
                                return
                            selecting.dragging = true
                            list.interactive = false
                        }
                        selecting.extend()
                    }
                }
                // Dragged past the list's top or bottom, the list scrolls on, faster further out.
                Timer {
                    readonly property real beyond: pointer.point.position.y < 0 ? pointer.point.position.y
                                                 : Math.max(0, pointer.point.position.y - list.height)
                    interval: 16
                    repeat: true
                    running: selecting.dragging && beyond !== 0
                    onTriggered: {
                        const end = Math.max(list.originY, list.contentHeight - list.height + list.originY)
                        const step = Math.max(-40, Math.min(40, beyond / 2))
                        list.contentY = Math.max(list.originY, Math.min(end, list.contentY + step))
                        selecting.extend()
                    }
                }
            }

            PillButton {
                objectName: "scrollToBottom"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                visible: page.controller.scrollButtonVisible
                text: "Scroll to bottom"
                codePoint: Icons.arrowDown
                onClicked: page.controller.scrollToBottom()
            }
        }

        Rectangle {
            id: inputBar
            Layout.fillWidth: true
            implicitHeight: inputRow.implicitHeight + 24
            color: AppTheme.darkTheme.background
            border.color: AppTheme.darkTheme.border

            RowLayout {
                id: inputRow
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
                spacing: 8

                ScrollView {
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(Math.max(40, input.implicitHeight), 120)
                    TextArea {
                        id: input
                        objectName: "chatInput"
                        // Typing goes to the draft from the moment the page opens.
                        Component.onCompleted: forceActiveFocus()
                        placeholderText: Localizations.current.translate("chat.inputHint")
                        wrapMode: TextEdit.Wrap
                        color: "white"
                        font.pixelSize: 15
                        background: Rectangle {
                            radius: 20
                            color: AppTheme.darkTheme.surface
                            border.color: AppTheme.darkTheme.border
                        }
                        leftPadding: 16
                        rightPadding: 16
                        // Follows the draft, which the controller clears on sending.
                        text: page.controller.draft
                        onTextChanged: page.controller.draft = text
                    }
                }

                RoundButton {
                    id: sendButton
                    objectName: "chatSend"
                    // Sending leaves the typing in the field.
                    focusPolicy: Qt.NoFocus
                    Layout.alignment: Qt.AlignBottom
                    implicitWidth: 40
                    implicitHeight: 40
                    radius: 20
                    Accessible.name: page.controller.sendButtonName
                    background: Rectangle {
                        radius: 20
                        color: page.controller.sendButtonLit ? AppTheme.darkTheme.accent : AppTheme.darkTheme.surface
                    }
                    contentItem: Icon {
                        codePoint: page.controller.isGenerating ? Icons.stop : Icons.send
                        filled: page.controller.isGenerating
                        size: 20
                        color: page.controller.sendButtonLit ? "white" : AppTheme.darkTheme.secondaryText
                    }
                    onClicked: page.controller.sendOrStop()
                }
            }
        }
    }

    Popup {
        id: fullImage
        objectName: "chatFullImage"

        property string source

        function show(address) {
            source = address
            open()
        }

        parent: Overlay.overlay
        modal: true
        x: 16
        y: 16
        width: parent ? parent.width - 32 : 0
        height: parent ? parent.height - 32 : 0
        padding: 0
        background: Item {}
        Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.8) }

        Flickable {
            objectName: "chatFullImageView"
            anchors.fill: parent
            contentWidth: Math.max(width, fullPicture.width * fullPicture.scale)
            contentHeight: Math.max(height, fullPicture.height * fullPicture.scale)
            clip: true
            Image {
                id: fullPicture
                width: fullImage.width
                height: fullImage.height
                source: page.controller.fullImageAddress(fullImage.source, width, height)
                fillMode: Image.PreserveAspectFit
                PinchHandler { target: fullPicture; minimumScale: 1; maximumScale: 6 }
                WheelHandler {
                    target: fullPicture
                    property: "scale"
                }
                TapHandler { onTapped: fullImage.close() }
            }
        }
    }
}
