#pragma once

#include "legacy/titled_module.h"

namespace corvena {

/// The article titles of one edition of a sister publication, with the summary of the highlighted one.
class ArticleTitles : public TitledModule {
public:
    ArticleTitles(App& app, Visit& visit);

private:
    struct Article {
        QString id;
        QString title;
        QString summary;
    };

    void receive(const Answer& answer);
    void buildList();
    void addTitleButton(size_t index);
    void addSummaryBox();
    void addNoListing() const;
    void highlight(size_t index);
    void choose(const Article& article) const;
    [[nodiscard]] Action opensActiveArticle(const QString& sceneName) const;
    void swipe(QPointF travel) const;
    [[nodiscard]] QRectF titleRect(size_t index) const;

    std::vector<Article> articles_;
    std::vector<Control> titleButtons_;
    Control summaryBox_;
    size_t active_ = 0;
};

} // namespace corvena
