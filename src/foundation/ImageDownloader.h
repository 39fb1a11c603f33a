// Fetches pictures into the writable directory and places them on nodes. Engine thread only.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"

#include <optional>
#include <string>
#include <vector>

class Node;
class Sprite;
struct HttpResponse;

/// How a picture sits on its parent.
struct ImagePlacement {
    /// Points. A negative side keeps the picture's own.
    Size size{-1, -1};
    /// Without it, the picture's corner is at the parent's.
    bool setPosition = false;
    Vec2 position{0, 0};
    Vec2 anchor{0, 0};
};

/// Where one picture goes once it has arrived.
struct imgstruct : Ref {
    imgstruct(std::string fileName, std::string notificationName, Node* node,
              const ImagePlacement& placement);

    std::string m_fileName;
    std::string m_notificationName;
    WeakRef<Node> m_node; ///< Null: save the picture, but do not place it.
    ImagePlacement m_placement;
};

/// One download. It lives until its answer has been handled; failures are silent.
class ImageDownloader : public Ref {
public:
    /// Makes the list of pending downloads, if there is none.
    static void init();
    /// Abandons every pending download.
    static void destroy();

    /// Places the picture on `node` (which may be null), stretched to the node's size. Null when no request
    /// was sent: the file is there already and was placed at once, the URL is empty, or `fileName` is not a
    /// plain file name.
    static ImageDownloader* SendHttpRequest(const std::string& url, Node* node, const std::string& fileName);
    static ImageDownloader* SendHttpRequest(const std::string& url, Node* node, const std::string& fileName,
                                            const ImagePlacement& placement);
    /// Only saves the picture, and does not record it in the list of downloads.
    static ImageDownloader* SendHttpRequestdown(const std::string& url, const std::string& fileName);

    /// Pending pictures will be saved but no longer placed.
    static void setNowArrayNoAvailable();
    /// The same for one download, which may be over already.
    static void setNowArrayNoAvailableObject(const ImageDownloader* downloader);

private:
    using Completion = void (ImageDownloader::*)(const HttpResponse&);

    static ImageDownloader* start(const std::string& url, const std::string& fileName, Completion completion);
    void HttpRequestComplete(const HttpResponse& response);
    void HttpRequestComplete_file(const HttpResponse& response);
    bool finish(const HttpResponse& response);

    static std::optional<std::vector<RefPtr<ImageDownloader>>> s_imageDownLoaderArray;

    RefPtr<imgstruct> m_imgData; ///< Null when nothing is to be placed.
};

/// Carries a finished download to the code that places it.
class ImageNotificationCenter : public Ref {
public:
    static ImageNotificationCenter* getInstance();
    static void purgeInstance();

    /// Has `imageLoaded` wait under a fresh name, and returns that name.
    std::string addObserver();
    void removeObserver(std::string_view name);
    bool hasObserver(std::string_view name) const { return m_center.hasObserver(this, name); }
    void postNotification(const std::string& name, Ref* object = nullptr);

    /// `object` is an imgstruct.
    void imageLoaded(Ref* object);
    /// Null when the file is missing or is no picture.
    static Sprite* getSpriteFromWriteablePath(std::string_view name);

private:
    static RefPtr<ImageNotificationCenter> s_instance;

    NotificationCenter m_center;
    int m_observerCount = 0;
};
