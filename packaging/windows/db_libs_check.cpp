// The MinGW builds of SQLite and libpq at work under Wine, before Qt is
// there: writes a row to an SQLite file and reads it back, then connects to
// a PostgreSQL server and asks it something. Says whether libpq has TLS.
// usage: db_libs_check.exe SQLITE-FILE CONNINFO
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Needs a file that has no table t yet: CREATE TABLE fails on a second run against the same file.
bool sqlite_round_trip(const char* file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::printf("sqlite: cannot open %s: %s\n", file, db ? sqlite3_errmsg(db) : "no memory");
        // A failed open can still leave a handle that holds the error text, so it is closed after
        // the message is printed; closing null does nothing.
        sqlite3_close(db);
        return false;
    }
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> owned(db, &sqlite3_close);
    char* error = nullptr;
    // json_extract turns {"a":"ok"} into ok, so a build without the JSON functions fails here.
    if (sqlite3_exec(db, "CREATE TABLE t(v TEXT); INSERT INTO t VALUES (json_extract('{\"a\":\"ok\"}', '$.a'))",
                     nullptr, nullptr, &error) != SQLITE_OK) {
        std::printf("sqlite: %s\n", error);
        sqlite3_free(error);
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    // If this fails, statement stays null and the test below counts it as not read.
    sqlite3_prepare_v2(db, "SELECT v FROM t", -1, &statement, nullptr);
    const bool read = statement && sqlite3_step(statement) == SQLITE_ROW &&
                      std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "ok";
    // Must come before owned closes the database, as sqlite3_close refuses while a statement is
    // open.
    sqlite3_finalize(statement);
    std::printf("sqlite %s: %s\n", sqlite3_libversion(), read ? "wrote and read back a row" : "read back nothing");
    return read;
}

bool postgres_query(const char* conninfo) {
    std::unique_ptr<PGconn, decltype(&PQfinish)> conn(PQconnectdb(conninfo), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK) {
        // No newline here, since libpq's message brings its own.
        std::printf("libpq: no connection: %s", PQerrorMessage(conn.get()));
        return false;
    }
    std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(conn.get(), "SELECT 6 * 7"), &PQclear);
    // Results come as text, hence the comparison with "42".
    const bool answered = PQresultStatus(result.get()) == PGRES_TUPLES_OK && std::string(PQgetvalue(result.get(), 0, 0)) == "42";
    // A null connection asks about libpq itself, so the answer doesn't depend on whether this
    // session is encrypted. It is only printed and doesn't affect the result.
    const char* tls = PQsslAttribute(nullptr, "library");
    std::printf("libpq %d: connected to server %d, %s; TLS: %s\n", PQlibVersion(), PQserverVersion(conn.get()),
                answered ? "it answered" : "no answer", tls ? tls : "none");
    return answered;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::puts("usage: db_libs_check.exe SQLITE-FILE CONNINFO");
        return 2;
    }
    // Both checks run before their results are combined, so a failure in SQLite still leaves a
    // report on libpq.
    const bool sqlite_ok = sqlite_round_trip(argv[1]);
    const bool postgres_ok = postgres_query(argv[2]);
    return sqlite_ok && postgres_ok ? 0 : 1;
}
