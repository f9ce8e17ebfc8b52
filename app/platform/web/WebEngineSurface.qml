import QtQuick
import QtWebEngine
import Trelmane.Web

// The only file that imports QtWebEngine (WebPage creates it on demand). Its profile is off the
// record: cookies, storage and cache stay in memory and go with the view. Pages get no device
// permissions and cannot open windows. A page that asks for polyfills gets core-js in its main
// world at document creation, before any script of its own runs.
Item {
    id: surface

    required property WebPage page

    Connections {
        target: surface.page
        function onReloadRequested() { view.reload() }
    }

    WebEngineProfile {
        id: profile

        offTheRecord: true
        httpCacheType: WebEngineProfile.MemoryHttpCache
        persistentCookiesPolicy: WebEngineProfile.NoPersistentCookies
    }

    WebEngineView {
        id: view

        anchors.fill: parent
        profile: profile
        settings.localStorageEnabled: true
        settings.pluginsEnabled: false
        // A failed load leaves the view as it was: the page's owner shows its own error view.
        settings.errorPageEnabled: false
        // Pages reach the web and nothing else: a link to another scheme (mailto:, a custom app's)
        // is not handed to the desktop's handlers.
        settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

        // The address is given once the scripts are in, so the first document already has them.
        Component.onCompleted: {
            if (surface.page.polyfills) {
                // core-js, from npm (pinned in package.json), compiled into this module's resources.
                const script = WebEngine.script()
                script.name = "polyfills"
                script.sourceUrl = "qrc:/trelmane/web/core-js.min.js"
                script.injectionPoint = WebEngineScript.DocumentCreation
                script.worldId = WebEngineScript.MainWorld
                userScripts.insert(script)
            }
            url = Qt.binding(() => surface.page.url)
        }

        onLoadProgressChanged: surface.page.reportProgress(loadProgress / 100)
        onTitleChanged: surface.page.reportTitle(title)
        onLoadingChanged: function(info) {
            if (info.status === WebEngineLoadingInfo.LoadStartedStatus)
                surface.page.reportStarted()
            else if (info.status === WebEngineLoadingInfo.LoadSucceededStatus)
                surface.page.reportLoaded()
            // -3 is an aborted navigation (one intercepted, or replaced by the next), not a failure
            else if (info.status === WebEngineLoadingInfo.LoadFailedStatus && info.errorCode !== -3)
                surface.page.reportFailed(info.errorDomain, info.errorCode, info.errorString)
        }
        onNavigationRequested: function(request) {
            if (!request.isMainFrame)
                return
            if (WebSupport.matchesPrefix(request.url, surface.page.interceptPrefixes)) {
                request.action = WebEngineNavigationRequest.IgnoreRequest
                surface.page.reportIntercepted(request.url)
            }
        }
        // Only errors: a page may write its own address, token fragment included, into its
        // other messages. The log takes the query and fragment out of every address.
        onJavaScriptConsoleMessage: function(level, message, lineNumber, sourceID) {
            if (level === WebEngineView.ErrorMessageLevel)
                WebSupport.logPageError(message, sourceID, lineNumber)
        }
        onFeaturePermissionRequested: function(origin, feature) { grantFeaturePermission(origin, feature, false) }
    }
}
