import QtQuick
import Trelmane.Web

// One web page in the application, in a profile that keeps nothing on disk. QtWebEngine is loaded
// with the first page: the surface that uses it is created by the Loader below once `url` is set.
// Progress, the end of the load and a failure with its text come out as properties and signals;
// a navigation to an address starting with one of `interceptPrefixes` (a sign-in's redirect
// address, say) is not loaded but reported by `intercepted`.
Item {
    id: page

    property url url
    property var interceptPrefixes: []

    // 0 until the first report, then the load's fraction up to 1.
    readonly property real progress: internal.progress
    readonly property bool loading: internal.loading
    readonly property bool loaded: internal.loaded
    readonly property string errorText: internal.errorText
    readonly property string title: internal.title

    signal pageLoaded()
    signal loadFailed(string text)
    signal intercepted(url url)

    // Loads the page again, after a failure too.
    function reload() {
        internal.begin()
        if (loader.item)
            loader.item.reload()
        else if (!WebSupport.available)
            internal.fail(internal.unavailableText)
    }

    // For the surface.
    function reportProgress(fraction: real) {
        if (internal.loading)
            internal.progress = Math.max(internal.progress, Math.min(1, fraction))
    }
    function reportStarted() { internal.begin() }
    function reportLoaded() {
        internal.loading = false
        internal.loaded = true
        internal.progress = 1
        page.pageLoaded()
    }
    function reportFailed(text: string) { internal.fail(text) }
    function reportIntercepted(address: url) { page.intercepted(address) }
    function reportTitle(text: string) { internal.title = text }

    onUrlChanged: internal.start()
    Component.onCompleted: internal.start()

    QtObject {
        id: internal

        readonly property string unavailableText: "Web pages cannot be shown on this system"
        property real progress: 0
        property bool loading: false
        property bool loaded: false
        property string errorText: ""
        property string title: ""

        function start() {
            begin()
            if (page.url.toString() !== "" && !WebSupport.available)
                fail(unavailableText)
        }
        function begin() {
            progress = 0
            loading = page.url.toString() !== ""
            loaded = false
            errorText = ""
        }
        function fail(text: string) {
            loading = false
            loaded = false
            errorText = text
            page.loadFailed(text)
        }
    }

    Loader {
        id: loader

        anchors.fill: parent
        asynchronous: true
        active: page.url.toString() !== "" && WebSupport.available
        onActiveChanged: if (active) setSource("WebEngineSurface.qml", { page: page })
        Component.onCompleted: if (active) setSource("WebEngineSurface.qml", { page: page })
    }
}
