import QtQuick
import QtWebEngine

// A web page. It is laid out in window pixels and scaled back, so that it is sharp,
// and zoomed so that one of its own pixels is one content unit.
WebEngineView {
    id: page

    property size extent
    readonly property real density: Math.min(stage.density, 5) // The engine zooms no further.
    // Unlike `loading`, this holds from the start.
    property bool busy: true
    // The engine tells a page's size with its first frame, by when all of its threads have started.
    property bool hasFrame: false

    function giveUp() {
        stop()
        busy = false
    }

    function dismiss(dialog) {
        dialog.accepted = true
        dialog.dialogReject()
    }

    width: Math.ceil(extent.width * density)
    height: Math.ceil(extent.height * density)
    scale: 1 / density
    transformOrigin: Item.TopLeft
    zoomFactor: density
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

    Component.onCompleted: userScripts.collection = [{
        sourceUrl: Qt.resolvedUrl("phone_manners.js"),
        injectionPoint: WebEngineScript.DocumentCreation,
        worldId: WebEngineScript.ApplicationWorld
    }]
    onLoadingChanged: load => busy = load.status === WebEngineView.LoadStartedStatus
    onContentsSizeChanged: hasFrame = true
    onRenderProcessTerminated: busy = false
    onNavigationRequested: request => {
        // A frame may also show what its page has made up itself.
        const allowed = request.isMainFrame ? /^https?:/ : /^(https?|about|blob|data):/
        if (!allowed.test(request.url))
            request.reject()
    }
    onNewWindowRequested: request => {
        if (request.userInitiated && /^https?:/.test(request.requestedUrl))
            url = request.requestedUrl
    }

    // Left unhandled, these would open desktop windows or print the page's messages as the app's own.
    onJavaScriptConsoleMessage: {}
    onContextMenuRequested: request => request.accepted = true
    onTooltipRequested: request => request.accepted = true
    onJavaScriptDialogRequested: request => dismiss(request)
    onAuthenticationDialogRequested: request => dismiss(request)
    onColorDialogRequested: request => dismiss(request)
    onFileDialogRequested: request => dismiss(request)
}
