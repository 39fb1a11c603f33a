#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

#include <functional>
#include <map>

/// Plays the animations of a skeleton around its position; it has no size of its own.
///
/// Each track plays one animation at a time, and higher tracks draw over lower ones. An animation that has
/// ended holds its last pose. The set-up pose is empty: a skeleton that has played nothing draws nothing.
/// Time passes while the node is in the running scene, visible or not.
class SkeletonAnimation : public Node {
public:
    using CompleteListener = std::function<void(int track, const Animation& animation)>;

    /// `data` is borrowed for as long as the node plays or draws. With null (a file that failed to load, and
    /// was logged then) the node has no animations.
    static SkeletonAnimation* createWithData(const SkeletonData* data);
    explicit SkeletonAnimation(const SkeletonData* data) : m_data(data) {}

    /// Starts now, in place of all that the track plays or has queued.
    /// Returns the animation, or null with a line in the log when there is none of that name.
    const Animation* setAnimation(int track, std::string_view name, bool loop);
    /// Starts `delay` seconds after the animation before it completes, or after now when the track is idle.
    const Animation* addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// Stops every animation where it stands, and forgets those queued.
    void clearTracks();
    /// Shows nothing until a track next moves.
    void setToSetupPose();

    /// What the track plays now; null when it is idle or waiting.
    const Animation* getCurrent(int track = 0) const;
    /// Seconds; 0 when there is no animation of that name.
    float getAnimationDuration(std::string_view name) const;

    /// An unknown name gives the default skin, and false.
    bool setSkin(std::string_view name);
    /// "" for the default skin.
    const std::string& getSkin() const { return m_skinName; }

    /// Called when an animation ends, and after each pass of one that loops. It may start animations, replace
    /// itself or remove the node.
    void setCompleteListener(CompleteListener listener) { m_onComplete = std::move(listener); }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

private:
    struct Entry {
        const Animation* animation;
        bool loop;
        float time; ///< Seconds into the pass; negative while it waits out its delay.
    };
    struct Pose {
        const Animation* animation = nullptr;
        float time = 0;
    };
    struct Track {
        std::vector<Entry> entries; ///< The one that plays, then the queue.
        Pose pose;

        /// Returns the animations that completed.
        std::vector<const Animation*> advance(float dt);
    };

    const Animation* findOrLog(std::string_view name) const;
    void enqueue(Track& track, const Entry& entry);
    bool isPlaying() const;
    void drawPose(Renderer& renderer, const Transform& nodeToWorld, const Pose& pose) const;

    const SkeletonData* m_data;
    std::map<int, Track> m_tracks;
    const Skin* m_skin = nullptr; ///< Null for the default skin.
    std::string m_skinName;
    CompleteListener m_onComplete;
};
