/*
 * Records drawing as a list of steps, and joins triangles of equal state into shared batches where
 * the result stays the same. Only the first m_stepCount entries of m_steps are live; those behind
 * them are spares for append to reuse. A finished list can be compared with another to see whether
 * both would draw the same.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>

namespace {

/// How many batches back a match is looked for.
constexpr std::size_t maxLookBack = 24;

/// Rectangles that only touch share no pixel.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
}

Rect enclosing(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

} // namespace

void DrawList::reset(Target target) {
    m_target = std::move(target);
    truncate(0);
}

void DrawList::truncate(std::size_t count) {
    // Emptied steps stay in m_steps and their vectors keep their capacity, while whatever the
    // state and command hold is let go.
    while (m_stepCount > count) {
        Step& step = m_steps[--m_stepCount];
        step.state = {};
        step.command = nullptr;
        step.vertices.clear();
    }
}

DrawList::Step& DrawList::append(Step::Kind kind, DrawState state) {
    if (m_stepCount == m_steps.size())
        m_steps.emplace_back();
    // A reused step still has its old bounds, so addTriangles must set them.
    Step& step = m_steps[m_stepCount++];
    step.kind = kind;
    step.state = std::move(state);
    return step;
}

void DrawList::addTriangles(DrawState state, std::span<const Vertex> vertices, const Rect& bounds) {
    Step* batch = nullptr;
    // Joining an older batch draws these triangles before every batch after it, so the walk stops
    // at the first one they overlap, and at any step that is not triangles. With batches A and B
    // and new triangles in A's state, they join A if they miss B's bounds, and otherwise start a
    // third batch.
    for (std::size_t back = 1; back <= std::min(m_stepCount, maxLookBack) && !batch; ++back) {
        Step& step = m_steps[m_stepCount - back];
        if (step.kind != Step::Kind::Triangles)
            break;
        if (step.state == state)
            batch = &step;
        else if (overlap(step.bounds, bounds))
            break;
    }

    if (batch) {
        // The union may take in empty space between distant triangles, which can only end a later
        // walk sooner than needed.
        batch->bounds = enclosing(batch->bounds, bounds);
    } else {
        batch = &append(Step::Kind::Triangles, std::move(state));
        batch->bounds = bounds;
    }
    batch->vertices.insert(batch->vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::addMaskClear(DrawState state) {
    append(Step::Kind::ClearMask, std::move(state));
}

void DrawList::addCommand(std::function<void()> command) {
    append(Step::Kind::Command, {}).command = std::move(command);
}

void DrawList::dropHidden() {
    // A command may read what was drawn before it.
    std::size_t kept = m_stepCount;
    // The caller must know that the steps after the last command are covered; nothing here checks
    // it.
    while (kept > 0 && m_steps[kept - 1].kind != Step::Kind::Command)
        --kept;
    truncate(kept);
}

bool DrawList::looksLike(const DrawList& other) const {
    return m_target == other.m_target &&
           std::ranges::equal(steps(), other.steps(), [](const Step& a, const Step& b) {
               // What a command draws cannot be compared, and an animated shader changes under an
               // equal state, so one such step makes even a list and itself differ.
               const bool changesByItself =
                   a.kind == Step::Kind::Command || (a.state.shader && a.state.shader->isAnimated());
               return !changesByItself && a.kind == b.kind && a.state == b.state && a.vertices == b.vertices;
           });
}
