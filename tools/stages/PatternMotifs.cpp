// White men stay out of the middle of the far third of the board: from the baseline, the cut that pockets one
// from there is finer than a hand can play.
#include "stages/Motifs.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace stages {

namespace {

// One row of places serves both men and gaps. With four men there are seven places: men take 0, 2,
// 4 and 6, and the three between them go to black men and, set further back, to walls.
void line(Sketch& s) {
    const float y = s.pick(250, 400);
    const float half = s.pick(150, 250);
    const int count = s.grow(3, 7);
    const Figure places = row({-half, y}, {half, y}, 2 * count - 1);
    s.white(every(2, 0, places));
    const float behind = s.pick(90, 150);
    if (s.coin())
        s.fence({-half / 2, y + behind}, {half / 2, y + behind});
    else
        s.wall(shifted(every(2, 1, places), {0, behind}));
    s.black(every(2, 1, places));
    s.hazard(spot({0, y + behind + 60}));
    if (s.later())
        s.trim(spot({half / 2, y + behind + 60}));
}

// A positive rise makes a V with a low tip, a negative one an arrowhead with a high tip. The
// ranges go together: a falling arm starts at 390 or above and drops by at most 170, so it ends no
// lower than 220.
void chevron(Sketch& s) {
    const float rise = s.coin() ? s.pick(130, 220) : -s.pick(110, 170);
    const Vec2 tip{0, rise > 0 ? s.pick(220, 290) : s.pick(390, 450)};
    const Vec2 arm{s.pick(170, 250), rise};
    s.white(row(tip, tip + arm, s.grow(2, 4)));
    const Vec2 inner = tip + Vec2(0, s.pick(110, 150));
    s.trim(spot(inner, rise > 0 ? 270 : 90));
    // Four places over 126 stand 42 apart. The first is skipped because the trim is there, and the
    // black row below skips the hazard's place in the same way.
    s.wall(every(1, 1, row(inner, inner + glm::normalize(arm) * 126.f, 4)));
    s.hazard(spot(inner + Vec2(0, 90)));
    s.black(every(1, 1, row(inner + Vec2(0, 90), inner + Vec2(0, 90) + 0.45f * arm, 3)));
}

void necklace(Sketch& s) {
    const int count = s.grow(4, 8);
    const float radius = s.pick(120, 175);
    const Vec2 centre{0, s.pick(0, 1) * 20 + 360};
    // An odd count has a man at the bottom. An even one may be turned by half a gap, so four men
    // start at 270 or at 315.
    const float first = count % 2 == 1 || s.coin() ? 270 : 270 + 180.f / count;
    s.white(ring(centre, radius, count, first));
    s.add(s.coin() ? Role::Black : Role::Trim, ring(centre, radius, count, first + 180.f / count));
    s.hazard(spot(centre));
    // Seven places on a circle of 46 would be only 40 apart, so above six men the inner ring falls
    // back to four.
    s.wall(ring(centre, s.pick(46, 56), count > 6 ? 4 : count, count > 6 ? 45 : first));
}

void diamond(Sketch& s) {
    const float width = s.pick(150, 240);
    const float height = s.pick(120, 165);
    // Listed counter-clockwise from the bottom, as outline needs to face its spots outwards.
    const Figure corners{
        {{0, 360 - height}, 270}, {{width, 360}, 0}, {{0, 360 + height}}, {{-width, 360}, 180}};
    const int perSide = s.grow(2, 4);
    const Figure edge = outline(corners, perSide);
    s.trim(spot(corners[2].at));
    // Three per side give twelve places, of which 1, 4, 7 and 10 are picked and the corners left
    // out. With two per side, the choice of parity is between the four corners and the four
    // middles.
    s.white(perSide == 3 ? every(3, 1, edge) : every(2, s.dice().between(0, 1), edge));
    s.add(s.coin() ? Role::Black : Role::Trim, edge);
    s.hazard(spot(hub));
    s.wall(ring(hub, 46, 4));
}

void smile(Sketch& s) {
    const Vec2 centre{0, s.pick(420, 500)};
    const float radius = s.pick(190, 240);
    const float spread = s.pick(50, 85);
    // The arc hangs below its centre: a spread of 60 runs from 210 to 330 degrees. Its lowest
    // point is at least 420 - 240 = 180, which is above the baseline.
    s.white(arc(centre, radius, 270 - spread, 270 + spread, s.grow(3, 8)));
    s.fence(centre, radius - s.pick(100, 120), 225, 315);
    s.hazard(spot(centre + Vec2(s.pick(55, 80), 50)));
    s.black(arc(centre, 150, 60, 120, s.grow(2, 4)));
    s.trim(spot(centre));
}

void rainbow(Sketch& s) {
    const Vec2 centre{0, s.pick(200, 250)};
    const float radius = s.pick(130, 200);
    // The layers are measured from this radius. At 160 the fence lies at 250 to 280, the black men
    // at 320 and the trim 375 above the centre.
    s.white(arc(centre, radius, 15, 165, s.grow(3, 7)));
    s.fence(centre, radius + s.pick(90, 120), 90 - s.pick(18, 28), 118);
    s.black(arc(centre, radius + 160, 68, 112, s.grow(3, 5)));
    s.hazard(s.coin() ? spot(centre + Vec2(0, 10)) : spot(centre + polar(radius + 110, 20)));
    s.trim(spot(centre + Vec2(0, radius + 215)));
}

void chequers(Sketch& s) {
    const int columns = s.dice().oneOf({3, 5, 5});
    const Vec2 step{columns == 3 ? s.pick(110, 170) : s.pick(85, 115), s.pick(85, 110)};
    const float front = s.pick(240, 290);
    const int parity = s.dice().between(0, 1);
    for (int rank = 0, ranks = s.grow(3, 4); rank < ranks; ++rank) {
        // Files count from the middle to the right, and mirroring supplies the left, so five
        // columns need only files 0, 1 and 2. A file and its mirror image have the same parity,
        // which keeps the pattern whole.
        for (int file = 0; file <= columns / 2; ++file) {
            const Role dark = rank == 0 ? Role::Black : rank == 2 ? Role::Trim : Role::Wall;
            // The middle of the third rank and the whole fourth are kept from white men, since
            // they lie too far up the board.
            const Role light = rank == 3 || (rank == 2 && file == 0) ? Role::Hazard : Role::White;
            s.add((rank + file) % 2 == parity ? light : dark, spot(Vec2(file, rank) * step + Vec2(0, front)));
        }
    }
}

void pyramid(Sketch& s) {
    const float step = s.pick(72, 100);
    const bool upright = s.coin();
    const int ranks = s.grow(3, 5);
    for (int rank = 0; rank < ranks; ++rank) {
        // Rank 0 is the single place at the point. Upright with four ranks and a step of 80, it
        // lies at 240 + 64 * 3 = 432 and the widest rank at 240; inverted, the two change places.
        const float y = 240 + 0.8f * step * static_cast<float>(upright ? ranks - 1 - rank : rank);
        const float half = step * static_cast<float>(rank) / 2;
        if (upright && rank == 0)
            s.hazard(spot({0, y}));
        // White men are asked for at the ends of a rank before the whole row goes to walls or
        // trim.
        s.white(spot({half, y}));
        s.add(rank % 2 == 0 ? Role::Wall : Role::Trim, row({-half, y}, {half, y}, rank + 1));
    }
    s.black(row({-step, 290 + 0.8f * step * ranks}, {step, 290 + 0.8f * step * ranks}, 3));
}

void saltire(Sketch& s) {
    const float reach = s.pick(150, 215);
    // The row runs inwards along the diagonal. A single man stands halfway, so a reach of 175 puts
    // him 125 out and 125 up from the hub.
    s.white(row(hub + Vec2(reach, reach), hub + Vec2(75, 75), s.grow(1, 3)));
    s.white(row(hub + Vec2(140, -140), hub + Vec2(70, -70), s.grow(1, 2)));
    s.hazard(spot(hub));
    s.fence({0, 450}, {0, s.pick(500, 600)});
    const float arm = s.pick(130, 190);
    s.trim(row({arm, 360}, {arm + 42, 360}, s.grow(1, 2)));
    s.black(spot({0, 270}) + spot({80, 360}));
}

void pinwheel(Sketch& s) {
    // The blades all lean the same way round, which mirroring would spoil. One blade is laid out
    // and spun instead.
    s.setMirrored(false);
    const int blades = s.grow(3, 6);
    const float turn = s.pick(0, 11) * 10;
    s.white(spun(spot(hub + polar(s.pick(145, 170), turn - 25)), hub, blades));
    s.hazard(spot(hub));
    // More than four blades start further out to keep their roots apart: six at 56 stand 56 from
    // one another.
    const Vec2 root = hub + polar(blades > 4 ? 56 : 46, turn);
    s.wall(spun(row(root, root + polar(40, turn + 35), 2), hub, blades));
    s.add(s.coin() ? Role::Black : Role::Trim,
          spun(spot(root + polar(84, turn + 45), turn + 55), hub, blades));
}

void spiral(Sketch& s) {
    s.setMirrored(false);
    const Vec2 centre{0, s.pick(370, 400)};
    const float widening = s.pick(30, 36) / 100;
    const float start = s.pick(120, 200);
    float turned = 0;
    // Successive calls share the angle turned so far, so each continues where the last one stopped
    // and their order decides what lies further in. The first place is 48 from the centre; a
    // spacing of 43 then turns by 51 degrees, and a widening of 0.33 puts the next at 65.
    const auto coil = [&](int count, float spacing) {
        Figure figure;
        for (int i = 0; i < count; ++i) {
            const float radius = 48 + widening * turned;
            figure.push_back({centre + polar(radius, start - turned), start - turned});
            turned += glm::degrees(spacing / radius);
        }
        return figure;
    };
    s.hazard(spot(centre));
    s.wall(coil(s.grow(6, 8), 43));
    s.trim(coil(1, 50));
    s.white(coil(s.grow(4, 8), s.pick(58, 70)));
}

void zigzag(Sketch& s) {
    const float half = s.pick(190, 260);
    const float low = s.pick(240, 300);
    const float depth = s.pick(70, 120);
    // The odd number of places makes the two halves match. Parity says whether the ends are low or
    // high, and the places in between take the other height.
    const Figure places = row({-half, low}, {half, low}, 2 * s.grow(2, 4) + 1);
    const int parity = s.dice().between(0, 1);
    s.white(every(2, parity, places) + shifted(every(2, 1 - parity, places), {0, depth}));
    // Walls stand beyond the low men and black men beyond the high ones, both by the depth plus
    // 110.
    s.wall(shifted(every(2, parity, places), {0, depth + 110}));
    s.black(shifted(every(2, 1 - parity, places), {0, 2 * depth + 110}));
    s.hazard(spot({0, low + depth + 110}) + spot({0, low + 2 * depth + 170}));
}

void twinFlowers(Sketch& s) {
    // One flower is laid out on the right, and mirroring makes the twin. The petals, at 43,
    // surround the head, and the stem starts 84 below it.
    const Vec2 head{s.pick(85, 125), s.pick(480, 570)};
    const float soil = s.pick(240, 300);
    s.white(spot({head.x + s.pick(70, 100), soil + 70}) + spot({head.x - 20, soil}));
    if (s.coin())
        s.white(spot({0, soil + 70}));
    if (s.later())
        s.white(spot({head.x + 140, head.y - 20}));
    s.hazard(spot(head));
    s.black(spot(head));
    s.wall(ring(head, 43, s.dice().oneOf({5, 6})));
    s.trim(row(head - Vec2(0, 84), head - Vec2(0, 124), 2));
}

void sun(Sketch& s) {
    const int rays = s.dice().oneOf({4, 6, 6, 8});
    // Men stand midway between rays: six rays point to 90, 150 and so on, and the men start at
    // 120. The pieces of a ray lie 42 apart, at 58, 100 and 142.
    const float first = 90 + 180.f / static_cast<float>(rays);
    s.white(ring(hub, s.pick(135, 175), rays, first));
    s.hazard(spot(hub));
    s.wall(ring(hub, 58, rays));
    s.trim(ring(hub, 100, rays));
    if (s.later())
        s.black(ring(hub, 142, rays));
}

void star(Sketch& s) {
    const int points = s.dice().oneOf({5, 5, 6, 7});
    const float radius = s.pick(150, 185);
    // Six men from 270 would include one at 90, in the middle of the far side. Starting at 0
    // avoids that, and odd counts from 270 miss it anyway.
    const float first = points == 6 ? 0 : 270;
    const Vec2 centre{0, 385};
    s.white(ring(centre, radius, points, first));
    s.wall(ring(centre, 0.42f * radius, points, first + 180.f / static_cast<float>(points)));
    s.black(ring(centre, 0.62f * radius, points, first));
    s.hazard(spot(centre));
    s.trim(spot(centre + Vec2(0, radius + 30)));
}

/// The opening of a classic game, with satellites to be pocketed first.
void rosette(Sketch& s) {
    const Vec2 centre{0, s.pick(33, 40) * 10};
    const float radius = s.pick(72, 100);
    // The coin matters only for three men, as six stand at the same angles from either start.
    s.white(ring(centre, radius, s.later() ? 6 : 3, s.coin() ? 270 : 90));
    s.white(spot({s.pick(180, 250), s.pick(430, 580)}));
    s.hazard(spot(centre));
    s.black(spot(centre) + ring(centre, 40, 6, 0));
    s.fence(centre, radius + 90, 62, 118);
    s.trim(spot(centre + polar(radius + 90, -20), -20));
}

void columns(Sketch& s) {
    const float x = s.pick(110, 240);
    // Columns nearer the side may reach further up: at x 240 the top is 65 higher than at 110.
    const float top = s.pick(430, 520) + (x - 110) / 2;
    const Figure places = row({x, s.pick(230, 290)}, {x, top}, 2 * s.grow(2, 4) - 1);
    s.white(every(2, 0, places));
    // Only a wide pair leaves room for inner columns. At x 200 they may stand at 100 with black
    // men on the middle line; at 140 the inner column is the middle line itself and the black men
    // move out to 250.
    const float inner = x > 170 ? x - s.pick(90, 120) : 0;
    s.wall(shifted(every(2, 1, places), {inner - x, 0}));
    s.trim(shifted(every(2, 0, places), {inner - x, 0}));
    s.black(shifted(every(2, 1, places), {x > 170 ? -x : 110, 0}));
    s.hazard(spot({0, top + 70}));
}

void wings(Sketch& s) {
    const Vec2 shoulder{s.pick(20, 60), s.pick(280, 360)};
    const float span = s.pick(170, 215);
    const int feathers = s.grow(2, 4);
    const float low = s.pick(-20, 5);
    s.white(arc(shoulder, span, low, 55, feathers));
    // The inner arc is 85 shorter and would crowd with more than three places.
    s.add(s.coin() ? Role::Black : Role::Trim, arc(shoulder, span - 85, low, 55, std::min(feathers, 3)));
    s.hazard(spot({0, shoulder.y + 150}));
    s.fence({0, shoulder.y - 50}, {0, shoulder.y + 105});
    s.black(spot({45, shoulder.y + 205}));
}

void frame(Sketch& s) {
    const float half = s.pick(120, 200);
    const float low = s.pick(230, 270);
    const float high = s.pick(450, 500) + half / 4;
    const Figure corners{{{half, low}, 315}, {{half, high}, 45}, {{-half, high}, 135}, {{-half, low}, 225}};
    s.white(corners);
    // The fence is asked for before the outlines, because their far middle place, (0, high), lies
    // on it.
    s.fence({-half / 2, high}, {half / 2, high});
    if (s.later())
        s.white(outline(corners, 2));
    s.black(outline(corners, 2));
    const Vec2 centre{0, (low + high) / 2};
    s.hazard(spot(centre));
    s.trim(ring(centre, 50, 4, s.coin() ? 45 : 0));
}

void honeycomb(Sketch& s) {
    const float step = s.pick(78, 98);
    const Vec2 centre{0, 385};
    const float first = s.coin() ? 0 : 30;
    const bool innerWhite = s.coin();
    s.hazard(spot(centre));
    // The trim claims the place straight above the centre before the rings are laid. When the
    // first ring starts at 0 that place belongs to the second ring, which may be white, and
    // otherwise to the third.
    s.trim(spot(centre + Vec2(0, first == 0 ? 1.73f * step : 2 * step)));
    s.add(innerWhite ? Role::White : Role::Wall, ring(centre, step, 6, first));
    // Radii of 1, 1.73 and 2 steps, the second ring turned by 30 degrees, are places of one
    // triangular grid, so neighbours are a step apart.
    s.add(innerWhite ? Role::Wall : Role::White, ring(centre, 1.73f * step, 6, first + 30));
    s.black(ring(centre, 2 * step, 6, first));
}

void stairs(Sketch& s) {
    s.setMirrored(false);
    const Vec2 foot{-s.pick(100, 170), s.pick(220, 250)};
    const Vec2 step{2 * s.pitch(), s.pitch()};
    const int steps = s.grow(4, 5);
    const Figure men = row(foot, foot + step * static_cast<float>(steps), steps + 1);
    s.white(s.later() ? men : every(1, 1, men));
    const Vec2 landing{-s.pick(50, 70), s.pick(130, 160)};
    // Taking off one step and dropping the first place puts each tread at the landing offset from
    // the man one step below.
    Figure treads = every(1, 1, shifted(men, landing - step));
    // The row's spots face square to the slope, but treads are level.
    for (Spot& tread : treads)
        tread.facing = 90;
    // A step is two pitches wide, so a second piece one pitch along closes the tread up to the
    // next.
    s.wall(treads + shifted(treads, {s.pitch(), 0}));
    s.black(shifted(treads, {0, 70}));
    s.hazard(spot(treads.back().at + step + Vec2(10, 10)));
    s.trim(spot(treads.front().at - Vec2(42, 30)));
}

void bullseye(Sketch& s) {
    const Vec2 centre{0, s.pick(38, 43) * 10};
    const int count = s.dice().oneOf({10, 12, 14});
    // The radius grows with the count to keep the pieces close: twelve give 92.4, and 12 further
    // in, at their inner edges, they are about 42 apart.
    const float radius = 7.2f * static_cast<float>(count) + 6;
    s.white(arc(centre, radius + s.pick(75, 105), s.pick(0, 1) * 20 - 90, s.pick(10, 40), s.grow(2, 5)));
    const Figure rim = ring(centre, radius, count);
    // Alternate places of the rim are asked for as trim before the whole rim is asked for as wall.
    if (s.coin())
        s.trim(every(2, 0, rim));
    s.wall(rim);
    s.hazard(spot(centre));
    s.black(ring(centre, 41, 6));
    s.trim(spot(centre));
}

void waves(Sketch& s) {
    const float length = s.pick(200, 300);
    const float height = s.pick(25, 40) * (s.coin() ? 1.f : -1.f);
    const auto wave = [&](float y, float half, int count) {
        Figure crest = row({-half, y}, {half, y}, count);
        // The x part of polar is a cosine, the same on both sides of the middle, where the wave
        // has its full height or depth. With length 240 and height 30, x 0 is raised by 30 and x
        // 120 lowered by 30. The later waves share both values and so run parallel.
        for (Spot& place : crest)
            place.at.y += polar(height, 360 * place.at.x / length).x;
        return crest;
    };
    const float y = s.pick(260, 320);
    const float gap = s.pick(130, 170);
    s.white(wave(y, s.pick(180, 250), s.grow(4, 9)));
    s.wall(wave(y + gap, 120, 7));
    s.black(wave(y + gap + 70, 120, 7));
    s.hazard(wave(y + gap + 140, 60, 3));
    s.trim(wave(y + gap + 140, 120, 2));
}

/// Three small figures, each with its own men.
void clover(Sketch& s) {
    const float first = s.coin() ? 90 : 270;
    const Vec2 centre{0, first == 90 ? s.pick(370, 400) : s.pick(380, 420)};
    const float radius = s.pick(88, 110);
    // The men stand opposite the leaves, in the gaps between them.
    s.white(ring(centre, radius + s.pick(30, 70), 3, first + 180));
    s.white(spot({s.pick(200, 260), first == 90 ? s.pick(540, 590) : s.pick(230, 260)}));
    if (s.later())
        s.white(spot({s.pick(235, 270), centre.y}));
    s.hazard(spot(centre));
    for (const Spot& leaf : ring(centre, radius, 3, first))
        s.wall(ring(leaf.at, 26, 3, leaf.facing));
    s.black(ring(centre, 48, 3, first + 180));
    s.trim(ring(centre, radius + 68, 3, first));
}

} // namespace

// The third value is the debut, 0 where left out. Order and number matter: dealing draws a random
// number for each motif in turn, so adding, removing or moving one changes the stages that a seed
// gives.
std::vector<Motif> patternMotifs() {
    return {{"line", line},
            {"chevron", chevron},
            {"necklace", necklace},
            {"diamond", diamond},
            {"smile", smile},
            {"rainbow", rainbow},
            {"saltire", saltire},
            {"columns", columns},
            {"frame", frame},
            {"pyramid", pyramid},
            {"wings", wings},
            {"zigzag", zigzag},
            {"star", star},
            {"stairs", stairs, 60},
            {"twin flowers", twinFlowers, 80},
            {"sun", sun, 100},
            {"chequers", chequers, 120},
            {"pinwheel", pinwheel, 150},
            {"rosette", rosette, 200},
            {"honeycomb", honeycomb, 300},
            {"spiral", spiral, 400},
            {"bullseye", bullseye, 140},
            {"waves", waves, 240},
            {"clover", clover, 550}};
}

} // namespace stages
