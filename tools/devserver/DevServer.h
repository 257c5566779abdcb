#pragma once

// The development server: a stand-in for the servers of the main road, on 127.0.0.1, with its
// state in SQLite (Store.h) and its starting data in fixture.json beside this file. It is a
// development and test tool, not a game server: it knows the road a new player takes and
// refuses every other request.
//
//   HTTP:  GET  /serverlist              the fixture's servers and the announced client version
//          POST /User/Register           accounts, kept in memory for the run
//          POST /user/getToken           the token login; its signature is checked with the
//                                        shipped development key
//          POST /<scope>/SdkLogin.jsp    the session validation: token, account and roles
//          GET  /getPatchUrl.jsp         a patch to the announced version when it is newer
//   Game:  LOGIN, RELOGIN, CREATE_ROLE, the table digests (the notice table is always sent
//          afresh, with the fixture's notices current), the five lists of owned objects, the
//          profile; the tutorial (its battle, GUIDE_VERIFY and the step ids requests carry);
//          campaign chapters, passes, fights, sweeps and star awards; deploying, positions,
//          wearing and strengthening equipment; using items; the item shop; mail; world chat
//          (pushed to every connected role); daily tasks. Changes are pushed as the client's
//          item-change, profile and red-dot pushes. Any other request is refused with an error
//          reply, and so is one the rules or a failed write refuse (nothing of it is kept).
//
//   DevServer server({.httpPort = 0, .gamePort = 0, .assetsFolder = "assets/", ...});
//   server.httpPort();   // the ports actually taken (0 asks for free ones)

#include <memory>
#include <optional>
#include <string>

namespace devserver {

struct Options {
    int httpPort = 8080;
    int gamePort = 8091;
    // The shipped assets: the table digests, the version data and the development key.
    std::string assetsFolder;
    // The fixture data file.
    std::string fixtureFile;
    // Where the database lives (made on first start).
    std::string dataFolder = "debugruntime/devserver";
    // The client version the server list announces; the shipped one when not given. A higher
    // one is offered as a patch that only raises the version data.
    std::optional<int> clientVersion;
    // Where the request lines go (no password, no token); nothing: standard output.
    bool quiet = false;
};

class DevServer {
  public:
    // Throws std::runtime_error when a port is taken or a file cannot be read.
    explicit DevServer(const Options& options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    int httpPort() const;
    int gamePort() const;
    std::string databasePath() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
