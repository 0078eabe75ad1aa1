#pragma once

#include "core/photo_cache.h"
#include "patterns/page.h"

namespace corvena {

struct RetryRule {
    int tries = 1; ///< The first one included.
    Millis pause{0};
    /// A count of failures that is shared with other requests or outlasts the visit; by default each has its
    /// own.
    int* failures = nullptr;
};

struct RequestSpec {
    QString address;
    RetryRule retry;
    /// The status is not looked at: an error page is a body like any other.
    std::function<void(const QByteArray& body)> onAnswer;
    Action onFailure; ///< Every one, the last included.
    Action onGiveUp;
};

void request(const PagePart& page, const RequestSpec& spec);

/// When a picture that is in the cache already is not downloaded again.
enum class Reuse { Never, WhilePixKeep, Always };

struct FetchSpec {
    RemotePicture picture;
    Reuse reuse = Reuse::WhilePixKeep;
    RetryRule retry;
    /// What a retry does differently, if anything.
    std::optional<Reuse> reuseOnRetry;
    std::optional<QString> retryAddress;
    Action onReused;
    /// Stored or refused: a business without a picture is no reason to try again or to alarm the user.
    Action onFinished;
    Action onFailure;
    Action onGiveUp;
};

void fetchPicture(const PagePart& page, const FetchSpec& spec);

/// An alert that all failures of one visit raise only once between them.
class AlertOnce {
public:
    explicit AlertOnce(Action show) : show_(std::move(show)) {}

    void raise() {
        if (!std::exchange(raised_, true))
            show_();
    }
    [[nodiscard]] Action raiser() {
        return [this] { raise(); };
    }

private:
    Action show_;
    bool raised_ = false;
};

} // namespace corvena
