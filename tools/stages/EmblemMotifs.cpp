/*
 * Turns text drawings into picture motifs. Each drawing is sorted once into figures by role, and
 * the motif keeps its own copy of them, which it scales and places anew whenever it is drawn.
 */
#include "stages/Motifs.h"
#include "stages/TextFiles.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace stages {

namespace {

/// In cells, as drawn.
struct Emblem {
    int rows = 0;
    std::map<Role, Figure> figures;
    bool symmetric = true;
};

Role roleOf(const Drawing& drawing, const std::string& symbol) {
    static const std::map<std::string, Role> roles{
        {"o", Role::White}, {"x", Role::Black}, {"#", Role::Wall}, {"+", Role::Trim}, {"*", Role::Hazard}};
    if (!roles.contains(symbol))
        throw std::runtime_error(
            fmt::format("line {}: this emblem has the unknown piece '{}'", drawing.line, symbol));
    return roles.at(symbol);
}

Emblem toEmblem(const Drawing& drawing) {
    Emblem emblem{drawing.rows};
    // Only places are compared, not symbols: a cell at (2, -1) needs some cell at (-2, -1).
    emblem.symmetric = std::ranges::all_of(drawing.cells, [&](const Drawing::Cell& cell) {
        return std::ranges::count(drawing.cells, Vec2(-cell.at.x, cell.at.y), &Drawing::Cell::at) > 0;
    });
    for (const auto& [at, symbol] : drawing.cells) {
        // The left half of a symmetric drawing is dropped, since mirroring puts it back from the
        // right half.
        if (at.x >= 0 || !emblem.symmetric)
            emblem.figures[roleOf(drawing, symbol)].push_back({at});
    }
    return emblem;
}

void draw(Sketch& s, Emblem emblem) {
    const float cell = s.pick(41, 44);
    const float top = s.pick(215, 250) + cell * static_cast<float>(emblem.rows - 1);
    Figure& men = emblem.figures[Role::White];
    // Shuffling decides which men survive the limit below, so the same picture comes out with
    // different ones. The emblem is passed by value to leave the motif's copy in order.
    s.dice().shuffle(men);
    const int wanted = s.grow(3, 8);

    for (const auto& [role, figure] : emblem.figures) {
        // White men are mirrored even in a lopsided picture.
        s.setMirrored(emblem.symmetric || role == Role::White);
        for (const Spot& place : figure) {
            if (role != Role::White || s.whiteCount() < wanted)
                s.add(role, spot(cell * place.at + Vec2(0, top)));
        }
    }
}

} // namespace

std::vector<Motif> emblemMotifs(const std::string& text) {
    std::vector<Motif> motifs;
    for (const Drawing& drawing : parseDrawings(text)) {
        char name[32] = "";
        int debut = 0;
        // The name is one word of at most 31 characters, which leaves room for the terminator.
        if (std::sscanf(drawing.heading.c_str(), "%31s from %5d", name, &debut) != 2)
            throw std::runtime_error(fmt::format("line {}: expected '= NAME from STAGE'", drawing.line));
        motifs.push_back({name, [emblem = toEmblem(drawing)](Sketch& s) { draw(s, emblem); }, debut, true});
    }
    return motifs;
}

} // namespace stages
