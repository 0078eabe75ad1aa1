import QtWebEngine

// Cookies and caches, held in memory only.
WebEngineProfile {
    offTheRecord: true
}
