#pragma once

// The stop token that cancels a map from another thread: the standard one
// where the library has it; where it has not (the browser build's older
// C++ library), a small one of the same shape.

#include <version>

#if defined(__cpp_lib_jthread)
#include <stop_token>

using BasinStopSource = std::stop_source;
using BasinStopToken = std::stop_token;
#else
#include <atomic>
#include <memory>

class BasinStopToken {
public:
    BasinStopToken() = default;
    bool stop_requested() const noexcept { return flag_ && flag_->load(std::memory_order_relaxed); }

private:
    friend class BasinStopSource;
    explicit BasinStopToken(std::shared_ptr<std::atomic<bool>> flag) : flag_(std::move(flag)) {}
    std::shared_ptr<std::atomic<bool>> flag_;
};

class BasinStopSource {
public:
    BasinStopToken get_token() const noexcept { return BasinStopToken(flag_); }
    bool request_stop() noexcept { return !flag_->exchange(true); }
    bool stop_requested() const noexcept { return flag_->load(); }

private:
    std::shared_ptr<std::atomic<bool>> flag_ = std::make_shared<std::atomic<bool>>(false);
};
#endif
