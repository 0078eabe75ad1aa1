/*
 * Declares a beach's page, whose photo requests and record request run side by side and share the
 * scroll view and the progress bar.
 */
#pragma once

#include "patterns/detail_page.h"
#include "patterns/photo_pager.h"

namespace corvena {

/// The page of one beach: its photos, its description and the way there.
class BeachDetail : public DetailPage {
public:
    BeachDetail(App& app, Visit& visit);

    static void load(App& app) { app.platform.scenes.setRebuild(true); }
    void didShow();
    void willHide() { mydata.lastPage = scene::beachDetail; }

private:
    void requestPhotoCount();
    void downloadBatch(int count);
    void showFotos();
    void showIndicators();

    void requestRecord();
    void receiveRecord(const QByteArray& body);
    void scheduleTitleAndText();
    void createTitle();
    void createText2();
    void createRoundButton(qreal centreY);
    void findMap2();

    // Copied at construction, so both requests and the photo files keep to one beach even if
    // `mydata` changes later.
    const QString id_ = mydata.choice3ID;
    // Must stay declared before `pager_`, which is built inside this view's content.
    ScrollView scrollView_;
    PhotoPager pager_;
    ProgressBar progress_;
    Item directions_;
    std::vector<File> photos_;
    bool recordAnswered_ = false;
    // Empty until a record has yielded a text; createTitle() and createText2() draw nothing
    // without it.
    std::optional<QString> text_;
};

} // namespace corvena
