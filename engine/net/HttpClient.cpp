/*
 * Runs HTTP requests through libcurl, either in the background on one worker thread or blocking in
 * Perform. Send checks the URL, wraps the request in a Transfer and hands it to the worker under a
 * mutex. The worker alone drives the multi handle and the active map, looping over new requests,
 * cancellations, network progress, completions and deadlines. A background request leaves through
 * Impl::Finish, which frees the transfer and then calls back on the worker thread.
 * SendToMainThread adds a hop that posts the result to a main-thread queue.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

void GlobalInit() {
    // call_once makes simultaneous first callers wait until libcurl's global set-up is done.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One transfer: the request, the libcurl handle and what has been read so far.
struct Transfer {
    std::uint64_t id = 0;
    HttpRequest request;
    HttpClient::Callback callback;
    CURL* easy = nullptr;
    // libcurl does not copy this list, so it has to outlive the use of the easy handle.
    curl_slist* headers = nullptr;
    std::size_t bodyOffset = 0;
    SteadyClock::time_point startedAt;
    std::optional<SteadyClock::time_point> sentAt;
    std::string responseBody;
    // libcurl keeps the address of this buffer and of the Transfer itself, so a configured
    // Transfer must stay where it is. The worker moves only the unique_ptr, never the object.
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle goes first because it still refers to the header list. It must already
        // be out of the multi handle, which Finish sees to.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    // Until the request is sent, both limits together count from the start; afterwards only the
    // response limit counts, from the moment of sending. With limits of 5000 and 10000 ms the
    // first deadline is 15 s after the start, but a request sent after 2 s must be answered by 12
    // s. Negative limits count as 0.
    SteadyClock::time_point Deadline() const {
        const auto response = std::chrono::milliseconds(std::max(0, request.responseTimeoutMs));
        if (sentAt) return *sentAt + response;
        return startedAt + std::chrono::milliseconds(std::max(0, request.connectTimeoutMs)) +
               response;
    }
};

std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<Transfer*>(user)->responseBody.append(data, size * count);
    // Any other count than the one received would make libcurl abort the transfer with a write
    // error.
    return size * count;
}

std::size_t OnRead(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    // Hands out the next slice of the body: 10 bytes through a buffer of 4 go as 4, 4 and 2.
    const std::size_t n = std::min(size * count, t.request.body.size() - t.bodyOffset);
    std::copy_n(t.request.body.data() + t.bodyOffset, n, buffer);
    t.bodyOffset += n;
    // The response clock starts when the last byte has been given to libcurl, so a slow upload is
    // not charged to the response limit alone.
    if (t.bodyOffset == t.request.body.size() && !t.sentAt) t.sentAt = SteadyClock::now();
    return n;
}

// Called once the connection is up, just before the request goes out.
int OnPrerequest(void* user, char*, char*, int, int) {
    auto& t = *static_cast<Transfer*>(user);
    // With an empty body there is no last byte for OnRead to notice, so the request counts as sent
    // here.
    if (t.request.body.empty() && !t.sentAt) t.sentAt = SteadyClock::now();
    return CURL_PREREQFUNC_OK;
}

// Sets every option; throws when libcurl refuses one.
void Configure(Transfer& t) {
    // Stored in the Transfer at once, so that when a later option throws, the destructor still
    // frees the handle.
    t.easy = curl_easy_init();
    if (!t.easy) throw std::runtime_error("cannot create an HTTP transfer");
    CURL* e = t.easy;
    const HttpRequest& r = t.request;
    auto set = [](CURLcode code) {
        if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
    };
    set(curl_easy_setopt(e, CURLOPT_URL, r.url.c_str()));
    set(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
    set(curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
    set(curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L));
    set(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
    set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L));
    set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L));
    set(curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(std::max(1, r.connectTimeoutMs))));
    set(curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer));
    set(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnWrite));
    set(curl_easy_setopt(e, CURLOPT_WRITEDATA, &t));
    set(curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, OnPrerequest));
    set(curl_easy_setopt(e, CURLOPT_PREREQDATA, &t));
    set(curl_easy_setopt(e, CURLOPT_PRIVATE, &t));
    if (!r.keepAlive) set(curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L));

    if (r.method == "GET") {
        set(curl_easy_setopt(e, CURLOPT_HTTPGET, 1L));
    } else if (r.method == "HEAD") {
        set(curl_easy_setopt(e, CURLOPT_NOBODY, 1L));
    } else {
        set(curl_easy_setopt(e, CURLOPT_POST, 1L));
        set(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(r.body.size())));
        set(curl_easy_setopt(e, CURLOPT_READFUNCTION, OnRead));
        set(curl_easy_setopt(e, CURLOPT_READDATA, &t));
        // CUSTOMREQUEST replaces only the verb; a PUT, for example, still sends its body through
        // the POST set-up above.
        if (r.method != "POST") set(curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str()));
    }

    auto add = [&](const std::string& line) {
        // On failure the append returns null and leaves the old list intact, so t.headers is
        // replaced only on success and the destructor can free what was built so far.
        curl_slist* next = curl_slist_append(t.headers, line.c_str());
        if (!next) throw std::runtime_error("cannot add an HTTP header");
        t.headers = next;
    };
    for (const auto& [name, value] : r.headers)
        add(name + ": " + value);
    // A header name with nothing after the colon tells libcurl to leave out the header it would
    // add itself.
    add("Expect:");  // no 100-continue round trip
    if (!r.keepAlive) add("Connection: close");
    set(curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers));
}

// Any HTTP answer counts as completed, a 404 or 500 included, so callers have to look at status
// too. The body is moved out, which is why this may be called only once for a transfer.
HttpResponse Outcome(Transfer& t, CURLcode code) {
    HttpResponse res;
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        res.completed = true;
        res.status = static_cast<int>(status);
        res.body = std::move(t.responseBody);
    } else {
        // The buffer holds the detailed message when libcurl wrote one; otherwise the general text
        // for the code is used.
        res.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
        res.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    }
    return res;
}

void RunCallback(const HttpClient::Callback& callback, const HttpResponse& res) {
    if (!callback) return;
    // An exception leaving the worker's thread function would end the whole program, so it is
    // logged here instead.
    try {
        callback(res);
    } catch (const std::exception& e) {
        Log::Errorf("HTTP callback failed: {}", e.what());
    } catch (...) {
        Log::Error("HTTP callback failed");
    }
}

}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::thread worker;

    mutable std::mutex mutex;
    // This list, cancels and stopping are what other threads share with the worker, and they are
    // touched only under the mutex.
    std::vector<std::unique_ptr<Transfer>> incoming;
    std::vector<std::uint64_t> cancels;
    bool stopping = false;
    std::atomic<std::uint64_t> nextId{1};
    std::atomic<std::size_t> inFlight{0};

    // Worker-only state.
    std::map<std::uint64_t, std::unique_ptr<Transfer>> active;

    Impl() {
        GlobalInit();
        multi = curl_multi_init();
        if (!multi) throw std::runtime_error("cannot start the HTTP client");
        // Started last, because Run uses the multi handle straight away.
        worker = std::thread([this] { Run(); });
    }

    ~Impl() {
        {
            // The order matters: the flag is set, the wake-up ends the worker's sleep, and the
            // multi handle is freed only after join, since Run uses it until it returns.
            // Destruction therefore waits for the callbacks of everything still open.
            std::lock_guard lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        worker.join();
        curl_multi_cleanup(multi);
    }

    void Submit(std::unique_ptr<Transfer> t) {
        {
            std::lock_guard lock(mutex);
            incoming.push_back(std::move(t));
        }
        ++inFlight;
        // Cuts short the poll in Run, which could otherwise delay the new request by up to 100 ms.
        curl_multi_wakeup(multi);
    }

    void RequestCancel(std::uint64_t id) {
        {
            std::lock_guard lock(mutex);
            // Nothing is checked here; an id that is unknown or already finished is ignored later
            // by Finish.
            cancels.push_back(id);
        }
        curl_multi_wakeup(multi);
    }

    void Finish(std::unique_ptr<Transfer> t, const HttpResponse& res) {
        // The handle must leave the multi handle before the reset below cleans it up. It is null
        // for a transfer that was never configured, such as one still queued at shutdown.
        if (t->easy) curl_multi_remove_handle(multi, t->easy);
        // The callback is taken out so that the transfer can be freed and the count lowered before
        // it runs; called from inside it, InFlight no longer includes this request.
        const Callback callback = std::move(t->callback);
        t.reset();
        --inFlight;
        RunCallback(callback, res);
    }

    void Finish(std::uint64_t id, const HttpResponse& res) {
        auto it = active.find(id);
        // Makes a second ending harmless: when a transfer completes and a cancel for it arrives
        // afterwards, only the first one calls back.
        if (it == active.end()) return;
        auto t = std::move(it->second);
        active.erase(it);
        Finish(std::move(t), res);
    }

    static HttpResponse Failure(std::string error, bool timedOut = false, bool cancelled = false) {
        HttpResponse res;
        res.error = std::move(error);
        res.timedOut = timedOut;
        res.cancelled = cancelled;
        return res;
    }

    void Start(std::unique_ptr<Transfer> t) {
        try {
            Configure(*t);
            t->startedAt = SteadyClock::now();
            const CURLMcode code = curl_multi_add_handle(multi, t->easy);
            if (code != CURLM_OK) throw std::runtime_error(curl_multi_strerror(code));
        } catch (const std::exception& e) {
            // A set-up failure is reported through the callback like a network failure, since Send
            // has already returned to its caller or may do so at any time.
            Finish(std::move(t), Failure(e.what()));
            return;
        }
        const std::uint64_t id = t->id;
        active.emplace(id, std::move(t));
    }

    void ReadCompletions() {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            if (!t) continue;
            // Read before Finish, because removing the easy handle makes msg invalid.
            const CURLcode code = msg->data.result;
            Finish(t->id, Outcome(*t, code));
        }
    }

    // Aborts what is past its deadline; answers how long the loop may sleep.
    int ExpireAndNextWaitMs() {
        const auto now = SteadyClock::now();
        // Expired ids are collected first, because Finish erases from the map this loop walks.
        std::vector<std::uint64_t> expired;
        auto wait = std::chrono::milliseconds(100);
        for (const auto& [id, t] : active) {
            const auto deadline = t->Deadline();
            if (deadline <= now) {
                expired.push_back(id);
            } else {
                // Sleeps until the nearest deadline but at most 100 ms. Rounding up avoids waking
                // just before it: deadlines 40.2 and 250 ms away give 41.
                wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(deadline - now));
            }
        }
        for (std::uint64_t id : expired) {
            const auto& t = *active.at(id);
            const int limit = t.request.responseTimeoutMs;
            // Runs on the worker thread, before the completion callback. The reference t is dead
            // once Finish has run.
            if (t.request.onTimeout) t.request.onTimeout();
            Finish(id,
                   Failure(fmt::format("request aborted: no response within {} ms", limit), true));
        }
        return static_cast<int>(std::max<std::int64_t>(1, wait.count()));
    }

    void Run() {
        for (;;) {
            std::vector<std::unique_ptr<Transfer>> fresh;
            std::vector<std::uint64_t> cancelled;
            bool stop = false;
            {
                // The lock covers only the swaps. Callbacks run without it, so they may call Send
                // or Cancel without a deadlock.
                std::lock_guard lock(mutex);
                fresh.swap(incoming);
                cancelled.swap(cancels);
                stop = stopping;
            }
            if (stop) {
                // Both queued and running requests are answered as cancelled, so the pending
                // cancel list needs no separate handling.
                for (auto& t : fresh)
                    Finish(std::move(t), Failure("HTTP client shut down", false, true));
                while (!active.empty())
                    Finish(active.begin()->first, Failure("HTTP client shut down", false, true));
                return;
            }
            // New requests start before cancels are applied. In the other order, a request sent
            // and cancelled between two rounds would not be in active yet, and would run in spite
            // of the cancel.
            for (auto& t : fresh)
                Start(std::move(t));
            for (std::uint64_t id : cancelled)
                Finish(id, Failure("request cancelled", false, true));

            int running = 0;
            curl_multi_perform(multi, &running);
            // Completions are taken before deadlines are checked, so a response that finished in
            // this round is not reported as a timeout.
            ReadCompletions();
            const int waitMs = ExpireAndNextWaitMs();
            // Sleeps until a socket is ready, a wake-up comes or waitMs has passed.
            curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
        }
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}

HttpClient::HttpClient(World& world)
    : impl_(std::make_unique<Impl>()), mainThread_(world.mainThread()) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
HttpClient::~HttpClient() = default;

void HttpClient::ValidateUrl(std::string_view url) {
    GlobalInit();
    CURLU* handle = curl_url();
    if (!handle) throw std::runtime_error("cannot parse URLs");
    const std::string text(url);
    // Without flags, libcurl does not guess a scheme, so "example.com/a" is refused.
    const CURLUcode parsed = curl_url_set(handle, CURLUPART_URL, text.c_str(), 0);
    char* scheme = nullptr;
    char* host = nullptr;
    std::string problem;
    if (parsed != CURLUE_OK) {
        problem = curl_url_strerror(parsed);
    } else if (curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
               (std::string_view(scheme) != "http" && std::string_view(scheme) != "https")) {
        problem = "only http and https are supported";
    } else if (curl_url_get(handle, CURLUPART_HOST, &host, 0) != CURLUE_OK || !*host) {
        problem = "no host";
    }
    // Both strings belong to the caller and may still be null, which curl_free accepts. Everything
    // is freed before the throw below.
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(handle);
    if (!problem.empty()) throw std::invalid_argument("invalid URL \"" + text + "\": " + problem);
}

std::uint64_t HttpClient::Send(HttpRequest request, Callback onWorker) {
    // A bad URL throws on the calling thread before anything is queued, and the callback is then
    // never called.
    ValidateUrl(request.url);
    auto t = std::make_unique<Transfer>();
    t->id = impl_->nextId++;
    t->request = std::move(request);
    t->callback = std::move(onWorker);
    // Read before the transfer is handed over, as the worker may finish and free it at once. For
    // the same reason the callback can run before the caller has received the id.
    const std::uint64_t id = t->id;
    impl_->Submit(std::move(t));
    return id;
}

std::uint64_t HttpClient::SendToMainThread(HttpRequest request, Callback onMain) {
    // Held weakly, so a pending request does not keep the queue alive; if the queue is gone when
    // the result arrives, the result is dropped. The response is copied into the posted call
    // because it lives only as long as the worker's callback.
    std::weak_ptr<MainThreadQueue> queue = mainThread_;
    if (queue.expired() && World::HasCurrent()) queue = World::Current().mainThread();
    if (queue.expired()) throw std::logic_error("no main-thread queue to deliver HTTP results to");
    return Send(std::move(request), [queue, onMain = std::move(onMain)](const HttpResponse& res) {
        if (auto q = queue.lock()) q->Post([onMain, res] { onMain(res); });
    });
}

void HttpClient::Cancel(std::uint64_t id) {
    // Only asks for the cancel. The callback still runs, with cancelled set, or with the real
    // result if the transfer finished first.
    impl_->RequestCancel(id);
}

std::size_t HttpClient::InFlight() const {
    return impl_->inFlight.load();
}

HttpResponse HttpClient::Perform(const HttpRequest& request) {
    ValidateUrl(request.url);
    // May live on the stack because curl_easy_perform returns only when the transfer is over. A
    // bad URL throws above, while a set-up failure comes back as a response.
    Transfer t;
    t.request = request;
    try {
        Configure(t);
    } catch (const std::exception& e) {
        return Impl::Failure(e.what());
    }
    // One limit covers the whole blocking call instead of the two-stage Deadline: 3000 and 5000 ms
    // give 8000. It is at least 1, since 0 would mean no limit to libcurl.
    const long total = static_cast<long>(std::max(1, request.connectTimeoutMs) +
                                         std::max(0, request.responseTimeoutMs));
    curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, total);
    const CURLcode code = curl_easy_perform(t.easy);
    if (code == CURLE_OPERATION_TIMEDOUT && request.onTimeout) request.onTimeout();
    return Outcome(t, code);
}

}  // namespace engine
