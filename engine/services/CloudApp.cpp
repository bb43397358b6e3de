/*
 * Answers dependency checks with a locally set status, by posting the callbacks to the service
 * worker. While checks are held, callbacks collect in the shared state, and releasing them posts
 * each one. The mutex guards that state and is let go before posting.
 */
#include "engine/services/CloudApp.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/services/ServiceWorker.h"

namespace engine {
namespace {

struct AppState {
    std::mutex mutex;
    DependencyStatus status = DependencyStatus::Available;
    bool held = false;
    std::vector<CloudApp::CheckCallback> waiting;
};

AppState& AppData() {
    static AppState s;
    return s;
}

void Answer(CloudApp::CheckCallback done, DependencyStatus status) {
    ServiceWorker::Post([done = std::move(done), status] {
        // An empty callback is accepted and simply skipped here.
        if (done) done(status);
    });
}

}  // namespace

void CloudApp::CheckAndFixDependenciesAsync(CheckCallback done) {
    AppState& s = AppData();
    DependencyStatus status;
    {
        std::lock_guard lock(s.mutex);
        if (s.held) {
            s.waiting.push_back(std::move(done));
            return;
        }
        // The status is fixed now; changing it later does not alter an answer already posted.
        status = s.status;
    }
    Answer(std::move(done), status);
}

std::string CloudApp::DefaultAppName() {
    return "[DEFAULT]";
}

void CloudApp::SetDependencyStatus(DependencyStatus status) {
    std::lock_guard lock(AppData().mutex);
    AppData().status = status;
}

void CloudApp::HoldChecks(bool held) {
    AppState& s = AppData();
    std::vector<CheckCallback> release;
    DependencyStatus status;
    {
        std::lock_guard lock(s.mutex);
        s.held = held;
        // Swapping empties the waiting list under the lock, so no callback can be released twice.
        // Held checks answer with the status at release, not the one at the time they were made.
        if (!held) release.swap(s.waiting);
        status = s.status;
    }
    for (auto& done : release)
        Answer(std::move(done), status);
}

int CloudApp::PendingChecks() {
    std::lock_guard lock(AppData().mutex);
    return static_cast<int>(AppData().waiting.size());
}

void CloudApp::Reset() {
    std::lock_guard lock(AppData().mutex);
    AppData().status = DependencyStatus::Available;
    AppData().held = false;
    // Waiting callbacks are discarded here without being called.
    AppData().waiting.clear();
}

}  // namespace engine
