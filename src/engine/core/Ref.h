#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

/// A counted object. It starts with one reference and deletes itself when the last is released.
/// Counting is not atomic: all of it happens on the engine thread.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++m_referenceCount; }
    void release();
    /// Gives one reference to the innermost AutoreleasePool, which the engine drains after every frame.
    void autorelease();
    int getReferenceCount() const { return m_referenceCount; }

private:
    template <class>
    friend class WeakRef;
    std::shared_ptr<const bool> aliveFlag() const;

    int m_referenceCount = 1;
    mutable std::shared_ptr<bool> m_alive;
};

/// Holds one reference, or null.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : m_object(object) {
        if (m_object)
            m_object->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
    template <std::derived_from<T> U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~RefPtr() {
        if (m_object)
            m_object->release();
    }

    /// Takes over a reference that the caller holds.
    static RefPtr adopt(T* object) {
        RefPtr handle;
        handle.m_object = object;
        return handle;
    }

    void reset() { *this = RefPtr(); }
    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

/// Points at an object without keeping it. Reads as null from the moment its destruction begins.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : m_object(object), m_alive(object ? object->aliveFlag() : nullptr) {}

    T* get() const { return m_alive && *m_alive ? m_object : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_object = nullptr;
    std::shared_ptr<const bool> m_alive;
};

/// Keeps newly made objects until someone has had the chance to retain them. Pools nest, per thread.
class AutoreleasePool {
public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    void drain();

private:
    friend class Ref;
    AutoreleasePool* m_outer;
    std::vector<Ref*> m_objects;
};

/// A new object that only the returned handle holds.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

/// A new object that only the autorelease pool holds.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// The body of a static `create`: constructs, runs `init(args...)` and autoreleases. Null when init fails.
template <class T, class... Args>
T* createInitialised(Args&&... args) {
    RefPtr<T> object = makeRef<T>();
    if (!object->init(std::forward<Args>(args)...))
        return nullptr;
    object->retain();
    object->autorelease();
    return object;
}
