import QtQuick

// Plain text that wraps. Where its height is fixed it shrinks to fit, with its words whole while the least size
// allows; beyond that, a word breaks with a hyphen rather than being cut, and only what still has no room is
// elided.
Text {
    id: caption

    property int align: Text.AlignHCenter
    property bool shrinks: false
    // The font's own size; a fit draws it smaller.
    property int askedSize: 0
    property int fittedSize: 0
    property bool fitting: false

    // The sizes are tried by the platform, which lays out only what the box can hold; this text is laid out
    // once more at the size found.
    function fit() {
        if (fitting || (!shrinks && fittedSize === 0))
            return;
        fitting = true;
        if (font.pixelSize !== fittedSize)
            askedSize = font.pixelSize;
        // A caption that stops shrinking gets its own size back.
        const found = shrinks && width > 0 && height > 0
            ? stage.texts.fit(text, font, askedSize, width, height, lineHeight, 9)
            : {pixelSize: askedSize, breaksWords: true, width: width, text: text.replace(/\u00ad/g, "")};
        fittedSize = found.pixelSize;
        wrapMode = found.breaksWords ? Text.Wrap : Text.WordWrap;
        const spare = Math.max(0, width - found.width);
        leftPadding = align === Text.AlignLeft ? 0 : align === Text.AlignRight ? spare : spare / 2;
        rightPadding = spare - leftPadding;
        // Only a change is written, so that a font bound from outside stays bound while it fits.
        if (fittedSize > 0 && font.pixelSize !== fittedSize)
            font.pixelSize = fittedSize;
        // Where words break, the text carries the places where they may.
        if (text !== found.text)
            text = found.text;
        fitting = false;
    }

    textFormat: Text.PlainText
    horizontalAlignment: align
    verticalAlignment: Text.AlignVCenter
    lineHeight: 1.28 // The text font's own spacing makes lines touch.
    topPadding: font.pixelSize * 0.1 // It also sets its letters high in the line.
    bottomPadding: -topPadding
    wrapMode: Text.Wrap
    elide: shrinks ? Text.ElideRight : Text.ElideNone

    onTextChanged: fit()
    onWidthChanged: fit()
    onHeightChanged: fit()
    onFontChanged: fit()
    onShrinksChanged: fit()
    Component.onCompleted: fit()
}
