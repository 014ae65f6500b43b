#include "pg_server.h"

#include <arpa/inet.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace history_test {

namespace {

const std::string BIN = "/usr/lib/postgresql/15/bin/";

// A port the kernel gives out free on 127.0.0.1.
int free_port() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    return ntohs(address.sin_port);
}

// Runs a command as the postgres user when we are root; its exit status.
int as_postgres(const std::string& command) {
    const std::string line = geteuid() == 0 ? "runuser -u postgres -- " + command : command;
    return std::system((line + " >/dev/null 2>&1").c_str());
}

using Connection = std::unique_ptr<PGconn, decltype(&PQfinish)>;

}  // namespace

PgServer::PgServer() {
    char name[] = "/tmp/lintaro-pg-XXXXXX";
    if (mkdtemp(name) == nullptr) {
        failure_ = "no temporary folder";
        return;
    }
    folder_ = name;
    if (geteuid() == 0) {
        const passwd* postgres = getpwnam("postgres");
        if (postgres == nullptr || chown(name, postgres->pw_uid, postgres->pw_gid) != 0) {
            failure_ = "no postgres user to run the server as";
            return;
        }
    }
    port_ = free_port();
    const std::string data = folder_ + "/data";
    if (as_postgres(BIN + "initdb -D " + data + " -A trust -U postgres -E UTF8 --no-sync") != 0) {
        failure_ = "initdb failed";
        return;
    }
    const std::string options = "-c listen_addresses=127.0.0.1 -c port=" + std::to_string(port_) +
                                " -c unix_socket_directories=" + folder_ + " -c fsync=off";
    if (as_postgres(BIN + "pg_ctl -D " + data + " -l " + folder_ + "/log -w -t 60 -o '" + options + "' start") != 0) {
        failure_ = "pg_ctl start failed; see " + folder_ + "/log";
        return;
    }
    running_ = true;
    failure_ = run("postgres", "CREATE DATABASE lintaro");
    if (!failure_.empty()) running_ = false;
}

PgServer::~PgServer() {
    if (!folder_.empty()) {
        as_postgres(BIN + "pg_ctl -D " + folder_ + "/data -m immediate -w stop");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

std::string PgServer::url(const std::string& user, const std::string& db) const {
    return "postgresql://" + user + "@127.0.0.1:" + std::to_string(port_) + "/" + db;
}

std::string PgServer::run(const std::string& db, const std::string& sql, const std::string& user) const {
    Connection conn(PQconnectdb(url(user, db).c_str()), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK) return PQerrorMessage(conn.get());
    std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(conn.get(), sql.c_str()), &PQclear);
    const auto status = PQresultStatus(result.get());
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return "";
    return PQresultErrorMessage(result.get());
}

std::vector<std::string> PgServer::column(const std::string& db, const std::string& sql) const {
    Connection conn(PQconnectdb(url("postgres", db).c_str()), &PQfinish);
    std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(conn.get(), sql.c_str()), &PQclear);
    std::vector<std::string> values;
    for (int row = 0; row < PQntuples(result.get()); ++row) values.push_back(PQgetvalue(result.get(), row, 0));
    return values;
}

}  // namespace history_test
