#pragma once

#include "engine/core/Callback.h"
#include "engine/graphics/SheetFile.h"
#include "engine/graphics/Texture.h"

#include <deque>
#include <future>
#include <map>
#include <string_view>

class Files;

/// Loads PNG, WebP and JPEG pictures and ".pvr.ccz" sheets through the search paths, each once.
class TextureCache {
public:
    using Completion = Callback<void(Texture*)>;

    /// `willDraw` is false for a back end that needs no pixels, which saves unpacking the sheets.
    TextureCache(const Files& files, bool willDraw);
    ~TextureCache();

    /// The key of the ".pvr.ccz" files. Their alpha is always premultiplied.
    void setSheetKey(const SheetKey& key) { m_sheetKey = key; }
    /// For the textures loaded from now on.
    void setDefaultFormat(PixelFormat format) { m_format = format; }
    PixelFormat getDefaultFormat() const { return m_format; }

    /// Null, with one log line, when the file is missing or damaged. `name` may be an absolute path.
    Texture* load(std::string_view name);
    /// Decodes on a worker thread. `completion` gets what `load` would give, on the engine thread, on a later
    /// frame, in the order asked.
    void loadAsync(std::string_view name, Completion completion);
    bool isLoaded(std::string_view name) const;

    /// Drops the textures that only the cache holds.
    void removeUnused();

    /// Runs the completions of finished loads. The engine calls it every frame.
    void deliverLoaded();
    /// Blocks until every load asked for so far has been decoded.
    void waitForLoads();

private:
    struct Decoded {
        int width = 0;
        int height = 0;
        Texture::PixelSource pixels; ///< Empty when the file could not be decoded.
    };

    struct Request {
        std::string name;
        std::string path;
        std::future<Decoded> decoded; ///< Not valid when there is nothing to decode.
        Completion completion;
    };

    static Decoded decode(const std::string& path, const SheetKey& key, bool unpackNow);
    Texture* store(std::string_view name, const std::string& path, Decoded decoded);

    const Files& m_files;
    bool m_willDraw;
    SheetKey m_sheetKey{};
    PixelFormat m_format = PixelFormat::Rgba8888;
    std::map<std::string, RefPtr<Texture>, std::less<>> m_textures; ///< By full path.
    std::deque<Request> m_requests;
};
