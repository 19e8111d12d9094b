#pragma once

#include <functional>
#include <string>
#include <vector>

// Root of the class tree; event handlers receive the sender as a TObject.
class TObject {
public:
    virtual ~TObject() = default;
};

// A named object that may own others: the owner frees what it owns.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* Owner);
    ~TComponent() override;

    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    TComponent* Owner() const { return owner_; }

    // The owned component of that name, or null.
    TComponent* FindComponent(const std::string& name) const;

protected:
    // Frees the owned components, newest first.
    void DestroyComponents();

private:
    TComponent* owner_;
    std::string name_;
    std::vector<TComponent*> components_;
};

// What runs the event handlers of the controls it owns, through their forms,
// and shows an exception that leaves one; the application is one.
class TEventDispatcher {
public:
    virtual void DispatchEvent(const std::function<void()>& handler) = 0;

protected:
    ~TEventDispatcher() = default;
};

// The dispatcher that owns component, directly or through its owners, or null.
TEventDispatcher* DispatcherOf(const TComponent& component);
