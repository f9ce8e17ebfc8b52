import QtQuick
import Trelmane.Web

// One web page in the application, in a profile that keeps nothing on disk. QtWebEngine is loaded
// with the first page: the surface that uses it is created by the Loader below once `url` is set.
// Progress, the end of the load and a failure (a sentence for the user, and the engine's code)
// come out as properties and signals; while failed, the page is hidden and the engine draws no
// error page of its own, so the dialog's error view stands alone. A navigation to an address
// starting with one of `interceptPrefixes` (a sign-in's redirect address, say) is not loaded but
// reported by `intercepted`.
Item {
    id: page

    property url url
    property var interceptPrefixes: []
    // For pages written for current browsers (a gateway's control page): the parts of the
    // standard library this engine lacks are added before the page's own scripts run.
    property bool polyfills: false
    // A page the server sent with an error status is shown as it came, as a load, rather than as
    // a failure: an identity provider explains there why it turned the sign-in down.
    property bool serverErrorPages: false

    // 0 until the first report, then the load's fraction up to 1.
    readonly property real progress: internal.progress
    readonly property bool loading: internal.loading
    readonly property bool loaded: internal.loaded
    readonly property bool failed: internal.errorText.length > 0
    // Why the page did not load, in words; the engine's code for it, to show small below.
    readonly property string errorText: internal.errorText
    readonly property string errorDetail: internal.errorDetail
    readonly property string title: internal.title

    signal pageLoaded()
    signal loadFailed(string text, string detail)
    signal intercepted(url url)
    // For the surface: load the page again.
    signal reloadRequested()

    // Loads the page again, after a failure too.
    function reload() {
        internal.start()
        page.reloadRequested()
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
    function reportFailed(domain: int, code: int, errorString: string) {
        if (page.serverErrorPages && WebSupport.isHttpStatus(domain, code))
            reportLoaded()
        else
            internal.fail(WebSupport.failureMessage(domain, code), WebSupport.failureDetail(domain, code, errorString))
    }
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
        property string errorDetail: ""
        property string title: ""

        function start() {
            begin()
            if (String(page.url) !== "" && !WebSupport.available)
                fail(unavailableText, "")
        }
        function begin() {
            progress = 0
            loading = String(page.url) !== ""
            loaded = false
            errorText = ""
            errorDetail = ""
        }
        function fail(text: string, detail: string) {
            loading = false
            loaded = false
            errorDetail = detail
            errorText = text
            page.loadFailed(text, detail)
        }
    }

    Loader {
        id: loader

        anchors.fill: parent
        visible: !page.failed
        asynchronous: true
        active: String(page.url) !== "" && WebSupport.available
        onActiveChanged: if (active) setSource("WebEngineSurface.qml", { page: page })
        Component.onCompleted: if (active) setSource("WebEngineSurface.qml", { page: page })
    }
}
