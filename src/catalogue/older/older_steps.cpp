/*
 * Describes further steps in the same form as the live ones, so that `Sync::load` can run either
 * kind. They are found by name through `Sync::find`, which looks through the live list first.
 * Three of them replace `subcategorias` or `categorias`, which live steps fill too, with other
 * columns, and those three also clear the version table. The others fill tables that no live step
 * writes.
 */
#include "catalogue/sync_step.h"

namespace corvena {
namespace {

/// The live scenes can't read an older layout of their tables, so the next launch has to rebuild them.
constexpr auto forgetVersion =
    "CREATE TABLE IF NOT EXISTS version (id INTEGER PRIMARY KEY); DELETE FROM version";

// `forgetVersion` runs as a layout's `alongside`, in the transaction that rebuilds the table, so
// the version row goes only if the new table is committed. It creates the version table first
// where there is none, since the DELETE would otherwise fail and take the whole replacement with
// it.
std::vector<SyncStep> describeOlderSteps() {
    constexpr auto older = &MyData::PHPfiles;
    // Shared by `updateMenu5` and `update_subrubros`, which differ in base address and home-page
    // check. Position 2 of the record is not stored: 7 at position 1 and "Bar" at position 3 give
    // a row with id_subrubro 7 and subrubro "Bar".
    const TableLayout subrubros{"subrubros", {automaticKey, {"id_subrubro", 1}, {"subrubro", 3}}};
    return {
        {.name = "updateMenu3",
         .endpoint = "1dloadSub2.php",
         .table = {"subcategorias",
                   {serverKey, {"id_categoria", 2}, {"nombre", 3}, {"color", 4}, {"activo", 5}, {"orden", 6}},
                   forgetVersion}},
        {.name = "updateMenu4",
         .base = older,
         .endpoint = "1dloada1.php",
         .table = {"anuncios",
                   {automaticKey,
                    {"empresa", 2},
                    {"tel", 3},
                    {"fax_principal", 4},
                    {"movil_principal", 5},
                    {"email_principal", 6},
                    {"web", 7},
                    {"facebook", 8},
                    {"horario_v_principal", 9},
                    {"horario_i_principal", 10},
                    {"direccion_principal", 11},
                    {"poblacion_principal", 12},
                    {"activo", 13},
                    {"tam_anuncio", 14}}}},
        {.name = "updateMenu5", .endpoint = "dload_subrubros.php", .table = subrubros},
        {.name = "updateMenu5a",
         .base = older,
         .endpoint = "dloadat1.php",
         .table = {"anuncios_textos",
                   {automaticKey, {"id_anuncio", 1}, {"id_idioma", 2}, {"descripcion", 3}}},
         .checksHomePage = true},
        {.name = "updateMenu6",
         .base = older,
         .endpoint = "dloadRelanuncio1.php",
         .table = {"rel_anuncio", {{"id_anuncio", 1}, {"id_categoria", 2}, {"id_subcategoria", 3}}}},
        {.name = "updateMenu6_a",
         .base = older,
         .endpoint = "dloadRelanuncio1.php",
         .table = {"rel_anuncio",
                   {automaticKey, {"id_anuncio", 1}, {"id_categoria", 2}, {"id_subcategoria", 3}}},
         .resetsProgress = false,
         .advancesProgress = false,
         .dumpsAnswer = true,
         .checksHomePage = true},
        {.name = "updateMenu7",
         .endpoint = "dloadc2.php",
         .table = {"categorias",
                   {serverKey, {"nombre", 2}, {"color", 3}, {"activo", 4}, {"bdd", 5}, {"orden", 6}},
                   forgetVersion}},
        {.name = "updateSub1",
         .base = older,
         .endpoint = "dloadSub1.php",
         .table =
             {"subcategorias",
              {automaticKey, {"id_categoria", 2}, {"nombre", 3}, {"color", 4}, {"activo", 5}, {"islas", 8}},
              forgetVersion},
         .resetsProgress = false,
         .advancesProgress = false,
         .checksHomePage = true},
        {.name = "update_subrubros",
         .base = older,
         .endpoint = "dload_subrubros.php",
         .table = subrubros,
         .checksHomePage = true},
    };
}

} // namespace

// Built once: a fresh copy would have other addresses, and `Sync` would take its steps for ones
// not yet loaded.
const std::vector<SyncStep>& olderSteps() {
    static const std::vector<SyncStep> steps = describeOlderSteps();
    return steps;
}

} // namespace corvena
