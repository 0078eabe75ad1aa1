import QtQml
import QtMultimedia

// Plays a file once, if there is anything to play it on.
QtObject {
    required property url file
    readonly property MediaDevices devices: MediaDevices {}
    readonly property SoundEffect effect: SoundEffect {}

    Component.onCompleted: {
        if (devices.audioOutputs.length > 0) {
            effect.source = file;
            effect.play();
        }
    }
}
