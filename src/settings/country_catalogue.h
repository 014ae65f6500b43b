#pragma once
// The country-code catalogue: countries and their grid norms, read from the
// JSON file the program ships. The picker lists it; the service report names
// the country and norm of the inverter's country code with it.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The catalogue below the resource directory.
inline constexpr const char* json_countrycodes_file = "country_codes_1.json";

namespace countrycodes {

struct Norm {
    std::string norm;
    int code = 0;
};

struct Country {
    std::string name;
    int id = 0;
    std::vector<Norm> codes;
};

// The usable entries of the catalogue, and one line per thing that was not.
struct Catalogue {
    std::vector<Country> countries;
    std::vector<std::string> problems;
    // False when the file could not be read or parsed; load_json has
    // printed that already.
    bool loaded = false;
};

// Loads the catalogue from path; never throws.
Catalogue load_catalogue(const std::string& path);
// The catalogue the program ships, below the resource directory.
Catalogue load_installed_catalogue();

// Where a country id and norm code sit in the catalogue: the country's index,
// and the norm's when the country lists it.
struct Place {
    std::size_t country = 0;
    std::optional<std::size_t> norm;
};
std::optional<Place> find_code(const std::vector<Country>& countries, long long id, long long code);

// "Germany, VDE-AR-N 4105" for the register value (country id in the high
// byte, norm code in the low one); the country alone when its norm is not
// listed, null when the country is not.
std::optional<std::string> describe_code(const std::vector<Country>& countries, long long value);

}  // namespace countrycodes
