#pragma once
// A PostgreSQL server's address as the user gives it ("postgresql://user@host/db"
// or "host=... dbname=..."), checked before any connection: the tool keeps
// no password (libpq's pgpass file, a service file or a client certificate
// give it), and a server other than this computer is reached over TLS with
// its certificate verified, unless the user turns that off explicitly; a
// libpq without TLS (the Windows build's) reaches only this computer.

#include <string>
#include <variant>

namespace history {

struct ServerAddress {
    std::string conninfo;  // as given
    std::string sslmode;   // what the connection uses; empty: libpq's default (local only)
    std::string shown;     // "user@host:port/db", for messages; never a password
};

// The address, or the sentence that says what to change.
std::variant<ServerAddress, std::string> check_server_address(const std::string& given, bool unverified_tls);

}  // namespace history
