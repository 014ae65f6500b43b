// A server address is checked before any connection: no password, and TLS
// with the certificate verified for any host but this computer.
#include <gtest/gtest.h>

#include "history/server_address.h"

namespace {

TEST(ServerAddress, RemoteHostsGetVerifiedTlsUnlessTurnedOffAndPasswordsAreRefused) {
    struct Case {
        std::string given;
        bool unverified;
        std::string sslmode;  // empty: libpq's default
        std::string refusal;  // part of the refusal; empty: taken
    };
    const Case cases[] = {
        {"postgresql://anna@db.example.com/lintaro", false, "verify-full", ""},
        {"postgresql://anna@db.example.com/lintaro?sslmode=require", false, "", "sslmode=require"},
        {"postgresql://anna@db.example.com/lintaro?sslmode=disable", true, "disable", ""},
        {"postgresql://anna@127.0.0.1:5433/lintaro", false, "", ""},
        {"host=localhost dbname=lintaro", false, "", ""},
        {"host=/run/postgresql dbname=lintaro", false, "", ""},
        {"host=127.0.0.1,db.example.com dbname=lintaro", false, "verify-full", ""},
        {"service=company", false, "verify-full", ""},
        {"postgresql://anna:secret@db.example.com/lintaro", false, "", "pgpass"},
        {"host=localhost password=secret", true, "", "password"},
        {"postgresql://[broken", false, "", "not one PostgreSQL takes"},
    };
    for (const Case& c : cases) {
        const auto checked = history::check_server_address(c.given, c.unverified);
        if (c.refusal.empty()) {
            ASSERT_TRUE(std::holds_alternative<history::ServerAddress>(checked)) << c.given;
            const auto& address = std::get<history::ServerAddress>(checked);
            EXPECT_EQ(address.sslmode, c.sslmode) << c.given;
            EXPECT_EQ(address.shown.find("secret"), std::string::npos);
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(checked)) << c.given;
            EXPECT_NE(std::get<std::string>(checked).find(c.refusal), std::string::npos) << std::get<std::string>(checked);
            EXPECT_EQ(std::get<std::string>(checked).find("secret"), std::string::npos);
        }
    }
}

}  // namespace
