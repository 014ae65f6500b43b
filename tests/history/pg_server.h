#pragma once
// A real PostgreSQL server for one test program: initdb into a temporary
// folder and pg_ctl on a free loopback port, run as the `postgres` system
// user (initdb refuses root), stopped through its own data folder at the end.

#include <string>
#include <vector>

namespace history_test {

class PgServer {
public:
    PgServer();
    ~PgServer();
    PgServer(const PgServer&) = delete;
    PgServer& operator=(const PgServer&) = delete;

    bool running() const { return running_; }
    const std::string& failure() const { return failure_; }
    int port() const { return port_; }

    // "postgresql://USER@127.0.0.1:PORT/DB"
    std::string url(const std::string& user, const std::string& db) const;

    // Runs SQL as user (the superuser by default) in db; the server's error text, or empty.
    std::string run(const std::string& db, const std::string& sql, const std::string& user = "postgres") const;
    // The first column of a query's rows, as the superuser.
    std::vector<std::string> column(const std::string& db, const std::string& sql) const;

private:
    std::string folder_;
    int port_ = 0;
    bool running_ = false;
    std::string failure_;
};

}  // namespace history_test
