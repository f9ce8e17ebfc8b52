// Not "pragma ComponentBehavior: Bound": a view's delegate makes its loaders' pieces outside
// the context a bound component insists on, and Qt 6.4 then refuses to make them. So the pieces
// reach the bubble through the context, which qmllint cannot see.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens

// One piece of a message: the user's on the accent colour at the end; of the assistant's, without
// a bubble, its images above its first block of Markdown, a further block (a code block in its
// box, a block quote beside its bar), the error box for a failure, or the typing dots. A long
// reply is hundreds of these, so a row makes only the block of Markdown and its box; what few
// rows show is made by its loader when a row shows it.
Item {
    id: bubble

    required property string messageId
    required property bool isUser
    required property string text
    required property bool isError
    required property bool showsDots
    required property var images
    required property bool isLast
    required property bool endsMessage
    required property bool isCodeBlock
    required property bool isQuote
    property real viewWidth: width
    // What this block shows of the page's selection, which may run across the reply's blocks:
    // from its start to its end (-1: to the end of the text); a start of -1 shows none.
    property int selectionStart: -1
    property int selectionEnd: -1

    signal linkActivated(string link)
    signal imageTapped(string source)

    // Where a point of another item falls in the block's text: the position nearest it and the
    // character under it. [-1, -1] where the piece shows no text of a reply, or over its pictures.
    function textPoint(from: Item, x: real, y: real) {
        if (!markdown.visible)
            return [-1, -1]
        const at = from.mapToItem(markdown, x, y)
        if (at.y < 0)
            return [-1, -1]
        return [markdown.positionAt(at.x, at.y),
                styled.characterAt(at.x - markdown.leftPadding, at.y - markdown.topPadding)]
    }

    function showSelection() {
        if (selectionStart < 0 || !markdown.visible) {
            markdown.deselect()
            return
        }
        const end = selectionEnd < 0 ? markdown.length : Math.min(selectionEnd, markdown.length)
        markdown.select(Math.min(selectionStart, markdown.length), end)
    }
    onSelectionStartChanged: showSelection()
    onSelectionEndChanged: showSelection()

    // Blocks of one reply sit a paragraph's gap apart.
    implicitHeight: content.implicitHeight + (isLast ? 8 : endsMessage ? 16 : 8)

    // Pieces that are not shown (loaders not active) take no room and no spacing.
    ColumnLayout {
        id: content

        // The user's pieces at the end; the assistant's at the side its text starts from, so that
        // an English reply on a right-to-left screen (or an Arabic one on a left-to-right screen)
        // is not pushed in by the room its column leaves free. Set as x, which mirroring leaves.
        readonly property bool atRight: bubble.isUser ? !bubble.LayoutMirroring.enabled
                                                      : markdown.visible ? styled.rightToLeft
                                                                         : bubble.LayoutMirroring.enabled
        width: Math.min(bubble.viewWidth * (bubble.isUser ? 0.78 : 0.85), bubble.width)
        x: atRight ? bubble.width - width : 0
        // A reply's pictures and boxes follow its text's direction too.
        LayoutMirroring.enabled: bubble.isUser ? bubble.LayoutMirroring.enabled : atRight
        LayoutMirroring.childrenInherit: true
        spacing: 8

        Loader {
            Layout.alignment: Qt.AlignRight
            Layout.maximumWidth: content.width
            visible: active
            active: bubble.isUser
            sourceComponent: Rectangle {
                objectName: "userBubble"
                implicitWidth: userText.width + 28
                implicitHeight: userText.implicitHeight + 20
                radius: 20
                color: AppTheme.darkTheme.accent
                // The bottom corner at the end is nearly square.
                Rectangle {
                    anchors { right: parent.right; bottom: parent.bottom }
                    width: 20; height: 20; radius: 4
                    color: parent.color
                }
                // Unwrapped, a text is as wide as its widest line; a wrapped one's implicit width
                // is that of its lines put on one.
                Label {
                    id: measure
                    visible: false
                    text: bubble.text
                    textFormat: Text.PlainText
                    font: userText.font
                }
                Label {
                    id: userText
                    anchors.centerIn: parent
                    width: Math.min(Math.ceil(measure.implicitWidth), content.width - 28)
                    text: bubble.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: "white"
                    font.pixelSize: 15
                }
            }
        }

        Loader {
            visible: active
            active: !bubble.isUser && bubble.images.length > 0
            sourceComponent: Column {
                spacing: 8
                Repeater {
                    model: bubble.images

                    Item {
                        id: picture

                        required property string modelData

                        width: bubble.viewWidth * 0.75
                        // From the picture's own proportions: its painted size follows this height.
                        height: image.status === Image.Ready && image.implicitWidth > 0
                                ? width * image.implicitHeight / image.implicitWidth : 120
                        Image {
                            id: image
                            objectName: "chatImage"
                            anchors.fill: parent
                            source: picture.modelData
                            fillMode: Image.PreserveAspectFit
                            asynchronous: false
                            cache: false
                            horizontalAlignment: Image.AlignLeft
                            MouseArea {
                                anchors.fill: parent
                                enabled: image.status === Image.Ready
                                onClicked: bubble.imageTapped(picture.modelData)
                            }
                        }
                        // Rounds the picture's corners by 12: a band in the page's colour, just
                        // wide enough to cover what lies outside the curve.
                        Rectangle {
                            objectName: "chatImageCorners"
                            anchors { fill: parent; margins: -6 }
                            visible: image.status === Image.Ready
                            radius: 12 + 6
                            color: "transparent"
                            border.width: 6
                            border.color: AppTheme.darkTheme.background
                        }
                        Rectangle {
                            anchors.fill: parent
                            visible: image.status === Image.Error
                            radius: 12
                            color: AppTheme.darkTheme.border
                            Icon {
                                anchors.centerIn: parent
                                codePoint: Icons.imageBroken
                                size: 40
                                color: AppTheme.darkTheme.secondaryText
                            }
                        }
                    }
                }
            }
        }

        Loader {
            Layout.fillWidth: true
            visible: active
            active: !bubble.isUser && bubble.isError
            sourceComponent: Rectangle {
                implicitHeight: errorRow.implicitHeight + 24
                radius: 12
                color: Qt.alpha(AppTheme.darkTheme.accent, 0.08)
                border.color: Qt.alpha(AppTheme.darkTheme.accent, 0.3)
                RowLayout {
                    id: errorRow
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 8
                    Icon {
                        codePoint: Icons.warningCircle
                        size: 18
                        color: AppTheme.darkTheme.accent
                    }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: bubble.text
                        textFormat: Text.PlainText
                        color: AppTheme.darkTheme.accent
                        wrapMode: Text.Wrap
                        font.pixelSize: 15
                    }
                }
            }
        }

        TextEdit {
            id: markdown

            objectName: "chatMarkdown"
            Layout.fillWidth: true
            visible: !bubble.isUser && !bubble.isError && !bubble.showsDots && bubble.text.length > 0
            padding: bubble.isCodeBlock ? 12 : 0
            readOnly: true
            // The page selects, across blocks; the list keeps the keys (Ctrl+A, Ctrl+C).
            selectByMouse: false
            activeFocusOnPress: false
            persistentSelection: true
            wrapMode: TextEdit.Wrap
            color: "white"
            selectionColor: Qt.alpha(AppTheme.darkTheme.accent, 0.5)
            font.pixelSize: 15
            onLinkActivated: link => bubble.linkActivated(link)
            HoverHandler {
                cursorShape: parent.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
            }
            StyledMarkdown {
                id: styled

                document: markdown.textDocument
                markdown: markdown.visible ? bubble.text : ""
                // Read anew, the text has lost what was selected of it.
                onMarkdownChanged: bubble.showSelection()
            }
            // A code block's box, or a block quote's bar.
            Rectangle {
                objectName: "chatBlockBox"
                z: -1
                visible: bubble.isCodeBlock || bubble.isQuote
                x: bubble.isQuote && styled.rightToLeft ? parent.width - width : 0
                width: bubble.isQuote ? 3 : parent.width
                height: parent.height
                radius: bubble.isQuote ? 1.5 : 8
                color: bubble.isQuote ? AppTheme.darkTheme.accent : AppTheme.darkTheme.surface
                border.width: bubble.isCodeBlock ? 1 : 0
                border.color: AppTheme.darkTheme.border
            }
        }

        Loader {
            Layout.topMargin: 8
            visible: active
            active: bubble.showsDots
            sourceComponent: TypingDots {
                objectName: "typingDots"
            }
        }
    }
}
