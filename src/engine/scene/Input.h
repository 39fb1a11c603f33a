#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

class Node;

/// One finger, from landing to lifting. Locations are in world space (design pixels, y up).
struct Touch {
    int id = 0;
    Vec2 location{0, 0};
    Vec2 previousLocation{0, 0};
    Vec2 startLocation{0, 0};
};

/// The fingers that an event concerns. They live only as long as the call.
using Touches = std::vector<Touch*>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class KeyCode { Other = 0, Back = 6 };

class Event {
public:
    /// The listeners behind the current one will not see this event.
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }

private:
    bool m_stopped = false;
};

/// Make one with makeRef, fill in the handlers wanted, and add it to the EventDispatcher.
class EventListener : public Ref {
public:
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    bool m_enabled = true;
};

/// Sees all the fingers of an event at once.
class MultiTouchListener : public EventListener {
public:
    std::function<void(const Touches&, Event*)> onBegan, onMoved, onEnded, onCancelled;
};

/// Sees one finger at a time, and follows only those for which `onBegan` returned true.
class SingleTouchListener : public EventListener {
public:
    std::function<bool(Touch*, Event*)> onBegan;
    std::function<void(Touch*, Event*)> onMoved, onEnded, onCancelled;
    /// Hides the fingers it follows from the listeners behind it.
    bool swallows = false;

private:
    friend class EventDispatcher;
    std::vector<int> m_followed;
};

class KeyListener : public EventListener {
public:
    std::function<void(KeyCode, Event*)> onPressed, onReleased;
};

/// Hands input to the listeners of the nodes in a scene, front to back in drawing order, hidden nodes
/// included. A listener added during an event first sees the next one; a removed one sees no more.
class EventDispatcher {
public:
    /// Retains the listener until it is removed or the node is gone. Adding it again moves it.
    void addListener(EventListener* listener, Node* node);
    void removeListener(EventListener* listener);

    /// `touches` needs only ids and locations. Fingers that did not begin here are ignored, and one that
    /// begins again has its last touch cancelled first.
    void dispatchTouches(Node& scene, TouchPhase phase, const std::vector<Touch>& touches);
    /// Cancels every finger that is down.
    void cancelTouches(Node& scene);
    void dispatchKey(Node& scene, KeyCode key, bool pressed);

private:
    struct Registration {
        RefPtr<EventListener> listener;
        WeakRef<Node> node;
    };

    std::vector<Registration> frontToBack(Node& scene);
    template <class Deliver>
    void forEachListener(Node& scene, Deliver deliver);
    static void deliver(SingleTouchListener& listener, TouchPhase phase, Touches& touches, Event& event);

    std::vector<Registration> m_registrations;
    std::vector<Touch> m_fingersDown;
};
