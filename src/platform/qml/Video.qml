import QtQuick
import QtMultimedia

Item {
    id: video

    property rect visiblePart
    property alias source: player.source
    readonly property alias position: player.position
    readonly property alias sink: picture.videoSink
    readonly property bool playing: player.playbackState === MediaPlayer.PlayingState
    property bool busy: true
    property bool wantsToPlay: false
    property bool hasFailed: false

    signal failed(var message)

    function play() { steer(true) }
    function pause() { steer(false) }

    // A player that is started and paused while it loads can never seek, so the wish waits for the video.
    function steer(toPlay) {
        wantsToPlay = toPlay
        if (busy || hasFailed)
            return
        if (toPlay)
            player.play()
        else
            player.pause()
    }

    function seekTo(millis) {
        // At its end the player has stopped, and would show no picture of the new position.
        if (player.mediaStatus === MediaPlayer.EndOfMedia)
            pause()
        player.position = millis
    }

    function finishLoading() {
        busy = false
        steer(wantsToPlay)
    }

    // One fault is reported by every stage that it stops; the first report names the cause.
    function fail(message) {
        busy = false
        if (!hasFailed) {
            hasFailed = true
            failed(message)
        }
    }

    function giveUp() {
        if (busy)
            fail("The server did not answer.")
    }

    MediaDevices { id: devices }

    MediaPlayer {
        id: player

        videoOutput: picture
        // A machine without a loudspeaker plays the picture alone.
        audioOutput: devices.audioOutputs.length > 0 ? speaker.createObject(player) : null
        onErrorOccurred: (error, message) => video.fail(message)
        onMediaStatusChanged: {
            if (video.busy && mediaStatus === MediaPlayer.LoadedMedia)
                Qt.callLater(video.finishLoading)
        }
    }

    Component {
        id: speaker
        AudioOutput {}
    }

    VideoOutput {
        id: picture

        x: video.visiblePart.x
        y: video.visiblePart.y
        width: video.visiblePart.width
        height: video.visiblePart.height
    }
}
