pragma Singleton
import QtQml

// The icon font's glyphs by what they show, so that no screen writes a code point. The names
// after the code points are the font's own (Phosphor); its regular and filled styles share them.
QtObject {
    readonly property int arrowDown: 0xe03e // arrow-down
    readonly property int arrowLeft: 0xe058 // arrow-left
    readonly property int brain: 0xe74e // brain
    readonly property int broom: 0xec54 // broom
    readonly property int caretDown: 0xe136 // caret-down
    readonly property int caretLeft: 0xe138 // caret-left
    readonly property int caretRight: 0xe13a // caret-right
    readonly property int chat: 0xe16c // chat-circle-dots
    readonly property int check: 0xe182 // check
    readonly property int checkCircle: 0xe184 // check-circle
    readonly property int circle: 0xe18a // circle
    readonly property int clock: 0xe19a // clock
    readonly property int close: 0xe4f6 // x
    readonly property int closeCircle: 0xe4f8 // x-circle
    readonly property int cloud: 0xe1aa // cloud
    readonly property int cloudDownload: 0xe1ac // cloud-arrow-down
    readonly property int cloudSlash: 0xe1b6 // cloud-slash
    readonly property int cloudUpload: 0xe1ae // cloud-arrow-up
    readonly property int copy: 0xe1ca // copy
    readonly property int cpu: 0xe610 // cpu
    readonly property int cube: 0xe1da // cube
    readonly property int eject: 0xe212 // eject
    readonly property int eye: 0xe220 // eye
    readonly property int eyeSlash: 0xe224 // eye-slash
    readonly property int fileText: 0xe23a // file-text
    readonly property int globe: 0xe288 // globe
    readonly property int googleLogo: 0xe292 // google-logo
    readonly property int hardDrive: 0xe29e // hard-drive
    readonly property int imageBroken: 0xe7a8 // image-broken
    readonly property int info: 0xe2ce // info
    readonly property int key: 0xe2d6 // key
    readonly property int link: 0xe2e2 // link
    readonly property int lock: 0xe2fa // lock
    readonly property int memory: 0xe9c4 // memory
    readonly property int moreVertical: 0xe208 // dots-three-vertical
    readonly property int pencil: 0xe3b4 // pencil-simple
    readonly property int play: 0xe3d0 // play
    readonly property int plug: 0xeb5a // plugs-connected
    readonly property int plus: 0xe3d4 // plus
    readonly property int plusCircle: 0xe3d6 // plus-circle
    readonly property int question: 0xe3e8 // question
    readonly property int refresh: 0xe036 // arrow-clockwise
    readonly property int robot: 0xe762 // robot
    readonly property int rocket: 0xe3fe // rocket-launch
    readonly property int send: 0xe396 // paper-plane-right
    readonly property int shieldCheck: 0xe40c // shield-check
    readonly property int signOut: 0xe42a // sign-out
    readonly property int spinner: 0xeb44 // circle-notch
    readonly property int star: 0xe46a // star
    readonly property int stop: 0xe46c // stop
    readonly property int sync: 0xe094 // arrows-clockwise
    readonly property int terminal: 0xe47e // terminal
    readonly property int trash: 0xe4a6 // trash
    readonly property int user: 0xe4c2 // user
    readonly property int warning: 0xe4e0 // warning
    readonly property int warningCircle: 0xe4e2 // warning-circle
}
