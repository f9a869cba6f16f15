/*
 * Answers HTTP requests on the test's own thread. `RunUntil` alternates between a frame and
 * `Serve`, which takes in at most one new connection, collects what each client has sent and
 * answers at most one complete request. No socket call that waits for a client may block, since
 * the frame that would make the client go on runs on the same thread.
 */
#include "Support/LoopbackServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    // The port stays zero, so the system picks a free one; `getsockname` then writes it into
    // `place` for the address below.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof place;
    auto* generic = reinterpret_cast<sockaddr*>(&place);
    if (bind(listener, generic, size) != 0 || listen(listener, 8) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
    }
    address = fmt::format("http://127.0.0.1:{}", ntohs(place.sin_port));
    // HTTP clients that honour this variable then connect directly, even where the environment
    // sets a proxy.
    setenv("no_proxy", "127.0.0.1", /*overwrite=*/1);
}

LoopbackServer::~LoopbackServer() {
    for (const auto& connection : connections) close(connection.first);
    close(listener);
}

bool LoopbackServer::RunUntil(const std::function<void()>& frame, const std::function<bool()>& done) {
    // The sleeps alone add up to at least two seconds (10,000 times 200 microseconds) before this
    // gives up.
    for (int turn = 0; turn < 10'000; ++turn) {
        if (done()) return true;
        frame();
        Serve();
        usleep(200);
    }
    return false;
}

void LoopbackServer::Serve() {
    if (const int client = accept(listener, nullptr, nullptr); client >= 0) connections[client];
    for (auto& [client, request] : connections) {
        char block[4096];
        // An accepted socket does not inherit the listener's non-blocking mode on Linux, hence the
        // flag. With nothing to read, the request stays as it is until a later turn.
        if (const ssize_t count = recv(client, block, sizeof block, MSG_DONTWAIT); count > 0)
            request.append(block, count);
        // A blank line ends the headers, so this suits requests without a body.
        if (!request.ends_with("\r\n\r\n")) continue;

        // For "GET /a?b=1 HTTP/1.1" the target starts at 4 and the next space is at 10, which
        // gives "/a?b=1".
        const size_t target = request.find(' ') + 1;
        requests.push_back(request.substr(target, request.find(' ', target) - target));
        const std::string reply = fmt::format(
            "HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body);
        // Without the flag, a client that has already hung up would end the process with SIGPIPE.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
        // `client` refers to the key inside the entry being erased, so a copy is passed. The loop
        // cannot go on from an erased entry, hence the return.
        connections.erase(int{client});
        return;
    }
}
