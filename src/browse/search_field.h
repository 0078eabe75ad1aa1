#pragma once

#include "patterns/page.h"

namespace corvena {

/// The field that takes the title's place. Submitting it opens the search results.
class SearchField : public PagePart {
public:
    explicit SearchField(const PagePart& page) : PagePart(page) {}

    /// Empty and ready for typing. Like `showLastSearch`, it replaces a field that is open.
    void goSearch();
    void showLastSearch();

    [[nodiscard]] bool isOpen() const { return static_cast<bool>(field_); }

private:
    void open(const QString& text, bool takesKeyboard, int underlineEnd);
    void drawUnderline(int end);
    void submit(QString text);

    Item field_;
    Item underline_;
};

} // namespace corvena
