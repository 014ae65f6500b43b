#pragma once
// Observable value shared by widgets, edit rules and pickers. Listeners run
// synchronously inside set(), and may set the same variable again: the edit
// rules rely on that to trim or clamp what the user typed.

#include <functional>
#include <string>
#include <utility>
#include <vector>

template <typename T>
class Variable {
public:
    using Listener = std::function<void()>;

    explicit Variable(T initial = T{}) : value_(std::move(initial)) {}
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

    const T& get() const { return value_; }

    void set(T value) {
        value_ = std::move(value);
        // Index loop: a listener may add listeners while we walk.
        for (std::size_t i = 0; i < listeners_.size(); ++i) {
            Listener listener = listeners_[i];
            listener();
        }
    }

    void on_change(Listener listener) { listeners_.push_back(std::move(listener)); }

private:
    T value_;
    std::vector<Listener> listeners_;
};

using TextVariable = Variable<std::string>;
