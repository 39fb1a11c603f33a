/*
 * Turns drawn pictures into jobs that write sprite sheets, single images, bitmap fonts and flags.
 * addPictureJobs() first gathers frames by sheet and page, because a sheet can be packed only when
 * its frames are all known, and then makes one job of each sheet. Names, inputs and the map from
 * frame to sheet are settled while the jobs are added; rendering and packing wait in the jobs'
 * bake functions, which hold their own drawings.
 */
#include "baker/Pictures.h"

#include "BuildSettings.h"
#include "baker/BitmapFont.h"
#include "baker/Packer.h"
#include "engine/graphics/SheetFile.h"
#include "engine/io/PropertyList.h"

#include <fmt/format.h>

#include <algorithm>

namespace baker {
namespace {

/// What is the same in every language. The game looks here first, then in its language's folder.
constexpr std::string_view sharedFolder = "small";
// The sheet of worded frames in each language's folder. For such a frame the value of its "sheet"
// variable is not used, only its presence.
constexpr char wordedSheet[] = "lang";
constexpr char unknownFlag[] = "country/none.webp";

std::string outputPath(std::string_view folder, std::string_view name) {
    return fmt::format("gfx/game/{}/{}", folder, name);
}

std::string encodeTexture(const Image& image) {
    ::Image texture = ::Image::blank(image.width, image.height);
    // Splits a pixel with alpha in its top byte into separate channels: 0x80FF0000 becomes 255, 0,
    // 0, 128. The target is the global ::Image, not the baker's own type.
    std::ranges::transform(image.pixels, texture.pixels.begin(), [](std::uint32_t pixel) {
        return Rgba{std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel),
                    std::uint8_t(pixel >> 24)};
    });
    return encodeSheet(texture, build::textureKey);
}

/// The frames of one sheet, by the name of their page. Most lie on the unnamed one.
using Pages = std::map<std::string, std::vector<Drawing>>;

/// Returns the page's texture, and adds its frames to the sheet's list.
std::string bakePage(const std::string& page, const std::vector<Drawing>& frames, PropertyList& list) {
    // Margins are kept because the list has no field for an offset: it records only where a frame
    // lies in the sheet. The entries come back in the order of the frames.
    const Sheet sheet = pack(renderAll(frames), Trim::Keep);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Box& place = sheet.entries[i].place;
        // A frame of 30 x 20 at 1, 1 reads "1 1 30 20", and on a page named "b" it reads "1 1 30
        // 20 b".
        list[frames[i].name] = fmt::format("{} {} {} {}{}{}", place.x, place.y, place.width, place.height,
                                           page.empty() ? "" : " ", page);
    }
    return encodeTexture(sheet.image);
}

// Needs at least one page, and a frame on the first, whose source stands for the whole job.
Job sheetJob(const std::string& path, Pages pages) {
    const std::string listPath = path + ".plist";
    Job job{.source = pages.begin()->second.front().source};
    // The order of outputs must match that of the files returned by bake: the textures by page,
    // then the list.
    for (const auto& [page, frames] : pages) {
        job.outputs.push_back(sheetTexturePath(listPath, page));
        // The page's name counts as input too, so moving a frame to another page changes the job's
        // inputs.
        job.inputs += page;
        for (const Drawing& frame : frames)
            job.inputs += frame.inputs();
    }
    job.outputs.push_back(listPath);
    // Moves the pages away, so this must follow the loop that reads them.
    job.bake = [pages = std::move(pages)] {
        std::vector<std::string> files;
        PropertyList list;
        for (const auto& [page, frames] : pages)
            files.push_back(bakePage(page, frames, list));
        // Formatted last, because each call of bakePage() adds its frames to the list.
        files.push_back(formatPropertyList(list));
        return files;
    };
    return job;
}

Job imageJob(std::string_view folder, const Drawing& drawing) {
    return {drawing.source, drawing.inputs(), {outputPath(folder, drawing.name)}, [drawing] {
                return std::vector{encodeImage(drawing.render(), drawing.name)};
            }};
}

/// Keeps of each pixel as much as the stencil, which is of the same size, is opaque.
Image cutTo(Image image, const Image& stencil) {
    std::ranges::transform(image.pixels, stencil.pixels, image.pixels.begin(),
                           [](std::uint32_t pixel, std::uint32_t cover) {
                               // Scales all four channels alike, alpha included, so colour that is
                               // premultiplied stays so. A channel of 200 under a cover of 128
                               // becomes 200 * 128 / 255 = 100.
                               std::uint32_t kept = 0;
                               for (const int shift : {0, 8, 16, 24})
                                   kept |= (pixel >> shift & 255) * (cover >> 24) / 255 << shift;
                               return kept;
                           });
    return image;
}

void addFlagJobs(Jobs& jobs, const Path& folder, const Drawing& stencil) {
    const auto files = listFiles(folder, ".svg");
    if (files.empty())
        throw BakeError(folder, "holds no flags");
    for (const Path& file : files) {
        const std::string code = file.stem();
        if (code.size() != 2 || code == "zz")
            continue; // a region, an organisation or the set's own template
        const std::string output = outputPath(sharedFolder, fmt::format("country/{}.webp", code));
        // Captures copies, as `file` and `output` end with the loop.
        jobs.push_back({file, readFile(file) + stencil.inputs(), {output}, [=] {
                            // Drawn at the stencil's size, because cutTo() walks the pixels of
                            // both images in step.
                            const Image flag = renderSvgFile(file, stencil.width, stencil.height);
                            return std::vector{encodeImage(cutTo(flag, stencil.render()), output)};
                        }});
    }
}

// The map orders pictures by name, so the order of the jobs does not depend on which file a
// picture is drawn in. A name may be drawn only once; emplace() leaves the first picture in place,
// which lets the error name both sources.
std::map<std::string, Picture> loadPictures(Artwork& artwork, const Path& folder) {
    std::map<std::string, Picture> pictures;
    for (const Path& file : listFiles(folder, ".svg"))
        for (const Picture& picture : artwork.load(file))
            if (const auto [first, isNew] = pictures.emplace(picture.name(), picture); !isNew)
                throw BakeError(picture.source, fmt::format("{} is already drawn at {}", picture.name(),
                                                            first->second.source));
    return pictures;
}

} // namespace

FrameSheets addPictureJobs(Jobs& jobs, Artwork& artwork, const Path& sources, const Path& flags) {
    std::map<std::string, Pages> sheets;
    Jobs smallJobs;
    for (const auto& [name, picture] : loadPictures(artwork, sources / "pictures")) {
        const bool isFrame = picture.variables.has("sheet");
        const std::string page = picture.variables.has("page") ? picture.variables.get("page") : "";
        // Tested first, so a font goes to bitmapFontJob() whatever words or sheet it has.
        if (picture.node.name() == std::string_view("font")) {
            smallJobs.push_back(bitmapFontJob(artwork, picture));
        } else if (artwork.isWorded(picture)) {
            for (const Language& language : languages)
                if (isFrame)
                    sheets[outputPath(language.folder, wordedSheet)][page].push_back(
                        artwork.compose(picture, language));
                else
                    smallJobs.push_back(imageJob(language.folder, artwork.compose(picture, language)));
        } else if (isFrame) {
            sheets[outputPath(sharedFolder, picture.variables.get("sheet"))][page].push_back(
                artwork.compose(picture));
        } else {
            smallJobs.push_back(imageJob(sharedFolder, artwork.compose(picture)));
        }
        // This picture gets its own job above, and its shape also cuts the flags. Flag jobs are
        // added only when it exists.
        if (name == unknownFlag)
            addFlagJobs(smallJobs, flags, artwork.compose(picture));
    }

    FrameSheets frameSheets;
    for (auto& [path, pages] : sheets) {
        // Must come before the pages are moved into their job. A worded frame maps to the same
        // sheet name in each language, since only the file name is kept, not the folder.
        for (const auto& [page, frames] : pages)
            for (const Drawing& frame : frames)
                frameSheets[frame.name] = Path(path).filename();
        jobs.push_back(sheetJob(path, std::move(pages)));
    }
    // Puts the sheets before the smaller jobs in the list.
    std::ranges::move(smallJobs, std::back_inserter(jobs));
    return frameSheets;
}

} // namespace baker
