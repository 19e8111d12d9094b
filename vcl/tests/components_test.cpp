// The ownership of TComponent: an owner frees what it owns, newest first,
// and a component freed before its owner leaves the owner's list.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "vcl/classes.h"

namespace {

// A component that writes its name into the log when its freeing begins,
// before TComponent frees what it owns.
class Logged : public TComponent {
public:
    Logged(TComponent* Owner, const std::string& name, std::vector<std::string>& log) : TComponent(Owner), log_(log)
    {
        SetName(name);
    }
    ~Logged() override { log_.push_back(Name()); }

private:
    std::vector<std::string>& log_;
};

TEST(Components, AnOwnerFreesWhatItOwnsNewestFirst)
{
    std::vector<std::string> freed;
    auto* owner = new Logged(nullptr, "owner", freed);
    auto* first = new Logged(owner, "first", freed);
    new Logged(first, "first's own", freed);
    new Logged(owner, "second", freed);
    new Logged(owner, "third", freed);
    delete owner;
    EXPECT_EQ(freed, (std::vector<std::string>{"owner", "third", "second", "first", "first's own"}));
}

TEST(Components, OneFreedBeforeItsOwnerIsNoLongerItsOwn)
{
    std::vector<std::string> freed;
    Logged owner(nullptr, "owner", freed);
    auto* first = new Logged(&owner, "first", freed);
    auto* second = new Logged(&owner, "second", freed);
    EXPECT_EQ(owner.FindComponent("first"), first);
    EXPECT_EQ(second->Owner(), &owner);
    delete first;
    EXPECT_EQ(owner.FindComponent("first"), nullptr);
    EXPECT_EQ(owner.FindComponent("second"), second);
    EXPECT_EQ(freed, std::vector<std::string>{"first"});
}

TEST(Components, FindComponentLooksAtWhatTheOwnerOwnsItselfOnly)
{
    std::vector<std::string> freed;
    Logged owner(nullptr, "owner", freed);
    auto* child = new Logged(&owner, "child", freed);
    new Logged(child, "grandchild", freed);
    EXPECT_EQ(owner.FindComponent("child"), child);
    EXPECT_EQ(owner.FindComponent("grandchild"), nullptr);
    EXPECT_EQ(owner.FindComponent("owner"), nullptr);
    EXPECT_EQ(owner.FindComponent(""), nullptr);
}

// The dispatcher of a component is the nearest of its owners that is one.
TEST(Components, TheDispatcherIsTheNearestOwnerThatIsOne)
{
    struct Dispatcher : TComponent, TEventDispatcher {
        Dispatcher() : TComponent(nullptr) {}
        void DispatchEvent(const std::function<void()>& handler) override { handler(); }
    };
    std::vector<std::string> freed;
    Dispatcher outer;
    auto* middle = new Logged(&outer, "middle", freed);
    auto* inner = new Dispatcher;
    auto* innermost = new Logged(inner, "innermost", freed);
    EXPECT_EQ(DispatcherOf(*middle), &outer);
    EXPECT_EQ(DispatcherOf(*new Logged(middle, "deep", freed)), &outer);
    EXPECT_EQ(DispatcherOf(*innermost), inner);
    EXPECT_EQ(DispatcherOf(outer), nullptr);
    delete inner;
}

}  // namespace
