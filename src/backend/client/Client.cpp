/*
 * Passes requests from the game's thread to one worker and brings the answers back. Each call is
 * shared by two queues: `unanswered_` feeds the worker, `awaited_` keeps the call until its
 * callback is due. `Enqueue` fills both, `Work` performs the calls in order and stores their
 * answers, and `Deliver` runs the callbacks on the caller's thread. `awaited_`, the frame count
 * and the access token belong to that thread and need no lock.
 */
#include "backend/client/Client.h"

#include <algorithm>
#include <csignal>

#include "backend/protocol/Wire.h"

namespace driftline::backend {

// The worker reads the request, tokens and fault without the lock, so they must not change once
// the call is queued.
struct Client::Call {
    Request request;
    // Fixed when the request is made, so that a later login can't turn it to another account.
    std::string accessToken;
    std::string gameToken;
    Fault fault;
    long dueFrame = 0;
    std::function<void(const Answer&)> onAnswer;
    std::optional<Answer> answer;

    Answer Perform(Transport& transport) const {
        Answer received;
        // Without a fault the request is sent. With one it is sent only if `reachesService` is
        // set, and what comes back is then discarded.
        if ((!fault.error && !fault.answer) || fault.reachesService) {
            const WireRequest wire{std::string(OperationOf(request)), EncodeRequest(request), gameToken, accessToken};
            received = DecodeAnswer(request, transport.Exchange(wire));
        }
        if (fault.error) return Error{*fault.error, "Injected fault"};
        return fault.answer.value_or(received);
    }
};

// `worker_` is the last member, so all that `Work` uses exists before the thread starts.
Client::Client(std::unique_ptr<Transport> transport) : transport_(std::move(transport)), worker_([this] { Work(); }) {}

Client::~Client() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // Comes after `stopping_` is set: a worker freed from its exchange then leaves instead of
    // starting the next call.
    transport_->Interrupt();
    worker_.join();
}

void Client::Enqueue(Request request, std::function<void(const Answer&)> onAnswer) {
    const Fault fault = injectFault ? injectFault(request) : Fault{};
    // `Deliver` counts the frame up first, so a call made at frame 10 is due at 11, or at 13 with
    // a delay of 2. A request sent by a callback is thus never delivered in the same `Deliver`.
    auto call = std::make_shared<Call>(Call{std::move(request), accessToken_, gameToken, fault,
                                            frame_ + 1 + fault.delayFrames, std::move(onAnswer), std::nullopt});
    awaited_.push_back(call);
    {
        std::lock_guard lock(mutex_);
        unanswered_.push_back(std::move(call));
    }
    changed_.notify_all();
}

void Client::Deliver() {
    ++frame_;
    if (lockstep) {
        const auto start = std::chrono::steady_clock::now();
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return unanswered_.empty(); });
        lockstepWait_ += std::chrono::steady_clock::now() - start;
    }
    // One at a time, since a callback may send or reset.
    while (const std::shared_ptr<Call> call = TakeDueCall()) {
        const Error* error = std::get_if<Error>(&*call->answer);
        if (log) log(std::string(OperationOf(call->request)) + ": " + (error ? NameOf(error->code) : "ok"));
        // Stored before the callback runs, so that requests the callback sends already carry the
        // new token.
        if (const auto* session = std::get_if<Session>(&*call->answer)) accessToken_ = session->accessToken;
        call->onAnswer(*call->answer);
    }
}

// Takes the earliest sent call that is both answered and due, so a delayed one doesn't hold up
// those behind it. The call leaves `awaited_` before its callback runs; otherwise a callback that
// calls `Reset` would destroy itself while running.
std::shared_ptr<Client::Call> Client::TakeDueCall() {
    std::lock_guard lock(mutex_);
    const auto due =
        std::ranges::find_if(awaited_, [this](auto& call) { return call->answer && call->dueFrame <= frame_; });
    if (due == awaited_.end()) return nullptr;
    std::shared_ptr<Call> call = std::move(*due);
    awaited_.erase(due);
    return call;
}

bool Client::Flush(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, patience, [this] { return unanswered_.empty(); });
}

void Client::Reset() {
    // What the callbacks hold is released here, not by the worker.
    for (const auto& call : awaited_) call->onAnswer = nullptr;
    awaited_.clear();
    accessToken_.clear();
}

void Client::Work() {
    // Writing to a server that has gone must fail the request, not end the game.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !unanswered_.empty(); });
        if (stopping_) return;

        // The call stays at the front while it is performed, so an empty queue means that
        // everything is answered, not merely sent. `Flush` and lockstep rely on this. The queue's
        // share also keeps the call alive through a `Reset`.
        Call& call = *unanswered_.front();
        lock.unlock();
        Answer answer = call.Perform(*transport_);
        lock.lock();
        call.answer = std::move(answer);
        unanswered_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace driftline::backend
