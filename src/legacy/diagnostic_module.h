#pragma once

#include "legacy/legacy_module.h"

namespace corvena {

/// The frame of the screens for developers: a heading and a version label on sand.
class DiagnosticModule : public LegacyModule {
public:
    using LegacyModule::LegacyModule;

    static constexpr auto backdrop = "bg1a.jpg";

protected:
    void addCaptions(const QString& heading, const QString& version) const;
    /// A box of light text that is as tall as its lines, as far as the screen allows.
    Control addInfoBox(const QString& name, const QString& caption, int fontSize) const;

    /// The room between the two captions.
    [[nodiscard]] QRectF body() const {
        return layout.between(headingRect().bottom(), versionRect().top() - 6);
    }

private:
    [[nodiscard]] QRectF headingRect() const;
    [[nodiscard]] QRectF versionRect() const;
};

} // namespace corvena
