import QtQuick
import QtWebEngine
import Trelmane.Web

// The only file that imports QtWebEngine (WebPage creates it on demand). Its profile is off the
// record: cookies, storage and cache stay in memory and go with the view. Pages get no device
// permissions and cannot open windows.
Item {
    id: surface

    required property WebPage page

    function reload() { view.reload() }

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
        url: surface.page.url
        settings.localStorageEnabled: true
        settings.pluginsEnabled: false

       
        onLoadProgressChanged: surface.page.reportProgress(loadProgress / 100)
        onTitleChanged: surface.page.reportTitle(title)
        onLoadingChanged: function(info) {
            if (info.status === WebEngineLoadingInfo.LoadStartedStatus)
                surface.page.reportStarted()
            else if (info.status === WebEngineLoadingInfo.LoadSucceededStatus)
                surface.page.reportLoaded()
            // -3 is an aborted navigation (one intercepted, or replaced by the next), not a failure
            else if (info.status === WebEngineLoadingInfo.LoadFailedStatus && info.errorCode !== -3)
                surface.page.reportFailed(info.errorString || "The page could not be loaded")
        }
        onNavigationRequested: function(request) {
            if (!request.isMainFrame)
                return
            if (WebSupport.matchesPrefix(request.url, surface.page.interceptPrefixes)) {
                request.action = WebEngineNavigationRequest.IgnoreRequest
                surface.page.reportIntercepted(request.url)
            }
        }
        onFeaturePermissionRequested: function(origin, feature) { grantFeaturePermission(origin, feature, false) }
    }
}
