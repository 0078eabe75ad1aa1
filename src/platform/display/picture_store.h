#pragma once

#include "platform/display/display.h"

#include <QCache>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSemaphore>
#include <QThreadPool>

namespace corvena {

/// Decodes picture files, each version of a file once for each size that it is drawn at, as long as there
/// is room to remember it. Downloaded pictures decode on worker threads; bundled ones, small and ours,
/// right away. A picture larger than the budget is none.
class PictureStore {
public:
    /// Given a null picture when the file is missing or no picture.
    using Handler = std::function<void(const QImage&)>;

    PictureStore(const Files& files, std::vector<ImageSuffix> suffixes, qreal density);
    ~PictureStore();

    /// Hands `onReady` the picture, no finer than drawing it at `size` needs: within this call when it is
    /// bundled or known at that size, else from the event loop once it is decoded, unless `receiver` is
    /// gone by then.
    void load(const File& file, QSizeF size, const QObject& receiver, Handler onReady);

    /// How many decodes are under way.
    [[nodiscard]] int decoding() const { return static_cast<int>(pending_.size()); }
    /// How many pictures are remembered, decoded or found to be none.
    [[nodiscard]] qsizetype remembered() const { return resources_.count() + others_.count(); }

private:
    /// What tells one content of a file from the next, without reading it.
    struct Version {
        qint64 size = -1;
        qint64 modified = 0; ///< In nanoseconds.
        quint64 node = 0;    ///< A file replaced whole is a new node.
        bool operator==(const Version&) const = default;
    };
    struct Decoded {
        Version version;
        QImage image;
    };
    /// A decode under way, and who waits for it.
    struct Pending {
        QString key;
        Version version;
        std::vector<std::pair<QPointer<const QObject>, Handler>> waiting;
    };

    void decodeLater(const QString& key, const QString& path, QSize wanted, Version version);
    void finish(const QString& key, const Version& version, const QImage& image);
    [[nodiscard]] QString bestPath(const File& file) const;
    [[nodiscard]] static Version versionOf(const QString& path);

    const Files& files_;
    std::vector<ImageSuffix> suffixes_;
    qreal density_;
    QCache<QString, QImage> resources_;
    QCache<QString, Decoded> others_;
    std::vector<Pending> pending_;
    /// Decodes at once share one budget, so that two workers hold no more than one decode may.
    QSemaphore budget_;
    QObject replies_; // Where workers send what they decoded; it lives on the thread of the screen.
    QThreadPool workers_;
};

} // namespace corvena
