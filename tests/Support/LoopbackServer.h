#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

/// A real HTTP server on the loopback interface. It answers only inside `RunUntil`, between the test's
/// frames, so a frame that waited for the network would never end.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;

    /// "http://127.0.0.1:PORT".
    const std::string& Address() const { return address; }
    /// Runs `frame` and serves requests in turn until `done` holds; false when it never does.
    bool RunUntil(const std::function<void()>& frame, const std::function<bool()>& done);

    /// What every request is answered with.
    int status = 200;
    std::string body;
    /// The path and query of each request so far.
    std::vector<std::string> requests;

private:
    void Serve();

    int listener;
    std::string address;
    /// What each open connection has sent.
    std::map<int, std::string> connections;
};
