/*
 * Runs GET requests on one curl multi handle, which moves only when `Poll` is called. `Get` starts
 * a `Transfer` and hands out the reply they share; `Poll` lets curl work, marks the finished
 * replies, then drops the transfers that are done or that the caller has let go of. Nothing here
 * is locked, so `Get`, `Poll` and the reading of replies belong on one thread.
 */
#include "Platform/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <list>

namespace Platform {
namespace {

constexpr long timeoutSeconds = 30;
constexpr long maxRedirects = 5;
constexpr size_t maxReplyBytes = 16 << 20;

class Transfer {
public:
    Transfer(CURLM* multi, const std::string& address) : multi(multi) {
        CURL* request = easy.get();
        curl_easy_setopt(request, CURLOPT_URL, address.c_str());
        curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR,
                         address.starts_with("https") ? "https" : "http,https");
        curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(request, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(request, CURLOPT_TIMEOUT, timeoutSeconds);
        curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
        // Cancelling must not wait for a name lookup that hangs.
        curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(request, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(request, CURLOPT_WRITEDATA, reply.get());
        curl_easy_setopt(request, CURLOPT_PRIVATE, this);
        if (curl_multi_add_handle(multi, request) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }
    // The handle has to leave `multi` before `easy` frees it. Taking it out is also what cancels a
    // request still under way.
    ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }

    void Finish(CURLcode result) {
        reply->done = true;
        if (result != CURLE_OK) reply->error = *errorText ? errorText : curl_easy_strerror(result);
    }
    // One reference is the transfer's own, so a count of 1 means that the caller has dropped the
    // reply.
    bool Wanted() const { return !reply->done && reply.use_count() > 1; }

    const std::shared_ptr<HttpReply> reply = std::make_shared<HttpReply>();

private:
    static size_t Receive(char* bytes, size_t, size_t count, HttpReply* reply) {
        // Taking fewer bytes than offered makes curl fail the transfer, so a reply longer than 16
        // MiB ends as an error.
        if (reply->text.size() + count > maxReplyBytes) return 0;
        reply->text.append(bytes, count);
        return count;
    }

    CURLM* multi;
    char errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<CURL, void (*)(CURL*)> easy{curl_easy_init(), curl_easy_cleanup};
};

class SystemHttp : public Http {
public:
    std::shared_ptr<const HttpReply> Get(const std::string& address) override {
        if (!multi) {
            static const CURLcode once [[maybe_unused]] = curl_global_init(CURL_GLOBAL_DEFAULT);
            multi.reset(curl_multi_init());
        }
        // curl holds pointers to the transfer and its error text, so it is built in place in a
        // list, which never moves its elements.
        return transfers.emplace_back(multi.get(), address).reply;
    }

    void Poll() override {
        if (transfers.empty()) return;
        int remaining = 0;
        curl_multi_perform(multi.get(), &remaining);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
        }
        // This waits until the loop is over, because removing a handle invalidates the message
        // that curl gave out for it.
        transfers.remove_if([](const Transfer& transfer) { return !transfer.Wanted(); });
    }

private:
    // Declared before `transfers` so that it is destroyed after them: their destructors still use
    // it.
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{nullptr, curl_multi_cleanup};
    std::list<Transfer> transfers;
};

}  // namespace

std::unique_ptr<Http> MakeSystemHttp() { return std::make_unique<SystemHttp>(); }

std::string EscapeForAddress(std::string_view value) {
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char byte : value) {
        // A space becomes %20 and a slash %2F. The cast keeps bytes from 0x80 up positive, so that
        // an escape has exactly two digits.
        escaped += plain.find(byte) != plain.npos ? std::string(1, byte)
                                                  : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return escaped;
}

}  // namespace Platform
