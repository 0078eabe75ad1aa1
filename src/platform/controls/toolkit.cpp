/*
 * Builds themed controls on one layer. A maker looks up the style for its kind, lets the values
 * given in the spec override it, spawns the item and enrols it under its name, which removes the
 * previous holder of that name. Later calls reach controls through that table of names. Toggle
 * groups have no record of their own: setOn() finds the members by scanning the table for an equal
 * `group` property.
 */
#include "platform/controls/toolkit.h"

#include "platform/controls/dialog.h"
#include "platform/controls/theming.h"

namespace corvena {

Control Toolkit::face(const QString& kind, const ControlSpec& spec) {
    // The Control made below keeps a pointer to this theme for later icon changes, so the theme
    // has to outlive it.
    const Theme& theme = themes_[spec.theme];
    const Style style = theme.styles.value(kind);
    // A style's padding is a single number: left and right get all of it, top and bottom half. A
    // padding of 10 gives margins of 10, 5, 10 and 5.
    const QMarginsF padding = spec.padding.value_or(QMarginsF(1, 0.5, 1, 0.5) * style.padding);
    QVariantMap properties{
        {"caption", withLineBreaks(spec.caption)},
        {"icon", iconFor(layer_, theme, spec.icon)},
        {"font", fontFor(layer_, spec.font.value_or(style.font), spec.fontSize.value_or(style.fontSize))},
        {"fill", spec.fill.value_or(style.fill)},
        {"ink", spec.ink.value_or(style.ink)},
        {"outline", spec.outline.value_or(style.outline)},
        {"wash", style.accent},
        {"radius", spec.radius.value_or(style.radius)},
        {"padLeft", padding.left()},
        {"padTop", padding.top()},
        {"padRight", padding.right()},
        {"padBottom", padding.bottom()},
        {"align", static_cast<int>(spec.align)},
        {"atTop", spec.atTop},
        {"shrinks", spec.rect.height() > 0}};
    // Set only when given; otherwise the item keeps the size it has by itself.
    if (spec.iconSize)
        properties.insert("iconSize", *spec.iconSize);

    Control control(spawn(parentOr(spec.parent), "Face", spec.rect, properties), theme);
    enrol(spec.name, control);
    control.onTouch(spec.touch);
    control.fadeIn(spec.fadeIn);
    return control;
}

Item Toolkit::toggleSwitch(const ToggleSpec& spec) {
    const Style style = themes_[spec.theme].styles.value("switch");
    Item toggle =
        spawn(parentOr(spec.parent), "Switch", spec.rect,
              {{"checked", spec.on}, {"fill", style.fill}, {"ink", style.ink}, {"accent", style.accent}});
    enrol(spec.name, toggle);
    // The handler gets the state as read from the item when the signal arrives, so nothing has to
    // be tracked here.
    toggle.on("toggled",
              [toggle, onTurn = spec.onTurn] { callIfSet(onTurn, toggle.get("checked").toBool()); });
    return toggle;
}

Item Toolkit::choice(const QString& kind, const ToggleSpec& spec) {
    constexpr int tickFrame = 15;
    const Theme& theme = themes_[spec.theme];
    const Style style = theme.styles.value(kind);
    const bool isRadio = kind == u"radioButton";
    Item toggle = spawn(parentOr(spec.parent), "Choice", spec.rect,
                        {{"round", isRadio},
                         {"group", spec.group},
                         {"tick", iconFor(layer_, theme, tickFrame)},
                         {"caption", withLineBreaks(spec.caption)},
                         {"font", fontFor(layer_, style.font, spec.fontSize.value_or(style.fontSize))},
                         {"align", static_cast<int>(spec.align)},
                         {"fill", style.fill},
                         {"ink", style.ink},
                         {"accent", style.accent}});
    enrol(spec.name, toggle);
    // The starting state goes through setOn() instead of the properties above, so that a toggle
    // made on also turns off the rest of its group. setOn() finds the toggle by name, hence after
    // enrol().
    setOn(spec.name, spec.on);
    toggle.onTouch({.onPress = [this, isRadio, name = spec.name, onTurn = spec.onTurn] {
        // A press on a radio button always ends in on, even if it was on already, while a check
        // box flips. The state is stored before `onTurn` runs, so that a handler asking isOn()
        // sees the new state of the whole group.
        const bool on = isRadio || !isOn(name);
        setOn(name, on);
        callIfSet(onTurn, on);
    }});
    return toggle;
}

Item Toolkit::image(const QString& name, const ImageSpec& spec, Millis fadeIn) {
    Item picture = addImage(layer_, spec);
    enrol(name, picture);
    picture.fadeIn(fadeIn);
    return picture;
}

ProgressBar Toolkit::progressBar(const ProgressSpec& spec) {
    const Style style = themes_[spec.theme].styles.value("progressBar");
    ProgressBar bar(spawn(layer_, "Progress", spec.rect,
                          {{"fill", style.fill},
                           {"ink", style.ink},
                           {"accent", spec.color.value_or(style.accent)},
                           {"font", fontFor(layer_, style.font, style.fontSize)}}),
                    spec);
    enrol(spec.name, bar);
    // Goes through setValue() rather than the properties above, because that also makes the
    // caption from the spec's label function.
    bar.setValue(spec.value);
    bar.fadeIn(spec.fade);
    return bar;
}

List Toolkit::list(ListSpec spec) {
    const Theme& theme = themes_[spec.theme];
    const Style style = theme.styles.value("list");
    // Taken out before `drawRow` copies the spec, which would otherwise carry a second copy of all
    // rows. The shared vector is held by both the drawing function and the returned List, so
    // setRows() can replace its contents without a new drawing function.
    List::Rows firstRows = std::exchange(spec.rows, {});
    const auto rows = std::make_shared<List::Rows>();

    // Runs long after this call: style and spec are copied, but `theme` is held by reference and
    // has to outlive the list.
    const auto drawRow = [&theme, style, spec, rows](const Item& canvas, int index) {
        const ListRow& row = rows->at(index);
        const QColor ink = spec.ink.value_or(style.ink);
        QRectF room = QRectF({}, canvas.rect().size()).adjusted(style.padding, 4, -style.padding, -4);
        // Cuts a square off the left of `room`, centred vertically, and moves the left edge past
        // it by one padding. In a row of 200 by 40 with padding 5, `room` spans 5 to 195; an icon
        // of 22 takes 5 to 27 across and 9 to 31 down, and the caption starts at 32.
        const auto takeSquare = [&](qreal side) {
            const QRectF square(room.left(), room.center().y() - side / 2, side, side);
            room.setLeft(square.right() + style.padding);
            return square;
        };
        if (row.image)
            addImage(canvas, {*row.image, takeSquare(spec.imageSize), spec.fallbackImage, style.radius});
        // Drawn after the image, so in a row with both the icon stands to its right and the
        // caption gets what remains.
        if (row.icon != 0)
            spawn(canvas, "Icon", takeSquare(22), {{"icon", iconFor(canvas, theme, row.icon)}, {"ink", ink}});
        addText(canvas, {withLineBreaks(row.caption), room, style.font,
                         spec.fontSize.value_or(style.fontSize), ink, spec.align});
    };
    List list(addTableView(layer_, {.rect = spec.rect,
                                    .rowHeight = spec.rowHeight,
                                    .rowColor = spec.fill.value_or(style.fill),
                                    .pressedColor = style.accent,
                                    .lineColor = style.outline,
                                    .scrolls = spec.scrolls,
                                    .showsScrollBar = true,
                                    .onRowRender = drawRow,
                                    .onRowTap = [onSelect = spec.onSelect](
                                                    const Item&, int index) { callIfSet(onSelect, index); }}),
              rows);
    enrol(spec.name, list);
    // Only now do rows exist to draw: the table starts empty, and setRows() fills the shared
    // vector before it announces the count.
    list.setRows(std::move(firstRows));
    list.fadeIn(spec.fadeIn);
    return list;
}

Pager Toolkit::pager(const PagerSpec& spec) {
    Pager pager(spawn(parentOr(spec.parent), "Pager", spec.rect));
    enrol(spec.name, pager);
    // The signal carries the page's item, and its `index` counts from 0, straight into `pages`.
    // The list and size are copied, since pages can be wanted after the spec is gone.
    pager.on("pageWanted", [pages = spec.pages, size = spec.rect.size()](const QVariant& value) {
        if (const Item page(value.value<QQuickItem*>()); page)
            addImage(page, {.file = pages.at(page.get("index").toInt()), .rect = QRectF({}, size)});
    });
    pager.on("movementEnded", [pager, onPageShown = spec.onPageShown] {
        callIfSet(onPageShown, pager.get("currentIndex").toInt() + 1);
    });
    pager.on("heldChanged", [pager, onHold = spec.onHold] { callIfSet(onHold, pager.get("held").toBool()); });
    // Comes after the handlers are connected, so that a page wanted during this call is not
    // missed. The item counts from 0, so page 1 opens as 0.
    pager.call("open", static_cast<int>(spec.pages.size()), spec.page - 1);
    return pager;
}

ScrollView Toolkit::window(const WindowSpec& spec) {
    // The press handler is never left out, so that no touch falls through to what the window covers.
    ScrollView window = addScrollView(layer_, {.rect = spec.rect,
                                               .direction = Qt::Horizontal,
                                               .length = spec.contentWidth,
                                               .onPress = [onPress = spec.onPress] { callIfSet(onPress); },
                                               .onDragStart = spec.onDragStart,
                                               .onDragEnd = spec.onDragEnd});
    enrol(spec.name, window);
    // Spawned before the caller can reach `content()`, so that the background lies beneath the
    // controls added later.
    if (spec.fill)
        spawn(window.content(), "Box", QRectF({}, spec.rect.size()),
              {{"fill", spec.fill->first},
               {"fillBottom", spec.fill->second},
               {"radius", themes_[{}].styles.value("window").radius}});
    return window;
}

Item Toolkit::confirm(const ConfirmSpec& spec) {
    // The spec has no theme of its own, so the default one is used.
    const Theme& theme = themes_[{}];
    Item box = addDialog(layer_, {.title = withLineBreaks(spec.title),
                                  .text = withLineBreaks(spec.text),
                                  .button = spec.button,
                                  .buttonIcon = iconFor(layer_, theme, spec.icon),
                                  .accent = theme.styles.value("button").fill,
                                  .onButton = [this, name = spec.name, onButton = spec.onButton] {
                                      // The box goes before the handler runs; the other way round,
                                      // a new box that the handler opens under the same name would
                                      // be destroyed at once.
                                      destroy(name);
                                      callIfSet(onButton);
                                  }});
    box.set("z", 1); // Modal also for controls that are made later.
    enrol(spec.name, box);
    return box;
}

void Toolkit::toFront(std::initializer_list<QString> names) const {
    // Raised in the order given, so the last name ends up in front.
    for (const QString& name : names)
        (*this)[name].toFront();
}

bool Toolkit::isOn(const QString& name) const {
    return (*this)[name].get("checked").toBool();
}

// Turning a toggle off leaves its group alone, so a group can have no member on. Controls without
// a `group` property are passed over in the scan.
void Toolkit::setOn(const QString& name, bool on) const {
    const Item toggle = (*this)[name];
    if (const QString group = toggle.has("group") ? toggle.get("group").toString() : QString();
        on && !group.isEmpty())
        for (const Item& other : controls_)
            if (other.has("group") && other.get("group") == group)
                other.set("checked", false);
    // Has to follow the loop, which clears this toggle too, as a member of its own group.
    toggle.set("checked", on);
}

const Item& Toolkit::parentOr(const Item& parent) const {
    return parent ? parent : layer_;
}

// A control without a name still works, but is not in the table, so no handle reaches it and no
// later control replaces it.
void Toolkit::enrol(const QString& name, const Item& control) {
    if (name.isEmpty())
        return;
    // Has to come before the insertion, or it would take out the new control instead of the old
    // one.
    destroy(name);
    control.setName(name);
    controls_.insert(name, control);
}

} // namespace corvena
