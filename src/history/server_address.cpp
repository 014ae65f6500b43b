/*
 * Decides whether and how a server address may be used, without connecting. libpq parses the
 * address, so the URI and the keyword form end in the same map of values and get the same checks.
 * The checks come in order: no password, then whether the hosts are all on this computer, then
 * whether libpq has TLS for a remote one, then the sslmode. What passes comes back with the
 * original text, the sslmode to use and a form to show.
 */
#include "history/server_address.h"

#include <libpq-fe.h>

#include <fmt/format.h>

#include <cstdlib>
#include <map>

namespace history {

namespace {

bool is_local(const std::string& host) {
    // An empty host and a path starting with a slash both mean a Unix socket or libpq's local
    // default.
    return host.empty() || host[0] == '/' || host == "localhost" || host == "127.0.0.1" || host == "::1";
}

// A libpq built without TLS (the Windows build's: there is no OpenSSL for
// MinGW to build it with) names no TLS library.
bool libpq_has_tls() {
    return PQsslAttribute(nullptr, "library") != nullptr;
}

}  // namespace

std::variant<ServerAddress, std::string> check_server_address(const std::string& given, bool unverified_tls) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(given.c_str(), &error);
    if (options == nullptr) {
        // libpq can leave the message null, for instance when memory runs out, so a text of our
        // own stands in.
        std::string why = error != nullptr ? error : "it cannot be read";
        PQfreemem(error);
        while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
        return fmt::format("The server address is not one PostgreSQL takes ({}). Give e.g. "
                           "postgresql://technician@db.example.com/lintaro.",
                           why);
    }
    std::map<std::string, std::string> values;
    // The array ends with a null keyword. Options the address does not set have a null value and
    // are left out, so count() below tells whether the user gave one. The values are copied
    // because the array is freed next.
    for (PQconninfoOption* o = options; o->keyword != nullptr; ++o)
        if (o->val != nullptr) values[o->keyword] = o->val;
    PQconninfoFree(options);

    if (values.count("password"))
        return std::string("The server address holds a password, which the tool does not take or keep. "
                           "Remove it and put it in the pgpass file (~/.pgpass), or use a client certificate.");
    std::string host = values.count("host") ? values["host"] : values["hostaddr"];
    // libpq itself falls back to PGHOST when the address names no host, so the check has to look
    // at the same host.
    if (host.empty() && std::getenv("PGHOST") != nullptr) host = std::getenv("PGHOST");
    // Several hosts, "a,b": each must be local for the plain connection.
    // A service file names its host where this check cannot see it.
    bool local = !values.count("service");
    // The <= lets an empty host run once, as local. For "localhost,db" the passes see "localhost"
    // and "db", and the second makes the whole address remote.
    for (std::size_t start = 0; start <= host.size();) {
        const std::size_t comma = std::min(host.find(',', start), host.size());
        local = local && is_local(host.substr(start, comma - start));
        start = comma + 1;
    }
    if (!local && !libpq_has_tls())
        return std::string("This copy of Lintaro cannot encrypt a connection, so it syncs only with a server on "
                           "this computer. Reach the server through a tunnel, e.g. ssh -L 5432:localhost:5432 "
                           "SERVER, then give postgresql://USER@localhost/DATABASE.");
    ServerAddress address{given, values["sslmode"], {}};
    // A remote server gets verify-full even when the address asks for nothing; a weaker mode is
    // refused and not silently raised. With unverified_tls, or for a local server, the sslmode
    // stays as given, possibly empty.
    if (!local && !unverified_tls) {
        if (!address.sslmode.empty() && address.sslmode != "verify-full")
            return fmt::format("The address asks for sslmode={}, which does not check the server's certificate. "
                               "Remove it, or add --no-verify-tls to allow that on purpose.",
                               address.sslmode);
        address.sslmode = "verify-full";
    }
    const std::string user = values.count("user") ? values["user"] + "@" : "";
    const std::string port = values.count("port") ? ":" + values["port"] : "";
    const std::string db = values.count("dbname") ? "/" + values["dbname"] : "";
    const std::string service = values.count("service") ? "service " + values["service"] + " " : "";
    // Built from chosen parts and not from the given text, so other options do not show in
    // messages: user anna, host db, port 5433 and database log give anna@db:5433/log.
    address.shown = service + user + (host.empty() ? "localhost" : host) + port + db;
    return address;
}

}  // namespace history
