#pragma once

#include "platform/display/decode_queue.h"
#include "platform/display/display.h"

#include <QCache>

namespace corvena {

/// Decodes picture files, each version of a file once for each size that it is drawn at, as long as there
/// is room to remember it. Downloaded pictures decode on worker threads; bundled ones, small and ours,
/// right away. A downloaded file that turns out to be no picture by its own fault is removed, so that it
/// counts as absent; one that could not be read for a cause that says nothing of it stays, to be tried again
/// at its next draw.
class PictureStore {
public:
    /// Given a null picture when the file is missing or no picture.
    using Handler = std::function<void(const QImage&)>;

    PictureStore(const Files& files, std::vector<ImageSuffix> suffixes, qreal density, QSize screen);

    /// Hands `onReady` the picture that the file holds now, no finer than drawing it at `size` needs:
    /// within this call when it is bundled or known at that size, else from the event loop once it is
    /// decoded, unless `receiver` is gone by then.
    void load(const File& file, QSizeF size, const QObject& receiver, Handler onReady);

    /// How many decodes are under way or waiting.
    [[nodiscard]] int decoding() const { return decodes_.size(); }
    /// How many pictures are remembered, decoded or found to be none.
    [[nodiscard]] qsizetype remembered() const { return resources_.count() + others_.count(); }
    /// Where tests read the decodes' budget and order, and put work of their own in the workers' place.
    [[nodiscard]] DecodeQueue& decodes() { return decodes_; }

private:
    struct Decoded {
        FileVersion version;
        QImage image;
    };
    struct Judged {
        FileVersion version;
        PictureShape shape;
    };

    void remember(const DecodeQueue::Wanted& wanted, const DecodeQueue::Result& result);
    [[nodiscard]] File bestFile(const File& file) const;

    const Files& files_;
    std::vector<ImageSuffix> suffixes_;
    qreal density_;
    QCache<QString, QImage> resources_;
    QCache<QString, Decoded> others_;
    QCache<QString, Judged> shapes_; ///< By path.
    DecodeQueue decodes_;
};

} // namespace corvena
