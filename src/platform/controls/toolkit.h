#pragma once

#include "platform/controls/scroll_view.h"
#include "platform/controls/toolkit_controls.h"
#include "platform/display/picture.h"

#include <QHash>

namespace corvena {

class Themes;

/// The themed controls of one visit, known by their handles. A new control replaces one of the same handle,
/// and a handle that no control bears is ignored.
class Toolkit {
public:
    Toolkit(const Themes& themes, Item layer) : themes_(themes), layer_(std::move(layer)) {}
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;

    Control label(const ControlSpec& spec) { return face("label", spec); }
    Control text(const ControlSpec& spec) { return face("text", spec); }
    Control button(const ControlSpec& spec) { return face("button", spec); }
    /// An icon alone.
    Control shapeButton(const ControlSpec& spec) { return face("shapeButton", spec); }
    /// An icon on a filled square.
    Control squareButton(const ControlSpec& spec) { return face("squareButton", spec); }

    Item toggleSwitch(const ToggleSpec& spec);
    /// These two act on press.
    Item checkBox(const ToggleSpec& spec) { return choice("checkBox", spec); }
    Item radioButton(const ToggleSpec& spec) { return choice("radioButton", spec); }

    Item image(const QString& name, const ImageSpec& spec, Millis fadeIn = 0ms);
    ProgressBar progressBar(const ProgressSpec& spec);
    List list(ListSpec spec);
    Pager pager(const PagerSpec& spec);
    /// Controls go into the window's `content()`.
    ScrollView window(const WindowSpec& spec);
    /// Its button closes it.
    Item confirm(const ConfirmSpec& spec);

    [[nodiscard]] Item operator[](const QString& name) const { return controls_.value(name); }
    void destroy(const QString& name) { controls_.take(name).remove(); }
    void toFront(std::initializer_list<QString> names) const;

    [[nodiscard]] bool isOn(const QString& name) const;
    /// Does not call the toggle's `onTurn`.
    void setOn(const QString& name, bool on) const;

private:
    Control face(const QString& kind, const ControlSpec& spec);
    Item choice(const QString& kind, const ToggleSpec& spec);
    [[nodiscard]] const Item& parentOr(const Item& parent) const;
    void enrol(const QString& name, const Item& control);

    const Themes& themes_;
    Item layer_;
    QHash<QString, Item> controls_;
};

} // namespace corvena
