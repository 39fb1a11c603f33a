#include "engine/core/Ref.h"

#include <cassert>
#include <climits>

namespace {

constexpr int dyingCount = INT_MAX / 2;

thread_local AutoreleasePool* innermostPool = nullptr;

} // namespace

Ref::~Ref() {
    if (m_alive)
        *m_alive = false;
}

void Ref::release() {
    assert(m_referenceCount > 0);
    if (--m_referenceCount > 0)
        return;
    // Weak references must read as null before the first destructor runs, and a destructor that holds its
    // object for a moment must not delete it a second time.
    if (m_alive)
        *m_alive = false;
    m_referenceCount = dyingCount;
    delete this;
}

void Ref::autorelease() {
    assert(innermostPool && "autorelease needs an AutoreleasePool on this thread");
    innermostPool->m_objects.push_back(this);
}

std::shared_ptr<const bool> Ref::aliveFlag() const {
    if (!m_alive)
        m_alive = std::make_shared<bool>(m_referenceCount < dyingCount);
    return m_alive;
}

AutoreleasePool::AutoreleasePool() : m_outer(std::exchange(innermostPool, this)) {}

AutoreleasePool::~AutoreleasePool() {
    drain();
    innermostPool = m_outer;
}

void AutoreleasePool::drain() {
    // A destructor may make further objects.
    while (!m_objects.empty()) {
        for (Ref* object : std::exchange(m_objects, {}))
            object->release();
    }
}
