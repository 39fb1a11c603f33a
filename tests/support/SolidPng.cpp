/*
 * Fills an SDL surface with one colour, saves it through SDL_image into a temporary directory and
 * returns the file's bytes, read before the directory goes.
 */
#include "support/SolidPng.h"

#include "engine/io/Files.h"
#include "support/TempDirectory.h"

#include <SDL_image.h>

std::string solidPng(int width, int height, Rgb color) {
    const TempDirectory directory;
    const std::string path = directory.path() + "solid.png";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, color.r, color.g, color.b));
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    return readFile(path).value();
}
