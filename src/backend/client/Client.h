#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "backend/protocol/Messages.h"
#include "backend/protocol/Transport.h"

namespace driftline::backend {

/// What goes wrong with one request on purpose.
struct Fault {
    std::optional<ErrorCode> error;  ///< Answered in place of the service's answer.
    bool reachesService = false;     ///< With either: the request is carried out and only its answer is lost.
    int delayFrames = 0;
    std::optional<Answer> answer;  ///< Like `error`, for an answer of another kind.
};

/// The game's end of the service. A worker thread sends requests in order; `Deliver` runs their callbacks.
/// Everything public is for one thread.
class Client {
public:
    using ErrorHandler = std::function<void(const Error&)>;

    explicit Client(std::unique_ptr<Transport> transport);
    /// Drops whatever has not been sent; `Flush` first to wait for it.
    ~Client();

    template <class R>
    void Send(R request, std::function<void(const typename R::Response&)> onSuccess, ErrorHandler onError) {
        Enqueue(std::move(request),
                [onSuccess = std::move(onSuccess), onError = std::move(onError)](const Answer& answer) {
                    if (const Error* error = std::get_if<Error>(&answer)) return onError(*error);
                    onSuccess(std::get<typename R::Response>(answer));
                });
    }

    /// Call once a frame: runs the callbacks of the answered requests among those sent before this call.
    void Deliver();
    /// Waits until the service has answered every request; false if that takes longer. Runs no callback.
    bool Flush(std::chrono::milliseconds patience);
    /// Forgets the session and every callback. Requests already made still reach the service.
    void Reset();

    std::string gameToken;
    /// `Deliver` waits for the service, so every answer comes exactly one frame later. For a virtual clock.
    bool lockstep = false;
    /// Real seconds that `Deliver` has spent waiting for the service in lockstep.
    double LockstepWaitSeconds() const { return lockstepWait_.count(); }
    /// Sees every request as it is made, and may spoil it.
    std::function<Fault(const Request&)> injectFault;
    /// Is told each operation and its outcome, never their contents.
    std::function<void(const std::string&)> log;

private:
    struct Call;

    void Enqueue(Request request, std::function<void(const Answer&)> onAnswer);
    std::shared_ptr<Call> TakeDueCall();
    void Work();

    std::unique_ptr<Transport> transport_;
    std::string accessToken_;
    std::deque<std::shared_ptr<Call>> awaited_;
    long frame_ = 0;
    std::chrono::duration<double> lockstepWait_{0};

    std::mutex mutex_;  // Guards the two members below and each call's answer.
    std::deque<std::shared_ptr<Call>> unanswered_;
    bool stopping_ = false;
    std::condition_variable changed_;
    std::thread worker_;
};

}  // namespace driftline::backend
