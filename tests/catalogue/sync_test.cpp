#include "database_dump.h"
#include "support/journey.h"

namespace corvena {
namespace {

class Syncing : public Journey {
protected:
    [[nodiscard]] Sync& sync() const { return app->application.sync; }
    [[nodiscard]] QStringList table(const std::string& name) const {
        return dumpTable(documentPath("kelmor.sqlite"), name);
    }
    [[nodiscard]] std::optional<qint64> version() const {
        // A catalogue of its own reads the version from the file, not from the running app.
        return Catalogue(platform().files).storedVersion();
    }
    [[nodiscard]] std::optional<QByteArray> dump() const {
        return platform().files.read(File::document("CommDump.txt"));
    }

    void newRun() { launch(scene::settings); }
    void load(const QString& step) {
        app->application.modules.load(step);
        app->settle();
    }
    Sync::Outcome runLiveSteps() {
        sync().loadLiveSteps();
        app->settle();
        return sync().outcome();
    }
};

TEST_F(Syncing, EachStepFillsItsOwnColumnsOnceARun) {
    // `columns` and `row` are the two lines that `dumpTable` gives. `keepsVersion` is false for
    // the three steps that store categories or subcategories with other columns than the live
    // steps do; the stored version must be gone after them.
    struct Case {
        QString step, address;
        std::string table;
        QString columns, row;
        int progress = 100;
        bool keepsVersion = true;
    };
    const Case cases[] = {
        {"updateMenu2", "v40/php/1dload2", "subcategorias_textos",
         "id INTEGER KEY,id_subcategoria,id_idioma,nombre", "1,'11','2','3'"},
        {"updateMenu1", "v40/php/1dload1n", "categorias_textos",
         "id INTEGER KEY,id_categoria,id_idioma,titulo", "1,'11','2','3'"},
        {"3updateMenu3", "v40/php/1dloadSub2", "subcategorias",
         "id INTEGER KEY,id_categoria,nombre,color,activo,orden INTEGER,islas", "11,'2','3','4','5',6,'9'"},
        {"3updateMenu7", "v40/php/dloadc2", "categorias",
         "id INTEGER KEY,nombre,color,activo,bdd,orden INTEGER,islas", "11,'2','3','4','5',6,'9'"},
        {"updateMenu3", "v40/php/1dloadSub2", "subcategorias",
         "id INTEGER KEY,id_categoria,nombre,color,activo,orden", "11,'2','3','4','5','6'", 100, false},
        {"updateMenu4", "v20/php/1dloada1", "anuncios",
         "id INTEGER "
         "KEY,empresa,tel,fax_principal,movil_principal,email_principal,web,facebook,horario_v_principal,"
         "horario_i_principal,direccion_principal,poblacion_principal,activo,tam_anuncio",
         "1,'2','3','4','5','6','7','8','9','10','11','12','13','14'"},
        {"updateMenu5", "v40/php/dload_subrubros", "subrubros", "id INTEGER KEY,id_subrubro,subrubro",
         "1,'11','3'"},
        {"updateMenu5a", "v20/php/dloadat1", "anuncios_textos",
         "id INTEGER KEY,id_anuncio,id_idioma,descripcion", "1,'11','2','3'"},
        {"updateMenu6", "v20/php/dloadRelanuncio1", "rel_anuncio", "id_anuncio,id_categoria,id_subcategoria",
         "'11','2','3'"},
        {"updateMenu6_a", "v20/php/dloadRelanuncio1", "rel_anuncio",
         "id INTEGER KEY,id_anuncio,id_categoria,id_subcategoria", "1,'11','2','3'", 0},
        {"updateMenu7", "v40/php/dloadc2", "categorias", "id INTEGER KEY,nombre,color,activo,bdd,orden",
         "11,'2','3','4','5','6'", 100, false},
        {"updateSub1", "v20/php/dloadSub1", "subcategorias",
         "id INTEGER KEY,id_categoria,nombre,color,activo,islas", "1,'2','3','4','5','8'", 0, false},
        {"update_subrubros", "v20/php/dload_subrubros", "subrubros", "id INTEGER KEY,id_subrubro,subrubro",
         "1,'11','3'"}};
    // Apart from the leading 11, a value equals its position, so an expected row shows which
    // positions a step copies: '9' for the islands in 3updateMenu3, but '8' in updateSub1. A
    // leading 1 is a row number, not taken from the answer.
    publisher.answer(".php", "[[11,2,3,4,5,6,7,8,9,10,11,12,13,14]]");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.step.toStdString());
        newRun();
        publisher.clearRequests();
        // Puts a version back before the step runs, as an earlier case may have removed it. The
        // last live step is the one that stores it.
        Catalogue(platform().files).replace(liveSteps().back().table, {Record({42})});
        load(each.step);
        // The second load in the same run must send no request, hence the count of 1.
        load(each.step);
        EXPECT_EQ(publisher.count("/apps/" + each.address + ".php"), 1);
        EXPECT_THAT(table(each.table), ElementsAre(each.columns, each.row));
        EXPECT_EQ(sync().updateProgress(), each.progress);
        EXPECT_EQ(version().has_value(), each.keepsVersion);
    }
    EXPECT_THAT(table("preferences"),
                ElementsAre("langId INTEGER,nearMe INTEGER,option1 INTEGER,option2 INTEGER"));
}

TEST_F(Syncing, VersionIsStoredOnlyAfterTheLastTable) {
    // The first record alone is used, so 43 is never stored.
    publisher.answer("checkDBversion", R"([["42"], [43]])");
    publisher.hold("dloadc2");
    newRun();
    EXPECT_EQ(runLiveSteps(), Sync::Outcome::Pending);
    EXPECT_FALSE(version());
    publisher.release();
    EXPECT_EQ(runLiveSteps(), Sync::Outcome::Succeeded);
    EXPECT_THAT(table("version"), ElementsAre("id INTEGER KEY", "42"));
    EXPECT_EQ(runLiveSteps(), Sync::Outcome::Succeeded);
    // One request for each of the four tables and one for the version, in spite of three calls.
    EXPECT_EQ(publisher.count(".php"), 5);
}

TEST_F(Syncing, BadAnswerLeavesItsTableAndTheVersionAsTheyWere) {
    syncCatalogue();
    const QStringList before = table("categorias");
    publisher.setCatalogueVersion(2);
    newRun();
    // Error statuses fail even with a valid body, and so do broken JSON, bare values and an object
    // with content.
    const std::pair<QByteArray, int> answers[] = {
        {"[]", 500}, {"[]", 404},   {"", 200},          {"<html>", 200},         {"[[1,", 200},
        {"7", 200},  {"null", 200}, {R"("text")", 200}, {R"({"error": 1})", 200}};
    for (const auto& [body, status] : answers) {
        SCOPED_TRACE(body.toStdString());
        publisher.answer("dloadc2", body, status);
        EXPECT_EQ(runLiveSteps(), Sync::Outcome::Failed);
        EXPECT_EQ(table("categorias"), before);
        EXPECT_EQ(version(), 1);
    }
    // A failed attempt does not reuse its good answers: the next one asks for all five again.
    EXPECT_EQ(publisher.count(".php"), 5 * std::ssize(answers));

    // An empty object counts as an empty list, so the table keeps its declaration line and loses
    // its rows.
    publisher.answer("dloadc2", "{}");
    EXPECT_EQ(runLiveSteps(), Sync::Outcome::Succeeded);
    EXPECT_EQ(table("categorias"), before.first(1));
    EXPECT_EQ(version(), 2);
}

TEST_F(Syncing, VersionThatIsNoWholeNumberIsLeftOutAndTheTablesDecide) {
    syncCatalogue();
    // The first record must hold a whole number; in "[5, [2]]" the 2 of the second one is not used
    // instead. The four tables alone then decide the outcome, and the version table ends up empty.
    for (const char* body :
         {R"([["abc"]])", "[[]]", "[[null]]", "[[7.5]]", "[5, [2]]", R"({"1": 8})", "[]"}) {
        SCOPED_TRACE(body);
        publisher.answer("checkDBversion", body);
        newRun();
        EXPECT_EQ(runLiveSteps(), Sync::Outcome::Succeeded);
        EXPECT_THAT(table("version"), ElementsAre("id INTEGER KEY"));
    }

    publisher.answer("checkDBversion", R"([["9.0"]])");
    newRun();
    EXPECT_EQ(runLiveSteps(), Sync::Outcome::Succeeded);
    EXPECT_EQ(version(), 9);

    // With a failed table as well, the unusable version does not wipe the old one, and 9 stays.
    publisher.answer("checkDBversion", R"([["abc"]])");
    publisher.answer("dloadc2", "", 500);
    newRun();
    EXPECT_EQ(runLiveSteps(), Sync::Outcome::Failed);
    EXPECT_EQ(version(), 9);
}

TEST_F(Syncing, FourEmptyTablesAreAFailure) {
    // The pattern matches the addresses of the four tables but not the version check, so the
    // version does arrive and still must not be stored. One empty table would pass; four do not.
    publisher.answer("dload", "[]");
    newRun();
    EXPECT_EQ(runLiveSteps(), Sync::Outcome::Failed);
    EXPECT_EQ(sync().updateProgress(), 0);
    EXPECT_FALSE(version());
}

TEST_F(Syncing, SecondAttemptLeavesTheOlderStepsAlone) {
    // Keeps the request of updateMenu5 open across both attempts, while the error below is given
    // once, so that just the first attempt fails.
    publisher.hold("subrubros");
    publisher.answer("dloadc2", "", 500, 1);
    newRun();
    load("updateMenu5");
    EXPECT_EQ(runLiveSteps(), Sync::Outcome::Failed);
    EXPECT_EQ(runLiveSteps(), Sync::Outcome::Succeeded);
    publisher.release();
    // The held answer has filled the table by now, so loading the step again sends nothing and the
    // count stays at 1.
    load("updateMenu5");
    EXPECT_EQ(publisher.count("subrubros"), 1);
    EXPECT_GT(table("subrubros").size(), 1);
}

TEST_F(Syncing, AfterAFailedProbeTheAnswerIsDumpedButNotStored) {
    environment.insert("CORVENA_PROBE", deadHost);
    // The blanks, the line end and the escape sequence show that the dump holds the bytes as
    // received, not JSON written out again.
    publisher.answer("1dload1n", " [[1,2,\"\\u00f1\"]]\n");
    newRun();
    EXPECT_EQ(runLiveSteps(), Sync::Outcome::Failed);
    EXPECT_EQ(publisher.count(".php"), 5);
    EXPECT_EQ(dump(), " [[1,2,\"\\u00f1\"]]\n");
    EXPECT_FALSE(QFile::exists(documentPath("kelmor.sqlite")));

    // An answer that breaks off replaces the earlier dump with an empty one.
    publisher.cut("1dload1n");
    runLiveSteps();
    EXPECT_EQ(dump(), "");
}

TEST_F(Syncing, WithoutTheHomePageFourOlderStepsOfferToExitAndGoOn) {
    environment.insert("CORVENA_HOME_PAGE", QString("http://") + deadHost);
    publisher.answer("dloadRelanuncio1", "[[1,2,3]]");
    newRun();
    QStringList alerting;
    // Every older step must store its rows, whether or not it raises the alert. Tapping "Exit" is
    // recorded in `exitRequested` but does not end the app here, so the steps after it still run.
    for (const SyncStep& step : olderSteps()) {
        load(step.name);
        EXPECT_GT(table(step.table.name).size(), 1) << step.name;
        if (alert() == u"An internet connection is required to use this application.") {
            alerting.append(step.name);
            app->tapText("Exit");
        }
    }
    EXPECT_THAT(alerting, ElementsAre("updateMenu5a", "updateMenu6_a", "updateSub1", "update_subrubros"));
    EXPECT_TRUE(app->exitRequested);
    EXPECT_EQ(dump(), "[[1,2,3]]");
}

TEST_F(Syncing, WithoutTheOlderEndpointsTheirStepsFailQuietly) {
    environment.insert("CORVENA_OLDER_ENDPOINTS", "");
    newRun();
    load("updateMenu4");
    // The step stops before the network: no request is counted, no alert is raised and the
    // database file is not even created.
    EXPECT_EQ(publisher.count(".php"), 0);
    EXPECT_EQ(alert(), "");
    EXPECT_FALSE(QFile::exists(documentPath("kelmor.sqlite")));
}

} // namespace
} // namespace corvena
