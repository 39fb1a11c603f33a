/*
 * Plays animations on numbered tracks and draws the pose that each track last reached. Starting an
 * animation puts an entry on its track and schedules the update; each update advances the entries,
 * moves the poses, then tells the listener what completed. Drawing reads only the poses, not the
 * entries, which is why a track that has emptied still shows its last picture. The timer runs only
 * while some track has entries.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteFrame.h"

#include <algorithm>

namespace {

/// Light is a premultiplied colour that covers nothing, so it needs no blend function, and no batch, of its
/// own.
Rgba vertexColor(Rgb boneTint, Rgb nodeTint, float alpha, bool additive) {
    // The half rounds to the nearest level: 128 by 255 at alpha 0.5 gives 64.5, cut to 64.
    const auto level = [alpha](int a, int b) {
        return static_cast<std::uint8_t>(a * b * alpha / 255 + 0.5f);
    };
    // With alpha 0, premultiplied blending keeps all of what lies beneath and adds the colour to
    // it.
    return {level(boneTint.r, nodeTint.r), level(boneTint.g, nodeTint.g), level(boneTint.b, nodeTint.b),
            level(additive ? 0 : 255, 255)};
}

} // namespace

SkeletonAnimation* SkeletonAnimation::createWithData(const SkeletonData* data) {
    return makeAutoreleased<SkeletonAnimation>(data);
}

const Animation* SkeletonAnimation::findOrLog(std::string_view name) const {
    if (!m_data)
        return nullptr;
    const Animation* animation = m_data->findAnimation(name);
    if (!animation)
        logError("The skeleton has no animation \"{}\"", name);
    return animation;
}

const Animation* SkeletonAnimation::setAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = findOrLog(name);
    if (animation) {
        m_tracks[track].entries.clear();
        enqueue(m_tracks[track], {animation, loop, 0});
    }
    return animation;
}

const Animation* SkeletonAnimation::addAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* animation = findOrLog(name);
    // The delay becomes a negative start time: 0.5 seconds gives -0.5, which has to rise to 0
    // before the entry shows.
    if (animation)
        enqueue(m_tracks[track], {animation, loop, -std::max(delay, 0.0f)});
    return animation;
}

void SkeletonAnimation::enqueue(Track& track, const Entry& entry) {
    track.entries.push_back(entry);
    // Advancing by nothing sets the pose of an entry that starts now, so the next drawing shows it
    // without waiting for an update. It completes nothing, since the front entry stays short of
    // its duration.
    track.advance(0);
    scheduleUpdate();
}

void SkeletonAnimation::clearTracks() {
    for (auto& [index, track] : m_tracks)
        track.entries.clear();
}

void SkeletonAnimation::setToSetupPose() {
    for (auto& [index, track] : m_tracks)
        track.pose = {};
}

const Animation* SkeletonAnimation::getCurrent(int track) const {
    const auto found = m_tracks.find(track);
    if (found == m_tracks.end() || found->second.entries.empty())
        return nullptr;
    const Entry& entry = found->second.entries.front();
    return entry.time < 0 ? nullptr : entry.animation;
}

float SkeletonAnimation::getAnimationDuration(std::string_view name) const {
    const Animation* animation = m_data ? m_data->findAnimation(name) : nullptr;
    return animation ? animation->duration : 0;
}

bool SkeletonAnimation::setSkin(std::string_view name) {
    // Cleared before the lookup, so that every failure leaves the default skin.
    m_skin = nullptr;
    m_skinName.clear();
    if (!m_data)
        return false;
    const auto found = m_data->skins.find(name);
    if (found == m_data->skins.end())
        return false;
    m_skin = &found->second;
    m_skinName = name;
    return true;
}

bool SkeletonAnimation::isPlaying() const {
    return std::ranges::any_of(m_tracks, [](const auto& track) { return !track.second.entries.empty(); });
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    // A clean-up in between has stopped the timer.
    if (isPlaying())
        scheduleUpdate();
}

std::vector<const Animation*> SkeletonAnimation::Track::advance(float dt) {
    std::vector<const Animation*> completed;
    // Time left over passes to the next pass or entry. With duration 1, time 0.9 and a step of
    // 0.3, the entry completes with 0.2 over: a loop goes on at 0.2, while a successor with a
    // delay of 0.5 stands at -0.3 and the old pose stays.
    while (!entries.empty()) {
        Entry& entry = entries.front();
        const float duration = entry.animation->duration;
        entry.time += dt;
        if (entry.time >= 0)
            pose = {entry.animation, std::min(entry.time, duration)};
        if (entry.time < duration)
            break;

        completed.push_back(entry.animation);
        dt = entry.time - duration;
        // A loop repeats only while nothing is queued behind it; otherwise it gives way at the end
        // of its pass.
        if (entry.loop && entries.size() == 1)
            entry.time = 0;
        else
            entries.erase(entries.begin());
    }
    return completed;
}

void SkeletonAnimation::update(float dt) {
    // Listeners hear last, since they may change the tracks.
    std::vector<std::pair<int, const Animation*>> completions;
    for (auto& [index, track] : m_tracks) {
        for (const Animation* animation : track.advance(dt))
            completions.emplace_back(index, animation);
    }
    // Must come before the listeners: one that starts an animation schedules the update again, and
    // that must not be undone.
    if (!isPlaying())
        unscheduleUpdate();

    // A listener may remove the node, which could drop the last reference to it while this loop
    // still runs.
    const RefPtr<Node> keepAlive = this;
    for (const auto& [index, animation] : completions) {
        // Calls a copy, since a listener that replaces itself would otherwise destroy the function
        // being run.
        if (const CompleteListener listener = m_onComplete)
            listener(index, *animation);
    }
}

void SkeletonAnimation::draw(Renderer& renderer, const Transform& nodeToWorld) {
    for (const auto& [index, track] : m_tracks) {
        if (track.pose.animation)
            drawPose(renderer, nodeToWorld, track.pose);
    }
}

void SkeletonAnimation::drawPose(Renderer& renderer, const Transform& nodeToWorld, const Pose& pose) const {
    struct Placed {
        Transform toWorld;
        float alpha = 0;
    };
    const Placed root{nodeToWorld, getDisplayedOpacity() / 255.0f};
    const Skin& skin = m_skin ? *m_skin : m_data->defaultSkin;
    const std::vector<Bone>& bones = pose.animation->bones;
    std::vector<Placed> placed(bones.size());

    // Parents stand before their children, so one pass finds each parent already placed.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        const Placed& parent = bone.parent == Bone::none ? root : placed[bone.parent];
        const float time = pose.time - bone.delay;
        const float alpha = parent.alpha * std::clamp(bone.alpha.valueAt(time), 0.0f, 1.0f);
        // The bone's entry keeps its alpha of 0, so its descendants are skipped in turn.
        if (alpha == 0)
            continue;
        placed[i] = {parent.toWorld * bone.toParentAt(time), alpha};
        if (bone.slot == Bone::none)
            continue;

        const auto& [region, scale] = skin[bone.slot];
        Rect source = region->getRect();
        // Taken from the full width, before the reveal narrows it, so the left edge stays put. A
        // picture 100 wide at scale 0.5 starts at -25; half revealed, it covers -25 to 0.
        const Vec2 corner = -source.size().centre() * scale;
        source.width *= std::clamp(bone.reveal.valueAt(time), 0.0f, 1.0f);
        renderer.drawQuad({region->getTexture()},
                          {corner.x, corner.y, source.width * scale, source.height * scale}, source,
                          vertexColor(bone.tint, getColor(), alpha, bone.additive), placed[i].toWorld);
    }
}
