#pragma once

#include <functional>

#include "platform/Interruption.h"

namespace quillix::test {

// What PollCounter throws.
struct Interrupted {};

// An interruption check that counts the polls of the work that it watches, lets the test act at
// each, and ends the work at the one given (never, when 0).
class PollCounter final : public InterruptionCheck {
public:
    explicit PollCounter(int throwAt = 0, std::function<void(int poll)> onPoll = {})
        : throwAt_(throwAt), onPoll_(std::move(onPoll)) {}

    int Polls() const { return polls_; }

    void Check() override {
        ++polls_;
        if (onPoll_)
            onPoll_(polls_);
        if (polls_ == throwAt_)
            throw Interrupted{};
    }
    void BeginWait() override {}
    void EndWait() override {}

private:
    int throwAt_;
    std::function<void(int)> onPoll_;
    int polls_ = 0;
};

}  // namespace quillix::test
