#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Platform {

/// A request's outcome, filled in between frames.
struct HttpReply {
    bool done = false;
    /// Empty on success. A status of 400 or above is an error too.
    std::string error;
    std::string text;
};

/// Web requests that never make a frame wait.
class Http {
public:
    virtual ~Http() = default;

    /// Starts a GET of an http or https address. Look at the reply each frame; dropping it cancels it.
    virtual std::shared_ptr<const HttpReply> Get(const std::string& address) = 0;
    /// Moves the requests along. The host calls this once a frame.
    virtual void Poll() = 0;
};

/// Real requests, with certificates verified.
std::unique_ptr<Http> MakeSystemHttp();

/// Percent-encodes a value, so that it stays one path segment or one query value of an address.
std::string EscapeForAddress(std::string_view value);

}  // namespace Platform
