/*
 * Takes touches and keys to the listeners of a scene, from the front node to the back one. Each
 * event walks a snapshot of the registrations and checks every listener again just before its
 * call, so handlers may add or remove listeners or dispatch in turn. The dispatcher remembers
 * which fingers are down and fills in their earlier locations, while each single-touch listener
 * remembers the ids it follows. Swallowed fingers leave the list that the later listeners share,
 * and the event ends when none remain.
 */
#include "engine/scene/Input.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <ranges>
#include <unordered_map>

namespace {

// Must keep to the order of Node::visit, or touches would reach a node other than the one seen in
// front. It relies on children being sorted by z order, and `visit` must not change the tree.
template <class Visit>
void inDrawingOrder(Node& node, const Visit& visit) {
    auto child = node.getChildren().begin();
    const auto end = node.getChildren().end();
    for (; child != end && (*child)->getZOrder() < 0; ++child)
        inDrawingOrder(**child, visit);
    visit(node);
    for (; child != end; ++child)
        inDrawingOrder(**child, visit);
}

// Began also ends up at `onCancelled`, so callers have to deal with that phase themselves.
template <class Listener>
auto& handlerFor(Listener& listener, TouchPhase phase) {
    return phase == TouchPhase::Moved   ? listener.onMoved
           : phase == TouchPhase::Ended ? listener.onEnded
                                        : listener.onCancelled;
}

bool isLifted(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

} // namespace

void EventDispatcher::addListener(EventListener* listener, Node* node) {
    // Made before the removal, because its reference keeps the listener alive when the old
    // registration held the last one.
    Registration registration{listener, node};
    removeListener(listener);
    m_registrations.push_back(std::move(registration));
}

void EventDispatcher::removeListener(EventListener* listener) {
    // Also sweeps out the registrations whose node is gone.
    std::erase_if(m_registrations,
                  [listener](const Registration& r) { return r.listener == listener || !r.node; });
}

std::vector<EventDispatcher::Registration> EventDispatcher::frontToBack(Node& scene) {
    // The pointers lead into m_registrations, which must not change while this runs. Registrations
    // of dead nodes gather under null, which the walk never looks up.
    std::unordered_map<const Node*, std::vector<const Registration*>> byNode;
    for (const Registration& registration : m_registrations)
        byNode[registration.node.get()].push_back(&registration);

    std::vector<Registration> ordered;
    inDrawingOrder(scene, [&](const Node& node) {
        if (const auto found = byNode.find(&node); found != byNode.end()) {
            // Reversed here and again as a whole below, so listeners of one node keep the order in
            // which they were added. With A and B on a back node and C on a front one, this
            // collects B, A, C, which turns into C, A, B.
            for (const Registration* registration : found->second | std::views::reverse)
                ordered.push_back(*registration);
        }
    });
    std::ranges::reverse(ordered);
    return ordered;
}

template <class Deliver>
void EventDispatcher::forEachListener(Node& scene, Deliver deliver) {
    Event event;
    for (const Registration& registration : frontToBack(scene)) {
        // Holds the node through the call, even if the handler removes it from the tree.
        const RefPtr<Node> node = registration.node.get();
        const bool stillListening = std::ranges::any_of(
            m_registrations, [&](const Registration& r) { return r.listener == registration.listener; });
        if (!node || !node->isRunning() || !stillListening || !registration.listener->isEnabled())
            continue;
        deliver(*registration.listener, event);
        if (event.isStopped())
            return;
    }
}

void EventDispatcher::deliver(SingleTouchListener& listener, TouchPhase phase, Touches& touches,
                              Event& event) {
    // Walks a copy, since swallowing erases from `touches`.
    for (Touch* touch : Touches(touches)) {
        // Looked up before the id is erased, or the end of a followed touch would never be
        // delivered.
        bool follows = std::ranges::count(listener.m_followed, touch->id) > 0;
        // A finger's id is used again, and the listener may have missed the end of its last touch.
        if (phase != TouchPhase::Moved)
            std::erase(listener.m_followed, touch->id);

        if (phase == TouchPhase::Began) {
            follows = listener.onBegan && listener.onBegan(touch, &event);
            if (follows)
                listener.m_followed.push_back(touch->id);
        } else if (follows && handlerFor(listener, phase)) {
            handlerFor(listener, phase)(touch, &event);
        }
        // Swallows a followed finger in every phase, even where the listener has no handler for
        // it.
        if (follows && listener.swallows)
            std::erase(touches, touch);
    }
}

void EventDispatcher::dispatchTouches(Node& scene, TouchPhase phase, const std::vector<Touch>& touches) {
    // A finger that lands while it seems to be down has lifted unseen, as when input was refused.
    if (phase == TouchPhase::Began) {
        // Keeps only the fingers that are both down and landing again. With 1 and 2 down and 2
        // beginning, 2 is cancelled and then begins afresh below, while 1 stays down. The nested
        // call is not Began, so it goes no deeper.
        std::vector<Touch> lost = m_fingersDown;
        std::erase_if(
            lost, [&](const Touch& down) { return std::ranges::count(touches, down.id, &Touch::id) == 0; });
        dispatchTouches(scene, TouchPhase::Cancelled, lost);
    }

    // The listeners get copies, since one of them may dispatch in turn.
    std::vector<Touch> current;
    for (const Touch& touch : touches) {
        const auto down = std::ranges::find(m_fingersDown, touch.id, &Touch::id);
        if (phase == TouchPhase::Began && down == m_fingersDown.end()) {
            current.push_back({touch.id, touch.location, touch.location, touch.location});
            m_fingersDown.push_back(current.back());
        } else if (phase != TouchPhase::Began && down != m_fingersDown.end()) {
            // Stores the new location and moves the old one to previousLocation, whatever the
            // caller passed there.
            down->previousLocation = std::exchange(down->location, touch.location);
            current.push_back(*down);
            // Forgotten before any listener is called, so a handler that dispatches in turn finds
            // the finger already up.
            if (isLifted(phase))
                m_fingersDown.erase(down);
        }
    }

    // Pointers are taken only once `current` is complete, since a growing vector moves its
    // elements.
    Touches remaining;
    for (Touch& touch : current)
        remaining.push_back(&touch);
    if (remaining.empty())
        return;

    forEachListener(scene, [&](EventListener& listener, Event& event) {
        if (auto* single = dynamic_cast<SingleTouchListener*>(&listener)) {
            deliver(*single, phase, remaining, event);
        } else if (auto* multi = dynamic_cast<MultiTouchListener*>(&listener)) {
            // A multi-touch listener gets only the fingers that nobody in front has swallowed.
            if (const auto& handler = phase == TouchPhase::Began ? multi->onBegan : handlerFor(*multi, phase))
                handler(remaining, &event);
        }
        if (remaining.empty())
            event.stopPropagation();
    });
}

void EventDispatcher::cancelTouches(Node& scene) {
    // Passes a copy, because the dispatch erases from m_fingersDown while it reads `touches`.
    dispatchTouches(scene, TouchPhase::Cancelled, std::vector(m_fingersDown));
}

void EventDispatcher::dispatchKey(Node& scene, KeyCode key, bool pressed) {
    forEachListener(scene, [&](EventListener& listener, Event& event) {
        if (auto* keys = dynamic_cast<KeyListener*>(&listener)) {
            if (const auto& handler = pressed ? keys->onPressed : keys->onReleased)
                handler(key, &event);
        }
    });
}
