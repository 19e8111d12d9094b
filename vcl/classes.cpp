/*
 * Keeps the ownership tree: a component joins its owner's list when constructed and leaves it when
 * destroyed, so deleting an owner deletes the whole subtree, and deleting one child early leaves
 * no stale entry behind.
 */
#include "classes.h"

#include <algorithm>

TComponent::TComponent(TComponent* Owner) : owner_(Owner)
{
    if (owner_)
        owner_->components_.push_back(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (owner_) {
        auto& siblings = owner_->components_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

TComponent* TComponent::FindComponent(const std::string& name) const
{
    for (TComponent* component : components_)
        if (component->Name() == name)
            return component;
    return nullptr;
}

void TComponent::DestroyComponents()
{
    // Each owned component takes itself off the list as it goes.
    while (!components_.empty())
        delete components_.back();
}

TEventDispatcher* DispatcherOf(const TComponent& component)
{
    // The search begins at the owner, so component itself is never returned.
    for (TComponent* owner = component.Owner(); owner; owner = owner->Owner())
        if (auto* dispatcher = dynamic_cast<TEventDispatcher*>(owner))
            return dispatcher;
    return nullptr;
}
