#pragma once

#include "patterns/page.h"

namespace corvena {

/// The drop-down under the options button: language, island, links and the recommendation.
class OptionsWindow : public PagePart {
public:
    /// `onIsland` is told the code of the island whose label or radio was pressed.
    OptionsWindow(const PagePart& page, std::function<void(int code)> onIsland)
        : PagePart(page), onIsland_(std::move(onIsland)) {}

    /// Opens the window, or closes it when it is open.
    void createOptionsMenu();
    void removeOptionsMenu() { controls.destroy("optionsMenu"); }
    [[nodiscard]] bool isOpen() const { return static_cast<bool>(window_); }

private:
    void createOptionItems();
    QRectF addItem(const QString& name, const QString& caption, Action action);
    void addIsland(int code, const QString& name);
    [[nodiscard]] Action opensLink(const QString& title, const QString& address);

    std::function<void(int)> onIsland_;
    ScrollView window_;
    int itemCount_ = 0;
};

} // namespace corvena
