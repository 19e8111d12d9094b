#include "flush_calls.h"

#include <utility>

// What the systems' files share: the scope's mode, its work during a call and its count.

namespace {

struct State {
    FlushCalls::Mode mode = FlushCalls::Mode::PassOn;
    std::function<void()> during;
    int count = 0;
};

State& Current()
{
    static State state;
    return state;
}

}  // namespace

FlushCalls::FlushCalls(Mode mode, std::function<void()> during) { Current() = State{mode, std::move(during), 0}; }

FlushCalls::~FlushCalls() { Current() = State{}; }

int FlushCalls::Count() const { return Current().count; }

FlushCalls::Mode FlushCalls::Take()
{
    State& state = Current();
    ++state.count;
    if (state.during)
        state.during();
    return state.mode;
}
