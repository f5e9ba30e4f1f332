#pragma once

#include <functional>
#include <utility>

namespace quillix {

// A slot for one handler. Firing an event that has none does nothing, so arguments passed by
// reference keep the defaults that the caller gave them.
template <typename... Arguments>
class Event {
public:
    Event& operator=(std::function<void(Arguments...)> handler) {
        handler_ = std::move(handler);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(handler_); }

    void operator()(Arguments... arguments) const {
        if (handler_)
            handler_(std::forward<Arguments>(arguments)...);
    }

private:
    std::function<void(Arguments...)> handler_;
};

// Fires an event whose last argument is a permission, granted unless the handler takes it away.
template <typename Question, typename... Arguments>
bool Allows(const Question& question, Arguments&&... arguments) {
    bool allowed = true;
    question(std::forward<Arguments>(arguments)..., allowed);
    return allowed;
}

}  // namespace quillix
