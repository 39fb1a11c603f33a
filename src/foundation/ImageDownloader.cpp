/*
 * Gets a picture from a URL into the writable directory and puts it on a node. A request is sent
 * only when the file is not on disk yet; a file already there is placed at once. The static list
 * holds a reference to each downloader until its completion calls finish, which saves the body
 * under the name carried in the request's tag. Where a node was given, the completion then posts
 * m_imgData under a name of its own, and imageLoaded places the picture and drops that name.
 */
#include "foundation/ImageDownloader.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "foundation/AppServices.h"
#include "foundation/qnutils.h"

namespace {

bool isRequestable(const std::string& url, const std::string& fileName) {
    if (url.empty() || fileName.empty())
        return false;
    if (isPlainFileName(fileName))
        return true;
    logError("Refused to download to \"{}\": it is not a plain file name", fileName);
    return false;
}

bool isOnDisk(std::string_view fileName) {
    return qnutils::bExistFile(qnutils::writablePath(fileName));
}

void placePicture(const std::string& fileName, Node* parent, const ImagePlacement& placement) {
    Sprite* sprite = parent ? ImageNotificationCenter::getSpriteFromWriteablePath(fileName) : nullptr;
    if (!sprite)
        return;
    // A wanted width of 100 on a picture 50 wide gives a scale of 2, and a wanted -1 gives 1, the
    // picture's own size.
    const auto scaleFor = [](float wanted, float own) { return wanted >= 0 ? wanted / own : 1; };
    const Size own = sprite->getContentSize();
    sprite->setScale(scaleFor(placement.size.width, own.width), scaleFor(placement.size.height, own.height));
    sprite->setAnchorPoint(placement.setPosition ? placement.anchor : Vec2{0, 0});
    if (placement.setPosition)
        sprite->setPosition(placement.position);
    parent->addChild(sprite);
}

} // namespace

imgstruct::imgstruct(std::string fileName, std::string notificationName, Node* node,
                     const ImagePlacement& placement)
    : m_fileName(std::move(fileName)), m_notificationName(std::move(notificationName)), m_node(node),
      m_placement(placement) {}

std::optional<std::vector<RefPtr<ImageDownloader>>> ImageDownloader::s_imageDownLoaderArray;

void ImageDownloader::init() {
    if (!s_imageDownLoaderArray)
        s_imageDownLoaderArray.emplace();
}

void ImageDownloader::destroy() {
    s_imageDownLoaderArray.reset();
    ImageNotificationCenter::purgeInstance(); // Nothing is left to tell its observers.
}

ImageDownloader* ImageDownloader::SendHttpRequest(const std::string& url, Node* node,
                                                  const std::string& fileName) {
    return SendHttpRequest(url, node, fileName,
                           node ? ImagePlacement{node->getContentSize()} : ImagePlacement{});
}

ImageDownloader* ImageDownloader::SendHttpRequest(const std::string& url, Node* node,
                                                  const std::string& fileName,
                                                  const ImagePlacement& placement) {
    if (!isRequestable(url, fileName))
        return nullptr;
    if (isOnDisk(fileName)) {
        placePicture(fileName, node, placement);
        return nullptr;
    }
    // m_imgData is filled in after the request has gone out, so the completion has to run later
    // than this function; run earlier, it would find no m_imgData and place nothing.
    ImageDownloader* downloader = start(url, fileName, &ImageDownloader::HttpRequestComplete);
    if (node) {
        downloader->m_imgData = makeRef<imgstruct>(
            fileName, ImageNotificationCenter::getInstance()->addObserver(), node, placement);
    }
    return downloader;
}

ImageDownloader* ImageDownloader::SendHttpRequestdown(const std::string& url, const std::string& fileName) {
    if (!isRequestable(url, fileName) || isOnDisk(fileName))
        return nullptr;
    return start(url, fileName, &ImageDownloader::HttpRequestComplete_file);
}

ImageDownloader* ImageDownloader::start(const std::string& url, const std::string& fileName,
                                        Completion completion) {
    init();
    // The list takes its reference before the request is sent, so the raw pointer given to the
    // callback and to the caller has an owner.
    ImageDownloader* downloader = s_imageDownLoaderArray->emplace_back(makeRef<ImageDownloader>());
    Engine::get().http().send({.url = url, .tag = fileName}, {downloader, completion});
    return downloader;
}

/// Leaves the pending list and saves the picture. False when there is no file.
bool ImageDownloader::finish(const HttpResponse& response) {
    // The list can be gone by now, if destroy ran while the request was under way.
    if (s_imageDownLoaderArray)
        std::erase(*s_imageDownLoaderArray, this);
    // A failed request writes nothing, as saveFile is reached only after succeeded.
    return response.succeeded && qnutils::saveFile(response.request.tag, response.body);
}

void ImageDownloader::HttpRequestComplete(const HttpResponse& response) {
    const bool saved = finish(response);
    if (saved)
        AppServices::get().addDownImgFiles(response.request.tag);
    if (!m_imgData)
        return;
    // Both branches end the wait of the observer added in SendHttpRequest: imageLoaded removes it
    // after placing, and a failure removes it here, or its name would stay registered.
    if (saved)
        ImageNotificationCenter::getInstance()->postNotification(m_imgData->m_notificationName, m_imgData);
    else
        ImageNotificationCenter::getInstance()->removeObserver(m_imgData->m_notificationName);
}

void ImageDownloader::HttpRequestComplete_file(const HttpResponse& response) {
    finish(response);
}

void ImageDownloader::setNowArrayNoAvailable() {
    init();
    for (const ImageDownloader* pending : *s_imageDownLoaderArray)
        setNowArrayNoAvailableObject(pending);
}

void ImageDownloader::setNowArrayNoAvailableObject(const ImageDownloader* downloader) {
    init();
    // Compares addresses without following downloader, so one that has left the list matches
    // nothing.
    for (const ImageDownloader* pending : *s_imageDownLoaderArray) {
        // With m_node null, placePicture returns early, while the save and the removal of the
        // observer still go ahead.
        if (pending == downloader && pending->m_imgData)
            pending->m_imgData->m_node = nullptr;
    }
}

RefPtr<ImageNotificationCenter> ImageNotificationCenter::s_instance;

ImageNotificationCenter* ImageNotificationCenter::getInstance() {
    if (!s_instance)
        s_instance = makeRef<ImageNotificationCenter>();
    return s_instance;
}

void ImageNotificationCenter::purgeInstance() {
    s_instance.reset();
}

std::string ImageNotificationCenter::addObserver() {
    // The counter goes up with each call and gives "0", "1", "2", so posting for one download does
    // not wake another.
    std::string name = std::to_string(m_observerCount++);
    m_center.addObserver(name, {this, &ImageNotificationCenter::imageLoaded});
    return name;
}

void ImageNotificationCenter::removeObserver(std::string_view name) {
    m_center.removeObserver(this, name);
}

void ImageNotificationCenter::postNotification(const std::string& name, Ref* object) {
    m_center.post(name, object);
}

void ImageNotificationCenter::imageLoaded(Ref* object) {
    const auto* image = dynamic_cast<imgstruct*>(object);
    if (!image)
        return;
    // m_node is weak, so a node destroyed during the download comes out as null here and the
    // picture stays on disk, unplaced.
    placePicture(image->m_fileName, image->m_node.get(), image->m_placement);
    removeObserver(image->m_notificationName);
}

Sprite* ImageNotificationCenter::getSpriteFromWriteablePath(std::string_view name) {
    return isPlainFileName(name) && isOnDisk(name) ? Sprite::create(qnutils::writablePath(name)) : nullptr;
}
