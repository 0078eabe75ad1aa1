/*
 * Declares, as data, which endpoint fills which table; `Sync` walks this list from front to back,
 * and the catalogue's writer turns a layout into its CREATE and INSERT statements. The order
 * matters at the end: `Sync` takes the last entry for the version and those before it for tables.
 */
#include "catalogue/sync_step.h"

namespace corvena {

const std::vector<SyncStep>& liveSteps() {
    constexpr Column orden{"orden", 6, ColumnKind::Number};
    // Static, because `Sync` keys its states and requests by the addresses of these elements, and
    // its pending callbacks refer to them.
    static const std::vector<SyncStep> steps{
        {.name = "updateMenu2",
         .endpoint = "1dload2.php",
         .table = {"subcategorias_textos",
                   {automaticKey, {"id_subcategoria", 1}, {"id_idioma", 2}, {"nombre", 3}}}},
        {.name = "updateMenu1",
         .endpoint = "1dload1n.php",
         .table = {"categorias_textos",
                   {automaticKey, {"id_categoria", 1}, {"id_idioma", 2}, {"titulo", 3}},
                   "CREATE TABLE IF NOT EXISTS preferences"
                   " (langId INTEGER, nearMe INTEGER, option1 INTEGER, option2 INTEGER)"},
         .dumpsAnswer = true},
        {.name = "3updateMenu3",
         .endpoint = "1dloadSub2.php",
         .table = {"subcategorias",
                   {serverKey,
                    {"id_categoria", 2},
                    {"nombre", 3},
                    {"color", 4},
                    {"activo", 5},
                    orden,
                    {"islas", 9}}}},
        {.name = "3updateMenu7",
         .endpoint = "dloadc2.php",
         .table = {"categorias",
                   {serverKey, {"nombre", 2}, {"color", 3}, {"activo", 4}, {"bdd", 5}, orden, {"islas", 9}}}},
        {.name = "updateDBversionID",
         .endpoint = "checkDBversion.php",
         .table = {"version", {serverKey}},
         .advancesProgress = false},
    };
    return steps;
}

} // namespace corvena
