/*
 * Finds, decodes and keeps textures by full path, so two names for one file share a texture.
 * `load` does this at once on the calling thread. `loadAsync` queues a request and has a worker
 * run `decode`, which is static and touches neither the map nor the queue; `deliverLoaded` later
 * stores the results in order and calls the completions.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/graphics/ImageFile.h"
#include "engine/io/Files.h"

namespace {

std::optional<std::string> findPicture(const Files& files, std::string_view name) {
    std::optional<std::string> path = files.find(name);
    if (!path)
        logError("Missing picture {}", name);
    return path;
}

} // namespace

TextureCache::TextureCache(const Files& files, bool willDraw) : m_files(files), m_willDraw(willDraw) {}

TextureCache::~TextureCache() = default;

TextureCache::Decoded TextureCache::decode(const std::string& path, const SheetKey& key, bool unpackNow) {
    const auto holding = [](std::optional<Image> image) -> Decoded {
        if (!image)
            return {};
        // Braces evaluate from left to right, so the size is read before the image is moved away.
        return {image->width, image->height, Texture::sourceOf(std::move(*image))};
    };

    // An unreadable file becomes empty bytes, which `openSheet` refuses like a damaged one.
    const std::string bytes = readFile(path).value_or("");
    if (!path.ends_with(".pvr.ccz"))
        return holding(decodeImage(bytes));

    std::optional<PackedSheet> sheet = openSheet(bytes, key);
    if (!sheet)
        return {};
    if (unpackNow)
        return holding(sheet->unpack());
    // Keeps the sheet compressed inside the pixel source until the texture is first drawn. By then
    // the texture has been handed out, so a stream that fails can only be logged.
    return {sheet->width, sheet->height, [packed = std::move(*sheet), path](const BandSink& sink) {
                if (!packed.unpackBands(sink))
                    logError("Damaged picture {}", path);
            }};
}

Texture* TextureCache::store(std::string_view name, const std::string& path, Decoded decoded) {
    if (!decoded.pixels) {
        logError("Damaged picture {}", name);
        return nullptr;
    }
    return m_textures[path] = makeRef<Texture>(decoded.width, decoded.height, std::move(decoded.pixels),
                                               std::string(name), m_format);
}

Texture* TextureCache::load(std::string_view name) {
    const std::optional<std::string> path = findPicture(m_files, name);
    if (!path)
        return nullptr;
    const auto known = m_textures.find(*path);
    return known != m_textures.end() ? known->second.get()
                                     : store(name, *path, decode(*path, m_sheetKey, false));
}

bool TextureCache::isLoaded(std::string_view name) const {
    const std::optional<std::string> path = m_files.find(name);
    return path && m_textures.contains(*path);
}

void TextureCache::loadAsync(std::string_view name, Completion completion) {
    // A missing file is queued too, with an empty path, so that its completion keeps its turn.
    // `deliverLoaded` then calls `load`, which logs the miss and gives null.
    Request request{std::string(name), m_files.find(name).value_or(""), {}, std::move(completion)};
    // `std::async` copies the path and the key, so the worker does not depend on this request or
    // on later key changes.
    if (!request.path.empty() && !m_textures.contains(request.path))
        request.decoded = std::async(std::launch::async, decode, request.path, m_sheetKey, m_willDraw);
    m_requests.push_back(std::move(request));
}

void TextureCache::deliverLoaded() {
    // A request that a completion makes waits for the next frame.
    for (std::size_t due = m_requests.size(); due > 0; --due) {
        // Only the front is looked at: a finished load waits behind an unfinished one, which keeps
        // the order asked.
        const std::future<Decoded>& next = m_requests.front().decoded;
        if (next.valid() && next.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        // Taken out of the queue before the completion runs, since that may call `loadAsync` and
        // change the queue.
        Request request = std::move(m_requests.front());
        m_requests.pop_front();

        // Two requests for one file may both have been decoded. The first is stored; the second
        // finds the path known, drops its own result and gets the same texture from `load`.
        const bool isNew = request.decoded.valid() && !m_textures.contains(request.path);
        request.completion(isNew ? store(request.name, request.path, request.decoded.get())
                                 : load(request.name));
    }
}

// Runs no completions; they still wait for `deliverLoaded`.
void TextureCache::waitForLoads() {
    for (const Request& request : m_requests) {
        if (request.decoded.valid())
            request.decoded.wait();
    }
}

void TextureCache::removeUnused() {
    // A count of 1 is the map's own reference. Sprite frames hold their textures, so those of a
    // loaded sheet stay until `removeSheet` and the last sprite let go.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}
