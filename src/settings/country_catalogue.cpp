/*
 * Loads the country code catalogue from JSON and finds countries and norms in it by number.
 * load_catalogue() hands the entries to read_country(), which has read_norms() read the norms; a
 * malformed entry is skipped with a sentence in the catalogue's problems, and the rest stays
 * usable. The lookups need only the country list: describe_code() splits a combined value into
 * country id and norm code and puts what find_code() finds into words.
 */
#include "settings/country_catalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <fmt/format.h>

#include "utils/utils.h"

namespace countrycodes {
namespace {

// A JSON integer from 0 to 255, or nothing.
std::optional<int> byte_member(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    // A missing key gives an undefined value, so it fails here just like a wrong type.
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    // JSON numbers arrive as doubles: 3.0 passes as 3, while 3.5, -1 and 256 give nothing.
    if (number != std::floor(number) || number < 0 || number > 255) return std::nullopt;
    return static_cast<int>(number);
}

std::optional<std::string> string_member(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    // An empty text counts as present; only a missing or non-text member gives nothing.
    if (!value.isString()) return std::nullopt;
    return value.toString().toStdString();
}

std::vector<Norm> read_norms(const QJsonObject& entry, const std::string& country,
                             std::vector<std::string>& problems) {
    std::vector<Norm> norms;
    const QJsonValue codes = entry.value(QLatin1String("codes"));
    // A country may leave out "codes": it is kept without norms and no problem is noted.
    if (codes.isUndefined()) return norms;
    if (!codes.isArray()) {
        problems.push_back(fmt::format("Country {}: \"codes\" is not a list; no norms shown.", country));
        return norms;
    }
    const QJsonArray array = codes.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        // toObject() gives an empty object for any other type, so the two reads below simply find
        // nothing and one check covers every kind of bad entry.
        const QJsonObject object = array.at(i).toObject();
        const auto name = string_member(object, "norm");
        const auto code = byte_member(object, "code");
        if (!array.at(i).isObject() || !name || !code) {
            problems.push_back(fmt::format(
                "Country {}: norm entry {} needs a \"norm\" text and a \"code\" from 0 to 255; skipped.",
                country, i + 1));
            continue;
        }
        norms.push_back(Norm{*name, *code});
    }
    return norms;
}

void read_country(const QJsonValue& value, qsizetype index, Catalogue& catalogue) {
    const QJsonObject entry = value.toObject();
    const auto name = string_member(entry, "name");
    const auto id = byte_member(entry, "id");
    // Checked before the norms are read, so a rejected country adds one problem and none for its
    // norms.
    if (!value.isObject() || !name || !id) {
        catalogue.problems.push_back(fmt::format(
            "Catalogue entry {} needs a \"name\" text and an \"id\" from 0 to 255; skipped.", index + 1));
        return;
    }
    catalogue.countries.push_back(Country{*name, *id, read_norms(entry, *name, catalogue.problems)});
}

}  // namespace

Catalogue load_catalogue(const std::string& path) {
    Catalogue catalogue;
    const std::optional<QJsonDocument> document = load_json(path);
    if (!document) {
        catalogue.problems.push_back(fmt::format("Could not load the country code catalogue {}.", path));
        return catalogue;
    }
    // Says only that the JSON could be loaded: a document that is no list, or an empty one, keeps
    // this true and explains itself in problems.
    catalogue.loaded = true;
    if (!document->isArray()) {
        catalogue.problems.push_back(
            fmt::format("The country code catalogue {} is not a list of countries.", path));
        return catalogue;
    }
    const QJsonArray array = document->array();
    for (qsizetype i = 0; i < array.size(); ++i) read_country(array.at(i), i, catalogue);
    if (array.isEmpty()) {
        catalogue.problems.push_back(fmt::format("The country code catalogue {} lists no countries.", path));
    }
    return catalogue;
}

Catalogue load_installed_catalogue() {
    return load_catalogue(resource_path("assets/json/" + std::string(json_countrycodes_file)));
}

std::optional<Place> find_code(const std::vector<Country>& countries, long long id, long long code) {
    // The first country with the id decides, even if a later one repeats the id and has the code.
    // Three outcomes: country and norm, country with an empty norm when the code is unknown, or
    // nullopt when the id is.
    for (std::size_t i = 0; i < countries.size(); ++i) {
        if (countries[i].id != id) continue;
        Place place{i, std::nullopt};
        for (std::size_t n = 0; n < countries[i].codes.size(); ++n)
            if (countries[i].codes[n].code == code) {
                place.norm = n;
                break;
            }
        return place;
    }
    return std::nullopt;
}

std::optional<std::string> describe_code(const std::vector<Country>& countries, long long value) {
    // The country id is the high byte and the norm code the low one: 515 gives 515 / 256 = 2 and
    // 515 % 256 = 3. From 65536 up the id exceeds 255, which no country read by load_catalogue()
    // has, so the result is nullopt.
    const auto place = find_code(countries, value / 256, value % 256);
    if (!place) return std::nullopt;
    const Country& country = countries[place->country];
    // With the id known but not the code, the country's name alone is still returned.
    if (!place->norm) return country.name;
    return country.name + ", " + country.codes[*place->norm].norm;
}

}  // namespace countrycodes
