// Runs in every web page, to make the desktop engine behave as a phone's does.

// A picture that is shown on its own fits the view, whatever the zoom.
if (document.contentType.startsWith("image/")) {
    const fitting = new CSSStyleSheet()
    fitting.replaceSync(`body { background: none !important }
        img { width: 100vw !important; height: 100vh !important; object-fit: contain;
              background: none !important; pointer-events: none }`)
    document.adoptedStyleSheets = [fitting]
}

// The mouse drags a page as it drags the app's lists.
const dragThreshold = 6
let lastY = 0
let isDragging = false

const isInField = event => event.target.closest?.("input, textarea, select, [contenteditable]")

addEventListener("mousedown", event => {
    lastY = event.clientY
    isDragging = false
}, true)

addEventListener("mousemove", event => {
    if (event.buttons !== 1 || event.defaultPrevented || isInField(event))
        return
    isDragging ||= Math.abs(event.clientY - lastY) > dragThreshold
    if (isDragging) {
        scrollBy({top: lastY - event.clientY, behavior: "instant"})
        lastY = event.clientY
    }
})

// A drag neither selects text, nor carries a picture away, nor follows the link that it ends on.
for (const type of ["selectstart", "dragstart"])
    addEventListener(type, event => isInField(event) || event.preventDefault())
addEventListener("click", event => {
    if (isDragging)
        event.preventDefault()
    isDragging = false
}, true)
